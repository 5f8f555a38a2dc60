#pragma once

#include "PrinterMetrics.h"

#include <array>
#include <string>
#include <vector>

class FontFactory;
class Graphics;

// What one day of the printed roster's grid shows.
enum class RosterDayMark {
    Outside, // before the roster's start or outside the period
    DayOff,
    Shift,
    HolidayShift, // a shift on a non-working public holiday
    Absent,       // a shift not worked: leave, sick leave
};

struct RosterPageDay {
    std::string code; // UTF-8, empty for none
    RosterDayMark mark = RosterDayMark::Outside;
};

// The printed roster in words, made by the command from the roster's count: the year's grid of codes and
// the balance table, with the norm and the overtime named under it.
struct RosterPageContent {
    std::string title;
    std::vector<std::string> heading;                  // lines under the title
    std::array<std::vector<RosterPageDay>, 12> months; // one entry per day of each month
    std::vector<std::string> columns;                  // the balance table's headings
    std::vector<std::vector<std::string>> rows;        // its cells, the first column a label
    std::vector<bool> emphasised;                      // the accounting periods' rows
    std::vector<std::string> notes;                    // under the table
};

// Paints the page on `graphics` in hundredths of an inch for a sheet of `metrics`' printable size, with
// 10 mm margins: the title, the heading, the grid, the table and the notes, each font shrunk until the
// whole fits.
void PaintRosterPage(Graphics& graphics, const FontFactory& fonts, const PrinterMetrics& metrics,
                     const RosterPageContent& content);
