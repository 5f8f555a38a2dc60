#include "WeekChooser.h"

#include <QSettings>
#include <QSignalBlocker>

namespace {

constexpr const char* SETTINGS_KEY = "calendar/week";

QSettings Settings() {
    return QSettings(QStringLiteral("Tarvelo"), QStringLiteral("Tarvelo"));
}

// The item's data is the week as `--week` spells it.
QString WeekCode(WeekType week) {
    return week == WeekType::Six ? QStringLiteral("6") : QStringLiteral("5");
}

} // namespace

WeekChooser::WeekChooser(QWidget* parent) : QComboBox(parent) {
    setAccessibleName(QStringLiteral("Неделя"));
    setAccessibleDescription(QStringLiteral("Пятидневная или шестидневная рабочая неделя"));
    setToolTip(QStringLiteral("Неделя: пятидневная или шестидневная"));
    setFocusPolicy(Qt::StrongFocus);
    addItem(QStringLiteral("пятидневная"), WeekCode(WeekType::Five));
    addItem(QStringLiteral("шестидневная"), WeekCode(WeekType::Six));
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) { Chosen(index); });
}

void WeekChooser::Show(WeekType week) {
    const QSignalBlocker quiet(this);
    setCurrentIndex(findData(WeekCode(week)));
}

void WeekChooser::Chosen(int index) {
    const QString code = itemData(index).toString();
    const WeekType week = WeekTypeOf(code.toStdString()).value_or(WeekType::Five);
    Settings().setValue(SETTINGS_KEY, code);
    if (m_onChoice)
        m_onChoice(week);
}

std::optional<WeekType> WeekChooser::Remembered() {
    return WeekTypeOf(Settings().value(SETTINGS_KEY).toString().toStdString());
}
