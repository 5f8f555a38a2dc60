// The page painted by Qt, read back pixel by pixel: colours of bands, days off, shortened days and the
// table's boxes where the layout puts them.
#include "data/CalendarDoc.h"
#include "support/ShippedCalendar.h"
#include "support/TempDir.h"
#include "view/PageExport.h"

#include <QColor>
#include <QImage>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// A colour blended over white with the screen's alpha 0xC8.
QColor OverWhite(unsigned argb) {
    const auto blend = [](unsigned channel) { return static_cast<int>((channel * 200 + 255 * 55) / 255); };
    return QColor(blend((argb >> 16) & 0xFF), blend((argb >> 8) & 0xFF), blend(argb & 0xFF));
}

void ExpectColor(const QImage& image, int x, int y, const QColor& expected) {
    const QColor actual = image.pixelColor(x, y);
    EXPECT_NEAR(actual.red(), expected.red(), 3) << x << ',' << y;
    EXPECT_NEAR(actual.green(), expected.green(), 3) << x << ',' << y;
    EXPECT_NEAR(actual.blue(), expected.blue(), 3) << x << ',' << y;
}

QImage Export(CCalendarDoc& doc, const PngExportOptions& options) {
    const TempDir dir;
    const auto file = dir.Path() / "page.png";
    std::string error;
    EXPECT_TRUE(ExportPng(doc, file, options, error)) << error;
    return QImage(QString::fromStdString(file.string()));
}

// 1200 x 780: colW 36.36, rowH 30, blocks 254 x 210 at x = 36, 326, 616, 907 and y = 45, 300, 555.
TEST(PageRender, CalendarModeColours) {
    CCalendarDoc doc = CCalendarDoc(ShippedSetup(2015));
    const QImage image = Export(doc, {1200, 780, 1, DISPLAY_CALENDAR});
    ASSERT_EQ(image.size(), QSize(1200, 780));
    ExpectColor(image, 40, 20, OverWhite(0x1A89DF));         // January's band
    ExpectColor(image, 911, 275, OverWhite(0xFD0F11));       // August's band
    ExpectColor(image, 184, 333, QColor(0xFF, 0xC8, 0xC8));  // 1 May 2015, a holiday
    ExpectColor(image, 1019, 198, QColor(0xFA, 0xF0, 0xC8)); // 30 April 2015, shortened
    ExpectColor(image, 5, 5, Qt::white);                     // the margin is left as it was
}

TEST(PageRender, HoursModeBoxes) {
    CCalendarDoc doc = CCalendarDoc(ShippedSetup(2015));
    const QImage image = Export(doc, {1200, 780, 1, DISPLAY_HOURS});
    // colW 166.67, rowH 35.45: the counts box starts at (166.67, 88.64), the hours box at x = 668.67.
    ExpectColor(image, 170, 92, QColor(0xFF, 0xF2, 0xF2));
    ExpectColor(image, 672, 92, QColor(0xED, 0xFE, 0xFE));
    ExpectColor(image, 170, 20, Qt::white);
}

TEST(PageRender, ScaleTwoDoublesThePixels) {
    CCalendarDoc doc = CCalendarDoc(ShippedSetup(2015));
    const QImage image = Export(doc, {600, 390, 2, DISPLAY_CALENDAR});
    ASSERT_EQ(image.size(), QSize(1200, 780));
    ExpectColor(image, 40, 20, OverWhite(0x1A89DF));
}

TEST(PageExport, UnwritableTargetFailsAndLeavesNothing) {
    CCalendarDoc doc = CCalendarDoc(ShippedSetup(2015));
    const TempDir dir;
    std::string error;
    EXPECT_FALSE(ExportPdf(doc, dir.Path() / "missing" / "page.pdf", {}, error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
    EXPECT_FALSE(ExportPng(doc, dir.Path() / "missing" / "page.png", {}, error));
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

TEST(PageExport, PdfIsOnePage) {
    const CCalendarDoc doc = CCalendarDoc(ShippedSetup(2015));
    const TempDir dir;
    std::string error;
    ASSERT_TRUE(ExportPdf(doc, dir.Path() / "page.pdf", {}, error)) << error;
    std::ifstream file(dir.Path() / "page.pdf", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Each page is an object of type /Page (the page tree is /Pages).
    std::size_t pages = 0;
    for (auto at = bytes.find("/Type /Page\n"); at != std::string::npos;
         at = bytes.find("/Type /Page\n", at + 1))
        ++pages;
    EXPECT_EQ(pages, 1u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

} // namespace
