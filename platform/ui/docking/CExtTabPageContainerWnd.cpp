#include "platform/ui/docking/CExtTabPageContainerWnd.h"

#include "platform/ui/UiHost.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CExtTabPageContainerWnd, CWnd)

CExtTabPageContainerWnd::CExtTabPageContainerWnd() = default;

CExtTabPageContainerWnd::~CExtTabPageContainerWnd()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CExtTabPageContainerWnd::Create(CWnd* parent, const RECT& rect, UINT id, DWORD style)
{
    return CWnd::Create(nullptr, nullptr, style | WS_CHILD, rect, parent, id);
}

bool CExtTabPageContainerWnd::PageInsert(CWnd* page, LPCTSTR title, UINT iconResourceId, int position, bool select)
{
    if (!page || !page->m_hWnd || PageFind(page) >= 0)
        return false;
    if (page->GetParent() != this)
        page->SetParent(this);
    const int count = PageGetCount();
    const int at = position < 0 || position > count ? count : position;
    m_pages.insert(m_pages.begin() + at, Page{page, title ? title : "", iconResourceId});
    if (m_selected >= at)
        ++m_selected;
    if (select || m_selected < 0)
        return PageSelectionSet(at);
    page->ShowWindow(SW_HIDE);
    Changed();
    return true;
}

bool CExtTabPageContainerWnd::PageRemove(int index, bool destroy)
{
    if (index < 0 || index >= PageGetCount())
        return false;
    CWnd* page = m_pages[std::size_t(index)].wnd;
    const bool selectedGoes = index == m_selected;
    m_pages.erase(m_pages.begin() + index);
    if (m_selected > index || m_selected >= PageGetCount())
        --m_selected;
    if (m_selected >= 0)
        m_pages[std::size_t(m_selected)].wnd->ShowWindow(SW_SHOW);
    // Another page came forward: it hears so as if it had been picked.
    if (selectedGoes && m_selected >= 0) {
        OnTabWndSelectionChange(-1, m_selected, true);
        OnTabWndSelectionChange(-1, m_selected, false);
    }
    if (destroy && IsWindow(page->m_hWnd))
        page->DestroyWindow();
    Changed();
    return true;
}

int CExtTabPageContainerWnd::PageFind(const CWnd* page) const
{
    auto it = std::find_if(m_pages.begin(), m_pages.end(), [page](const Page& p) { return p.wnd == page; });
    return it == m_pages.end() ? -1 : int(it - m_pages.begin());
}

CWnd* CExtTabPageContainerWnd::PageHwndGet(int index) const
{
    return index >= 0 && index < PageGetCount() ? m_pages[std::size_t(index)].wnd : nullptr;
}

CString CExtTabPageContainerWnd::PageTextGet(int index) const
{
    return index >= 0 && index < PageGetCount() ? m_pages[std::size_t(index)].title : CString();
}

void CExtTabPageContainerWnd::PageTextSet(int index, LPCTSTR title)
{
    if (index < 0 || index >= PageGetCount())
        return;
    m_pages[std::size_t(index)].title = title ? title : "";
    Changed();
}

UINT CExtTabPageContainerWnd::PageIconGet(int index) const
{
    return index >= 0 && index < PageGetCount() ? m_pages[std::size_t(index)].icon : 0;
}

bool CExtTabPageContainerWnd::PageSelectionSet(int index, bool notify)
{
    if (index < -1 || index >= PageGetCount())
        return false;
    const int old = m_selected;
    if (notify && !OnTabWndSelectionChange(old, index, true))
        return false;
    m_selected = index;
    for (int i = 0; i < PageGetCount(); ++i)
        m_pages[std::size_t(i)].wnd->ShowWindow(i == index ? SW_SHOW : SW_HIDE);
    if (notify)
        OnTabWndSelectionChange(old, index, false);
    Changed();
    return true;
}

bool CExtTabPageContainerWnd::PageMove(int from, int to)
{
    const int count = PageGetCount();
    if (from < 0 || from >= count || to < 0 || to >= count)
        return false;
    CWnd* selected = PageHwndGet(m_selected);
    Page page = m_pages[std::size_t(from)];
    m_pages.erase(m_pages.begin() + from);
    m_pages.insert(m_pages.begin() + to, page);
    m_selected = selected ? PageFind(selected) : -1;
    Changed();
    return true;
}

void CExtTabPageContainerWnd::OrientationSet(Orientation orientation)
{
    m_orientation = orientation;
    Changed();
}

bool CExtTabPageContainerWnd::SelectPageByOperator(int index)
{
    if (index < 0 || index >= PageGetCount() || index == m_selected)
        return false;
    return PageSelectionSet(index);
}

void CExtTabPageContainerWnd::CloseButtonByOperator()
{
    if (m_closeShown && m_closeEnabled && m_selected >= 0)
        OnTabCloseButton(m_selected);
}

void CExtTabPageContainerWnd::RightClickTabByOperator(int index, CPoint screen)
{
    OnTabRightClick(index >= 0 && index < PageGetCount() ? index : -1, screen);
}

void CExtTabPageContainerWnd::OnTabCloseButton(int index) { PageRemove(index, true); }

void CExtTabPageContainerWnd::OnWindowPosChanged(WINDOWPOS* pos)
{
    CWnd::OnWindowPosChanged(pos);
    if ((pos->flags & SWP_NOSIZE) || !IsWindow(pos->hwnd))
        return;
    CRect client;
    GetClientRect(&client);
    for (const Page& page : std::vector<Page>(m_pages))
        if (IsWindow(page.wnd->m_hWnd))
            page.wnd->MoveWindow(&client);
}

void CExtTabPageContainerWnd::Changed()
{
    if (m_hWnd)
        platform::UiHost::Get().OnWindowChanged(*this, platform::WindowChange::Content);
}
