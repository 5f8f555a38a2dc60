#pragma once

#include "ProductionCalendar.h"

#include <string>

// One year in the community XML production calendar, the form ReadProductionXml reads: <calendar year lang
// date country> with <holidays> of <holiday id title/> and <days> of <day d="MM.DD" t="1|2|3" [h] [f]/>.
// Written with libxml2, so titles are escaped as XML asks; characters XML forbids become spaces (XmlText).
// Empty when libxml2 fails (out of memory).
[[nodiscard]] std::string WriteProductionXml(const ProductionYear& year);
