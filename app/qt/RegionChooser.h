#pragma once

#include "data/HolidayFileLocator.h"

#include <QComboBox>
#include <functional>
#include <optional>
#include <string>

// The tool band's drop-down of calendars: the federal one first, then every region with a file, by name.
// A choice made here is remembered for the next start.
class RegionChooser final : public QComboBox {
public:
    using ChoiceHandler = std::function<void(const std::optional<std::string>& code)>;

    RegionChooser(QWidget* parent, const LookupEnvironment& lookup);

    // Shows `code` as chosen without telling anyone; an unknown code shows the federal calendar.
    void Show(const std::optional<std::string>& code);
    // Called with the user's choice, after it is remembered.
    void OnChoice(ChoiceHandler handler) { m_onChoice = std::move(handler); }

    // The region remembered from the last start when its file is still there; none for the federal
    // calendar.
    [[nodiscard]] static std::optional<std::string> Remembered(const LookupEnvironment& lookup);

private:
    void Chosen(int index);

    ChoiceHandler m_onChoice;
};
