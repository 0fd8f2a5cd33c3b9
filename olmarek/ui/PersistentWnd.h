#pragma once
// Window rectangles kept in the settings (the registry's stand-in), under a section ("windows") and
// a key (the dialog's class name). The kind says what is kept and restored: its bits are
// PersistPosition, PersistSize, PersistShowState (maximised) and PersistOnScreen (a rectangle that
// would lie off the screen is not restored). Dialogs of fixed size use kind 9 (position, kept on
// the screen), resizable windows kind 15.
#include "platform/core/WinTypes.h"

class CWnd;

class PersistentWnd {
public:
    enum Kind : int { PersistPosition = 1, PersistSize = 2, PersistShowState = 4, PersistOnScreen = 8 };

    // Moves the window to the rectangle saved under the key; false when none was saved, it could
    // not be read, or (PersistOnScreen) it would not be on the screen. Dialogs call it when shown.
    static BOOL RestoreWndRect(const char* section, const char* key, CWnd* window, int kind);
    // Saves the window's rectangle under the key; dialogs call it when destroyed.
    static BOOL SaveWndRect(const char* section, const char* key, CWnd* window, int kind);
    // Whether enough of the rectangle lies on the screen to be reached with the mouse.
    static BOOL WndRectValid(const CRect& rect);
};
