#include "data/PeriodSummary.h"

#include "support/ShippedCalendar.h"

#include <gtest/gtest.h>

namespace {

PeriodCount Counted(PeriodNorms days, std::int32_t holidays, HoursBasis basis = HoursBasis::LegalNorm) {
    return {days, days, holidays, basis, WeekType::Five};
}

// Each figure says what it is; the shortened days only when some are, the calendar days and the public
// holidays always, so that none is a figure too; a schedule's hours and the six-day week's norm say so.
TEST(PeriodSummary, LabelsEachFigureTheRussianWay) {
    const struct {
        DateRange range;
        PeriodCount count;
        std::u16string_view text;
    } cases[] = {
        {{{2026, 3, 15}, {2026, 6, 30}},
         Counted({108, 73, 35, 0}, 3),
         u"15.03–30.06.2026: 73 раб. дн. (108 календ., 3 праздн.) · 40 ч: 584 · 36 ч: 525,6 · 24 ч: 350,4"},
        {{{2026, 4, 30}, {2026, 4, 30}},
         Counted({1, 1, 0, 1}, 0),
         u"30.04.2026: 1 раб. дн. (1 календ., 0 праздн., 1 сокращ.) · 40 ч: 7 · 36 ч: 6,2 · 24 ч: 3,8"},
        {{{2025, 12, 29}, {2026, 1, 12}},
         Counted({15, 3, 12, 0}, 8),
         u"29.12.2025–12.01.2026: 3 раб. дн. (15 календ., 8 праздн.) · 40 ч: 24 · 36 ч: 21,6 · 24 ч: 14,4"},
        {{{2026, 1, 3}, {2026, 1, 4}},
         Counted({2, 0, 2, 0}, 2),
         u"03–04.01.2026: 0 раб. дн. (2 календ., 2 праздн.) · 40 ч: 0 · 36 ч: 0 · 24 ч: 0"},
        {{{2026, 3, 16}, {2026, 3, 21}},
         Counted({6, 6, 0, 0}, 0, HoursBasis::Schedule),
         u"16–21.03.2026: 6 раб. дн. (6 календ., 0 праздн.) · 40 ч: 48 · 36 ч: 43,2 · 24 ч: 28,8 · часы по "
         u"графику, не норма"},
        {{{2026, 3, 16}, {2026, 3, 21}},
         {{6, 6, 0, 0}, {6, 5, 1, 0}, 0, HoursBasis::LegalNorm, WeekType::Six},
         u"16–21.03.2026: 6 раб. дн. (6 календ., 0 праздн.) · 40 ч: 40 · 36 ч: 36 · 24 ч: 24 · часы — норма "
         u"по "
         u"пятидневной неделе"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PeriodSummary(c.range, c.count), c.text);
}

TEST(PeriodSummary, SpringOf2026OnShippedData) {
    const CCalendarDoc doc(ShippedSetup(2026));
    const DateRange spring{{2026, 3, 15}, {2026, 6, 30}};
    EXPECT_EQ(PeriodSummary(spring, doc.Calendar().Count(spring)),
              u"15.03–30.06.2026: 74 раб. дн. (108 календ., 3 праздн., 3 сокращ.) · 40 ч: 589 · 36 ч: 529,8 "
              u"· 24 ч: 352,2");
}

} // namespace
