/*
 * Paints the calendar page for the window and for paper onto a recording surface and checks the
 * positions, colours, strings and font sizes that result. The PagePainterTest fixture keeps one
 * painter and one document through all the paints of a test, so styles and fonts left by one paint
 * meet the next, which several tests rely on. Its paint helpers clear the recorded calls first,
 * and its query helpers pick month blocks, bands and texts out of the calls since then. Separate
 * tests cover the holiday note, the room for the legend and the title and footer texts.
 */
#include "page/CalendarPagePainter.h"

#include "ProductInfo.h"
#include "data/CalendarDoc.h"
#include "data/HolidayDataWarning.h"
#include "data/PeriodNames.h"
#include "data/TextDecoding.h"
#include "page/PageLayout.h"
#include "page/PageLegend.h"
#include "recording/NotingFonts.h"
#include "recording/RecordingGraphics.h"
#include "support/ShippedCalendar.h"
#include "support/TempDir.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Expected positions such as 111.11 are rounded to two decimals, so they may be off by up to half
// of this.
constexpr float TOLERANCE = 0.01F;

// Calls with their fonts forgotten: fonts made for one paint may share an address with earlier ones.
std::vector<RecordedCall> WithoutFonts(std::vector<RecordedCall> calls) {
    // `calls` is the function's own copy, so the recorded calls keep their fonts.
    for (RecordedCall& call : calls) {
        if (auto* text = std::get_if<StringCall>(&call))
            text->font = nullptr;
    }
    return calls;
}

class PagePainterTest : public testing::Test {
protected:
    void SetUp() override { page.SetUpMonthStyles(); }

    void PaintScreen(int width, int height, int mode) {
        graphics.Clear();
        page.PaintScreen(graphics, doc, IntRect{0, 0, width, height}, static_cast<DisplayMode>(mode));
    }

    void PaintA4() {
        // At 600 dpi, 4960 x 7016 pixels are 827 x 1169 hundredths of an inch, the unit of the
        // expected positions on paper.
        const PrinterMetrics a4{600, 600, 4960, 7016, 210, 297};
        graphics.Clear();
        page.PaintPaper(graphics, doc, a4);
    }

    std::vector<StringCall> Strings(std::u16string_view text) const {
        std::vector<StringCall> found;
        for (const StringCall& call : graphics.Only<StringCall>())
            if (call.text == text)
                found.push_back(call);
        return found;
    }

    // The month blocks, from the layout of their Monday captions.
    std::vector<RectF> Blocks() const {
        std::vector<RectF> blocks;
        // The Monday caption is the top left cell of a block of seven weekday columns and seven
        // rows, the captions and six weeks. A caption of 10 x 10 thus stands for a block of 70 x
        // 70.
        for (const StringCall& call : Strings(u"Пн"))
            blocks.push_back({call.layout.X, call.layout.Y, 7 * call.layout.Width, 7 * call.layout.Height});
        return blocks;
    }

    std::vector<FillRectCall> FillsOf(ARGB color) const {
        std::vector<FillRectCall> found;
        for (const FillRectCall& call : graphics.Only<FillRectCall>())
            if (call.brush.color == color)
                found.push_back(call);
        return found;
    }

    // The month counts from 0. The style must already have its font, so a paint comes first.
    float FontSize(int month, int style) {
        return page.MonthStylesOf(month).GetStyle(style)->font->EmSizePoints();
    }

    void ExpectBlocks(const std::vector<float>& xs, const std::vector<float>& ys, float width, float height) {
        const auto blocks = Blocks();
        // Keeps blocks[m] within bounds. A failed ASSERT leaves this helper only; the calling test
        // goes on.
        ASSERT_EQ(blocks.size(), 12u);
        for (std::size_t m = 0; m < 12; ++m) {
            // The months stand in four columns and three rows: m = 5, June, is in column 1 and row
            // 1.
            EXPECT_NEAR(blocks[m].X, xs[m % 4], TOLERANCE) << m;
            EXPECT_NEAR(blocks[m].Y, ys[m / 4], TOLERANCE) << m;
            EXPECT_NEAR(blocks[m].Width, width, TOLERANCE) << m;
            EXPECT_NEAR(blocks[m].Height, height, TOLERANCE) << m;
        }
    }

