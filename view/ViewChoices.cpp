#include "ViewChoices.h"

#include <QSettings>

namespace {

constexpr auto PRINT_LEGEND_KEY = "print/legend";
constexpr auto MARK_SHORT_DAYS_KEY = "view/markShortDays";

} // namespace

ViewChoices LoadViewChoices() {
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tarvelo"),
                             QStringLiteral("Tarvelo"));
    ViewChoices choices;
    choices.printLegend = settings.value(QLatin1String(PRINT_LEGEND_KEY), false).toBool();
    choices.markShortDays = settings.value(QLatin1String(MARK_SHORT_DAYS_KEY), false).toBool();
    return choices;
}

void SaveViewChoices(const ViewChoices& choices) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tarvelo"),
                       QStringLiteral("Tarvelo"));
    settings.setValue(QLatin1String(PRINT_LEGEND_KEY), choices.printLegend);
    settings.setValue(QLatin1String(MARK_SHORT_DAYS_KEY), choices.markShortDays);
}
