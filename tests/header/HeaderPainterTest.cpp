/*
 * Paints the window's header onto a recording surface and checks the recorded pictures, strings,
 * colours and fonts together with the layout PaintHeader returns. The HeaderPaint fixture owns the
 * surface, the font factory and the fake pictures; its Paint clears the surface, builds a
 * HeaderState that points at those pictures and paints once, so a test then reads the calls of
 * that paint alone. The note's test builds its own state and also hands the painted result to a
 * HeaderController, to see that the link's rectangle answers the mouse.
 */
#include "HeaderPainter.h"

#include "HeaderController.h"
#include "HeaderStyles.h"
#include "recording/FakeImages.h"
#include "recording/NotingFonts.h"
#include "recording/RecordingGraphics.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <tuple>

namespace {

// A 1200 x 800 window: the skin hands over L = 2, T = 2, R = W + 2, B = H - 2.
constexpr ContentEdges WINDOW{2, 2, 1202, 798};

// Each frame gets its own index as the third constructor argument, the value FrameIndexOf reads
// back, so a drawn picture tells which frame of its list was chosen.
FrameList Frames(int count, unsigned width, unsigned height) {
    FrameList frames;
    for (int i = 0; i < count; ++i)
        frames.push_back(std::make_unique<FakeBitmap>(width, height, i, 0));
    return frames;
}

// The reference cast throws std::bad_cast for an image that is not a FakeBitmap, so a foreign
// picture fails the test instead of yielding a wrong index.
int FrameIndexOf(const ImageCall& call) {
    return dynamic_cast<const FakeBitmap&>(*call.image).OriginX();
}

class HeaderPaint : public testing::Test {
protected:
    // The default range is current year 2015, first 2010, last 2026; std::nullopt stands for
    // having no document. Only the graphics are cleared here: what `fonts` has noted stays until a
    // test clears it.
    PaintedHeader Paint(int mode, bool hover, std::optional<YearRange> years = YearRange{2015, 2010, 2026}) {
        graphics.Clear();
        HeaderState state{WINDOW, hover, static_cast<DisplayMode>(mode), &logo, &printFrames, &tabFrames,
                          years,  {}};
        return PaintHeader(graphics, fonts, state);
    }

    std::vector<StringCall> Texts() const { return graphics.Only<StringCall>(); }

