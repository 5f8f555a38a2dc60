#include "DaysJson.h"

#include <cstdio>
#include <string_view>

namespace {

// A JSON string literal; UTF-8 passes through, control characters become escapes.
void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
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
            if (static_cast<unsigned char>(c) < 0x20U) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                out += escape;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

} // namespace

std::string DaysJson(const DayRows& rows) {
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
