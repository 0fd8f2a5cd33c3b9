#pragma once
// What the operator does, addressed by control id in a dialog (or any window with children). The
// desktop host feeds its events through these and the controls' ...ByOperator operations, and
// tests drive the model with them. An action on a disabled or read-only control does nothing and
// returns false; a missing control is a mistake of the caller (CInvalidArgException).
#include "platform/core/CString.h"

class CWnd;

namespace platform {

class UserActions {
public:
    // Presses a button: a check box or radio button changes its check, then BN_CLICKED.
    static bool Click(CWnd& dialog, int id);
    // Types a whole new text into an edit field or the edit of a drop-down combo box.
    static bool Type(CWnd& dialog, int id, const CString& text);
    // Picks an entry of a combo box or list box, or a tab of a tab control, by index.
    static bool Select(CWnd& dialog, int id, int index);
    // Picks the entry of a combo box or list box with exactly that text.
    static bool SelectText(CWnd& dialog, int id, const CString& text);
    static bool Spin(CWnd& dialog, int id, int delta);
    static bool Slide(CWnd& dialog, int id, int pos);
    // Moves the focus to a control, as a click into it would.
    static bool Focus(CWnd& dialog, int id);
    // A key press: the application and the windows see it first (PreTranslateMessage); then in a
    // dialog Enter presses the default button (a multi-line edit that wants Return gets a new
    // line), Escape gives IDCANCEL and Tab moves the focus; other keys go to the focused window.
    static void PressKey(CWnd& window, UINT key);
    // The window's close box.
    static void Close(CWnd& window);
    // The pointer rests on a control: the tool tip shown for it (empty: none).
    static CString Hover(CWnd& dialog, int id);
    // Drags the window's frame to a new size; it keeps its place.
    static void Resize(CWnd& window, int width, int height);

    // The control of that id; CInvalidArgException when there is none.
    static CWnd& Control(CWnd& dialog, int id);
};

} // namespace platform
