#include "RosterPage.h"

#include "data/TextDecoding.h"
#include "graphics/Font.h"
#include "graphics/FontFactory.h"
#include "graphics/Graphics.h"
#include "graphics/MakeFont.h"

#include <algorithm>
#include <memory>

namespace {

constexpr float UNITS_PER_INCH = 100.0F;
constexpr float MARGIN = 10.0F / 25.4F * UNITS_PER_INCH; // 10 mm
constexpr ARGB INK = 0xFF000000;
constexpr ARGB GRID_LINE = 0xFF8C8C8C;

const char* const MONTH_NAMES[12] = {"Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
                                     "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};

ARGB FillOf(RosterDayMark mark) {
    switch (mark) {
    case RosterDayMark::Outside:
        return 0xFFF2F2F2;
    case RosterDayMark::DayOff:
        return 0xFFFFFFFF;
    case RosterDayMark::Shift:
        return 0xFFCFE2F3;
    case RosterDayMark::HolidayShift:
        return 0xFFF4C7C3;
    case RosterDayMark::Absent:
        return 0xFFD9D9D9;
    }
    return 0xFFFFFFFF;
}

// Draws text in a box; `align` Near, Center or Far across.
void Text(Graphics& graphics, const std::string& text, const Font& font, const RectF& box,
          StringAlignment align = StringAlignment::Near) {
    StringFormat format;
    format.alignment = align;
    format.lineAlignment = StringAlignment::Center;
    format.flags = STRING_FORMAT_NO_WRAP;
    format.trimming = StringTrimming::EllipsisCharacter;
    graphics.DrawString(DecodeUtf8(text), font, box, format, SolidBrush{INK});
}

void Frame(Graphics& graphics, const RectF& box) {
    const Pen pen{GRID_LINE, 0.5F};
    graphics.DrawLine(pen, box.X, box.Y, box.X + box.Width, box.Y);
    graphics.DrawLine(pen, box.X, box.Y + box.Height, box.X + box.Width, box.Y + box.Height);
    graphics.DrawLine(pen, box.X, box.Y, box.X, box.Y + box.Height);
    graphics.DrawLine(pen, box.X + box.Width, box.Y, box.X + box.Width, box.Y + box.Height);
}

// The vertical room the page needs at a text size of `points`, in hundredths of an inch.
float HeightAt(float points, const RosterPageContent& content) {
    const float line = points * 1.7F * UNITS_PER_INCH / 72.0F;
    const auto lines = static_cast<float>(content.heading.size() + content.notes.size());
    return line * 2.0F + line * lines + line * 13.0F + line +
           line * static_cast<float>(content.rows.size() + 1) + line;
}

// Where the painting stands: the fonts of the page's text size, its line height and the next line's top.
struct PagePen {
    Graphics& graphics;
    std::unique_ptr<Font> title;
    std::unique_ptr<Font> font;
    std::unique_ptr<Font> small;
    float line = 0;
    float width = 0;
    float y = MARGIN;
};

void PaintHead(PagePen& pen, const RosterPageContent& content) {
    Text(pen.graphics, content.title, *pen.title, {MARGIN, pen.y, pen.width, pen.line * 2.0F});
    pen.y += pen.line * 2.0F;
    for (const std::string& heading : content.heading) {
        Text(pen.graphics, heading, *pen.font, {MARGIN, pen.y, pen.width, pen.line});
        pen.y += pen.line;
    }
}

// The grid: a month a row, a day a column.
void PaintGrid(PagePen& pen, const RosterPageContent& content) {
    Graphics& graphics = pen.graphics;
    const float nameWidth = pen.width * 0.1F;
    const float dayWidth = (pen.width - nameWidth) / 31.0F;
    for (int day = 1; day <= 31; ++day)
        Text(graphics, std::to_string(day), *pen.small,
             {MARGIN + nameWidth + dayWidth * static_cast<float>(day - 1), pen.y, dayWidth, pen.line},
             StringAlignment::Center);
    pen.y += pen.line;
    for (std::size_t month = 0; month < 12; ++month) {
        Text(graphics, MONTH_NAMES[month], *pen.small, {MARGIN, pen.y, nameWidth, pen.line});
        const auto& days = content.months[month];
        for (std::size_t day = 0; day < days.size(); ++day) {
            const RectF cell{MARGIN + nameWidth + dayWidth * static_cast<float>(day), pen.y, dayWidth,
                             pen.line};
            graphics.FillRectangle(SolidBrush{FillOf(days[day].mark)}, cell);
            Frame(graphics, cell);
            Text(graphics, days[day].code, *pen.small, cell, StringAlignment::Center);
        }
        pen.y += pen.line;
    }
    pen.y += pen.line;
}

// The balance: the first column wider, the numbers right-aligned.
void PaintBalance(PagePen& pen, const RosterPageContent& content) {
    const std::size_t columns = std::max<std::size_t>(content.columns.size(), 2);
    const float labelWidth = pen.width * 0.16F;
    const float numberWidth = (pen.width - labelWidth) / static_cast<float>(columns - 1);
    const auto drawRow = [&](const std::vector<std::string>& cells, const Font& rowFont, bool emphasised) {
        if (emphasised)
            pen.graphics.FillRectangle(SolidBrush{0xFFEDEDED}, {MARGIN, pen.y, pen.width, pen.line});
        for (std::size_t i = 0; i < cells.size() && i < columns; ++i) {
            const RectF box = i == 0 ? RectF{MARGIN, pen.y, labelWidth, pen.line}
                                     : RectF{MARGIN + labelWidth + numberWidth * static_cast<float>(i - 1),
                                             pen.y, numberWidth - pen.line * 0.3F, pen.line};
            Text(pen.graphics, cells[i], rowFont, box, i == 0 ? StringAlignment::Near : StringAlignment::Far);
        }
        pen.graphics.DrawLine(Pen{GRID_LINE, 0.5F}, MARGIN, pen.y + pen.line, MARGIN + pen.width,
                              pen.y + pen.line);
        pen.y += pen.line;
    };
    drawRow(content.columns, *pen.small, false);
    for (std::size_t i = 0; i < content.rows.size(); ++i)
        drawRow(content.rows[i], *pen.font, i < content.emphasised.size() && content.emphasised[i]);
    pen.y += pen.line * 0.5F;
}

void PaintNotes(PagePen& pen, const RosterPageContent& content) {
    for (const std::string& note : content.notes) {
        Text(pen.graphics, note, *pen.small, {MARGIN, pen.y, pen.width, pen.line});
        pen.y += pen.line;
    }
}

} // namespace

void PaintRosterPage(Graphics& graphics, const FontFactory& fonts, const PrinterMetrics& metrics,
                     const RosterPageContent& content) {
    const float width = static_cast<float>(metrics.widthMm) / 25.4F * UNITS_PER_INCH - 2 * MARGIN;
    const float height = static_cast<float>(metrics.heightMm) / 25.4F * UNITS_PER_INCH - 2 * MARGIN;
    float points = 9.0F;
    while (points > 5.0F && HeightAt(points, content) > height)
        points -= 0.5F;
    PagePen pen{graphics,
                MakeFont(fonts, "Arial", points * 1.6F),
                MakeFont(fonts, "Arial", points),
                MakeFont(fonts, "Arial", points * 0.85F),
                points * 1.7F * UNITS_PER_INCH / 72.0F,
                width};
    PaintHead(pen, content);
    PaintGrid(pen, content);
    PaintBalance(pen, content);
    PaintNotes(pen, content);
}