    // A band is found by its month's colour alone, so this works only while the twelve colours
    // differ and no other rectangle of the paint uses them.
    void ExpectBands(const MonthColorTable& colors, const std::vector<float>& ys, float height) {
        for (std::size_t m = 0; m < 12; ++m) {
            const auto fills = FillsOf(colors[m]);
            ASSERT_EQ(fills.size(), 1u) << m;
            EXPECT_NEAR(fills[0].rect.Y, ys[m / 4], TOLERANCE) << m;
            EXPECT_NEAR(fills[0].rect.Height, height, TOLERANCE) << m;
        }
    }

    NotingFonts fonts;
    RecordingGraphics graphics;
    // The painter is declared after `fonts`, so it is built later and destroyed earlier than the
    // factory it is given.
    CalendarPagePainter page{fonts};
    CCalendarDoc doc = CCalendarDoc(ShippedSetup(2015));
};

TEST_F(PagePainterTest, SmallViewLayout) {
    PaintScreen(330, 260, DISPLAY_CALENDAR);
    EXPECT_EQ(page.TitleFontSize(), 6);
    EXPECT_EQ(page.DayFontSize(), 5);
    EXPECT_EQ(FontSize(0, MONTH_STYLE_BASE), 5);
    EXPECT_EQ(FontSize(11, MONTH_STYLE_DAYOFF), 5);
    EXPECT_EQ(FontSize(0, MONTH_STYLE_HEADER), 3);
    EXPECT_EQ(FontSize(0, MONTH_STYLE_HEADER_OFF), 3);
    // A block starts at its band's lower edge: 5 + 10 = 15, 90 + 10 = 100, 175 + 10 = 185.
    ExpectBlocks({10, 90, 170, 250}, {15, 100, 185}, 70, 70);
    ExpectBands(MONTH_COLORS, {5, 90, 175}, 10);
}

TEST_F(PagePainterTest, MediumViewLayoutAndTitles) {
    PaintScreen(800, 520, DISPLAY_CALENDAR);
    EXPECT_EQ(page.TitleFontSize(), 12);
    EXPECT_EQ(page.TitleStyle().padTop, 1);
    EXPECT_EQ(page.DayFontSize(), 10);
    ExpectBlocks({24, 217, 410, 603}, {30, 200, 370}, 169, 140);
    ExpectBands(MONTH_COLORS, {10, 180, 350}, 20);
    const auto may = Strings(u"МАЙ");
    ASSERT_EQ(may.size(), 1u);
    EXPECT_EQ(may[0].brush.color, 0xFFFFFFFF);
    EXPECT_EQ(may[0].font->EmSizePoints(), 12);
    // May is the first month of the second row, whose band starts at 180; the title's top padding
    // adds 1.
    EXPECT_NEAR(may[0].layout.Y, 180 + 1, TOLERANCE);
}

TEST_F(PagePainterTest, MediumViewTable) {
    PaintScreen(800, 520, DISPLAY_HOURS);
    EXPECT_TRUE(Blocks().empty());
    EXPECT_EQ(page.TableFontSize(), 8);
    EXPECT_EQ(page.TableStyle().font->EmSizePoints(), 7);
    const auto counts = FillsOf(0xFFFFF2F2);
    const auto hours = FillsOf(0xFFEDFEFE);
    ASSERT_EQ(counts.size(), 1u);
    ASSERT_EQ(hours.size(), 1u);
    // The columns are 111.11 wide. The tint behind the three count columns is 2 narrower than they
    // are, 333.33 - 2 = 331.33, and the hours' tint starts 2 to the right of its first column:
    // 444.44 + 2 = 446.44.
    EXPECT_NEAR(counts[0].rect.X, 111.11F, TOLERANCE);
    EXPECT_NEAR(counts[0].rect.Y, 59.09F, TOLERANCE);
    EXPECT_NEAR(counts[0].rect.Width, 331.33F, TOLERANCE);
    EXPECT_NEAR(counts[0].rect.Height, 449.09F, TOLERANCE);
    EXPECT_NEAR(hours[0].rect.X, 446.44F, TOLERANCE);

    // The year row: its name and its six values, the hours shifted four units right.
    const auto name = Strings(u"2015 год");
    ASSERT_EQ(name.size(), 1u);
    EXPECT_EQ(name[0].format.alignment, StringAlignment::Far);
    EXPECT_NEAR(name[0].layout.Width, 111.11F - 6, TOLERANCE);
    const std::u16string values[] = {u"365", u"247", u"118", u"1971.0", u"1773.4", u"1180.6"};
    const float xs[] = {111.11F, 222.22F, 333.33F, 448.44F, 559.56F, 670.67F};
    for (int k = 0; k < 6; ++k) {
        const auto cells = Strings(values[k]);
        ASSERT_FALSE(cells.empty()) << k;
        // The same number may stand in an earlier row too. The year row is the bottom one, so the
        // last match is taken.
        const StringCall& cell = cells.back();
        EXPECT_NEAR(cell.layout.X, xs[k], TOLERANCE) << k;
        // The year row ends where the tinted columns end: 59.09 + 449.09 = 508.18.
        EXPECT_NEAR(cell.layout.Y + cell.layout.Height, 508.18F, TOLERANCE) << k;
    }
}

