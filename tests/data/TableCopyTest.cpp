#include "data/TableCopy.h"

#include "support/ShippedCalendar.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "the text ends without a line break";
    return lines;
}

// A heading row, then one row per period with tab-separated cells; the hours with the separator asked for.
TEST(TableCopy, RowsAsTabSeparatedCellsAndAnHtmlTable) {
    const CCalendarDoc doc(ShippedSetup(2026));
    const TableCopy quarter = CopyTotalsRows(doc.Totals(), 2026, 0, ROW_Q1, ',');
    const std::vector<std::string> lines = Lines(quarter.text);
    ASSERT_EQ(lines.size(), 5U);
    EXPECT_EQ(lines[0], "Период\tКоличество календарных дней\tКоличество рабочих дней\tВыходные и праздники\t"
                        "Рабочих часов при 40 час. раб. нед.\tРабочих часов при 36 час. раб. нед.\t"
                        "Рабочих часов при 24 час. раб. нед.");
    EXPECT_EQ(lines[1], "Январь\t31\t15\t16\t120,0\t108,0\t72,0");
    EXPECT_EQ(lines[4], "1-й квартал\t90\t55\t35\t440,0\t396,0\t264,0");

    const TableCopy year = CopyTotalsRows(doc.Totals(), 2026, ROW_YEAR, ROW_YEAR, '.');
    EXPECT_EQ(Lines(year.text).back(), "2026 год\t365\t247\t118\t1972.0\t1774.4\t1181.6");
    EXPECT_EQ(year.html,
              "<meta charset=\"utf-8\"><table><tr><th>Период</th><th>Количество календарных дней</th>"
              "<th>Количество рабочих дней</th><th>Выходные и праздники</th>"
              "<th>Рабочих часов при 40 час. раб. нед.</th><th>Рабочих часов при 36 час. раб. нед.</th>"
              "<th>Рабочих часов при 24 час. раб. нед.</th></tr><tr><td>2026 год</td><td>365</td>"
              "<td>247</td><td>118</td><td>1972.0</td><td>1774.4</td><td>1181.6</td></tr></table>");
}

TEST(TableCopy, RowsOutsideTheTableAreKeptWithinIt) {
    const CCalendarDoc doc(ShippedSetup(2026));
    EXPECT_EQ(Lines(CopyTotalsRows(doc.Totals(), 2026, -3, 40, '.').text).size(), 1U + TOTALS_ROW_COUNT);
    EXPECT_EQ(Lines(CopyTotalsRows(doc.Totals(), 2026, 5, 2, '.').text).size(), 2U);
}

} // namespace
