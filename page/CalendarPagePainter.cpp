#include "CalendarPagePainter.h"

#include "Contrast.h"
#include "PageLayout.h"
#include "ProductInfo.h"
#include "data/CalendarDoc.h"
#include "data/HolidayDataWarning.h"
#include "data/PeriodNames.h"
#include "data/TextDecoding.h"
#include "data/WorkWeek.h"
#include "data/YearText.h"
#include "graphics/CellDrawing.h"
#include "graphics/CellFont.h"
#include "graphics/MakeFont.h"
#include "page/LegendLayout.h"
#include "page/MonthPainter.h"
#include "page/ViewMonthStyles.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>

namespace {

constexpr ARGB WHITE = 0xFFFFFFFF;
constexpr ARGB TABLE_TEXT_COLOR = 0xFF282828;
constexpr ARGB TABLE_TOTAL_NAME_COLOR = 0xFF3C3C3C;
constexpr ARGB TITLE_COLOR = 0xFF000000;
constexpr ARGB FOOTER_COLOR = 0xFFC8C8C8;
constexpr int PRINT_TITLE_POINTS = 16;
constexpr int FOOTER_POINTS = 6;
constexpr ARGB NOTE_COLOR = 0xFF808080;
constexpr int NOTE_POINTS = 8;
constexpr float NOTE_OFFSET = 0.72F; // of a margin below the top of the title band
constexpr int NAME_CELL_RIGHT_INSET = 6;
constexpr ARGB LEGEND_TEXT_COLOR = 0xFF282828;
constexpr ARGB LEGEND_SOURCE_COLOR = 0xFF606060;
constexpr ARGB SWATCH_EDGE_COLOR = 0xFFB4B4B4;
constexpr ARGB BAND_DARK_TITLE = 0xFF1E1E1E;
constexpr double TEXT_CONTRAST = 4.5;       // WCAG's least for text
constexpr double LARGE_TEXT_CONTRAST = 3.0; // and for large text

struct TableBox {
    ARGB fill;
    ARGB lines;
};
constexpr TableBox COUNTS_BOX = {0xFFFFF2F2, 0xFFE6C5C5};
constexpr TableBox HOURS_BOX = {0xFFEDFEFE, 0xFFC5E6E6};

std::u16string Ascii(const char* text) {
    std::u16string out;
    for (; *text != '\0'; ++text)
        out.push_back(static_cast<char16_t>(static_cast<unsigned char>(*text)));
    return out;
}

CellStyle TableBoxStyle(const TableBox& box) {
    CellStyle style;
    style.flags = CELL_TEXT_HCENTER | CELL_TEXT_VCENTER;
    style.textColor = 0xFF000000;
    style.grid = {GRID_ROWS | GRID_COLUMNS, 1, box.lines, TOTALS_ROW_COUNT, 3};
    style.border.widthTop = style.border.widthLeft = style.border.widthRight = style.border.widthBottom = 1;
    style.border.colorTop = style.border.colorLeft = style.border.colorRight = style.border.colorBottom =
        box.lines;
    style.fill = {FILL_RECT, 0, box.fill};
    return style;
}

void DrawTableBox(Graphics& graphics, const RectF& rect, const TableBox& box) {
    const CellStyle style = TableBoxStyle(box);
    FillCell(graphics, rect, style.fill, 0, 0, 0, 0);
    DrawCellGrid(graphics, rect, style.grid);
    DrawCellBorder(graphics, rect, style.border);
}

// A month band's title: white as the screen has it, dark on a band too light for white to read in grey.
ARGB BandTitleColor(ARGB band) {
    return ContrastRatio(WHITE, band) >= LARGE_TEXT_CONTRAST ? WHITE : BAND_DARK_TITLE;
}

} // namespace

std::u16string PrintTitle(int year, std::u16string_view region, WeekType week) {
    std::u16string title = u"Производственный календарь на " + YearText16(year) + u" год";
    if (week == WeekType::Six)
        title += u" (шестидневная неделя)";
    if (!region.empty())
        title.append(u" — ").append(region);
    return title;
}

std::u16string RegionName(const CCalendarDoc& doc) {
    if (!doc.Region())
        return {};
    const std::string& name = doc.Region()->names.name;
    return DecodeLinePart(name, name);
}

std::u16string PrintTitle(const CCalendarDoc& doc) {
    return PrintTitle(doc.Year(), RegionName(doc), doc.Calendar().Week());
}

std::u16string HolidayDataNote(const CCalendarDoc& doc) {
    return DecodeUtf8(HolidayDataWarning(doc));
}

