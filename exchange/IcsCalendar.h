#pragma once

#include "IcsSettings.h"
#include "data/CivilDate.h"

#include <ctime>
#include <functional>
#include <libical/ical.h>
#include <string>
#include <string_view>

// What every calendar the program writes shares: its frame, the stamps' time and the UIDs' characters.

// The calendar of `settings` (VERSION, PRODID, CALSCALE, X-WR-CALNAME) holding what `fill` adds, as text;
// empty when libical fails (out of memory).
[[nodiscard]] std::string IcsCalendarText(const IcsSettings& settings,
                                          const std::function<void(icalcomponent*)>& fill);

[[nodiscard]] icaltimetype IcsUtcTime(std::time_t time);

// A whole day's date value (VALUE=DATE).
[[nodiscard]] icaltimetype IcsDate(const CivilDate& date);

// `text` for a UID: characters outside letters, digits, "-", "." and "_", and those of `alsoEscaped`, as
// %XX.
[[nodiscard]] std::string IcsUidText(std::string_view text, std::string_view alsoEscaped = {});