    RecordingGraphics graphics;
    NotingFonts fonts;
    LoadedImage logo{std::make_unique<FakeBitmap>(100, 18), 100, 18};
    FrameList printFrames = Frames(2, 18, 18);
    FrameList tabFrames = Frames(4, 32, 24);
};

TEST_F(HeaderPaint, LaysOutTheHeaderOfA1200By800Window) {
    const HeaderLayout layout = Paint(0, false).layout;
    // "Распечатать" measures t = 11 x 0.5 x 10 = 55 on the recording surface.
    EXPECT_EQ(layout.band, (RectF{14, 42, 1178, 32}));
    // The link has the logo's 100 x 18 and is centred in the band's height: 42 + (32 - 18) / 2 =
    // 49.
    EXPECT_EQ(layout.link, (RectF{1084, 49, 100, 18}));
    // The label is the measured 55 plus 4.
    EXPECT_EQ(layout.printLabel, (RectF{48, 44, 59, 28}));
    EXPECT_EQ(layout.print, (RectF{20, 44, 81, 28}));
    // The box shares the band's left edge and width and ends at 132 + 656 = 788, ten above B.
    EXPECT_EQ(layout.content, (RectF{14, 132, 1178, 656}));
    // The active tab starts two units higher and is two units taller, so both tabs end on the same
    // row: 92 + 41 = 94 + 39 = 133. Mode 1 swaps the two shapes.
    EXPECT_EQ(layout.tabCalendar, (RectF{14, 92, 250, 41}));
    EXPECT_EQ(layout.tabHours, (RectF{264, 94, 250, 39}));

    const HeaderLayout hours = Paint(1, false).layout;
    EXPECT_EQ(hours.tabCalendar, (RectF{14, 94, 250, 39}));
    EXPECT_EQ(hours.tabHours, (RectF{264, 92, 250, 41}));
}

TEST_F(HeaderPaint, PicturesAtTheirPlacesAndFrames) {
    struct Row {
        int mode;
        bool hover;
        std::vector<std::tuple<int, int, int>> frames; // print icon, calendar icon, hours icon: index, x, y
    };
    // Tab frames 0 and 1 are the calendar and hours icons of an active tab, 2 and 3 those of an
    // inactive one, so mode 0 draws frames 0 and 3. The print icon follows `hover` instead: 0
    // without it, 1 with it. An icon moves with its tab, y = 100 on the active one and 102 on the
    // other.
    for (const Row& row : {Row{0, false, {{0, 26, 50}, {0, 26, 100}, {3, 276, 102}}},
                           Row{1, true, {{1, 26, 50}, {2, 26, 102}, {1, 276, 100}}}}) {
        Paint(row.mode, row.hover);
        const auto images = graphics.Only<ImageCall>();
        // The logo and three icons. The loop's images[i + 1] relies on the logo being drawn first.
        ASSERT_EQ(images.size(), 4u);
        EXPECT_EQ(images[0], (ImageCall{logo.bitmap.get(), 1084, 49, 100, 18}));
        const std::vector<const FrameList*> lists{&printFrames, &tabFrames, &tabFrames};
        for (std::size_t i = 0; i < 3; ++i) {
            const auto [index, x, y] = row.frames[i];
            const ImageCall& call = images[i + 1];
            // The pointer is compared as well as the index, because frame 0 of the print list and
            // frame 0 of the tab list have the same index.
            EXPECT_EQ(call.image, (*lists[i])[index].get()) << "mode " << row.mode << " image " << i;
            EXPECT_EQ(FrameIndexOf(call), index);
            EXPECT_EQ(std::make_pair(call.x, call.y), std::make_pair(x, y));
            // Icons are drawn at their own size, without scaling.
            EXPECT_EQ(std::make_pair(call.width, call.height),
                      std::make_pair(static_cast<int>(call.image->Width()),
                                     static_cast<int>(call.image->Height())));
        }
    }
}

// The strings come in the order print label, inactive tab, active tab, then the years from right
// to left. That is why the two tab names change places between the rows.
TEST_F(HeaderPaint, TextsInDrawingOrderWithTheirColoursAndSizes) {
    struct Expected {
        std::u16string text;
        ARGB color;
        float points;
    };
    struct Row {
        int mode;
        bool hover;
        std::vector<Expected> texts;
    };
    // Both rows expect the same years: neither the mode nor the hover touches them, and the
    // current year alone gets 20 points and its own colour.
    const std::vector<Expected> years{{u"2017", 0xFF1A89DF, 16},
                                      {u"2016", 0xFF1A89DF, 16},
                                      {u"2015", 0xFFFD0F11, 20},
                                      {u"2014", 0xFF1A89DF, 16},
                                      {u"2013", 0xFF1A89DF, 16}};
    const std::vector<Row> rows{
        {0,
         false,
         {{u"Распечатать", 0xFF969696, 10}, {u"Дни и часы", 0xFF969696, 12}, {u"Календарь", 0xFF505050, 12}}},
        {1,
         true,
         {{u"Распечатать", 0xFF5A5A5A, 10},
          {u"Календарь", 0xFF969696, 12},
          {u"Дни и часы", 0xFF505050, 12}}}};
    for (const Row& row : rows) {
        // R = 760 leaves room for two years on each side.
        graphics.Clear();
        // The notes are looked up by font address, and a font of a later paint may get the address
        // of an earlier one. Clearing them leaves only the sizes of this paint.
        fonts.made.clear();
        PaintHeader(graphics, fonts,
                    {{2, 2, 760, 500},
                     row.hover,
                     static_cast<DisplayMode>(row.mode),
                     &logo,
                     &printFrames,
                     &tabFrames,
                     YearRange{2015, 2010, 2026},
                     {}});
        std::vector<Expected> expected = row.texts;
        expected.insert(expected.end(), years.begin(), years.end());
        const auto texts = Texts();
        ASSERT_EQ(texts.size(), expected.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].text, expected[i].text) << "mode " << row.mode << " text " << i;
            EXPECT_EQ(texts[i].brush.color, expected[i].color) << "mode " << row.mode << " text " << i;
            // `at` throws for a string whose font was not noted since the clearing above.
            EXPECT_EQ(fonts.made.at(texts[i].font), std::make_pair(std::string("Arial"), expected[i].points));
        }
    }
}

TEST_F(HeaderPaint, ActiveTabDrawnLastAndHidesTheContentBoxEdge) {
    for (const int mode : {0, 1}) {
        const HeaderLayout layout = Paint(mode, false).layout;
        const RectF& active = mode == 0 ? layout.tabCalendar : layout.tabHours;
        // Both tabs end on the content box's top row; only the active one has a bottom edge there.
        EXPECT_EQ(active.Y + active.Height, layout.content.Y + 1);
        // The tabs' fills are rounded at the top: paths, the active one last.
        const auto fills = graphics.Only<FillPathCall>();
        // Asserted first because back() and size() - 2 need two fills; with fewer, the unsigned
        // subtraction would wrap round.
        ASSERT_GE(fills.size(), 2u);
        EXPECT_EQ(fills.back().brush.color, 0xF0FFFFFFu);
        EXPECT_EQ(fills[fills.size() - 2].brush.color, 0xF0F0F0F0u);
        const auto lines = graphics.Only<LineCall>();
        // The edge is recognised by its colour and by being horizontal, both ends having the same
        // Y.
        const bool bottomEdge = std::any_of(lines.begin(), lines.end(), [&](const LineCall& line) {
            return line.pen.color == 0xF5FFFFFF && line.from.Y == line.to.Y;
        });
        EXPECT_TRUE(bottomEdge) << mode;
    }
}

TEST_F(HeaderPaint, WithoutADocumentNoYearsAndNoSelector) {
    const PaintedHeader painted = Paint(0, false, std::nullopt);
    EXPECT_FALSE(painted.selector);
    // What remains is the print label and the two tab names.
    EXPECT_EQ(Texts().size(), 3u);
}

