#pragma once

#include "graphics/Geometry.h"

#include <optional>

class CCalendarDoc;

// What lies under a point of the view on screen: a day of the shown month (calendar mode), or a row of
// the days-and-hours table (table mode). Days of the neighbouring months, headers and gaps are nothing.
struct PageHit {
    int monthIndex = -1; // 0..11 with day 1..31, for a day
    int day = 0;
    int tableRow = -1; // 0..18, for a row of the table
};

[[nodiscard]] std::optional<PageHit> HitTestPage(const CCalendarDoc& doc, const IntRect& page, float x,
                                                 float y);

// The cell of a day of the shown year on screen (calendar mode): `monthIndex` 0..11, `day` 1..31.
[[nodiscard]] RectF DayRect(const CCalendarDoc& doc, const IntRect& page, int monthIndex, int day);
