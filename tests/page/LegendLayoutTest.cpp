/*
 * Checks how a legend's kinds, entries and source line are placed in a block of a given size, with
 * no real fonts: Measure stands in for text measurement, so sizes follow from plain arithmetic.
 * Content builds the input, LayoutLegend turns it into rectangles, and ExpectWithin checks their
 * geometry. The tests pin down what gives way as room runs out: first the text size, down to
 * LEGEND_MIN_POINTS, and only then entries or the end of the source.
 */
#include "page/LegendLayout.h"

#include <gtest/gtest.h>

namespace {

constexpr float UNITS_PER_POINT = 100.0F / 72.0F; // hundredths of an inch, as on paper

// Every character half an em wide, lines 1.25 em high.
SizeF Measure(std::u16string_view text, float points) {
    return {0.5F * points * UNITS_PER_POINT * static_cast<float>(text.size()),
            1.25F * points * UNITS_PER_POINT};
}

// The entries are all alike, since the tests look only at their number and places; an empty source
// stands for a legend without a source line.
LegendContent Content(std::size_t entries, std::u16string source = u"Источник: постановление") {
    LegendContent content;
    content.kinds.assign(LEGEND_KINDS.begin(), LEGEND_KINDS.end());
    for (std::size_t i = 0; i < entries; ++i)
        content.entries.push_back({u"1–8 января", u"Новогодние каникулы"});
    content.source = std::move(source);
    return content;
}

constexpr float SLACK = 0.01F;

bool Inside(const RectF& inner, const RectF& outer) {
    return inner.X >= outer.X - SLACK && inner.Y >= outer.Y - SLACK &&
           inner.X + inner.Width <= outer.X + outer.Width + SLACK &&
           inner.Y + inner.Height <= outer.Y + outer.Height + SLACK;
}

// Rectangles that touch, or cross by no more than SLACK, do not count as overlapping, so lines may
// be stacked edge to edge.
bool Overlap(const RectF& a, const RectF& b) {
    return a.X + SLACK < b.X + b.Width && b.X + SLACK < a.X + a.Width && a.Y + SLACK < b.Y + b.Height &&
           b.Y + SLACK < a.Y + a.Height;
}

void ExpectWithin(const LegendLayout& layout, const RectF& block) {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(layout.swatches.size(), LEGEND_KINDS.size());
    for (std::size_t i = 0; i < layout.swatches.size(); ++i) {
        EXPECT_TRUE(Inside(layout.swatches[i], block)) << i;
        EXPECT_TRUE(Inside(layout.labels[i], block)) << i;
    }
    // The "more" line and the source join a copy of the entries, so one loop holds every text line
    // against the block, the lines before it and the labels.
    std::vector<RectF> lines = layout.entries;
    if (layout.more)
        lines.push_back(*layout.more);
    if (layout.source)
        lines.push_back(*layout.source);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_TRUE(Inside(lines[i], block)) << i;
        for (std::size_t k = 0; k < i; ++k)
            EXPECT_FALSE(Overlap(lines[i], lines[k])) << i << " over " << k;
        for (const RectF& label : layout.labels)
            EXPECT_FALSE(Overlap(lines[i], label)) << i;
    }
}

// An A4 page's legend block (7.5 x 1.4 inches) down to a sliver: the text gets smaller, never leaves
// the block, and what does not fit is counted, not dropped.
TEST(LegendLayout, SmallerTextInLessRoomAndASignForWhatIsLeftOut) {
    const LegendContent content = Content(14);
    // Starting at the maximum makes the first comparison an upper limit; the heights then fall, so
    // the size may only stay or shrink.
    float lastPoints = LEGEND_MAX_POINTS;
    for (const float height : {400.0F, 140.0F, 90.0F, 60.0F, 35.0F}) {
        const RectF block{40, 1000, 750, height};
        const LegendLayout layout = LayoutLegend(block, content, Measure);
        SCOPED_TRACE(height);
        ExpectWithin(layout, block);
        EXPECT_LE(layout.points, lastPoints);
        EXPECT_GE(layout.points, LEGEND_MIN_POINTS);
        lastPoints = layout.points;
        ASSERT_TRUE(layout.source);
        // Entries may be left out only once the text is at its smallest.
        if (layout.entries.size() < content.entries.size()) {
            EXPECT_TRUE(layout.more);
            EXPECT_TRUE(layout.cut);
            EXPECT_EQ(layout.points, LEGEND_MIN_POINTS);
        } else {
            EXPECT_FALSE(layout.more);
        }
    }
    EXPECT_EQ(LayoutLegend({40, 1000, 750, 400}, content, Measure).points, LEGEND_MAX_POINTS);
    const LegendLayout sliver = LayoutLegend({40, 1000, 750, 35}, content, Measure);
    EXPECT_LT(sliver.entries.size(), content.entries.size());
    EXPECT_EQ(MoreEntriesText(content.entries.size() - sliver.entries.size()).substr(0, 8), u"… и ещё ");
}

TEST(LegendLayout, EntriesFillColumnsDownwardsInDateOrder) {
    const LegendContent content = Content(7, u"");
    const LegendLayout layout = LayoutLegend({0, 0, 750, 80}, content, Measure);
    ASSERT_EQ(layout.entries.size(), 7u);
    EXPECT_FALSE(layout.source);
    EXPECT_FALSE(layout.cut);
    // Down the first column, then on at the top of the next.
    EXPECT_EQ(layout.entries[1].X, layout.entries[0].X);
    EXPECT_GT(layout.entries[1].Y, layout.entries[0].Y);
    // Entries come column by column, so the first one right of entry 0 is the top of the second
    // column.
    const auto next = std::find_if(layout.entries.begin(), layout.entries.end(),
                                   [&](const RectF& r) { return r.X > layout.entries[0].X; });
    ASSERT_NE(next, layout.entries.end());
    EXPECT_EQ(next->Y, layout.entries[0].Y);
}

TEST(LegendLayout, ATooLongSourceIsTrimmedWithASign) {
    // 400 characters need about 278 units of width per point of size, so one line of 750 could
    // hold them only below 2.7 points.
    const LegendContent content = Content(2, std::u16string(400, u'x'));
    const RectF block{0, 0, 750, 140};
    const LegendLayout layout = LayoutLegend(block, content, Measure);
    EXPECT_EQ(layout.points, LEGEND_MIN_POINTS);
    EXPECT_TRUE(layout.cut); // drawn with an ellipsis at its end
    ASSERT_TRUE(layout.source);
    ExpectWithin(layout, block);
    EXPECT_EQ(layout.entries.size(), 2u);
}

} // namespace
