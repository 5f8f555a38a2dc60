#pragma once

#include "header/HeaderController.h"

#include <Qt>
#include <optional>

// What a key press asks of the main window. Each command runs the same code as the click that does it.
enum class WindowCommand {
    None,
    PreviousYear,   // PageUp, Ctrl+Left
    NextYear,       // PageDown, Ctrl+Right
    CurrentYear,    // Home
    SwitchMode,     // Ctrl+Tab
    Print,          // Ctrl+P: the print dialog
    PrintPreview,   // Ctrl+Shift+P
    LoadCalendar,   // Ctrl+O: import a production-calendar file
    ToggleMaximize, // F11
    Rosters,        // Ctrl+G: the window of shift rosters
};

[[nodiscard]] WindowCommand CommandForKey(int key, Qt::KeyboardModifiers modifiers);

// What a key asks of the header's focused element: Enter and Space activate it, the arrows walk the years;
// none with Ctrl, Alt or Shift.
[[nodiscard]] std::optional<HeaderKey> HeaderKeyFor(int key, Qt::KeyboardModifiers modifiers);

// The year one step away from `year` among those the year selector can offer (the document's range, and the
// shown year itself when it lies outside it); `year` itself when there is none that way.
[[nodiscard]] int StepYear(int year, int minYear, int maxYear, int step);
