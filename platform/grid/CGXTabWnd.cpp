/*
 * Keeps windows as named tabs of one parent, numbered in the order they were attached. Entries are
 * not removed when a window goes, so tab indexes stay stable and a name outlives its window.
 * GetTabWnd therefore checks the stored pointer against the present children, and renaming goes
 * through that check.
 */
#include "platform/grid/CGXTabWnd.h"

#include "platform/grid/CGXGridWnd.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CGXTabWnd, CWnd)

BOOL CGXTabWnd::Create(CWnd* parent, const RECT& rect, UINT id)
{
    if (!CWnd::Create("GXTabWnd", nullptr, WS_CHILD | WS_VISIBLE, rect, parent, id))
        return FALSE;
    const RECT none{0, 0, 0, 0};
    return m_vertBar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, none, this, AFX_IDW_VSCROLL_FIRST) &&
           m_horzBar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, none, this, AFX_IDW_HSCROLL_FIRST);
}

int CGXTabWnd::AttachWnd(CWnd* wnd, const CString& name)
{
    wnd->SetParent(this);
    m_tabs.push_back({wnd, name});
    return int(m_tabs.size()) - 1;
}

CString CGXTabWnd::GetTabName(int tab) const
{
    return tab >= 0 && tab < GetTabCount() ? m_tabs[size_t(tab)].name : CString();
}

CWnd* CGXTabWnd::GetTabWnd(int tab) const
{
    if (tab < 0 || tab >= GetTabCount())
        return nullptr;
    // A window destroyed or moved elsewhere has left its tab.
    CWnd* wnd = m_tabs[size_t(tab)].wnd;
    // The stored pointer is just compared, not followed, because its window may already be
    // destroyed.
    return std::ranges::find(GetChildren(), wnd) != GetChildren().end() ? wnd : nullptr;
}

bool CGXTabWnd::RenameTabByOperator(int tab, const CString& name)
{
    CWnd* wnd = GetTabWnd(tab);
    if (!wnd)
        return false;
    // The veto belongs to grids; another kind of view can be renamed freely.
    if (const auto* grid = dynamic_cast<const CGXGridWnd*>(wnd); grid && !grid->IsChangeTabEnabled())
        return false;
    m_tabs[size_t(tab)].name = name;
    return true;
}
