/*
 * Keeps the texts in m_items and the selection in two forms: m_curSel for a single-selection list,
 * a flag on the items for a multiple one. Methods that insert or delete items shift m_curSel so
 * that it stays on the same text. Changes to content or selection end in Changed, which tells the
 * host once the window exists. The parent hears of a selection only through the operator methods,
 * not when the program selects.
 */
#include "platform/ui/CListBox.h"

#include "platform/ui/UiHost.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CListBox, CWnd)

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("ListBox", "", style, rect, parent, id);
}

void CListBox::Changed()
{
    if (m_hWnd)
        platform::UiHost::Get().OnWindowChanged(*this, platform::WindowChange::Content);
}

bool CListBox::IsMultipleSelection() const { return GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL); }

int CListBox::GetCurSel() const { return IsMultipleSelection() ? (m_items.IsValid(m_caret) ? m_caret : LB_ERR) : m_curSel; }

int CListBox::SetCurSel(int select)
{
    if (IsMultipleSelection() || (GetStyle() & LBS_NOSEL))
        return LB_ERR;
    m_curSel = m_items.IsValid(select) ? select : LB_ERR;
    if (m_curSel >= 0)
        m_caret = m_curSel;
    Changed();
    // Any invalid index clears the selection, but only -1 counts as asking for that and returns
    // LB_OKAY; index 99 in a list of five returns LB_ERR.
    return select == -1 ? LB_OKAY : m_curSel;
}

int CListBox::AddString(LPCTSTR text)
{
    const int index = m_items.Add(text, GetStyle() & LBS_SORT);
    // A sorted text can land before the selected one: with item 2 selected, a text placed at 1
    // moves the selection to 3.
    if (m_curSel >= 0 && index <= m_curSel)
        ++m_curSel;
    Changed();
    return index;
}

int CListBox::InsertString(int index, LPCTSTR text)
{
    const int at = m_items.Insert(index, text);
    // A negative position means nothing was inserted, so the selection must not move.
    if (at >= 0 && m_curSel >= at)
        ++m_curSel;
    Changed();
    return at;
}

int CListBox::DeleteString(UINT index)
{
    const int remaining = m_items.Delete(int(index));
    if (remaining < 0)
        return LB_ERR;
    // Deleting the selected item leaves nothing selected; deleting an earlier one moves the
    // selection down with its text.
    if (m_curSel == int(index))
        m_curSel = LB_ERR;
    else if (m_curSel > int(index))
        --m_curSel;
    Changed();
    return remaining;
}

void CListBox::ResetContent()
{
    m_items.Clear();
    m_curSel = LB_ERR;
    m_caret = m_top = 0;
    Changed();
}

void CListBox::GetText(int index, CString& text) const
{
    text = m_items.IsValid(index) ? m_items.At(index).text : CString();
}

int CListBox::GetTextLen(int index) const { return m_items.IsValid(index) ? m_items.At(index).text.GetLength() : LB_ERR; }

int CListBox::SelectString(int startAfter, LPCTSTR prefix)
{
    const int found = m_items.FindPrefix(startAfter, prefix ? prefix : "");
    if (found < 0)
        return LB_ERR;
    // SetSel reports LB_OKAY, which is 0, so the found index is returned in its place to match
    // what SetCurSel gives.
    if (IsMultipleSelection())
        return SetSel(found) == LB_ERR ? LB_ERR : found;
    return SetCurSel(found);
}

int CListBox::SetItemData(int index, DWORD_PTR data)
{
    if (!m_items.IsValid(index))
        return LB_ERR;
    m_items.At(index).data = data;
    return LB_OKAY;
}

DWORD_PTR CListBox::GetItemData(int index) const
{
    return m_items.IsValid(index) ? m_items.At(index).data : DWORD_PTR(LB_ERR);
}

int CListBox::GetSel(int index) const
{
    if (!m_items.IsValid(index))
        return LB_ERR;
    return IsMultipleSelection() ? m_items.At(index).selected : index == m_curSel;
}

int CListBox::SetSel(int index, BOOL select)
{
    if (!IsMultipleSelection())
        return LB_ERR;
    // Index -1 sets the whole list and leaves the caret where it was.
    if (index == -1) {
        for (int i = 0; i < m_items.Count(); ++i)
            m_items.At(i).selected = select;
    } else if (m_items.IsValid(index)) {
        m_items.At(index).selected = select;
        m_caret = index;
    } else {
        return LB_ERR;
    }
    Changed();
    return LB_OKAY;
}

int CListBox::GetSelCount() const
{
    if (!IsMultipleSelection())
        return LB_ERR;
    int count = 0;
    for (int i = 0; i < m_items.Count(); ++i)
        count += m_items.At(i).selected;
    return count;
}

int CListBox::GetSelItems(int maxItems, int* items) const
{
    if (!IsMultipleSelection())
        return LB_ERR;
    int n = 0;
    for (int i = 0; i < m_items.Count() && n < maxItems; ++i)
        if (m_items.At(i).selected)
            items[n++] = i;
    return n;
}

int CListBox::SelItemRange(BOOL select, int first, int last)
{
    if (!IsMultipleSelection())
        return LB_ERR;
    // Both ends are cut to the list: -3 to 1 touches items 0 and 1, and a first beyond last
    // touches none.
    for (int i = std::max(first, 0); i <= last && i < m_items.Count(); ++i)
        m_items.At(i).selected = select;
    Changed();
    return LB_OKAY;
}

int CListBox::SetCaretIndex(int index, BOOL)
{
    if (!m_items.IsValid(index))
        return LB_ERR;
    m_caret = index;
    return LB_OKAY;
}

int CListBox::SetTopIndex(int index)
{
    if (!m_items.IsValid(index))
        return LB_ERR;
    m_top = index;
    return LB_OKAY;
}

void CListBox::SelectByOperator(int index, bool toggle)
{
    if (!IsWindowEnabled() || !m_items.IsValid(index) || (GetStyle() & LBS_NOSEL))
        return;
    if (!IsMultipleSelection()) {
        // A plain click in an LBS_EXTENDEDSEL list replaces the selection, while in an
        // LBS_MULTIPLESEL list it flips the one item even without toggle.
        SetCurSel(index);
    } else if (toggle || (GetStyle() & LBS_MULTIPLESEL)) {
        SetSel(index, !m_items.At(index).selected);
    } else {
        SetSel(-1, FALSE);
        SetSel(index, TRUE);
    }
    if (GetStyle() & LBS_NOTIFY)
        NotifyParent(LBN_SELCHANGE);
}

void CListBox::DoubleClickByOperator(int index)
{
    // Selecting first means the parent gets LBN_SELCHANGE before LBN_DBLCLK and can read the new
    // selection in its double-click handler.
    SelectByOperator(index);
    if (IsWindowEnabled() && (GetStyle() & LBS_NOTIFY))
        NotifyParent(LBN_DBLCLK);
}

void CListBox::TakeOver(CWnd& placeholder)
{
    CWnd::TakeOver(placeholder);
    // A placeholder of another class has no items to give, so only the base class takes over from
    // it.
    if (auto* list = dynamic_cast<CListBox*>(&placeholder)) {
        m_items = list->m_items;
        m_curSel = list->m_curSel;
    }
}
