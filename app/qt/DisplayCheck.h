#pragma once

#include <optional>
#include <string>

// Whether the window can open, decided before Qt is started, so that a missing display is one line for the
// user and never Qt's abort.
struct DisplayCheck {
    std::optional<std::string> problem; // one line for the user when no display can be used
    bool useWayland = false;            // only the Wayland display answers: Qt is to use it
};

// Tries the displays the environment names (an X display, a Wayland socket) without printing anything. A
// platform the user set in QT_QPA_PLATFORM other than X or Wayland (offscreen, vnc...) is taken as it is.
[[nodiscard]] DisplayCheck CheckDisplay();
