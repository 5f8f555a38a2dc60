/*
 * Tables and replayed event sequences check how a press on a 600 x 400 window becomes a move, a
 * resize or nothing, and when a paint may use a kept background layer. StartOfPress picks the
 * action, TickResize advances a running resize, and a PointerTracker carries a body press across
 * later events. The sequences call Press first, then OnPointer for each event, and Follow once a
 * move has started.
 */
#include "skin/PointerTracker.h"

#include "skin/BackgroundLayerStep.h"

#include <gtest/gtest.h>

namespace {

constexpr int WIDTH = 600;
constexpr int HEIGHT = 400;

} // namespace

// The expected offsets run from the pressed point to the dragged edge: at x 595 the right edge is
// 600 - 595 = 5 away, and at y 3 the top edge is 0 - 3 = -3 away. A caption button wins over the
// body below it, and a maximised window passes body and edge presses on.
TEST(PointerTracker, APressStartsWhatItsPlaceAndTheWindowStateAllow) {
    const struct {
        const char* name;
        IntPoint at;
        bool onButton;
        bool maximized;
        PressStart expected;
    } cases[] = {
        {"caption button, even over the body", {300, 200}, true, false, {PressAction::None, {}}},
        {"caption button while maximised", {300, 200}, true, true, {PressAction::None, {}}},
        {"body", {300, 200}, false, false, {PressAction::Move, {}}},
        {"body while maximised", {300, 200}, false, true, {PressAction::PassOn, {}}},
        {"right edge", {595, 200}, false, false, {PressAction::Resize, {RESIZE_RIGHT, 5, 0}}},
        {"right edge while maximised", {595, 200}, false, true, {PressAction::PassOn, {}}},
        {"top edge below the drag zone's top",
         {300, 3},
         false,
         false,
         {PressAction::Resize, {RESIZE_TOP, 0, -3}}},
        {"bottom-right corner",
         {590, 390},
         false,
         false,
         {PressAction::Resize, {RESIZE_BOTTOMRIGHT, 10, 10}}},
        {"the band above the bottom edge", {300, 380}, false, false, {PressAction::PassOn, {}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StartOfPress(c.at, WIDTH, HEIGHT, c.onButton, c.maximized), c.expected) << c.name;
}

TEST(PointerTracker, AResizeTickStopsOnTheReleasedButtonElseSteps) {
    // The dragged edge lands at the pointer plus the offset kept from the press, so 795 + 5 puts
    // the right edge at 800. A pointer at 395 would put it at 400, a width of exactly 300, and
    // reaching the minimum already counts as too small.
    const IntRect root{100, 50, 700, 450};
    const ResizeStart right{RESIZE_RIGHT, 5, 0};
    const struct {
        const char* name;
        // A released button ends the resize and yields no rectangle, even at 795, where a held
        // button gives a step.
        bool leftDown;
        ResizeStart drag;
        IntPoint pointer;
        ResizeTick expected;
    } cases[] = {
        {"button up", false, right, {795, 200}, {true, std::nullopt}},
        {"button up with no step to make", false, {}, {795, 200}, {true, std::nullopt}},
        {"wider", true, right, {795, 200}, {false, IntRect{100, 50, 800, 450}}},
        {"at the minimum: no step", true, right, {395, 200}, {false, std::nullopt}},
        {"no resize runs", true, {}, {795, 200}, {false, std::nullopt}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TickResize(c.leftDown, c.drag, c.pointer, root, 300, 200), c.expected) << c.name;
}

// Pointer events in order, each with what the window must do.
struct PointerEvent {
    bool leftDown;
    // True for the release event itself. When this and leftDown are both false, the button is up
    // but the event is not its release.
    bool release;
    IntPoint pointer;
    MoveStep expected;
};

// Plays the window's part: it takes on each position the tracker returns and passes it back with
// the next event. windowPos is a copy, so a second Replay must be given the position again.
void Replay(PointerTracker& tracker, IntPoint windowPos, std::initializer_list<PointerEvent> events) {
    int index = 0;
    for (const PointerEvent& e : events) {
        const MoveStep step = tracker.OnPointer(e.leftDown, e.release, e.pointer, windowPos);
        EXPECT_EQ(step, e.expected) << "event " << index;
        if (step.action == MoveAction::Start || step.action == MoveAction::Follow)
            windowPos = step.windowPos;
        // Hands over the pointer and window position at which the move starts. In the body test
        // these are x 403 and 103, 300 apart, and a pointer at 450 keeps that gap with the window
        // at 150.
        if (step.action == MoveAction::Start)
            tracker.Follow(e.pointer, windowPos);
        ++index;
    }
}

TEST(PointerTracker, APressInTheBodyMovesTheWindowOnceThePointerTravels) {
    PointerTracker tracker;
    EXPECT_FALSE(tracker.Tracking());
    tracker.Press({400, 300});
    EXPECT_TRUE(tracker.Tracking());
    Replay(tracker, {100, 100},
           {
               {true, false, {401, 301}, {MoveAction::Swallow, {}}},        // a click's jitter
               {true, false, {403, 300}, {MoveAction::Start, {103, 100}}},  // travelled 3: the move starts
               {true, false, {450, 320}, {MoveAction::Follow, {150, 120}}}, // the offset is kept
               {false, true, {450, 320}, {MoveAction::Swallow, {}}},        // the release ends it, taken
               {false, false, {460, 320}, {MoveAction::PassOn, {}}},        // nothing followed any more
           });
    EXPECT_FALSE(tracker.Tracking());
}

// A release is swallowed after a move but passed on here: one pixel of travel starts no move, so
// the click must still arrive.
TEST(PointerTracker, AClickWithoutTravelStaysAClick) {
    PointerTracker tracker;
    tracker.Press({400, 300});
    Replay(tracker, {100, 100}, {{false, true, {401, 300}, {MoveAction::PassOn, {}}}});
    EXPECT_FALSE(tracker.Tracking());
}

TEST(PointerTracker, AMoveEndedWithoutAReleaseHandsTheNextMoveOn) {
    PointerTracker tracker;
    tracker.Press({400, 300});
    Replay(tracker, {0, 0},
           {
               {true, false, {410, 300}, {MoveAction::Start, {10, 0}}},
               {false, false, {420, 300}, {MoveAction::PassOn, {}}}, // the button came up elsewhere
           });
    EXPECT_FALSE(tracker.Tracking());
}

// Were the first move still followed, the pointer would be held (400, 300) into the window and
// this event would ask for (-199, -100). Swallow shows that travel is counted afresh from the
// second press.
TEST(PointerTracker, ANewPressForgetsAMoveInProgress) {
    PointerTracker tracker;
    tracker.Press({400, 300});
    Replay(tracker, {0, 0}, {{true, false, {410, 300}, {MoveAction::Start, {10, 0}}}});
    tracker.Press({200, 200});
    Replay(tracker, {10, 0}, {{true, false, {201, 200}, {MoveAction::Swallow, {}}}});
}

// A changed look is drawn straight even if a layer is kept. A partial paint may copy a layer that
// exists but may not make one.
TEST(BackgroundLayer, TheLayerIsMadeOnTheSecondWholePaintOfOneLook) {
    const struct {
        bool sameLook;
        bool kept;
        bool whole;
        BackgroundStep expected;
    } cases[] = {
        {false, false, true, BackgroundStep::DrawStraight}, {false, true, true, BackgroundStep::DrawStraight},
        {false, true, false, BackgroundStep::DrawStraight}, {true, false, true, BackgroundStep::MakeLayer},
        {true, false, false, BackgroundStep::DrawStraight}, {true, true, false, BackgroundStep::CopyLayer},
        {true, true, true, BackgroundStep::CopyLayer},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NextBackgroundStep(c.sameLook, c.kept, c.whole), c.expected)
            << c.sameLook << c.kept << c.whole;
    }
}
