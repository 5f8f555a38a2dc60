#pragma once

#include "data/CalendarBasis.h"

#include <QComboBox>
#include <functional>
#include <optional>

// The tool band's drop-down of weeks: the five-day week or the six-day one. A choice made here is
// remembered for the next start.
class WeekChooser final : public QComboBox {
public:
    using ChoiceHandler = std::function<void(WeekType week)>;

    explicit WeekChooser(QWidget* parent);

    // Shows `week` as chosen without telling anyone.
    void Show(WeekType week);
    // Called with the user's choice, after it is remembered.
    void OnChoice(ChoiceHandler handler) { m_onChoice = std::move(handler); }

    // The week remembered from the last start; none when nothing (or nothing readable) was remembered.
    [[nodiscard]] static std::optional<WeekType> Remembered();

private:
    void Chosen(int index);

    ChoiceHandler m_onChoice;
};
