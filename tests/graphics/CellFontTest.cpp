#include "graphics/CellFont.h"

#include "graphics/CellTextMeasure.h"
#include "graphics/MakeFont.h"
#include "recording/RecordingFonts.h"
#include "recording/RecordingGraphics.h"

#include <gtest/gtest.h>

namespace {

TEST(MakeFont, InstalledFamilyAtTheRequestedSize) {
    const RecordingFonts fonts;
    const auto font = MakeFont(fonts, "Arial", 11);
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->IsUsable());
    EXPECT_EQ(font->Family(), "Arial");
    EXPECT_EQ(font->EmSizePoints(), 11);
    EXPECT_EQ(fonts.genericAsked, 0) << "finding the generic family costs a font load of its own";
}

TEST(MakeFont, MissingFamilyFallsBackToGenericSansSerif) {
    const RecordingFonts fonts;
    const auto font = MakeFont(fonts, "NoSuchFamily", 12);
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->IsUsable());
    EXPECT_EQ(font->Family(), "Sans");
    EXPECT_EQ(font->EmSizePoints(), 12);
}

TEST(MakeFont, FamilyThatCannotMakeTheFontRetriesWithGenericSansSerif) {
    RecordingFonts fonts;
    fonts.broken.insert("Arial");
    const auto font = MakeFont(fonts, "Arial", 10);
    EXPECT_TRUE(font->IsUsable());
    EXPECT_EQ(font->Family(), "Sans");
}

TEST(MakeFont, UnusableWhenNothingCanBeMade) {
    RecordingFonts noGeneric;
    noGeneric.generic.reset();
    RecordingFonts allBroken;
    allBroken.broken = {"Arial", "Sans"};
    const RecordingFonts fonts;
    EXPECT_FALSE(MakeFont(noGeneric, "NoSuchFamily", 10)->IsUsable());
    EXPECT_FALSE(MakeFont(allBroken, "Arial", 10)->IsUsable());
    EXPECT_FALSE(MakeFont(fonts, "Arial", 0)->IsUsable());
    EXPECT_FALSE(MakeFont(fonts, "Arial", -3)->IsUsable());
}

TEST(SetCellFont, ReplacesTheFontAndReportsHolding) {
    const RecordingFonts fonts;
    CellStyle style;
    EXPECT_FALSE(style.HasFont());
    EXPECT_TRUE(SetCellFont(style, fonts, "Arial", 10));
    EXPECT_EQ(style.font->EmSizePoints(), 10);
    EXPECT_TRUE(SetCellFont(style, fonts, "Arial", 16));
    EXPECT_EQ(style.font->EmSizePoints(), 16);
    ReleaseCellFont(style);
    EXPECT_FALSE(style.HasFont());
}

TEST(SetCellFont, SizeZeroHoldsAFontThatPaintsNothing) {
    const RecordingFonts fonts;
    CellStyle style;
    EXPECT_TRUE(SetCellFont(style, fonts, "Arial", 0));
    EXPECT_FALSE(style.font->IsUsable());
}

TEST(MeasureYearText, StyleWithoutFontMeasuresZeroAndAsksNothing) {
    RecordingGraphics graphics;
    const CellStyle style;
    EXPECT_EQ(MeasureYearText(graphics, style), (SizeF{0, 0}));
    EXPECT_EQ(MeasureCellText(graphics, style, u"1999"), (SizeF{0, 0}));
    EXPECT_TRUE(graphics.Calls().empty());
}

TEST(MeasureYearText, MeasuresTheFourCharacterSampleInTheStyleFont) {
    const RecordingFonts fonts;
    RecordingGraphics graphics;
    CellStyle style;
    SetCellFont(style, fonts, "Arial", 10);
    const SizeF size = MeasureYearText(graphics, style);
    EXPECT_EQ(size,
              (SizeF{4 * RecordingGraphics::MEASURE_ADVANCE * 10, RecordingGraphics::MEASURE_LINE * 10}));
    EXPECT_EQ(graphics.Only<MeasureCall>(), (std::vector<MeasureCall>{{u"2010", style.font.get()}}));
    EXPECT_EQ(MeasureCellText(graphics, style, u"Дни и часы").Width,
              10 * RecordingGraphics::MEASURE_ADVANCE * 10);
}

} // namespace
