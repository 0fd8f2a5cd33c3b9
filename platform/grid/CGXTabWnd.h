#pragma once
// The grid kit's tabbed window: several views in one window, one tab each, sharing the tab window's
// two scroll bars (children AFX_IDW_VSCROLL_FIRST and AFX_IDW_HSCROLL_FIRST), which a view finds
// through its GetScrollBarCtrl.
#include "platform/core/CString.h"
#include "platform/ui/CScrollBar.h"
#include "platform/ui/CWnd.h"

#include <vector>

class CGXTabWnd : public CWnd
{
    DECLARE_DYNAMIC(CGXTabWnd)
public:
    // The window and its two shared scroll bars.
    BOOL Create(CWnd* parent, const RECT& rect, UINT id);
    // The window becomes a child of the tab window under a tab of that name; returns the tab's index.
    int AttachWnd(CWnd* wnd, const CString& name);
    int GetTabCount() const { return int(m_tabs.size()); }
    CString GetTabName(int tab) const;
    // Null once the window was destroyed or left the tab window.
    CWnd* GetTabWnd(int tab) const;
    // The operator types a new name for a tab: refused (false) for a grid that does not allow its
    // tab to be renamed, and for a tab that does not exist.
    bool RenameTabByOperator(int tab, const CString& name);

private:
    struct Tab {
        CWnd* wnd;
        CString name;
    };
    std::vector<Tab> m_tabs;
    CScrollBar m_vertBar;
    CScrollBar m_horzBar;
};
