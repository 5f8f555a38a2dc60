#pragma once

#include "ImportProblem.h"

#include <string>
#include <string_view>

// Reads the community XML production calendar: <calendar year lang date country> holding <holidays> of
// <holiday id title/> and <days> of <day d="MM.DD" t="1|2|3" [h="id"] [f="MM.DD"]/>. No document type
// declaration is accepted, nothing is fetched and no entity is expanded.
[[nodiscard]] ImportResult ReadProductionXml(std::string_view bytes);

// libxml2's error `code` and one-line `message` as the program's own reason, in the user's language where
// one fits; otherwise the library's first line, escaped.
[[nodiscard]] std::string XmlParserReason(int code, std::string_view message);
