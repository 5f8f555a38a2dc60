#include "WindowCommands.h"

WindowCommand CommandForKey(int key, Qt::KeyboardModifiers modifiers) {
    // Keypad and Meta do not change what a key means here.
    const Qt::KeyboardModifiers mods =
        modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    const bool ctrl = mods == Qt::ControlModifier;
    const bool none = mods == Qt::NoModifier;
    switch (key) {
    case Qt::Key_PageUp:
        return none ? WindowCommand::PreviousYear : WindowCommand::None;
    case Qt::Key_PageDown:
        return none ? WindowCommand::NextYear : WindowCommand::None;
    case Qt::Key_Left:
        return ctrl ? WindowCommand::PreviousYear : WindowCommand::None;
    case Qt::Key_Right:
        return ctrl ? WindowCommand::NextYear : WindowCommand::None;
    case Qt::Key_Home:
        return none ? WindowCommand::CurrentYear : WindowCommand::None;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return (mods & Qt::ControlModifier) != 0 && (mods & Qt::AltModifier) == 0 ? WindowCommand::SwitchMode
                                                                                  : WindowCommand::None;
    case Qt::Key_P:
        if (ctrl)
            return WindowCommand::Print;
        return mods == (Qt::ControlModifier | Qt::ShiftModifier) ? WindowCommand::PrintPreview
                                                                 : WindowCommand::None;
    case Qt::Key_O:
        return ctrl ? WindowCommand::LoadCalendar : WindowCommand::None;
    case Qt::Key_G:
        return ctrl ? WindowCommand::Rosters : WindowCommand::None;
    case Qt::Key_F11:
        return none ? WindowCommand::ToggleMaximize : WindowCommand::None;
    default:
        return WindowCommand::None;
    }
}

std::optional<HeaderKey> HeaderKeyFor(int key, Qt::KeyboardModifiers modifiers) {
    if ((modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) != 0)
        return std::nullopt;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return HeaderKey::Activate;
    case Qt::Key_Left:
        return HeaderKey::Left;
    case Qt::Key_Right:
        return HeaderKey::Right;
    default:
        return std::nullopt;
    }
}

int StepYear(int year, int minYear, int maxYear, int step) {
    const int target = year + step;
    if (step < 0 && target >= minYear)
        return target;
    if (step > 0 && target <= maxYear)
        return target;
    return year;
}
