#pragma once

#include "header/HeaderElement.h"

#include <cstdint>

class QAccessibleInterface;
class QWidget;

// Installs the factory that gives the main window's header and the calendar view to assistive technology.
// The header's window is any widget that is a HeaderHost.
void InstallAccessibility();

// Tells assistive technology that the tool band's note now reads otherwise.
void NotifyNoteChange(QWidget& window);

// The accessible item of a header element (the cell of `year` for the year selector); null when none.
[[nodiscard]] QAccessibleInterface* HeaderAccessible(QWidget& window, HeaderElement element,
                                                     std::int32_t year);
