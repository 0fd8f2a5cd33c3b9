#pragma once
// Keeps dialogs glued to one side of a host window: Attach creates the dialog, places it beside the
// host and shows it; from then on every move of the host moves its glued dialogs along. The glue
// object itself is empty: the hosts and their dialogs are kept in one list until the program ends,
// and a host's window procedure is replaced once, however many dialogs hang on it. GUI thread only.
#include "platform/core/WinTypes.h"
#include "platform/loop/Msg.h"

class CDialog;

class WindowGlue {
public:
    // Which side of the host a dialog hangs on.
    enum Side { kLeft = 0, kAbove = 1, kRight = 2, kBelow = 3 };

    // Creates the dialog from the template without a parent window, places it on the side of the
    // host (with match as tall as a host on its left or right, as wide as one above or below it),
    // shows it, and keeps it there when the host moves.
    void Attach(CDialog* host, CDialog* child, UINT templateId, int side, int match);
    // The child's new screen rectangle beside the host; the child keeps its own size except the
    // matched one. Another side keeps the child where it is.
    static void PlaceBeside(const RECT& host, RECT& child, int side, int match);
    // The window procedure of every host: a move of the host moves its dialogs; every message then
    // goes on to the host's previous procedure.
    static LRESULT HostWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
};
