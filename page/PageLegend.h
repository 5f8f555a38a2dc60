#pragma once

#include "data/WorkCalendar.h"
#include "page/MonthStyles.h"
#include "page/PaperLegend.h"

#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

class CCalendarDoc;

// What the printed page's legend says: the kinds of day with their swatches, the year's holidays and moved
// days, and where the year's data comes from.

// One kind of day as the months paint it: its name, the month style of its swatch, and whether the
// swatch's number carries the shortened day's asterisk.
struct LegendKind {
    std::u16string_view name;
    MonthStyleId style;
    bool asterisk;
};

// Holidays and weekends share the day-off style, working days on a moved weekend the working day's: the
// swatches show what the page shows.
inline constexpr std::array<LegendKind, 5> LEGEND_KINDS = {{
    {u"рабочий день", MONTH_STYLE_WORKDAY, false},
    {u"выходной день", MONTH_STYLE_DAYOFF, false},
    {u"праздничный / нерабочий день", MONTH_STYLE_DAYOFF, false},
    {u"рабочий день по переносу", MONTH_STYLE_WORKDAY, false},
    {u"сокращённый предпраздничный день (на 1 час)", MONTH_STYLE_SHORTDAY, true},
}};

// One line of the list: "1–8 января" and "Новогодние каникулы".
struct LegendEntry {
    std::u16string dates;
    std::u16string text;
    friend bool operator==(const LegendEntry&, const LegendEntry&) = default;
};

struct LegendContent {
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
