/*
 * Checks which real font a requested family and size lead to. The factory is used both directly
 * and through MakeFont, which falls back to the generic sans-serif family when the requested one
 * is missing.
 */
#include "graphics/qt/QtFontFactory.h"

#include "graphics/MakeFont.h"
#include "graphics/qt/QtFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

namespace {

TEST(QtFontFactory, ArialResolvesToLiberationSans) {
    const QtFontFactory fonts;
    EXPECT_TRUE(fonts.HasFamily("Arial"));
    const auto font = MakeFont(fonts, "Arial", 10);
    ASSERT_TRUE(font->IsUsable());
    EXPECT_EQ(font->Family(), "Liberation Sans");
    EXPECT_EQ(font->EmSizePoints(), 10);
}

TEST(QtFontFactory, MissingFamilyGivesAUsableSansSerifFontOfTheSize) {
    const QtFontFactory fonts;
    EXPECT_FALSE(fonts.HasFamily("NoSuchFamily"));
    const std::optional<std::string> generic = fonts.GenericSansSerif();
    ASSERT_TRUE(generic);
    EXPECT_TRUE(QFontDatabase::hasFamily(QString::fromStdString(*generic)));

    const auto font = MakeFont(fonts, "NoSuchFamily", 12);
    ASSERT_TRUE(font->IsUsable());
    EXPECT_EQ(font->Family(), *generic);
    EXPECT_EQ(font->EmSizePoints(), 12);
    // QFontInfo describes the font Qt matched, not the one requested, so a silent substitution
    // would show up here.
    const QFontInfo info(dynamic_cast<const QtFont&>(*font).GetQFont());
    EXPECT_EQ(info.family().toStdString(), *generic);
    EXPECT_DOUBLE_EQ(info.pointSizeF(), 12);
    EXPECT_FALSE(info.italic());
    EXPECT_EQ(info.weight(), QFont::Normal);
}

TEST(QtFontFactory, SizeOfZeroOrLessMakesNoFont) {
    const QtFontFactory fonts;
    EXPECT_EQ(fonts.CreateFont("Arial", 0), nullptr);
    EXPECT_EQ(fonts.CreateFont("Arial", -1), nullptr);
    // The factory answers a bad size with null, whereas MakeFont still returns an object that
    // callers can ask whether it is usable.
    EXPECT_FALSE(MakeFont(fonts, "Arial", 0)->IsUsable());
}

} // namespace
