#include "gui/DesktopWindows.h"

#include <QGuiApplication>

#if VELTRANE_DESKTOP_XCB && QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#endif

namespace gui
{

#if VELTRANE_DESKTOP_XCB && QT_CONFIG(xcb)
namespace
{
// At most this many windows and title bytes are read from the server.
constexpr uint32_t kMaxWindows = 4096;
constexpr uint32_t kMaxTitleBytes = 1024;

template <class Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;
template <class Reply> ReplyPtr<Reply> Own(Reply* reply)
{
    return {reply, &std::free};
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const auto reply = Own(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The window manager's list of client windows; without a window manager, the root's children.
std::vector<xcb_window_t> TopLevelWindows(xcb_connection_t* connection, xcb_window_t root)
{
    std::vector<xcb_window_t> windows;
    const xcb_atom_t clientList = Atom(connection, "_NET_CLIENT_LIST");
    if (clientList != XCB_ATOM_NONE) {
        const auto reply = Own(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, root, clientList, XCB_ATOM_WINDOW, 0, kMaxWindows), nullptr));
        if (reply && reply->type == XCB_ATOM_WINDOW && reply->format == 32) {
            const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
            const int bytes = xcb_get_property_value_length(reply.get());
            windows.assign(ids, ids + std::max(bytes, 0) / int(sizeof(xcb_window_t)));
            return windows;
        }
    }
    const auto tree = Own(xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));
    if (tree) {
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        windows.assign(children, children + std::max(xcb_query_tree_children_length(tree.get()), 0));
    }
    return windows;
}

QString Title(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    if (property == XCB_ATOM_NONE || type == XCB_ATOM_NONE)
        return {};
    const auto reply = Own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, kMaxTitleBytes / 4), nullptr));
    if (!reply || reply->type != type || reply->format != 8)
        return {};
    const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
    const int bytes = std::max(xcb_get_property_value_length(reply.get()), 0);
    return type == XCB_ATOM_STRING ? QString::fromLatin1(text, bytes) : QString::fromUtf8(text, bytes);
}

// The title the window manager shows: the UTF-8 name, else the classic one.
QString Title(xcb_connection_t* connection, xcb_window_t window)
{
    const QString name = Title(connection, window, Atom(connection, "_NET_WM_NAME"), Atom(connection, "UTF8_STRING"));
    return name.isEmpty() ? Title(connection, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) : name;
}

bool IsShown(xcb_connection_t* connection, xcb_window_t window)
{
    const auto reply =
        Own(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

// Asks the window manager to activate the window, and raises it where there is none.
void Activate(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window)
{
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom(connection, "_NET_ACTIVE_WINDOW");
    message.data.data32[0] = 1; // from an application
    message.data.data32[1] = XCB_CURRENT_TIME;
    if (message.type != XCB_ATOM_NONE)
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}
} // namespace

bool ActivateDesktopWindow(const QString& title)
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return false;
    for (xcb_window_t window : TopLevelWindows(connection, screen->root)) {
        if (IsShown(connection, window) && Title(connection, window) == title) {
            Activate(connection, screen->root, window);
            return true;
        }
    }
    return false;
}
#else
bool ActivateDesktopWindow(const QString&)
{
    return false;
}
#endif

} // namespace gui
