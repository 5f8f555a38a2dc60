#pragma once

#include "app/HeaderElement.h"

#include <cstdint>

class CCalendarDlg;
class QAccessibleInterface;

// Installs the factory that gives the main window's header and the calendar view to assistive technology.
void InstallAccessibility();

// Tells assistive technology that the tool band's note now reads otherwise.
void NotifyNoteChange(CCalendarDlg& dialog);

// The accessible item of a header element (the cell of `year` for the year selector); null when none.
[[nodiscard]] QAccessibleInterface* HeaderAccessible(CCalendarDlg& dialog, HeaderElement element,
                                                     std::int32_t year);