TEST_F(PagePainterTest, TableRowNameColours) {
    PaintScreen(800, 520, DISPLAY_HOURS);
    EXPECT_EQ(Strings(u"Май")[0].brush.color, MONTH_COLORS[4]);
    EXPECT_EQ(Strings(u"Декабрь")[0].brush.color, MONTH_COLORS[11]);
    // Quarters and half-years belong to no single month, so they share one grey instead of a month
    // colour.
    for (const std::u16string_view total :
         {u"1-й квартал", u"4-й квартал", u"I-ое полугодие", u"II-ое полугодие"})
        EXPECT_EQ(Strings(total)[0].brush.color, 0xFF3C3C3C);
}

// A view without any area still fills the twelve bands, with height 0. The title size comes out as
// 0, no font is made for it, and the month names are left out.
TEST_F(PagePainterTest, EmptyViewFillsBandsWithoutTitleFont) {
    PaintScreen(0, 0, DISPLAY_CALENDAR);
    EXPECT_EQ(page.TitleFontSize(), 0);
    EXPECT_FALSE(page.TitleStyle().HasFont());
    ExpectBands(MONTH_COLORS, {0, 0, 0}, 0);
    EXPECT_TRUE(Strings(u"ЯНВАРЬ").empty());
}

// Mode 2 is neither the calendar nor the table. On paper the mode makes no difference at all, as a
// test further down checks.
TEST_F(PagePainterTest, UnknownModeDrawsNothingOnScreen) {
    PaintScreen(800, 520, 2);
    EXPECT_TRUE(graphics.Calls().empty());
}

TEST_F(PagePainterTest, A4At600DpiPage) {
    PaintA4();
    const auto title = Strings(u"Производственный календарь на 2015 год");
    ASSERT_EQ(title.size(), 1u);
    // The margins are 39 on each side: 39 + 749 = 788 = 827 - 39. The footer takes the last 39
    // units of the page, 1169 - 39 = 1130.
    EXPECT_EQ(title[0].layout, (RectF{39, 39, 749, 78}));
    // One line, a long region's name cut with "…".
    EXPECT_EQ(title[0].format.flags, STRING_FORMAT_NO_WRAP);
    EXPECT_EQ(title[0].format.trimming, StringTrimming::EllipsisCharacter);
    const auto footer = Strings(FooterText());
    ASSERT_EQ(footer.size(), 1u);
    EXPECT_EQ(footer[0].layout, (RectF{39, 1130, 749, 39}));
    EXPECT_EQ(footer[0].brush.color, 0xFFC8C8C8);
    EXPECT_EQ(footer[0].format.alignment, StringAlignment::Far);
    // The title's 16-point and the footer's 6-point font, made for this page only.
    EXPECT_TRUE(fonts.MadeSize(16));
    EXPECT_TRUE(fonts.MadeSize(6));

    EXPECT_EQ(page.TitleFontSize(), 10);
    EXPECT_EQ(page.DayFontSize(), 8);
    ExpectBlocks({39, 232, 425, 618}, {117, 268, 420}, 169, 125);
    // Paper gets the month colours made opaque; the screen paints use them with their own alpha.
    ExpectBands(OpaqueColors(MONTH_COLORS), {99, 250, 402}, 467.0F / 26);

    EXPECT_EQ(page.TableStyle().font->EmSizePoints(), 7);
    const auto headings = Strings(u"Количество");
    ASSERT_EQ(headings.size(), 2u);
    EXPECT_NEAR(headings[0].layout.Y, 606.24F, TOLERANCE);
    const auto yearRow = Strings(u"2015 год");
    ASSERT_EQ(yearRow.size(), 1u);
    // The table is as high as the calendar above it, 467 units: 606.24 + 467 = 1073.24.
    EXPECT_NEAR(yearRow[0].layout.Y + yearRow[0].layout.Height, 1073.24F, TOLERANCE);
    EXPECT_EQ(Strings(u"Март")[0].brush.color, 0xFF20BA41);
}

