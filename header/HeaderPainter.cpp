#include "HeaderPainter.h"

#include "HeaderStyles.h"
#include "data/YearText.h"
#include "graphics/CellDrawing.h"
#include "graphics/CellFont.h"
#include "graphics/CellTextMeasure.h"
#include "graphics/ImageResources.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace {

constexpr std::size_t PRINT_FRAME_NORMAL = 0;
constexpr std::size_t PRINT_FRAME_HOVER = 1;
constexpr std::size_t TAB_FRAME_CALENDAR = 0;
constexpr std::size_t TAB_FRAME_HOURS = 1;
constexpr std::size_t TAB_FRAME_GREY = 2; // added to the coloured frame's index

int Pixel(float value) {
    return static_cast<int>(value);
}

void DrawFrameAt(Graphics& graphics, const FrameList* frames, std::size_t index, PointF at) {
    if (frames != nullptr)
        DrawFrame(&graphics, *frames, index, Pixel(at.X), Pixel(at.Y));
}

float DescentOf(Graphics& graphics, const CellStyle& style) {
    return style.font ? graphics.MeasureDescent(*style.font) : 0;
}

constexpr int NOTE_POINTS = 9;
constexpr float NOTE_GAP = 16;        // from the print button and from the logo
constexpr float NOTE_ACTION_GAP = 10; // between the note and its action
constexpr float NOTE_ACTION_HEIGHT = 20;
constexpr float NOTE_ACTION_PAD = 4;

// One line, centred in the free part of the tool band, with its action (if any) right after it; the
// note is cut with "…" when the window is narrow, the action never. Returns the action's rectangle.
RectF DrawNote(Graphics& graphics, const FontFactory& fonts, const HeaderLayout& layout,
               const HeaderState& state) {
    if (state.note.text.empty())
        return {};
    const float left = layout.rosters.X + layout.rosters.Width + NOTE_GAP;
    const float right = layout.link.X - NOTE_GAP;
    if (right <= left)
        return {};
    CellStyle style;
    style.flags = CELL_TEXT_HCENTER | CELL_TEXT_VCENTER | CELL_TEXT_NOWRAP;
    style.textColor = state.note.tone == NoteTone::Problem ? NOTE_PROBLEM_COLOR : NOTE_COLOR;
    SetCellFont(style, fonts, "Arial", NOTE_POINTS);
    if (state.note.action.empty()) {
        DrawCellText(graphics, RectF{left, layout.band.Y, right - left, layout.band.Height}, style,
                     state.note.text, nullptr);
        return {};
    }
    CellStyle action;
    action.flags = CELL_TEXT_HCENTER | CELL_TEXT_VCENTER | CELL_TEXT_NOWRAP;
    action.textColor = NOTE_ACTION_COLOR;
    SetCellFont(action, fonts, "Arial", NOTE_POINTS);
    const SizeF actionText = MeasureCellText(graphics, action, state.note.action);
    const float actionWidth = actionText.Width + 2 * NOTE_ACTION_PAD;
    const float noteRoom = right - left - actionWidth - NOTE_ACTION_GAP;
    const float noteWidth = std::clamp(MeasureCellText(graphics, style, state.note.text).Width + 2, 0.0F,
                                       std::max(noteRoom, 0.0F));
    // The pair is centred as one run.
    const float start = left + std::max(0.0F, (noteRoom - noteWidth) / 2);
    if (noteWidth > 0)
        DrawCellText(graphics, RectF{start, layout.band.Y, noteWidth, layout.band.Height}, style,
                     state.note.text, nullptr);
    const RectF box{start + noteWidth + NOTE_ACTION_GAP,
                    layout.band.Y + (layout.band.Height - NOTE_ACTION_HEIGHT) / 2, actionWidth,
                    NOTE_ACTION_HEIGHT};
    DrawCellText(graphics, box, action, state.note.action, nullptr);
    // Underlined, as a link reads.
    const float underline = box.Y + (box.Height + actionText.Height) / 2;
    graphics.DrawLine(Pen{NOTE_ACTION_COLOR, 1}, box.X + NOTE_ACTION_PAD, underline,
                      box.X + box.Width - NOTE_ACTION_PAD, underline);
    return box;
}

} // namespace

