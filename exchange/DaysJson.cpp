#include "DaysJson.h"

#include "ExportText.h"

#include <cstdio>
#include <string_view>

namespace {

// A JSON string literal. Every control character, C1 and DEL included, is escaped, so the text shows
// nothing raw to a terminal or a log; bytes that are not UTF-8 become U+FFFD.
void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8Char c = NextUtf8Char(text, pos);
        switch (c.code) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (IsControlCharacter(c.code) || (c.code == 0xFFFD && c.length == 1)) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c.code));
                out += escape;
            } else {
                out.append(text.substr(pos, c.length));
            }
        }
        pos += c.length;
    }
    out += '"';
}

} // namespace

std::string DaysJson(const DayRows& rows, std::string_view region) {
    std::string out = "[";
    out.reserve(rows.size() * 120);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const DayRow& row = rows[i];
        out += i == 0 ? "\n" : ",\n";
        out += "{\"date\":";
        AppendJsonString(out, IsoDate(row));
        out += ",\"weekday\":" + std::to_string(row.isoWeekday);
        out += ",\"kind\":";
        AppendJsonString(out, DayKindName(row.kind));
        out += row.working ? ",\"working\":true" : ",\"working\":false";
        out += row.shortDay ? ",\"short\":true" : ",\"short\":false";
        out += ",\"hours40\":" + std::to_string(row.hours40);
        if (!region.empty()) {
            out += ",\"region\":";
            AppendJsonString(out, region);
        }
        out += ",\"descriptions\":[";
        for (std::size_t d = 0; d < row.descriptions.size(); ++d) {
            if (d > 0)
                out += ',';
            AppendJsonString(out, row.descriptions[d]);
        }
        out += "]}";
    }
    out += rows.empty() ? "]\n" : "\n]\n";
    return out;
}
