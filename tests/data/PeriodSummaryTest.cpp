#include "data/PeriodSummary.h"

#include "support/ShippedCalendar.h"

#include <gtest/gtest.h>

namespace {

// Each figure says what it is; counts that are zero are left out, the calendar days never; the public
// holidays come from the law's dates, whatever the norms say.
TEST(PeriodSummary, LabelsEachFigureTheRussianWay) {
    const struct {
        DateRange range;
        PeriodNorms norms;
        HoursBasis basis;
        std::u16string_view text;
    } cases[] = {
        {{{2026, 3, 15}, {2026, 6, 30}},
         {108, 73, 35, 0},
         HoursBasis::LegalNorm,
         u"15.03–30.06.2026: 73 раб. дн. (108 календ., 3 праздн.) · 40 ч: 584 · 36 ч: 525,6 · 24 ч: 350,4"},
        {{{2026, 4, 30}, {2026, 4, 30}},
         {1, 1, 0, 1},
         HoursBasis::LegalNorm,
         u"30.04.2026: 1 раб. дн. (1 календ., 1 сокращ.) · 40 ч: 7 · 36 ч: 6,2 · 24 ч: 3,8"},
        {{{2025, 12, 29}, {2026, 1, 12}},
         {15, 3, 12, 0},
         HoursBasis::LegalNorm,
         u"29.12.2025–12.01.2026: 3 раб. дн. (15 календ., 8 праздн.) · 40 ч: 24 · 36 ч: 21,6 · 24 ч: 14,4"},
        {{{2026, 1, 3}, {2026, 1, 4}},
         {2, 0, 2, 0},
         HoursBasis::LegalNorm,
         u"03–04.01.2026: 0 раб. дн. (2 календ., 2 праздн.) · 40 ч: 0 · 36 ч: 0 · 24 ч: 0"},
        {{{2026, 3, 16}, {2026, 3, 21}},
         {6, 6, 0, 0},
         HoursBasis::Schedule,
         u"16–21.03.2026: 6 раб. дн. (6 календ.) · 40 ч: 48 · 36 ч: 43,2 · 24 ч: 28,8 · часы по графику, не "
         u"норма"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PeriodSummary(c.range, c.norms, c.basis), c.text);
}

TEST(PeriodSummary, SpringOf2026OnShippedData) {
    const CCalendarDoc doc(ShippedSetup(2026));
    const DateRange spring{{2026, 3, 15}, {2026, 6, 30}};
    EXPECT_EQ(PeriodSummary(spring, ComputePeriodNorms(doc.Days(), spring)),
              u"15.03–30.06.2026: 74 раб. дн. (108 календ., 3 праздн., 3 сокращ.) · 40 ч: 589 · 36 ч: 529,8 "
              u"· 24 ч: 352,2");
}

} // namespace
