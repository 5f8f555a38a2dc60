#include "TestWindow.h"
#include "recording/RecordingGraphics.h"
#include "support/CaseName.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

constexpr QRect START(50, 60, 600, 400);
constexpr QPoint BODY(300, 200);

// A shown window whose first paint has laid out the caption buttons.
class SkinWindow : public testing::Test {
protected:
    void SetUp() override {
        window.show();
        Settle();
        window.painted.clear();
    }
    QRect WorkArea() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

    TestWindow window;
};

TEST(SkinWindowPaint, ContentComesLastInsideTheContentRectangle) {
    TestWindow window;
    window.resize(600, 400);
    RecordingGraphics graphics;
    window.PaintWindow(graphics);
    ASSERT_EQ(window.contents.size(), 1u);
    EXPECT_EQ(window.contents[0], (IntRect{2, 2, 602, 398}));
    ASSERT_FALSE(graphics.Calls().empty());
    const auto* last = std::get_if<FillRectCall>(&graphics.Calls().back());
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->brush.color, SKIN_CONTENT);
    const auto* first = std::get_if<FillRectCall>(&graphics.Calls().front());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->brush.color, SKIN_FILL);
    EXPECT_EQ(first->rect, (RectF{0, 0, 600, 400}));
}

TEST(SkinWindowPaint, IsABorderlessWindowOfItsOwn) {
    const TestWindow window;
    EXPECT_TRUE(window.isWindow());
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Skin"));
}

TEST_F(SkinWindow, ButtonsAreLaidOutByThePaint) {
    EXPECT_EQ(ButtonRect(window.CloseButton()), (IntRect{574, 10, 590, 26}));
    EXPECT_EQ(ButtonRect(window.MaximizeButton()), (IntRect{550, 10, 566, 26}));
    EXPECT_EQ(ButtonRect(window.MinimizeButton()), (IntRect{526, 10, 542, 26}));
    EXPECT_EQ(ButtonRect(window.GripButton()), (IntRect{582, 382, 598, 398}));
}

TEST_F(SkinWindow, HoverChangeRepaintsOnlyThatButton) {
    const QRect close = ToQRect(ButtonRect(window.CloseButton()));
    Move(window, close.center());
    Settle();
    EXPECT_EQ(window.CloseButton().state, 1);
    EXPECT_EQ(window.cursor().shape(), Qt::PointingHandCursor);
    ASSERT_EQ(window.painted.size(), 1u);
    EXPECT_EQ(window.painted[0], QRegion(close));

    Move(window, close.center() + QPoint(2, 2));
    Settle();
    EXPECT_EQ(window.painted.size(), 1u) << "no change of look, no paint";

    Move(window, BODY);
    Settle();
    EXPECT_EQ(window.CloseButton().state, 0);
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
    ASSERT_EQ(window.painted.size(), 2u);
    EXPECT_EQ(window.painted[1], QRegion(close));
}

TEST_F(SkinWindow, LeavingTheWindowDropsTheHoveredLook) {
    Move(window, Centre(window.MinimizeButton()));
    ASSERT_EQ(window.MinimizeButton().state, 1);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&window, &leave);
    EXPECT_EQ(window.MinimizeButton().state, 0);
}

TEST_F(SkinWindow, ReleaseOverCloseClosesWhereverThePressWas) {
    Press(window, QPoint(595, 200)); // right edge: a resize starts
    EXPECT_EQ(window.ResizeMode(), RESIZE_RIGHT);
    Release(window, Centre(window.CloseButton()));
    EXPECT_EQ(window.closeClicks, 1);
    EXPECT_EQ(window.ResizeMode(), RESIZE_NONE);
    EXPECT_FALSE(window.ResizeTimerRuns());
}

TEST_F(SkinWindow, PressOnCloseReleasedElsewhereDoesNothing) {
    Press(window, Centre(window.CloseButton()));
    Release(window, QPoint(500, 300));
    EXPECT_EQ(window.closeClicks, 0);
    EXPECT_EQ(window.geometry(), START) << "a press on a button neither moves nor resizes";
}

