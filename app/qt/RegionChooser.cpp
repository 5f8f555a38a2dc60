#include "RegionChooser.h"

#include "data/RegionFiles.h"

#include <QSettings>
#include <QSignalBlocker>

namespace {

constexpr const char* SETTINGS_KEY = "calendar/region";

QSettings Settings() {
    return QSettings(QStringLiteral("Tarvelo"), QStringLiteral("Tarvelo"));
}

} // namespace

RegionChooser::RegionChooser(QWidget* parent, const LookupEnvironment& lookup) : QComboBox(parent) {
    setAccessibleName(QStringLiteral("Регион"));
    setAccessibleDescription(QStringLiteral("Календарь страны или календарь республики с её праздниками"));
    setToolTip(QStringLiteral("Регион: федеральный календарь или календарь республики"));
    setFocusPolicy(Qt::StrongFocus);
    addItem(QStringLiteral("Российская Федерация"), QString());
    for (const RegionEntry& region : AvailableRegions(lookup))
        addItem(QString::fromStdString(region.names.name), QString::fromStdString(region.code));
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) { Chosen(index); });
}

void RegionChooser::Show(const std::optional<std::string>& code) {
    const QSignalBlocker quiet(this);
    const int index = code ? findData(QString::fromStdString(*code)) : 0;
    setCurrentIndex(index < 0 ? 0 : index);
}

void RegionChooser::Chosen(int index) {
    const QString code = itemData(index).toString();
    const std::optional<std::string> chosen =
        code.isEmpty() ? std::nullopt : std::optional<std::string>(code.toStdString());
    Settings().setValue(SETTINGS_KEY, code);
    if (m_onChoice)
        m_onChoice(chosen);
}

std::optional<std::string> RegionChooser::Remembered(const LookupEnvironment& lookup) {
    const auto code = CanonicalRegionCode(Settings().value(SETTINGS_KEY).toString().toStdString());
    // A region whose file has gone since is forgotten quietly: the federal calendar shows.
    if (!code || !FindRegionFile(lookup, *code))
        return std::nullopt;
    return code;
}