std::u16string ScheduleHoursNote(const CCalendarDoc& doc) {
    return DecodeUtf8(doc.Calendar().HoursWarning());
}

std::u16string PaperNote(const CCalendarDoc& doc) {
    std::u16string note = HolidayDataNote(doc);
    for (const std::u16string& more : {ScheduleHoursNote(doc), doc.Calendar().WeekNote()}) {
        if (!more.empty())
            note += (note.empty() ? u"" : u" · ") + more;
    }
    return note;
}

std::u16string FooterText(std::string_view website) {
    // A build without a web site names the program's version: an address that does not exist helps no one.
    if (website.empty())
        return u"Сформирован в программе Tarvelo " + Ascii(TARVELO_VERSION);
    return u"Сформирован в программе Tarvelo: " + Ascii(std::string(website).c_str());
}

std::u16string FooterText() {
    return FooterText(TARVELO_WEBSITE);
}

CalendarPagePainter::CalendarPagePainter(const FontFactory& fonts)
    : m_fonts(fonts), m_monthStyles{MonthStyles(fonts), MonthStyles(fonts), MonthStyles(fonts),
                                    MonthStyles(fonts), MonthStyles(fonts), MonthStyles(fonts),
                                    MonthStyles(fonts), MonthStyles(fonts), MonthStyles(fonts),
                                    MonthStyles(fonts), MonthStyles(fonts), MonthStyles(fonts)} {
    m_titleStyle.flags = CELL_TEXT_HCENTER;
    m_titleStyle.textColor = WHITE;
}

void CalendarPagePainter::SetUpMonthStyles() {
    for (MonthStyles& styles : m_monthStyles)
        ApplyViewMonthColors(styles);
}

void CalendarPagePainter::PaintScreen(Graphics& graphics, const CCalendarDoc& doc, const IntRect& client,
                                      DisplayMode mode) {
    MarkDays(m_markShortDaysOnScreen, false);
    switch (mode) {
    case DISPLAY_CALENDAR:
        DrawYearCalendar(graphics, doc, client, false, MONTH_COLORS);
        return;
    case DISPLAY_HOURS:
        DrawHoursTable(graphics, doc, client, false, MONTH_COLORS);
        return;
    }
}

void CalendarPagePainter::MarkDays(bool shortDays, bool kinds) {
    for (MonthStyles& styles : m_monthStyles) {
        styles.m_markShortDays = shortDays;
        styles.m_markKinds = kinds;
    }
}

void CalendarPagePainter::PaintPaper(Graphics& graphics, const CCalendarDoc& doc,
                                     const PrinterMetrics& printer, PaperLegend legend) {
    MonthColorTable colors = MONTH_COLORS;
    IntRect page = SetUpPrintPage(graphics, printer, colors, PrintTitle(doc), PaperNote(doc));
    MarkDays(legend == PaperLegend::With, legend == PaperLegend::With);
    if (legend == PaperLegend::With) {
        const PaperFrame frame = PaperFrameOf(printer);
        const PaperLegendSplit split = SplitPaperForLegend(page, frame.height - frame.marginY, frame.height);
        page = split.calendar;
        DrawLegend(graphics, doc, split.legend);
    }
    DrawYearCalendar(graphics, doc, page, true, colors);
    DrawHoursTable(graphics, doc, page, true, colors);
}

