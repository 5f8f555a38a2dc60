#pragma once

class QAccessibleInterface;
class QObject;

// The calendar view's interface for assistive technology, or null when `object` is not a calendar view:
// in calendar mode one cell per day of the year, named as its tooltip reads; in table mode one row per
// line of the days-and-hours table with its name and values.
[[nodiscard]] QAccessibleInterface* CalendarViewAccessible(QObject* object);