TEST_F(HeaderPaint, MissingPicturesLeaveTheLayoutAsItIs) {
    const HeaderLayout withPictures = Paint(0, false).layout;
    // The paint above recorded four pictures, which the check for an empty list would otherwise
    // find.
    graphics.Clear();
    const LoadedImage noLogo;
    const FrameList none;
    const PaintedHeader painted = PaintHeader(
        graphics, fonts,
        {WINDOW, false, DISPLAY_CALENDAR, &noLogo, &none, &none, YearRange{2015, 2010, 2026}, {}});
    EXPECT_TRUE(graphics.Only<ImageCall>().empty());
    // The link therefore keeps its 100 x 18 even when there is no logo to take the size from.
    EXPECT_EQ(painted.layout, withPictures);
}

TEST_F(HeaderPaint, YearsBelowAThousandArePaddedToFourCharacters) {
    graphics.Clear();
    PaintHeader(graphics, fonts,
                {{2, 2, 760, 500},
                 false,
                 DISPLAY_CALENDAR,
                 &logo,
                 &printFrames,
                 &tabFrames,
                 YearRange{999, 998, 1000},
                 {}});
    std::vector<std::u16string> years;
    for (const StringCall& call : Texts())
        years.push_back(call.text);
    // The print label and the two tab names come before the years.
    years.erase(years.begin(), years.begin() + 3);
    EXPECT_EQ(years, (std::vector<std::u16string>{u"1000", u" 999", u" 998"}));
}

} // namespace

namespace {

// The note: one line between the print button and the logo, grey for information, dark red for a problem
// with the figures; an action stands right after it as a blue link the mouse can hit. Nothing without it.
TEST(HeaderNote, StandsBetweenThePrintButtonAndTheLogoWithItsAction) {
    RecordingFonts fonts;
    RecordingGraphics graphics;
    // One state serves all the paints and only its note changes, so a difference in the number of
    // strings comes from the note. The picture pointers may be null, and 2031 lies above the
    // range's last year.
    HeaderState state{WINDOW, false, DISPLAY_CALENDAR, nullptr, nullptr, nullptr, YearRange{2031, 2010, 2026},
                      {}};
    const PaintedHeader plain = PaintHeader(graphics, fonts, state);
    // A width of 0 means there is no link to hit.
    EXPECT_EQ(plain.layout.noteAction.Width, 0);
    const auto without = graphics.Only<StringCall>();
    const std::u16string_view text = u"Нет данных о праздниках на 2031 год: учтены только выходные";
    const struct {
        HeaderNote note;
        ARGB color;
        bool action;
    } cases[] = {
        {HeaderNote(text), NOTE_COLOR, false},
        {HeaderNote(text, NoteTone::Problem), NOTE_PROBLEM_COLOR, false},
        {HeaderNote(text, NoteTone::Problem, LOAD_CALENDAR_LABEL), NOTE_PROBLEM_COLOR, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        state.note = c.note;
        graphics.Clear();
        const PaintedHeader painted = PaintHeader(graphics, fonts, state);
        const auto with = graphics.Only<StringCall>();
        // The note adds one string and its action a second one.
        ASSERT_EQ(with.size(), without.size() + (c.action ? 2 : 1));
        // Found by its text, so the test does not fix when the note is drawn.
        const auto note =
            std::find_if(with.begin(), with.end(), [&](const StringCall& call) { return call.text == text; });
        ASSERT_NE(note, with.end());
        EXPECT_GT(note->layout.X, painted.layout.print.X + painted.layout.print.Width);
        EXPECT_LT(note->layout.X + note->layout.Width, painted.layout.link.X);
        EXPECT_EQ(note->brush.color, c.color);
        EXPECT_EQ(note->format.flags, STRING_FORMAT_NO_WRAP);
        const RectF& link = painted.layout.noteAction;
        if (!c.action) {
            EXPECT_EQ(link.Width, 0);
            continue;
        }
        const auto action = std::find_if(with.begin(), with.end(), [](const StringCall& call) {
            return call.text == LOAD_CALENDAR_LABEL;
        });
        ASSERT_NE(action, with.end());
        EXPECT_EQ(action->brush.color, NOTE_ACTION_COLOR);
        EXPECT_GE(link.X, note->layout.X + note->layout.Width);
        EXPECT_LT(link.X + link.Width, painted.layout.link.X);
        // Click and Move are given just a point, so the controller has to receive the painted
        // rectangles first.
        HeaderController header;
        header.SetPainted(painted);
        header.SetDocumentYear(2031);
        const IntPoint centre{static_cast<int>(link.X + link.Width / 2),
                              static_cast<int>(link.Y + link.Height / 2)};
        EXPECT_EQ(header.Click(centre).action, HeaderAction::LoadCalendar);
        EXPECT_EQ(header.Move({static_cast<int>(link.X) + 2, static_cast<int>(link.Y) + 2}).cursor,
                  HeaderCursor::Hand);
    }
}

} // namespace
