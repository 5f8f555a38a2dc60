/*
 * Checks which years the selector shows, where their cells lie and how many fit on each side of
 * the current one. LayOutYearSelector takes the window's edges, the size of one cell and a range
 * written as current, first and last year. Its result lists the years from right to left, newest
 * first, with rects[k] as the cell of years[k].
 */
#include "YearSelector.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

// The recording surface's size of "2010" in 20 points: 4 x 0.5 em wide, 1.25 em high.
constexpr SizeF CELL{40, 25};
// R = 760 gives n = trunc(220 / 40 - 1) / 2 = 2; R = 920 gives n = trunc(380 / 40 - 1) / 2 = 4.
constexpr ContentEdges TWO_PER_SIDE{2, 2, 760, 500};
constexpr ContentEdges FOUR_PER_SIDE{2, 2, 920, 500};

struct SelectorCase {
    std::string name;
    ContentEdges edges;
    YearRange range;
    std::vector<std::int32_t> years; // right to left
};

class YearSelectorLayout : public testing::TestWithParam<SelectorCase> {};

TEST_P(YearSelectorLayout, ShowsTheYearsAroundTheCurrentOne) {
    const SelectorCase& row = GetParam();
    EXPECT_EQ(LayOutYearSelector(row.edges, CELL, row.range).years, row.years);
}

// Two years per side make 2 x 2 + 1 = 5 slots. Near an end of the range the slots slide instead of
// shrinking: 2025 has one year above it, so 2026 to 2022 are shown. A range with fewer years than
// slots leaves some unused.
INSTANTIATE_TEST_SUITE_P(
    Cases, YearSelectorLayout,
    testing::Values(
        SelectorCase{"MiddleOfALongRange", TWO_PER_SIDE, {2015, 2010, 2026}, {2017, 2016, 2015, 2014, 2013}},
        SelectorCase{"AtTheLastYear", TWO_PER_SIDE, {2016, 2010, 2016}, {2016, 2015, 2014, 2013, 2012}},
        SelectorCase{"AtTheFirstYear", TWO_PER_SIDE, {2010, 2010, 2026}, {2014, 2013, 2012, 2011, 2010}},
        SelectorCase{"OneFromTheEnd", TWO_PER_SIDE, {2025, 2010, 2026}, {2026, 2025, 2024, 2023, 2022}},
        SelectorCase{"ThreeYearRangeWithRoomForNine", FOUR_PER_SIDE, {2015, 2014, 2016}, {2016, 2015, 2014}},
        SelectorCase{"AboveTheLastYear", TWO_PER_SIDE, {2030, 2010, 2026}, {2030, 2029, 2028, 2027, 2026}},
        SelectorCase{
            "AboveTheLastYearNoneBeforeTheFirst", TWO_PER_SIDE, {2030, 2028, 2026}, {2030, 2029, 2028}},
        // Our choice where the slot rule would leave even the current year out.
        SelectorCase{"BelowAShortRange", TWO_PER_SIDE, {2020, 2021, 2021}, {2021, 2020}},
        SelectorCase{"RoomForTheCurrentYearOnly", {2, 2, 620, 500}, {2015, 2010, 2026}, {2015}}),
    CaseName{});

TEST(YearSelectorLayout, CellsRunRightToLeftCentredInTheTabRow) {
    const YearSelector selector = LayOutYearSelector(TWO_PER_SIDE, CELL, {2015, 2010, 2026});
    // The row ends at (L + 530) + R - 540 = 752; top = T + 90 + (40 - 25) / 2.
    const std::vector<RectF> expected{{712, 99.5F, 40, 25},
                                      {672, 99.5F, 40, 25},
                                      {632, 99.5F, 40, 25},
                                      {592, 99.5F, 40, 25},
                                      {552, 99.5F, 40, 25}};
    EXPECT_EQ(selector.rects, expected);
}

TEST(YearSelectorLayout, NothingFitsWithoutAWidthOrRoom) {
    EXPECT_TRUE(LayOutYearSelector(TWO_PER_SIDE, {0, 25}, {2015, 2010, 2026}).years.empty());
    // trunc(-80 / 40 - 1) / 2 = -3 / 2 = -1.
    EXPECT_TRUE(LayOutYearSelector({2, 2, 460, 500}, CELL, {2015, 2010, 2026}).years.empty());
}

// A result of 0 still shows the current year, while -1 shows nothing. At R = 540 the halving is -1
// / 2 = 0, at R = 500 it is -2 / 2 = -1. Rounding down instead would give -1 at R = 540 and lose
// the current year.
TEST(YearsPerSide, HalvesTheCellsLeftBesideTheCurrentYear) {
    struct Row {
        int right;
        int perSide;
    };
    // (R - 540) / 40 - 1, truncated toward zero, then halved toward zero.
    for (const Row row :
         {Row{760, 2}, Row{920, 4}, Row{1202, 7}, Row{620, 0}, Row{540, 0}, Row{500, -1}, Row{460, -1}}) {
        EXPECT_EQ(YearsPerSide(row.right, 40), row.perSide) << row.right;
    }
    // A cell without width also gives -1, which makes the layout empty.
    EXPECT_EQ(YearsPerSide(1202, 0), -1);
}

} // namespace