// The page and the window show the one note the commands print, whichever way the data is missing.
TEST(HolidayDataNote, IsTheCommandsNote) {
    const TempDir dir; // a directory where the holiday file should be
    DocumentSetup unreadableSetup = ShippedSetup(2026);
    // The path exists but is a directory, so reading it fails. That is a different state from
    // finding no file at all.
    unreadableSetup.holidayFile = dir.Path();
    const CCalendarDoc unreadable(unreadableSetup);
    const std::u16string note = HolidayDataNote(unreadable);
    EXPECT_TRUE(note.starts_with(DecodeUtf8("Cannot read " + dir.Path().string() + " ("))) << ToUtf8(note);
    EXPECT_NE(note.find(DecodeUtf8(DescribeProblem(unreadable.HolidayStatus()))), std::u16string::npos);

    DocumentSetup nowhere;
    nowhere.currentYear = 2015;
    LookupEnvironment env;
    const std::string root = dir.Path().string();
    // The three base directories lead to places inside the new temporary directory that hold no
    // holiday file, and every other variable counts as unset. A holiday file that the machine's
    // own environment points to therefore cannot slip into the test.
    env.getEnv = [root](const char* name) -> std::optional<std::string> {
        const std::string key = name;
        if (key == "XDG_DATA_HOME" || key == "XDG_CONFIG_HOME" || key == "XDG_DATA_DIRS")
            return root + "/" + key;
        return std::nullopt;
    };
    nowhere.lookup = env;
    const CCalendarDoc notFound(nowhere);
    // Makes sure the comparison below really covers the state of having found nothing.
    ASSERT_EQ(notFound.HolidayStatus().state, HolidayFileState::NotFound);

    // Here the file can be read but has no data for 2031, while 2027 is covered and has to give an
    // empty note.
    const CCalendarDoc readable(ShippedSetup(2031));
    const CCalendarDoc known(ShippedSetup(2027));
    for (const CCalendarDoc* doc : {&unreadable, &notFound, &readable, &known})
        EXPECT_EQ(ToUtf8(HolidayDataNote(*doc)), HolidayDataWarning(*doc));
    EXPECT_EQ(HolidayDataNote(notFound), u"No holiday file found: only weekends are counted");
    EXPECT_EQ(HolidayDataNote(readable), u"No holiday data for 2031: only weekends are counted");
    EXPECT_TRUE(HolidayDataNote(known).empty());
}

// The note's lower bound is one line of the title: 16 points are 16 x 100 / 72 = 22.2 units, so
// the note has to start below 39 + 22.2 = 61.2.
TEST_F(PagePainterTest, PrintedNoteOnlyForAYearWithoutHolidayData) {
    PaintA4();
    const std::u16string note2031 = u"No holiday data for 2031: only weekends are counted";
    EXPECT_TRUE(Strings(note2031).empty());
    doc.SetYear(2031);
    PaintA4();
    const auto note = Strings(note2031);
    ASSERT_EQ(note.size(), 1u);
    // Under the title's line, above the first month bands.
    EXPECT_GT(note[0].layout.Y, 39 + 16 * 100 / 72.0F);
    EXPECT_LT(note[0].layout.Y + note[0].layout.Height, 99);
    EXPECT_EQ(note[0].brush.color, 0xFF808080);
}

TEST_F(PagePainterTest, PrintedPageIsTheSameInEveryMode) {
    doc.SetDisplayMode(DISPLAY_CALENDAR);
    PaintA4();
    const auto calendarMode = WithoutFonts(graphics.Calls());
    // 7 is no known mode; on the screen an unknown mode draws nothing, yet the paper has to show
    // the full page.
    for (const int mode : {static_cast<int>(DISPLAY_HOURS), 7}) {
        doc.SetDisplayMode(static_cast<DisplayMode>(mode));
        PaintA4();
        EXPECT_TRUE(WithoutFonts(graphics.Calls()) == calendarMode) << mode;
    }
}

