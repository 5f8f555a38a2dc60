/*
 * Checks a caption button's images, size, hit area and hover states. SetButtonImage stores copies
 * and the first image given chooses the state and size, SetButtonState changes both, and
 * HoverButton changes the state alone. Hit tests and hovering depend on the state as well as the
 * rectangle, so a button without a state does not react.
 */
#include "skin/SkinButton.h"

#include "recording/FakeImages.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

// A button at (100, 10)-(116, 26) with a normal and a hovered image.
SkinButton PlacedButton(int state) {
    SkinButton button;
    const FakeBitmap normal(16, 16);
    const FakeBitmap hovered(16, 16);
    SetButtonImage(button, 0, &normal);
    SetButtonImage(button, 1, &hovered);
    // Assigned directly so that the 16 x 16 size from the first image stays. SetButtonState would
    // set the size to zero for states 2 and 3, which have no image here.
    button.state = state;
    button.left = 100;
    button.top = 10;
    button.right = 116;
    button.bottom = 26;
    return button;
}

// The second image is larger on purpose: it must not replace the state or size taken from the
// first.
TEST(SkinButton, FirstImageGivenIsShownWithItsSize) {
    SkinButton button;
    const FakeBitmap normal(16, 14);
    const FakeBitmap hovered(20, 20);
    SetButtonImage(button, 0, &normal);
    SetButtonImage(button, 1, &hovered);
    EXPECT_EQ(button.state, 0);
    EXPECT_EQ(button.width, 16u);
    EXPECT_EQ(button.height, 14u);
}

// A null image does not count as given, so the state goes to index 1 and the size to 18 x 12.
TEST(SkinButton, WithoutNormalImageTheHoveredOneIsShown) {
    SkinButton button;
    const FakeBitmap hovered(18, 12);
    SetButtonImage(button, 0, nullptr);
    SetButtonImage(button, 1, &hovered);
    EXPECT_EQ(button.state, 1);
    EXPECT_EQ(button.width, 18u);
}

TEST(SkinButton, KeepsItsOwnCopies) {
    SkinButton button;
    {
        const FakeBitmap normal(16, 16);
        SetButtonImage(button, 0, &normal);
        EXPECT_NE(button.images[0].get(), &normal);
    }
    // Stops the test here if the copy is missing, because the next line dereferences it.
    ASSERT_NE(button.images[0], nullptr);
    EXPECT_EQ(button.images[0]->Width(), 16u);
}

TEST(SkinButton, StateWithoutImageHasNoSize) {
    SkinButton button = PlacedButton(0);
    SetButtonState(button, 2);
    EXPECT_EQ(button.state, 2);
    EXPECT_EQ(button.width, 0u);
    EXPECT_EQ(button.height, 0u);
}

struct HitCase {
    std::string name;
    int state;
    int x, y;
    bool inside;
};

class ButtonHit : public testing::TestWithParam<HitCase> {};

TEST_P(ButtonHit, IsStrictOnEverySideAndNeedsAState) {
    const HitCase& c = GetParam();
    EXPECT_EQ(IsInButton(PlacedButton(c.state), c.x, c.y), c.inside);
}

// The rectangle's own edges are outside, so x hits from 101 to 115 and y from 11 to 25. State 10
// still counts as present and 11 does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonHit,
    testing::Values(HitCase{"Inside", 0, 108, 18, true}, HitCase{"JustInsideTopLeft", 0, 101, 11, true},
                    HitCase{"JustInsideBottomRight", 0, 115, 25, true},
                    HitCase{"OnLeftEdge", 0, 100, 18, false}, HitCase{"OnTopEdge", 0, 108, 10, false},
                    HitCase{"OnRightEdge", 0, 116, 18, false}, HitCase{"OnBottomEdge", 0, 108, 26, false},
                    HitCase{"Absent", SKIN_BUTTON_ABSENT, 108, 18, false},
                    HitCase{"StateTenStillHit", 10, 108, 18, true},
                    HitCase{"StateElevenNotHit", 11, 108, 18, false}),
    CaseName());

struct HoverCase {
    std::string name;
    int state;
    bool inside;
    int stateAfter;
    bool changed;
};

class ButtonHoverStep : public testing::TestWithParam<HoverCase> {};

TEST_P(ButtonHoverStep, FlipsBetweenNormalAndHoveredOnly) {
    const HoverCase& c = GetParam();
    SkinButton button = PlacedButton(c.state);
    // The point (108, 18) lies inside the placed rectangle and (50, 50) outside it.
    const ButtonHover hover = c.inside ? HoverButton(button, 108, 18) : HoverButton(button, 50, 50);
    EXPECT_EQ(button.state, c.stateAfter);
    EXPECT_EQ(hover.changed, c.changed);
    EXPECT_EQ(hover.inside, c.inside && c.state >= 0);
    EXPECT_EQ(button.width, 16u) << "hover keeps the size of the state last set";
}

// Hovering switches within a pair of states, 0 with 1 and 2 with 3, so a button in the restore
// look never falls back to the other pair. Entering state 2 gives 3, and leaving 3 gives 2.
INSTANTIATE_TEST_SUITE_P(Cases, ButtonHoverStep,
                         testing::Values(HoverCase{"NormalEntered", 0, true, 1, true},
                                         HoverCase{"HoveredLeft", 1, false, 0, true},
                                         HoverCase{"NormalOutside", 0, false, 0, false},
                                         HoverCase{"HoveredInside", 1, true, 1, false},
                                         HoverCase{"RestoreLookEntered", 2, true, 3, true},
                                         HoverCase{"RestoreLookLeft", 3, false, 2, true}),
                         CaseName());

// Right and bottom are set past the point so that they cannot be the cause of the miss; the absent
// state has to be.
TEST(ButtonHoverStep, AbsentButtonNeverChanges) {
    SkinButton button;
    button.right = 200;
    button.bottom = 200;
    const ButtonHover hover = HoverButton(button, 10, 10);
    EXPECT_EQ(button.state, SKIN_BUTTON_ABSENT);
    EXPECT_FALSE(hover.changed);
    EXPECT_FALSE(hover.inside);
}

} // namespace