TEST_F(SkinWindow, MaximiseFillsTheWorkAreaAndRestoreBringsTheRectangleBack) {
    Click(window, Centre(window.MaximizeButton()));
    EXPECT_TRUE(window.IsMaximized());
    EXPECT_EQ(window.geometry(), WorkArea());
    EXPECT_EQ(window.MaximizeButton().state, 2) << "restore look, not hovered";
    Settle();

    Click(window, Centre(window.MaximizeButton()));
    EXPECT_FALSE(window.IsMaximized());
    EXPECT_EQ(window.geometry(), START);
    EXPECT_EQ(window.MaximizeButton().state, 0);
}

TEST_F(SkinWindow, MaximiseTwiceKeepsTheFirstRestoreRectangle) {
    window.Maximize();
    window.Maximize();
    window.Restore();
    EXPECT_EQ(window.geometry(), START);
    window.Restore();
    EXPECT_EQ(window.geometry(), START);
}

TEST_F(SkinWindow, DoubleClickInTheCaptionBandToggles) {
    // The band ends at the maximise button's top plus bottom: 10 + 26.
    DoubleClick(window, QPoint(300, 36));
    EXPECT_FALSE(window.IsMaximized());
    DoubleClick(window, QPoint(300, 35));
    EXPECT_TRUE(window.IsMaximized());
    EXPECT_EQ(window.MaximizeButton().state, 2);
    Settle();
    DoubleClick(window, QPoint(300, 35));
    EXPECT_FALSE(window.IsMaximized());
    EXPECT_EQ(window.geometry(), START);
}

TEST_F(SkinWindow, BodyDragMovesTheWindowUntilRelease) {
    Press(window, BODY);
    EXPECT_EQ(window.cursor().shape(), Qt::PointingHandCursor);
    Move(window, BODY + QPoint(40, 30), Qt::LeftButton);
    EXPECT_EQ(window.pos(), START.topLeft() + QPoint(40, 30));
    EXPECT_EQ(window.size(), START.size());
    Release(window, BODY);
    const QPoint moved = window.pos();
    Move(window, BODY + QPoint(100, 100));
    EXPECT_EQ(window.pos(), moved);
}

TEST_F(SkinWindow, ClickInTheBodyWithoutTravelIsAnOrdinaryClick) {
    Press(window, BODY);
    Move(window, BODY + QPoint(1, 1), Qt::LeftButton);
    Release(window, BODY + QPoint(1, 1));
    EXPECT_EQ(window.geometry(), START);
    EXPECT_EQ(window.releases, 1);
}

TEST_F(SkinWindow, DragEndsWithTheReleaseTheMoveTook) {
    Press(window, BODY);
    Move(window, BODY + QPoint(10, 0), Qt::LeftButton);
    Release(window, BODY + QPoint(10, 0));
    EXPECT_EQ(window.pos(), START.topLeft() + QPoint(10, 0));
    EXPECT_EQ(window.releases, 0) << "the move takes the release, as the platform's move does";
}

TEST_F(SkinWindow, MaximisedWindowNeitherMovesNorShowsResizeCursors) {
    window.Maximize();
    Settle();
    const QRect maximised = window.geometry();
    Press(window, BODY);
    Move(window, BODY + QPoint(40, 30), Qt::LeftButton);
    Release(window, BODY + QPoint(40, 30));
    EXPECT_EQ(window.geometry(), maximised);
    Move(window, QPoint(maximised.width() - 2, 200));
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
    Press(window, QPoint(maximised.width() - 2, 200));
    EXPECT_EQ(window.ResizeMode(), RESIZE_NONE);
}