void CalendarPagePainter::DrawLegend(Graphics& graphics, const CCalendarDoc& doc, const RectF& block) {
    const LegendContent content = MakeLegendContent(doc);
    std::map<float, std::unique_ptr<Font>> fonts;
    const auto fontOf = [&](float points) -> const Font& {
        std::unique_ptr<Font>& font = fonts[points];
        if (!font)
            font = MakeFont(m_fonts, m_faceName, points);
        return *font;
    };
    const LegendLayout layout = LayoutLegend(block, content, [&](std::u16string_view text, float points) {
        return graphics.MeasureString(text, fontOf(points));
    });
    const Font& font = fontOf(layout.points);
    StringFormat line;
    line.lineAlignment = StringAlignment::Center;
    line.flags = STRING_FORMAT_NO_WRAP;
    line.trimming = StringTrimming::EllipsisCharacter;
    const MonthStyles& styles = m_monthStyles[0];
    const Font& swatchFont = fontOf(layout.points * SWATCH_NUMBER_SCALE);
    for (std::size_t i = 0; i < content.kinds.size(); ++i) {
        const LegendKind& kind = content.kinds[i];
        const RectF& swatch = layout.swatches[i];
        FillRectF(graphics, swatch, SolidBrush{WHITE});
        // The very function that draws the months' days, so that a swatch is what the page shows.
        DrawDay(graphics, swatch, styles, kind.look, {SWATCH_NUMBER, nullptr, &swatchFont});
        const Pen edge{SWATCH_EDGE_COLOR, 1};
        graphics.DrawLine(edge, swatch.X, swatch.Y, swatch.X + swatch.Width, swatch.Y);
        graphics.DrawLine(edge, swatch.X, swatch.Y + swatch.Height, swatch.X + swatch.Width,
                          swatch.Y + swatch.Height);
        graphics.DrawLine(edge, swatch.X, swatch.Y, swatch.X, swatch.Y + swatch.Height);
        graphics.DrawLine(edge, swatch.X + swatch.Width, swatch.Y, swatch.X + swatch.Width,
                          swatch.Y + swatch.Height);
        graphics.DrawString(kind.name, font, layout.labels[i], line, SolidBrush{LEGEND_TEXT_COLOR});
    }
    for (std::size_t i = 0; i < layout.entries.size(); ++i)
        graphics.DrawString(LegendLine(content.entries[i]), font, layout.entries[i], line,
                            SolidBrush{LEGEND_TEXT_COLOR});
    if (layout.more)
        graphics.DrawString(MoreEntriesText(content.entries.size() - layout.entries.size()), font,
                            *layout.more, line, SolidBrush{LEGEND_TEXT_COLOR});
    if (layout.source)
        graphics.DrawString(content.source, font, *layout.source, line, SolidBrush{LEGEND_SOURCE_COLOR});
}

void CalendarPagePainter::DrawYearCalendar(Graphics& graphics, const CCalendarDoc& doc, const IntRect& page,
                                           bool printing, const MonthColorTable& colors) {
    const CalendarLayout layout = LayoutYearCalendar(page, printing);
    if (layout.titleSize != m_titleFontSize) {
        m_titleFontSize = layout.titleSize;
        SetCellFont(m_titleStyle, m_fonts, m_faceName, layout.titleSize);
        m_titleStyle.padLeft = 0;
        m_titleStyle.padTop = static_cast<int>(0.1 * layout.titleSize);
        m_titleStyle.padRight = 0;
        m_titleStyle.padBottom = 0;
    }
    if (layout.daySize != m_dayFontSize) {
        m_dayFontSize = layout.daySize;
        for (MonthStyles& styles : m_monthStyles)
            SetMonthDayFonts(styles, m_fonts, m_faceName, layout.daySize);
    }
    for (std::size_t m = 0; m < 12; ++m) {
        const MonthStyles& styles = m_monthStyles[m];
        if (styles.m_markKinds) {
            const MonthLooks looks = MonthDayLooks(doc.Months()[m], &doc.Calendar());
            DrawMonth(graphics, layout.blocks[m], doc.Months()[m], styles, &looks);
        } else {
            DrawMonth(graphics, layout.blocks[m], doc.Months()[m], styles);
        }
        m_titleStyle.fill = {FILL_RECT, 0, colors[m]};
        m_titleStyle.textColor = styles.m_markKinds ? BandTitleColor(colors[m]) : WHITE;
        DrawCell(graphics, layout.bands[m], m_titleStyle, MONTH_TITLES[m]);
    }
}

