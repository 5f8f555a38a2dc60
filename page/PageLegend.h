#pragma once

#include "data/WorkCalendar.h"
#include "page/DayLook.h"
#include "page/PaperLegend.h"

#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

class CCalendarDoc;

// What the printed page's legend says: the kinds of day with their swatches, the year's holidays and moved
// days, and where the year's data comes from.

// One kind of day as the months paint it: its name and the look of its swatch, drawn by the function that
// draws the months' days.
struct LegendKind {
    std::u16string_view name;
    DayLook look;
};

// Every kind the printed page with its legend tells apart, in the legend's order.
inline constexpr std::array<LegendKind, 6> LEGEND_KINDS = {{
    {u"рабочий день", {PageDay::Work}},
    {u"выходной день", {PageDay::Weekend}},
    {u"праздничный / нерабочий день", {PageDay::Holiday}},
    {u"перенесённый выходной день", {PageDay::MovedDayOff}},
    {u"рабочий день по переносу", {PageDay::Transfer}},
    {u"сокращённый предпраздничный день (на 1 час)", {PageDay::Short}},
}};
// Shown only for a year whose months hold such a day.
inline constexpr LegendKind AWAITED_KIND = {u"праздник: ожидается постановление о переносах",
                                            {PageDay::Work, true}};

// One line of the list: "1–8 января" and "Новогодние каникулы".
struct LegendEntry {
    std::u16string dates;
    std::u16string text;
    friend bool operator==(const LegendEntry&, const LegendEntry&) = default;
};

struct LegendContent {
    std::vector<LegendKind> kinds; // LEGEND_KINDS, and AWAITED_KIND when the year has an awaited holiday
    std::vector<LegendEntry> entries;
    std::u16string source; // "Источник: ..."; empty when the file names none for the year
};

// The list for `year` as `calendar` counts it, in date order: the public holidays (the Labour Code's,
// those on a weekly day off too, and the region's), each name's days run together over days off, a
// holiday on a day off with the day its day off moved to; each other moved day off with where it comes
// from; other days off the records name; each working day moved onto a day off. Shortened days are marked
// on the months themselves.
[[nodiscard]] std::vector<LegendEntry> LegendEntries(const WorkCalendar& calendar, int year);

// The whole legend of the document's shown year. Its records are the document's: whatever data the
// document counts with (a region's days too, once added to them) appears here as well.
[[nodiscard]] LegendContent MakeLegendContent(const CCalendarDoc& doc);

// "1–8 января — Новогодние каникулы".
[[nodiscard]] std::u16string LegendLine(const LegendEntry& entry);
