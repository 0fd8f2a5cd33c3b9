#pragma once
// A window with scroll bars of its own: a bar lies along the right or the bottom edge of the window,
// GetSystemMetrics(SM_CXVSCROLL) or SM_CYHSCROLL thick, while the window's total size in its direction
// exceeds the part the bars leave visible. The desktop shows the bars as the window states them and
// tells the window of the operator's moves as WM_HSCROLL and WM_VSCROLL; a window whose bars change
// asks to be repainted.
struct ScrollBarState {
    bool shown = false;
    int total = 0;    // the whole extent
    int page = 0;     // the visible part
    int line = 1;     // one arrow's step
    int position = 0; // the first visible unit, from 0 to total - page
};

class ScrollBarWindow
{
public:
    virtual ~ScrollBarWindow() = default;
    // SB_HORZ or SB_VERT.
    virtual ScrollBarState GetScrollBarState(int bar) const = 0;
};
