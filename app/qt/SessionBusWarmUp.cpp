#include "SessionBusWarmUp.h"

#include <QDBusConnection>
#include <QGuiApplication>

namespace {

// The platforms whose accessibility bridge speaks AT-SPI over the session bus.
bool BridgeUsesSessionBus(const QString& platform) {
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

} // namespace

SessionBusWarmUp::SessionBusWarmUp() {
    if (!BridgeUsesSessionBus(QGuiApplication::platformName()))
        return;
    // The connection is Qt's shared one; whichever thread asks first makes it, and the other waits for it.
    m_connecting = std::jthread([] { QDBusConnection::sessionBus(); });
}
