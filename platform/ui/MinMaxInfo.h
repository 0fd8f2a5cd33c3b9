#pragma once
// The sizes a window answers to WM_GETMINMAXINFO (lParam points at it): the desktop keeps the
// window at least as large as the minimum tracking size while the operator resizes it.
#include "platform/core/WinTypes.h"

struct MINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

class CWnd;

// The window's answer to WM_GETMINMAXINFO, asked with no minimum and no maximum. SetWindowPos keeps
// a new size of a window that is not a child within the tracking sizes.
MINMAXINFO GetTrackingSizes(CWnd& wnd);
