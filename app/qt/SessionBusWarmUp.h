#pragma once

#include <thread>

// Connects to the session bus on a thread of its own while the window is set up, and waits for that thread
// when it goes. On the X and Wayland platforms Qt's accessibility bridge connects to the bus the first time a
// window is shown, and the window waits there: with no bus address in the environment, D-Bus first starts
// dbus-launch to find one, tens of milliseconds. Connected ahead, the bridge finds the connection made.
// Elsewhere (the offscreen platform of the exports and tests) nothing connects.
class SessionBusWarmUp {
public:
    SessionBusWarmUp();

private:
    std::jthread m_connecting;
};
