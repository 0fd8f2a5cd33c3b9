#include "platform/ui/CComboBox.h"

#include "platform/ui/UiHost.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

using platform::UiHost;
using platform::WindowChange;

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("ComboBox", "", style, rect, parent, id);
}

bool CComboBox::HasEdit() const { return (GetStyle() & 0x3) != CBS_DROPDOWNLIST; }

void CComboBox::ShowSelectionText() { SetWindowText(m_curSel >= 0 ? m_items.At(m_curSel).text : CString()); }

int CComboBox::SetCurSel(int select)
{
    m_curSel = m_items.IsValid(select) ? select : CB_ERR;
    ShowSelectionText();
    if (m_hWnd)
        UiHost::Get().OnWindowChanged(*this, WindowChange::State);
    return m_curSel;
}

int CComboBox::AddString(LPCTSTR text)
{
    const int index = m_items.Add(text, GetStyle() & CBS_SORT);
    if (m_curSel >= 0 && index <= m_curSel)
        ++m_curSel;
    if (m_hWnd)
        UiHost::Get().OnWindowChanged(*this, WindowChange::Content);
    return index;
}

int CComboBox::InsertString(int index, LPCTSTR text)
{
    const int at = m_items.Insert(index, text);
    if (at >= 0 && m_curSel >= at)
        ++m_curSel;
    if (at >= 0 && m_hWnd)
        UiHost::Get().OnWindowChanged(*this, WindowChange::Content);
    return at;
}

int CComboBox::DeleteString(UINT index)
{
    const int remaining = m_items.Delete(int(index));
    if (remaining < 0)
        return CB_ERR;
    if (m_curSel == int(index)) {
        m_curSel = CB_ERR;
        if (!HasEdit())
            ShowSelectionText();
    } else if (m_curSel > int(index)) {
        --m_curSel;
    }
    if (m_hWnd)
        UiHost::Get().OnWindowChanged(*this, WindowChange::Content);
    return remaining;
}

void CComboBox::ResetContent()
{
    m_items.Clear();
    m_curSel = CB_ERR;
    SetWindowText("");
    if (m_hWnd)
        UiHost::Get().OnWindowChanged(*this, WindowChange::Content);
}

void CComboBox::GetLBText(int index, CString& text) const
{
    text = m_items.IsValid(index) ? m_items.At(index).text : CString();
}

int CComboBox::GetLBText(int index, LPTSTR buffer) const
{
    if (!m_items.IsValid(index))
        return CB_ERR;
    const CString& text = m_items.At(index).text;
    std::memcpy(buffer, text.GetString(), std::size_t(text.GetLength()) + 1);
    return text.GetLength();
}

int CComboBox::GetLBTextLen(int index) const
{
    return m_items.IsValid(index) ? m_items.At(index).text.GetLength() : CB_ERR;
}

int CComboBox::SelectString(int startAfter, LPCTSTR prefix)
{
    const int found = m_items.FindPrefix(startAfter, prefix ? prefix : "");
    if (found < 0)
        return CB_ERR;
    return SetCurSel(found);
}

int CComboBox::SetItemData(int index, DWORD_PTR data)
{
    if (!m_items.IsValid(index))
        return CB_ERR;
    m_items.At(index).data = data;
    return CB_OKAY;
}

DWORD_PTR CComboBox::GetItemData(int index) const
{
    return m_items.IsValid(index) ? m_items.At(index).data : DWORD_PTR(CB_ERR);
}

BOOL CComboBox::LimitText(int maxChars)
{
    m_limit = maxChars;
    return TRUE;
}

void CComboBox::ShowDropDown(BOOL show)
{
    if (m_dropped == bool(show))
        return;
    m_dropped = show;
    NotifyParent(show ? CBN_DROPDOWN : CBN_CLOSEUP);
}

void CComboBox::SelectByOperator(int index)
{
    if (!IsWindowEnabled() || !m_items.IsValid(index))
        return;
    SetCurSel(index);
    NotifyParent(CBN_SELCHANGE);
    NotifyParent(CBN_SELENDOK);
}

void CComboBox::TypeText(LPCTSTR text)
{
    if (!IsWindowEnabled() || !HasEdit())
        return;
    CString typed = text ? text : "";
    if (m_limit > 0 && typed.GetLength() > m_limit)
        typed = typed.Left(m_limit);
    m_curSel = CB_ERR;
    SetWindowText(typed);
    NotifyParent(CBN_EDITUPDATE);
    NotifyParent(CBN_EDITCHANGE);
}

void CComboBox::TakeOver(CWnd& placeholder)
{
    CWnd::TakeOver(placeholder);
    if (auto* combo = dynamic_cast<CComboBox*>(&placeholder)) {
        m_items = combo->m_items;
        m_curSel = combo->m_curSel;
        m_limit = combo->m_limit;
    }
}