void CalendarPagePainter::DrawHoursTable(Graphics& graphics, const CCalendarDoc& doc, const IntRect& page,
                                         bool printing, const MonthColorTable& colors) {
    const TableLayout layout = LayoutHoursTable(page, printing);
    const float colW = layout.colW;
    const float rowH = layout.rowH;
    const float left = layout.left;
    DrawTableBox(graphics, layout.countsBox, COUNTS_BOX);
    DrawTableBox(graphics, layout.hoursBox, HOURS_BOX);

    if (layout.tableSize != m_tableFontSize) {
        m_tableFontSize = layout.tableSize;
        SetCellFont(m_tableStyle, m_fonts, m_faceName, layout.tableSize - 1);
    }

    m_tableStyle.flags = CELL_TEXT_HCENTER | CELL_TEXT_VCENTER;
    m_tableStyle.textColor = TABLE_TEXT_COLOR;
    for (std::size_t line = 0; line < TABLE_HEADINGS.size(); ++line) {
        const float y = line == 0 ? layout.yS : layout.yS + 0.7F * rowH;
        float x = left + colW;
        for (const std::u16string_view heading : TABLE_HEADINGS[line]) {
            DrawCell(graphics, RectF{x, y, colW, rowH}, m_tableStyle, heading);
            x += colW;
        }
    }

    for (int i = 0; i < TOTALS_ROW_COUNT; ++i) {
        const float y = layout.Row(i).Y;
        m_tableStyle.padLeft = 0;
        m_tableStyle.padTop = 0;
        m_tableStyle.padRight = NAME_CELL_RIGHT_INSET;
        m_tableStyle.padBottom = 0;
        m_tableStyle.flags = CELL_TEXT_RIGHT | CELL_TEXT_VCENTER;
        const bool monthRow = i != ROW_Q1 && i != ROW_Q2 && i != ROW_Q3 && i < ROW_Q4;
        // With the legend the page is made to be read in grey too: a light month's name is darkened.
        const auto monthColor = [&] {
            const ARGB color = colors[static_cast<std::size_t>(i - i / 4)];
            return m_monthStyles[0].m_markKinds ? DarkenedToContrast(color, WHITE, TEXT_CONTRAST) : color;
        };
        m_tableStyle.textColor = monthRow ? monthColor() : TABLE_TOTAL_NAME_COLOR;
        const RectF nameCell{left, y, colW, rowH};
        if (i == ROW_YEAR)
            DrawCellEx(graphics, nameCell, m_tableStyle, YearRowName(doc.Year()), nullptr);
        else
            DrawCell(graphics, nameCell, m_tableStyle, TABLE_ROW_NAMES[static_cast<std::size_t>(i)]);

        m_tableStyle.flags = CELL_TEXT_HCENTER | CELL_TEXT_VCENTER;
        m_tableStyle.padRight = 0;
        m_tableStyle.textColor = TABLE_TEXT_COLOR;
        const auto texts = FormatTotals(doc.Totals()[static_cast<std::size_t>(i)]);
        float x = left + colW;
        for (int column = 0; column < TABLE_VALUE_COLUMNS; ++column) {
            if (column == 3)
                x += static_cast<float>(TABLE_HOURS_SHIFT);
            DrawCellEx(graphics, RectF{x, y, colW, rowH}, m_tableStyle,
                       Ascii(texts[static_cast<std::size_t>(column)].c_str()), nullptr);
            x += colW;
        }
    }
}

IntRect CalendarPagePainter::SetUpPrintPage(Graphics& graphics, const PrinterMetrics& printer,
                                            MonthColorTable& colors, std::u16string_view titleText,
                                            std::u16string_view note) {
    const PaperFrame frame = PaperFrameOf(printer);
    const int pageW = frame.width;
    const int pageH = frame.height;
    const int marginX = frame.marginX;
    const int marginY = frame.marginY;
    IntRect page{marginX, marginY, pageW - marginX, pageH};
    colors = OpaqueColors(colors);

    CellStyle title;
    // One line: a title longer than the page (a region's long name) ends in "…" rather than running into
    // the months below.
    title.flags = CELL_TEXT_HCENTER | CELL_TEXT_NOWRAP;
    title.textColor = TITLE_COLOR;
    title.font = MakeFont(m_fonts, m_faceName, PRINT_TITLE_POINTS);
    DrawCellText(graphics, ToRectF(IntRect{page.left, page.top, page.right, page.top + 2 * marginY}), title,
                 std::u16string(titleText), nullptr);
    if (!note.empty()) {
        // Below the title's line and above the first month bands, which fill the band's lower part.
        CellStyle noteStyle;
        noteStyle.flags = CELL_TEXT_HCENTER;
        noteStyle.textColor = NOTE_COLOR;
        noteStyle.font = MakeFont(m_fonts, m_faceName, NOTE_POINTS);
        RectF noteBand = ToRectF(page);
        noteBand.Y += NOTE_OFFSET * static_cast<float>(marginY);
        noteBand.Height = static_cast<float>(marginY) / 2;
        DrawCellText(graphics, noteBand, noteStyle, note, nullptr);
    }
    page.top += 2 * marginY;

    CellStyle footer;
    footer.flags = CELL_TEXT_RIGHT;
    footer.textColor = FOOTER_COLOR;
    footer.font = MakeFont(m_fonts, m_faceName, FOOTER_POINTS);
    DrawCellText(graphics, ToRectF(IntRect{page.left, page.bottom - marginY, page.right, page.bottom}),
                 footer, FooterText(), nullptr);
    page.bottom = pageH / 2;
    return page;
}
