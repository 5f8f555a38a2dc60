#pragma once

#include "graphics/Geometry.h"
#include "skin/ResizeZones.h"

#include <optional>

// What a left-button press at a point of the skinned window starts.
enum class PressAction {
    None,   // on a caption button, which acts on the release
    PassOn, // handed to the window underneath: maximised, or in none of the zones
    Move,   // in the body: a move, once the pointer travels
    Resize, // on an edge or corner
};

struct PressStart {
    PressAction action = PressAction::PassOn;
    ResizeStart resize; // for Resize
    friend bool operator==(const PressStart&, const PressStart&) = default;
};

// The press at `at` (window coordinates) in a window of `width` x `height`. The caption buttons come first,
// then a maximised window takes no move or resize, then the body, then the edges and corners.
[[nodiscard]] PressStart StartOfPress(IntPoint at, int width, int height, bool onCaptionButton,
                                      bool maximized);

// One tick of the resize timer: the drag stops once the button is up, else the window may take a new
// rectangle (none when the step would not exceed the minimum size).
struct ResizeTick {
    bool stop = false;
    std::optional<IntRect> geometry;
    friend bool operator==(const ResizeTick&, const ResizeTick&) = default;
};
[[nodiscard]] ResizeTick TickResize(bool leftButtonDown, const ResizeStart& drag, IntPoint pointer,
                                    const IntRect& root, int minWidth, int minHeight);

// How far (in pixels, across plus down) the pointer travels with the button held before a press in the
// body moves the window: a click's own jitter does not.
inline constexpr int MOVE_START_DISTANCE = 3;

// What the window does with a pointer move or release while the tracker follows a press or a move.
enum class MoveAction {
    PassOn,  // the window's ordinary handling
    Swallow, // taken: nothing else happens
    Start,   // the move starts: the platform's, or the window moves itself to `windowPos` and follows
    Follow,  // the window moves itself to `windowPos`
};

struct MoveStep {
    MoveAction action = MoveAction::PassOn;
    IntPoint windowPos;
    friend bool operator==(const MoveStep&, const MoveStep&) = default;
};

// A press in the body until it becomes a move, then a move the window runs itself until the release. All
// points are on the screen.
class PointerTracker {
public:
    // A press in the body at `pointer`; the move starts once the pointer travels.
    void Press(IntPoint pointer);
    // Whether a press or a move is followed, so that pointer moves and releases come here first.
    [[nodiscard]] bool Tracking() const { return m_press.has_value() || m_offset.has_value(); }
    // A pointer move (`release` false) or release with the button state after it; `windowPos` is where
    // the window is.
    [[nodiscard]] MoveStep OnPointer(bool leftDown, bool release, IntPoint pointer, IntPoint windowPos);
    // After Start, when the window moves itself: it now stands at `windowPos` and keeps its offset to the
    // pointer until the release.
    void Follow(IntPoint pointer, IntPoint windowPos);

private:
    // Where a press in the body was made, until the pointer travels and the move starts.
    std::optional<IntPoint> m_press;
    // Pointer-to-window offset of a move the platform does not run.
    std::optional<IntPoint> m_offset;
};
