#pragma once
// A scroll bar control: a window of its own that a view may use in place of its built-in bars
// (CWnd::GetScrollBarCtrl). It keeps its range and position; a host shows it.
#include "platform/ui/CWnd.h"

// The control ids a frame gives the shared scroll bars of its panes.
constexpr UINT AFX_IDW_HSCROLL_FIRST = 0xEA00;
constexpr UINT AFX_IDW_VSCROLL_FIRST = 0xEA10;
constexpr DWORD SBS_HORZ = 0x0000;
constexpr DWORD SBS_VERT = 0x0001;

class CScrollBar : public CWnd {
    DECLARE_DYNAMIC(CScrollBar)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // SB_HORZ or SB_VERT, from the SBS_VERT style.
    int GetBarKind() const { return (GetStyle() & SBS_VERT) ? SB_VERT : SB_HORZ; }

    void SetScrollRange(int minPos, int maxPos);
    void GetScrollRange(int* minPos, int* maxPos) const;
    // The position is kept within the range; returns the one it replaces.
    int SetScrollPos(int pos);
    int GetScrollPos() const { return m_pos; }

private:
    int m_min = 0;
    int m_max = 100;
    int m_pos = 0;
};
