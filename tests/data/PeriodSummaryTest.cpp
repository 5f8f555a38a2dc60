#include "data/PeriodSummary.h"

#include "support/ShippedCalendar.h"

#include <gtest/gtest.h>

namespace {

TEST(PeriodSummary, WordsTheRangeAndItsHoursTheRussianWay) {
    const struct {
        DateRange range;
        PeriodNorms norms;
        std::u16string_view text;
    } cases[] = {
        {{{2026, 3, 15}, {2026, 6, 30}},
         {108, 73, 35, 0},
         u"15.03–30.06.2026: 73 раб. дн., 584 ч · 525,6 ч · 350,4 ч"},
        {{{2026, 4, 30}, {2026, 4, 30}}, {1, 1, 0, 1}, u"30.04.2026: 1 раб. дн., 7 ч · 6,2 ч · 3,8 ч"},
        {{{2025, 12, 29}, {2026, 1, 12}},
         {15, 3, 12, 0},
         u"29.12.2025–12.01.2026: 3 раб. дн., 24 ч · 21,6 ч · 14,4 ч"},
        {{{2026, 1, 3}, {2026, 1, 4}}, {2, 0, 2, 0}, u"03–04.01.2026: 0 раб. дн., 0 ч · 0 ч · 0 ч"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PeriodSummary(c.range, c.norms), c.text);
}

TEST(PeriodSummary, SpringOf2026OnShippedData) {
    const CCalendarDoc doc(ShippedSetup(2026));
    const DateRange spring{{2026, 3, 15}, {2026, 6, 30}};
    EXPECT_EQ(PeriodSummary(spring, ComputePeriodNorms(doc.Days(), spring)),
              u"15.03–30.06.2026: 74 раб. дн., 589 ч · 529,8 ч · 352,2 ч");
}

} // namespace
