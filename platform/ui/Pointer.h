#pragma once
// The mouse pointer as windows set it: the shape a window shows over its client area while it
// answers WM_SETCURSOR, and the screen rectangle the pointer is confined to while a window drags.
// The host asks a window for its pointer after each mouse message and shows the shape it set.
#include "platform/core/WinTypes.h"

class CWnd;

// The hit-test code of the client area in WM_SETCURSOR.
constexpr WORD HTCLIENT = 1;

namespace platform {

enum class Pointer : int {
    Arrow,    // the system arrow
    Move,     // four-way move arrows
    SizeNWSE, // north-west / south-east sizing
    SizeNESW, // north-east / south-west sizing
    SizeWE,   // west-east sizing
    SizeNS,   // north-south sizing
    Cross,    // cross hair
    Box,      // the program's box pointer, shown while a rubber box is drawn
};

// The shape shown from now on; returns the previous one.
Pointer SetPointer(Pointer shape);
Pointer GetPointer();

// Asks the window which pointer it shows at its client point (WM_SETCURSOR over the client area
// on a mouse move): the shape it sets there, or, when it leaves the message to the default, the
// shape it last set otherwise (in its mouse move, say). Hosts put the arrow back when the pointer
// enters a window, so a window that sets none shows the arrow.
Pointer QueryPointer(CWnd& wnd);

// Confines the pointer to a screen rectangle (right and bottom outside it); null frees it.
BOOL ClipPointer(const RECT* screen);
// The confining rectangle; false when the pointer is free.
bool GetPointerClip(RECT& screen);
// The nearest point of the confining rectangle, or the point itself when the pointer is free.
POINT ConfinePointer(POINT screen);

} // namespace platform
