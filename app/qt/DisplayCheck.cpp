#include "DisplayCheck.h"

#include "data/Translate.h"
#include "data/UniqueFd.h"

#include <QLibraryInfo>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <xcb/xcb.h>

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

bool XDisplayOpens(const std::string& display) {
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(display.c_str(), &screen);
    const bool opened = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return opened;
}

bool WaylandDisplayOpens(const std::string& display) {
    std::string socketPath = display;
    if (!display.starts_with('/')) {
        const std::string runtime = Env("XDG_RUNTIME_DIR");
        if (runtime.empty())
            return false;
        socketPath = runtime + "/" + display;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socketPath.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    const UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    return fd.Valid() &&
           ::connect(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

bool WaylandPluginInstalled() {
    const std::filesystem::path plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString();
    std::error_code error;
    return std::filesystem::exists(plugins / "platforms" / "libqwayland-generic.so", error);
}

} // namespace

DisplayCheck CheckDisplay() {
    // The user's own choice of platform, e.g. "xcb", "wayland;xcb" or "offscreen"; options follow a colon.
    const std::string platform = Env("QT_QPA_PLATFORM");
    bool wantX = platform.empty();
    bool wantWayland = platform.empty();
    bool other = false;
    for (std::string_view rest = platform; !rest.empty();) {
        const auto end = rest.find(';');
        const std::string_view entry = rest.substr(0, end);
        const std::string_view name = entry.substr(0, entry.find(':'));
        wantX |= name == "xcb";
        wantWayland |= name.starts_with("wayland");
        other |= !name.empty() && name != "xcb" && !name.starts_with("wayland");
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    if (other)
        return {};

    const std::string x = Env("DISPLAY");
    const std::string wayland = Env("WAYLAND_DISPLAY");
    if (wantX && !x.empty() && XDisplayOpens(x))
        return {};
    if (wantWayland && !wayland.empty() && WaylandPluginInstalled() && WaylandDisplayOpens(wayland))
        return {std::nullopt, platform.empty()};

    DisplayCheck check;
    if (x.empty() && wayland.empty())
        check.problem = Tr("the window needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set; "
                           "--table, --pdf and --png work without a display");
    else
        check.problem = TrArgs("the window cannot open: the display {1} does not answer; --table, --pdf and "
                               "--png work without a display",
                               {x.empty() ? wayland : x});
    return check;
}