TEST_F(PagePainterTest, ScreenAfterPrintingRemakesFontsAndKeepsAlpha) {
    PaintScreen(800, 520, DISPLAY_CALENDAR);
    // Printing leaves its own sizes, 10 for the titles and 8 for the days, in the painter that the
    // screen uses too. The next screen paint has to notice this and go back to 12 and 10.
    PaintA4();
    EXPECT_EQ(page.TitleFontSize(), 10);
    PaintScreen(800, 520, DISPLAY_CALENDAR);
    EXPECT_EQ(page.TitleFontSize(), 12);
    EXPECT_EQ(page.DayFontSize(), 10);
    ExpectBands(MONTH_COLORS, {10, 180, 350}, 20);
    // A band in the opaque colour here would mean that the paper's colours had stayed in the
    // painter.
    EXPECT_TRUE(FillsOf(OpaqueColors(MONTH_COLORS)[0]).empty());
}

TEST_F(PagePainterTest, FontsAreMadeOnlyWhenTheirSizeChanges) {
    PaintScreen(800, 520, DISPLAY_CALENDAR);
    const Font* title = page.TitleStyle().font.get();
    const Font* day = page.MonthStylesOf(3).GetStyle(MONTH_STYLE_BASE)->font.get();
    // One pixel more each way gives the same font sizes, so the very same font objects have to be
    // in use afterwards.
    PaintScreen(801, 521, DISPLAY_CALENDAR);
    EXPECT_EQ(page.TitleStyle().font.get(), title);
    EXPECT_EQ(page.MonthStylesOf(3).GetStyle(MONTH_STYLE_BASE)->font.get(), day);
}

struct PaperCase {
    const char* name;
    PrinterMetrics printer;
};

const PaperCase PAPERS[] = {
    {"A4", {600, 600, 4960, 7016, 210, 297}},
    {"Letter", {600, 600, 5100, 6600, 216, 279}},
    {"A3", {600, 600, 7016, 9921, 297, 420}},
    {"A4 landscape", {600, 600, 7016, 4960, 297, 210}},
};

// The page is measured in hundredths of an inch, rounded to whole units: A4 gives 827 x 1169. A
// rectangle that touches the edge still counts as on the page.
bool OnPage(const RectF& r, const PrinterMetrics& printer) {
    const auto width = static_cast<float>(MulDiv(printer.widthPixels, 100, printer.dpiX));
    const auto height = static_cast<float>(MulDiv(printer.heightPixels, 100, printer.dpiY));
    return r.X >= 0 && r.Y >= 0 && r.X + r.Width <= width && r.Y + r.Height <= height;
}

