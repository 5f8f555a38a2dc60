#pragma once

#include "MonthColors.h"
#include "PrinterMetrics.h"
#include "data/DisplayMode.h"
#include "graphics/CellStyle.h"
#include "graphics/FontFactory.h"
#include "graphics/Geometry.h"
#include "graphics/Graphics.h"
#include "page/MonthStyles.h"
#include "page/PageLegend.h"

#include <array>
#include <string>
#include <string_view>

class CCalendarDoc;

// The page of the calendar view, drawn on any drawing surface: the twelve months or the days-and-hours
// table on screen, both with a title and a footer on paper. Holds the painting state the view keeps
// between paints: its two cell styles, the months' styles and the font sizes last made.
class CalendarPagePainter {
public:
    explicit CalendarPagePainter(const FontFactory& fonts);

    // The months' colours, once the view is attached to its document.
    void SetUpMonthStyles();

    // The page of one display mode on screen, in the view's rectangle `client`.
    void PaintScreen(Graphics& graphics, const CCalendarDoc& doc, const IntRect& client, DisplayMode mode);
    // The printed page in hundredths of an inch: title, footer, the months above and the table below;
    // with the legend, the legend under the table, each kind of day marked so that it reads in grey print
    // too, and the light months' titles and names darkened.
    void PaintPaper(Graphics& graphics, const CCalendarDoc& doc, const PrinterMetrics& printer,
                    PaperLegend legend = PaperLegend::Without);
    // The legend of the document's year in `block`.
    void DrawLegend(Graphics& graphics, const CCalendarDoc& doc, const RectF& block);

    void DrawYearCalendar(Graphics& graphics, const CCalendarDoc& doc, const IntRect& page, bool printing,
                          const MonthColorTable& colors);
    void DrawHoursTable(Graphics& graphics, const CCalendarDoc& doc, const IntRect& page, bool printing,
                        const MonthColorTable& colors);
    // Title and footer of the printed page; makes the colours opaque and gives the rectangle left for the
    // calendar (the upper half) and, below it, the table.
    // A non-empty `note` is printed small under the title (the year has no holiday data).
    IntRect SetUpPrintPage(Graphics& graphics, const PrinterMetrics& printer, MonthColorTable& colors,
                           std::u16string_view title, std::u16string_view note = {});

    [[nodiscard]] MonthStyles& MonthStylesOf(int monthIndex) { return m_monthStyles[monthIndex]; }
    // The styles and font sizes the last paint made.
    [[nodiscard]] const CellStyle& TitleStyle() const { return m_titleStyle; }
    [[nodiscard]] const CellStyle& TableStyle() const { return m_tableStyle; }
    [[nodiscard]] int TitleFontSize() const { return m_titleFontSize; }
    [[nodiscard]] int DayFontSize() const { return m_dayFontSize; }
    [[nodiscard]] int TableFontSize() const { return m_tableFontSize; }
    // The view's option: the screen marks the shortened days with an asterisk (paper does with the legend).
    void SetMarkShortDaysOnScreen(bool mark) { m_markShortDaysOnScreen = mark; }

private:
    void MarkDays(bool shortDays, bool kinds);

    CellStyle m_titleStyle;
    CellStyle m_tableStyle;
    int m_titleFontSize = 0;
    int m_dayFontSize = 0;
    int m_tableFontSize = 0;
    std::string m_faceName = "Arial";
    bool m_markShortDaysOnScreen = false;
    const FontFactory& m_fonts;
    std::array<MonthStyles, 12> m_monthStyles;
};

// "Производственный календарь на 2015 год", with " — Республика Татарстан" for a region.
[[nodiscard]] std::u16string PrintTitle(int year, std::u16string_view region = {},
                                        WeekType week = WeekType::Five);
// The title of the document's year and region.
[[nodiscard]] std::u16string PrintTitle(const CCalendarDoc& doc);
// The region's name for the page, empty without a region.
[[nodiscard]] std::u16string RegionName(const CCalendarDoc& doc);
// "Сформирован в программе Tarvelo: " and the web site address the build names; without one, the program's
// name and version.
[[nodiscard]] std::u16string FooterText();
[[nodiscard]] std::u16string FooterText(std::string_view website);
// The note of HolidayDataWarning for the shown year, on screen and on paper: no file found, the file
// unreadable and why, or no record of the year; nothing when the file knows the year.
[[nodiscard]] std::u16string HolidayDataNote(const CCalendarDoc& doc);
// That the hours are the schedule's, not the legal norm, when the weekly days off are not Saturday and
// Sunday; empty for the five-day week.
[[nodiscard]] std::u16string ScheduleHoursNote(const CCalendarDoc& doc);
// What the printed page says under its title: both notes above, one after the other.
[[nodiscard]] std::u16string PaperNote(const CCalendarDoc& doc);
