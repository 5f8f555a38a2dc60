#pragma once

#include "DayRow.h"

#include <string>
#include <string_view>

// The days as a UTF-8 JSON array of objects, one per line; descriptions as an array of strings.
// With a region's code, each object says which region's calendar it follows ("region":"RU-TA").
[[nodiscard]] std::string DaysJson(const DayRows& rows, std::string_view region = {});