TEST_F(SkinWindow, ResizeFollowsThePointerButNeverReachesTheMinimum) {
    window.SetMinSize(400, 300);
    Press(window, QPoint(595, 200)); // 5 pixels inside the right edge
    ASSERT_EQ(window.ResizeMode(), RESIZE_RIGHT);
    EXPECT_TRUE(window.ResizeTimerRuns());
    const int left = START.left();
    const int y = 300;

    window.OnResizeTimer(true, QPoint(left + 695, y));
    EXPECT_EQ(window.geometry(), QRect(50, 60, 700, 400));
    EXPECT_EQ(window.cursor().shape(), Qt::SizeHorCursor);

    window.OnResizeTimer(true, QPoint(left + 395, y)); // would be exactly 400 wide
    EXPECT_EQ(window.geometry(), QRect(50, 60, 700, 400));
    window.OnResizeTimer(true, QPoint(left + 396, y));
    EXPECT_EQ(window.geometry(), QRect(50, 60, 401, 400));

    window.OnResizeTimer(false, QPoint(left + 600, y));
    EXPECT_EQ(window.ResizeMode(), RESIZE_NONE);
    EXPECT_FALSE(window.ResizeTimerRuns());
    EXPECT_EQ(window.geometry(), QRect(50, 60, 401, 400));
}

TEST_F(SkinWindow, ResizeTimerTickFindingTheButtonUpEndsTheDrag) {
    Press(window, QPoint(595, 200));
    ASSERT_EQ(window.ResizeMode(), RESIZE_RIGHT);
    window.OnTimer(TestWindow::RESIZE_TIMER_ID + 1);
    EXPECT_EQ(window.ResizeMode(), RESIZE_RIGHT) << "another timer's tick";
    // No button is down for the application: the test delivers its presses past the platform.
    ASSERT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
    window.OnTimer(TestWindow::RESIZE_TIMER_ID);
    EXPECT_EQ(window.ResizeMode(), RESIZE_NONE);
    EXPECT_FALSE(window.ResizeTimerRuns());
    EXPECT_EQ(window.geometry(), START);
}

TEST_F(SkinWindow, TopLeftResizeKeepsTheOppositeEdges) {
    Press(window, QPoint(3, 4));
    ASSERT_EQ(window.ResizeMode(), RESIZE_TOPLEFT);
    window.OnResizeTimer(true, QPoint(50 + 3 - 20, 60 + 4 - 10));
    EXPECT_EQ(window.geometry(), QRect(30, 50, 620, 410));
}

TEST_F(SkinWindow, MoveWithReleasedButtonEndsTheResize) {
    Press(window, QPoint(300, 397));
    ASSERT_EQ(window.ResizeMode(), RESIZE_BOTTOM);
    Move(window, QPoint(300, 390), Qt::LeftButton);
    EXPECT_EQ(window.cursor().shape(), Qt::SizeVerCursor) << "the drag's cursor while the button is down";
    Move(window, QPoint(300, 200));
    EXPECT_EQ(window.ResizeMode(), RESIZE_NONE);
    EXPECT_FALSE(window.ResizeTimerRuns());
}

struct CursorCase {
    std::string name;
    QPoint at;
    Qt::CursorShape shape;
};

class SkinWindowCursor : public SkinWindow, public testing::WithParamInterface<CursorCase> {};

TEST_P(SkinWindowCursor, FollowsTheZoneUnderThePointer) {
    Move(window, GetParam().at);
    EXPECT_EQ(window.cursor().shape(), GetParam().shape);
}

INSTANTIATE_TEST_SUITE_P(Cases, SkinWindowCursor,
                         testing::Values(CursorCase{"Body", BODY, Qt::ArrowCursor},
                                         CursorCase{"TopEdge", {300, 3}, Qt::SizeVerCursor},
                                         CursorCase{"BelowTopEdge", {300, 7}, Qt::ArrowCursor},
                                         CursorCase{"RightEdge", {595, 200}, Qt::SizeHorCursor},
                                         CursorCase{"LeftEdge", {2, 200}, Qt::SizeHorCursor},
                                         CursorCase{"BottomEdge", {300, 395}, Qt::SizeVerCursor},
                                         CursorCase{"GripIsTheCornerCursor", {590, 390}, Qt::SizeFDiagCursor},
                                         CursorCase{"TopRight", {595, 5}, Qt::SizeBDiagCursor},
                                         CursorCase{"BottomLeft", {5, 395}, Qt::SizeBDiagCursor},
                                         CursorCase{"TopLeft", {5, 5}, Qt::SizeFDiagCursor},
                                         CursorCase{"CloseButton", {581, 17}, Qt::PointingHandCursor}),
                         CaseName());

} // namespace