// Every year the program ships on every paper: the whole legend between the table and the footer, nothing
// outside the page, and one asterisk for each shortened day (and the swatch's).
TEST_F(PagePainterTest, TheLegendFitsUnderTheTableOnEveryPaperForEveryShippedYear) {
    for (int year = 2010; year <= 2026; ++year) {
        doc.SetYear(year);
        // The legend's content is made from the document alone, so one copy serves all the papers
        // of a year.
        const LegendContent content = MakeLegendContent(doc);
        int shortDays = 0;
        // The range runs up to, but leaves out, 1 January of the next year, so leap years get
        // their 366 days.
        for (std::int32_t n = DayNumberOf({year, 1, 1}); n < DayNumberOf({year + 1, 1, 1}); ++n)
            shortDays += doc.Calendar().Days().ClassifyDayNumber(n) == DayKind::Short ? 1 : 0;
        for (const PaperCase& paper : PAPERS) {
            SCOPED_TRACE(testing::Message() << year << ' ' << paper.name);
            // PaintPaper is called directly here, without the helper that clears, and the counts
            // below must see one page only.
            graphics.Clear();
            page.PaintPaper(graphics, doc, paper.printer, PaperLegend::With);
            for (const FillRectCall& fill : graphics.Only<FillRectCall>())
                EXPECT_TRUE(OnPage(fill.rect, paper.printer));
            for (const LineCall& line : graphics.Only<LineCall>())
                EXPECT_TRUE(
                    OnPage({line.from.X, line.from.Y, line.to.X - line.from.X, line.to.Y - line.from.Y},
                           paper.printer));
            for (const StringCall& text : graphics.Only<StringCall>())
                EXPECT_TRUE(OnPage(text.layout, paper.printer)) << testing::PrintToString(text.text);

            // `at` throws when the string was not drawn, which ends the test instead of reading
            // from an empty vector.
            const RectF yearRow = Strings(YearRowName(year)).at(0).layout;
            const RectF footer = Strings(FooterText()).at(0).layout;
            ASSERT_FALSE(content.entries.empty());
            for (const LegendEntry& entry : content.entries) {
                const auto drawn = Strings(LegendLine(entry));
                // The text must match as a whole and occur once, so an entry that was split, cut
                // or drawn twice fails.
                ASSERT_EQ(drawn.size(), 1u) << testing::PrintToString(LegendLine(entry));
                EXPECT_GE(drawn[0].layout.Y, yearRow.Y + yearRow.Height);
                EXPECT_LE(drawn[0].layout.Y + drawn[0].layout.Height, footer.Y);
            }
            for (const LegendKind& kind : content.kinds)
                EXPECT_EQ(Strings(kind.name).size(), 1u);
            const auto strings = graphics.Only<StringCall>();
            EXPECT_EQ(std::count_if(strings.begin(), strings.end(),
                                    [](const StringCall& c) { return c.text.ends_with(u'*'); }),
                      shortDays + 1);
            // A string with this beginning, "… and more", would stand for entries that did not
            // fit.
            EXPECT_EQ(std::count_if(strings.begin(), strings.end(),
                                    [](const StringCall& c) { return c.text.starts_with(u"… и ещё"); }),
                      0);
        }
    }
}

TEST_F(PagePainterTest, ThePageWithoutTheLegendStaysAsItWasAfterOneWithIt) {
    PaintA4();
    const auto plain = WithoutFonts(graphics.Calls());
    graphics.Clear();
    page.PaintPaper(graphics, doc, PAPERS[0].printer, PaperLegend::With);
    // Shows that the legend does change the page; otherwise the last comparison would prove
    // nothing.
    EXPECT_FALSE(WithoutFonts(graphics.Calls()) == plain);
    PaintA4();
    EXPECT_TRUE(WithoutFonts(graphics.Calls()) == plain);
}

TEST(PaperLegendSplit, TheCalendarShrinksOnlyWhenTheRoomUnderTheTableIsShort) {
    // A4: the table ends at 1073 and the footer starts at 1130, less than 12 % of the page.
    const PaperLegendSplit a4 = SplitPaperForLegend({39, 117, 788, 584}, 1130, 1169);
    // The free room is 1130 - 1073 = 57 units, while 12 % of 1169 is about 140. The calendar gives
    // up height at its bottom and keeps its top.
    EXPECT_LT(a4.calendar.bottom, 584);
    EXPECT_EQ(a4.calendar.top, 117);
    // One unit less is accepted, because the calendar's edges are whole numbers.
    EXPECT_GE(a4.legend.Height, LEGEND_SHARE * 1169 - 1);
    EXPECT_NEAR(a4.legend.Y + a4.legend.Height, 1130, 0.01);
    // A roomy page keeps its calendar.
    const PaperLegendSplit tall = SplitPaperForLegend({39, 117, 788, 584}, 3000, 3100);
    // Here 3000 - 1073 = 1927 units are free and 12 % of 3100 is just 372, so the rectangle comes
    // back unchanged.
    EXPECT_EQ(tall.calendar, (IntRect{39, 117, 788, 584}));
    EXPECT_GT(tall.legend.Y, 1073);
}

TEST(PageTexts, TitleAndFooter) {
    EXPECT_EQ(PrintTitle(2010), u"Производственный календарь на 2010 год");
    // A packager's address ends the footer; a build without one names the version, never a made-up address.
    EXPECT_EQ(FooterText("https://example.com/tarvelo"),
              u"Сформирован в программе Tarvelo: https://example.com/tarvelo");
    EXPECT_EQ(FooterText(""), u"Сформирован в программе Tarvelo " + DecodeUtf8(TARVELO_VERSION));
    // Months count from 0, so index 7 is August; the alpha byte has become FF.
    EXPECT_EQ(OpaqueColors(MONTH_COLORS)[7], 0xFFFD0F11);
}

} // namespace
