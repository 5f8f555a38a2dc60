#include "data/CalendarDoc.h"
#include "data/TextDecoding.h"
#include "page/CalendarPagePainter.h"
#include "page/PageTooltips.h"
#include "recording/NotingFonts.h"
#include "recording/RecordingGraphics.h"
#include "support/ShippedCalendar.h"

#include <gtest/gtest.h>

namespace {

bool PaperShows(const CCalendarDoc& doc, std::u16string_view text) {
    NotingFonts fonts;
    RecordingGraphics graphics;
    CalendarPagePainter page{fonts};
    page.SetUpMonthStyles();
    page.PaintPaper(graphics, doc, PrinterMetrics{600, 600, 4960, 7016, 210, 297});
    for (const StringCall& call : graphics.Only<StringCall>())
        if (call.text == text)
            return true;
    return false;
}

TEST(RegionalPage, TitleAndTooltipsNameTheRegion) {
    const CCalendarDoc doc(ShippedRegionSetup("RU-TA", 2026));
    EXPECT_EQ(PrintTitle(doc), u"Производственный календарь на 2026 год — Республика Татарстан");
    EXPECT_TRUE(PaperShows(doc, u"Производственный календарь на 2026 год — Республика Татарстан"));
    EXPECT_EQ(HolidayDataNote(doc), u"");
    EXPECT_EQ(DayTooltip(doc, 2, 20), u"пятница, 20 марта 2026 г.\nпраздничный/нерабочий день\n"
                                      u"Ураза-байрам — Республика Татарстан");
    const CCalendarDoc federal(ShippedSetup(2026));
    EXPECT_EQ(PrintTitle(federal), u"Производственный календарь на 2026 год");
    EXPECT_EQ(DayTooltip(federal, 2, 20), u"пятница, 20 марта 2026 г.\nрабочий день");
}

TEST(RegionalPage, AYearTheRegionDoesNotKnowIsNotedOnPaper) {
    CCalendarDoc doc(ShippedRegionSetup("RU-TA", 2026));
    doc.SetYear(2021);
    // In the test's C locale the message is English; the Russian one is the command-line test's.
    const std::u16string note =
        u"No data of Республика Татарстан for 2021: only the federal calendar is counted";
    EXPECT_EQ(HolidayDataNote(doc), note);
    EXPECT_TRUE(PaperShows(doc, note));
    // A year holding only the days the republic's law fixes names the days still awaiting its act.
    doc.SetYear(2027);
    EXPECT_EQ(HolidayDataNote(doc).find(u"Республика Татарстан: ждут"), 0U) << ToUtf8(HolidayDataNote(doc));
    EXPECT_NE(HolidayDataNote(doc).find(u"Ураза-байрам, Курбан-байрам; those days are not counted yet"),
              std::u16string::npos);
    // A year without federal data says so first: nothing counts but the weekends then.
    doc.SetYear(2031);
    EXPECT_EQ(HolidayDataNote(doc), u"No holiday data for 2031: only weekends are counted");
}

} // namespace