PaintedHeader PaintHeader(Graphics& graphics, const FontFactory& fonts, const HeaderState& state) {
    const HeaderStyles styles = MakeHeaderStyles(fonts, state.printHover);
    const float printLabelWidth = MeasureCellText(graphics, styles.printLabel, PRINT_LABEL).Width;
    PaintedHeader painted{LayOutHeader(state.edges, printLabelWidth, state.displayMode), std::nullopt};
    const HeaderLayout& layout = painted.layout;

    DrawCell(graphics, layout.band, styles.band);

    if (state.logo != nullptr && state.logo->bitmap) {
        graphics.DrawImageRect(*state.logo->bitmap, Pixel(layout.link.X), Pixel(layout.link.Y),
                               Pixel(layout.link.Width), Pixel(layout.link.Height));
    }

    DrawFrameAt(graphics, state.printFrames, state.printHover ? PRINT_FRAME_HOVER : PRINT_FRAME_NORMAL,
                layout.printIcon);
    DrawCellEx(graphics, layout.printLabel, styles.printLabel, PRINT_LABEL, nullptr);
    painted.layout.noteAction = DrawNote(graphics, fonts, layout, state);

    DrawCell(graphics, layout.content, styles.content);

    const bool calendarActive = state.displayMode == DISPLAY_CALENDAR;
    if (calendarActive) {
        DrawCell(graphics, layout.tabHours, styles.inactiveTab, TAB_HOURS_LABEL);
        DrawCell(graphics, layout.tabCalendar, styles.activeTab, TAB_CALENDAR_LABEL);
    } else {
        DrawCell(graphics, layout.tabCalendar, styles.inactiveTab, TAB_CALENDAR_LABEL);
        DrawCell(graphics, layout.tabHours, styles.activeTab, TAB_HOURS_LABEL);
    }

    DrawFrameAt(graphics, state.tabFrames, TAB_FRAME_CALENDAR + (calendarActive ? 0 : TAB_FRAME_GREY),
                layout.calendarIcon);
    DrawFrameAt(graphics, state.tabFrames,
                TAB_FRAME_HOURS + (state.displayMode == DISPLAY_HOURS ? 0 : TAB_FRAME_GREY),
                layout.hoursIcon);

    if (!state.years)
        return painted;
    const SizeF cell = MeasureYearText(graphics, styles.currentYear);
    painted.selector = LayOutYearSelector(state.edges, cell, *state.years);
    const YearSelector& selector = *painted.selector;
    // Both sizes end at the cell's bottom, where the larger font's longer descent lifts its baseline; the
    // smaller years move up by the difference, so that all digits stand on one baseline.
    const float drop = DescentOf(graphics, styles.currentYear) - DescentOf(graphics, styles.year);
    for (std::size_t k = 0; k < selector.years.size(); ++k) {
        const bool current = selector.years[k] == state.years->year;
        RectF box = selector.rects[k];
        if (!current)
            box.Y -= drop;
        DrawCellEx(graphics, box, current ? styles.currentYear : styles.year, YearText16(selector.years[k]),
                   nullptr);
    }
    return painted;
}

void DrawFocusRing(Graphics& graphics, const RectF& element) {
    if (element.Width <= 0 || element.Height <= 0)
        return;
    constexpr ARGB RING_COLOR = 0xFF1C5BB8;
    constexpr std::uint16_t RING_WIDTH = 2;
    constexpr std::uint16_t RING_RADIUS = 4;
    constexpr float RING_GAP = 3; // between the element and the ring
    CellStyle ring;
    ring.border = {RING_WIDTH,  RING_WIDTH,  RING_WIDTH, RING_WIDTH, RING_RADIUS, RING_RADIUS,
                   RING_RADIUS, RING_RADIUS, RING_COLOR, RING_COLOR, RING_COLOR,  RING_COLOR};
    DrawCell(graphics,
             RectF{element.X - RING_GAP, element.Y - RING_GAP, element.Width + 2 * RING_GAP,
                   element.Height + 2 * RING_GAP},
             ring);
}
