/*
 * Settles by environment variables whether X11 will be used, and only then makes a trial
 * connection to the display, closed again before returning.
 */
#include "platform/display_check.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace quorvant {

bool displayAvailable(std::string* reason)
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const std::string_view chosen = platform ? platform : "";
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!chosen.empty() && chosen.substr(0, 3) != "xcb")
        return true; // offscreen, wayland, ...: Qt reports its own failures
    // Counts only when no platform was chosen: with xcb chosen, DISPLAY is tested even if
    // WAYLAND_DISPLAY is set.
    if (chosen.empty() && wayland && *wayland)
        return true;
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        if (reason)
            *reason = "no display: DISPLAY is not set";
        return false;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool ok = connection && xcb_connection_has_error(connection) == 0;
    // A connection in error still has to be disconnected to free it.
    if (connection)
        xcb_disconnect(connection);
    if (!ok && reason)
        *reason = std::string("cannot open display ") + display;
    return ok;
}

} // namespace quorvant
