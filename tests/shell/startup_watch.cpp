// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// A small X client for the tests of startup notification on a real X server.
//   startup_watch [--window TITLE]   prints each startup notification message
//                                     sent to the root window, one a line, as
//                                     its sender's window and its text; with
//                                     --window it also shows a window of its
//                                     own, for another window to be active
//   startup_watch --time             prints the X server's time now
// The watcher prints "ready" once it is listening (and its window is up),
// then runs until it is ended.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t atom(xcb_connection_t* connection, std::string_view name)
{
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t showWindow(xcb_connection_t* connection, xcb_screen_t* screen, std::string_view title,
                        uint32_t events)
{
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t values[] = {screen->white_pixel, events};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 40, 40, 300, 200, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        static_cast<uint32_t>(title.size()), title.data());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom(connection, "_NET_WM_NAME"),
                        atom(connection, "UTF8_STRING"), 8, static_cast<uint32_t>(title.size()),
                        title.data());
    return window;
}

// The server's time: that of a property change on a window of our own.
int printTime(xcb_connection_t* connection, xcb_screen_t* screen)
{
    const xcb_window_t window = showWindow(connection, screen, "time", XCB_EVENT_MASK_PROPERTY_CHANGE);
    xcb_flush(connection);
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const ReplyPtr<xcb_generic_event_t> held(event);
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(event);
            if (notify->window == window) {
                std::printf("%u\n", notify->time);
                return 0;
            }
        }
    }
    return 1;
}

int watch(xcb_connection_t* connection, xcb_screen_t* screen, const char* title)
{
    const xcb_atom_t begin = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(connection, "_NET_STARTUP_INFO");
    // The messages come to the root window with the property-change mask.
    const uint32_t rootEvents[] = {XCB_EVENT_MASK_PROPERTY_CHANGE};
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, rootEvents);
    if (title) {
        const xcb_window_t window = showWindow(connection, screen, title, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
        xcb_map_window(connection, window);
        xcb_flush(connection);
        // Up once it is mapped, by the window manager where one runs.
        while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
            const ReplyPtr<xcb_generic_event_t> held(event);
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
                break;
        }
    }
    // Once the server has answered, the mask is in force.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    std::printf("ready\n");
    std::fflush(stdout);

    // Each sender's message so far, by the window that identifies it.
    std::map<xcb_window_t, std::string> partial;
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const ReplyPtr<xcb_generic_event_t> held(event);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            continue;
        const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
        if (message->format != 8 || (message->type != begin && message->type != more))
            continue;
        if (message->type == begin)
            partial[message->window].clear();
        else if (!partial.contains(message->window))
            continue; // the rest of one that began before we listened
        std::string& text = partial[message->window];
        const char* bytes = reinterpret_cast<const char*>(message->data.data8);
        const std::size_t length = strnlen(bytes, 20);
        text.append(bytes, length);
        if (length < 20) {
            std::printf("0x%x %s\n", message->window, text.c_str());
            std::fflush(stdout);
            partial.erase(message->window);
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startup_watch: cannot open the display\n");
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    xcb_screen_t* screen = screens.data;
    const std::string_view option = argc > 1 ? argv[1] : "";
    if (option == "--time")
        return printTime(connection, screen);
    if (option == "--window" && argc > 2)
        return watch(connection, screen, argv[2]);
    if (argc == 1)
        return watch(connection, screen, nullptr);
    std::fprintf(stderr, "usage: startup_watch [--window TITLE | --time]\n");
    return 2;
}
