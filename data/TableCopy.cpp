#include "TableCopy.h"

#include "PeriodNames.h"
#include "TextDecoding.h"

#include <algorithm>
#include <vector>

namespace {

std::string HtmlEscaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

TableCopy CopyTotalsRows(const YearTotals& totals, int year, int first, int last, char decimal) {
    first = std::clamp(first, 0, TOTALS_ROW_COUNT - 1);
    last = std::clamp(last, first, TOTALS_ROW_COUNT - 1);
    std::vector<std::vector<std::string>> cells;
    std::vector<std::string> heading{"Период"};
    for (int column = 0; column < TABLE_VALUE_COLUMNS; ++column) {
        const auto index = static_cast<std::size_t>(column);
        heading.push_back(ToUtf8(TABLE_HEADINGS[0][index]) + " " + ToUtf8(TABLE_HEADINGS[1][index]));
    }
    cells.push_back(std::move(heading));
    for (int row = first; row <= last; ++row) {
        const auto index = static_cast<std::size_t>(row);
        std::vector<std::string> line{ToUtf8(row == ROW_YEAR ? YearRowName(year) : TABLE_ROW_NAMES[index])};
        for (std::string value : FormatTotals(totals[index])) {
            std::replace(value.begin(), value.end(), '.', decimal);
            line.push_back(std::move(value));
        }
        cells.push_back(std::move(line));
    }

    TableCopy copy;
    copy.html = "<meta charset=\"utf-8\"><table>";
    for (std::size_t r = 0; r < cells.size(); ++r) {
        const char* cell = r == 0 ? "th" : "td";
        copy.html += "<tr>";
        for (std::size_t c = 0; c < cells[r].size(); ++c) {
            copy.text += (c == 0 ? "" : "\t") + cells[r][c];
            copy.html += std::string("<") + cell + ">" + HtmlEscaped(cells[r][c]) + "</" + cell + ">";
        }
        copy.text += "\n";
        copy.html += "</tr>";
    }
    copy.html += "</table>";
    return copy;
}
