#pragma once

#include "skin/PointerTracker.h"

class QEvent;
class QWidget;

// A move or release of the pointer while `tracker` follows a press in the body: passes it on, swallows it,
// or moves `root` with the pointer. True when the event was taken.
bool FollowMoveDrag(PointerTracker& tracker, QWidget& root, QEvent& event);
