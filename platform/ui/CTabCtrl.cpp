#include "platform/ui/CTabCtrl.h"

#include "platform/ui/UiHost.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

namespace {
constexpr int TabHeight = 24;
}

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("SysTabControl32", "", style, rect, parent, id);
}

LONG CTabCtrl::InsertItem(int item, LPCTSTR text) { return InsertItem(item, text, -1); }

LONG CTabCtrl::InsertItem(int item, LPCTSTR text, int image)
{
    TCITEM info;
    info.mask = TCIF_TEXT | TCIF_IMAGE;
    CString copy = text ? text : "";
    info.pszText = const_cast<char*>(copy.GetString());
    info.iImage = image;
    return InsertItem(item, &info);
}

LONG CTabCtrl::InsertItem(int item, TCITEM* info)
{
    if (!info || item < 0)
        return -1;
    item = std::min(item, GetItemCount());
    Tab tab;
    if (info->mask & TCIF_TEXT)
        tab.text = info->pszText;
    if (info->mask & TCIF_IMAGE)
        tab.image = info->iImage;
    if (info->mask & TCIF_PARAM)
        tab.data = info->lParam;
    m_tabs.insert(m_tabs.begin() + item, tab);
    if (m_curSel < 0)
        m_curSel = 0;
    else if (m_curSel >= item)
        ++m_curSel;
    if (m_hWnd)
        platform::UiHost::Get().OnWindowChanged(*this, platform::WindowChange::Content);
    return item;
}

BOOL CTabCtrl::DeleteItem(int item)
{
    if (!IsValid(item))
        return FALSE;
    m_tabs.erase(m_tabs.begin() + item);
    if (m_curSel == item)
        m_curSel = -1;
    else if (m_curSel > item)
        --m_curSel;
    if (m_hWnd)
        platform::UiHost::Get().OnWindowChanged(*this, platform::WindowChange::Content);
    return TRUE;
}

BOOL CTabCtrl::DeleteAllItems()
{
    m_tabs.clear();
    m_curSel = -1;
    if (m_hWnd)
        platform::UiHost::Get().OnWindowChanged(*this, platform::WindowChange::Content);
    return TRUE;
}

BOOL CTabCtrl::GetItem(int item, TCITEM* info) const
{
    if (!info || !IsValid(item))
        return FALSE;
    const Tab& tab = m_tabs[std::size_t(item)];
    if ((info->mask & TCIF_TEXT) && info->pszText && info->cchTextMax > 0) {
        const int n = std::min(info->cchTextMax - 1, tab.text.GetLength());
        std::copy_n(tab.text.GetString(), n, info->pszText);
        info->pszText[n] = '\0';
    }
    if (info->mask & TCIF_IMAGE)
        info->iImage = tab.image;
    if (info->mask & TCIF_PARAM)
        info->lParam = tab.data;
    return TRUE;
}

BOOL CTabCtrl::SetItem(int item, TCITEM* info)
{
    if (!info || !IsValid(item))
        return FALSE;
    Tab& tab = m_tabs[std::size_t(item)];
    if (info->mask & TCIF_TEXT)
        tab.text = info->pszText;
    if (info->mask & TCIF_IMAGE)
        tab.image = info->iImage;
    if (info->mask & TCIF_PARAM)
        tab.data = info->lParam;
    if (m_hWnd)
        platform::UiHost::Get().OnWindowChanged(*this, platform::WindowChange::Content);
    return TRUE;
}

CString CTabCtrl::GetItemText(int item) const { return IsValid(item) ? m_tabs[std::size_t(item)].text : CString(); }

int CTabCtrl::SetCurSel(int item)
{
    if (!IsValid(item))
        return -1;
    const int old = m_curSel;
    m_curSel = item;
    if (m_hWnd)
        platform::UiHost::Get().OnWindowChanged(*this, platform::WindowChange::State);
    return old;
}

CImageList* CTabCtrl::SetImageList(CImageList* list)
{
    CImageList* old = m_images;
    m_images = list;
    return old;
}

void CTabCtrl::AdjustRect(BOOL larger, LPRECT rect) const
{
    if (larger)
        rect->top -= TabHeight;
    else
        rect->top += TabHeight;
}

void CTabCtrl::SelectByOperator(int item)
{
    if (!IsWindowEnabled() || !IsValid(item) || item == m_curSel)
        return;
    NMHDR changing;
    changing.code = TCN_SELCHANGING;
    if (NotifyParent(changing))
        return;
    SetCurSel(item);
    NMHDR changed;
    changed.code = TCN_SELCHANGE;
    NotifyParent(changed);
}
