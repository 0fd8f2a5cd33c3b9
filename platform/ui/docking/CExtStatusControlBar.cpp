#include "platform/ui/docking/CExtStatusControlBar.h"

#include "platform/ui/CCmdUI.h"
#include "platform/ui/StringResources.h"
#include "platform/ui/UiHost.h"

IMPLEMENT_DYNAMIC(CExtStatusControlBar, CWnd)

// The update state of one pane: its text, blank while disabled.
class StatusPaneCmdUI : public CCmdUI {
public:
    StatusPaneCmdUI(CExtStatusControlBar& bar, int index) : m_bar(bar), m_index(index) {}

    void Enable(BOOL on) override
    {
        m_bEnableChanged = TRUE;
        m_bar.m_panes[std::size_t(m_index)].enabled = on;
    }
    void SetCheck(int) override {}
    void SetText(LPCTSTR text) override { m_bar.SetPaneText(m_index, text); }

private:
    CExtStatusControlBar& m_bar;
    int m_index;
};

CExtStatusControlBar::CExtStatusControlBar() = default;

CExtStatusControlBar::~CExtStatusControlBar()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CExtStatusControlBar::Create(CWnd* parent, DWORD style, UINT id)
{
    return CWnd::Create(nullptr, nullptr, (style & ~CBRS_ALL) | WS_CHILD, CRect(0, 0, 0, 0), parent, id);
}

BOOL CExtStatusControlBar::SetIndicators(const UINT* ids, int count)
{
    if (count < 0 || (count > 0 && !ids))
        return FALSE;
    m_panes.assign(std::size_t(count), Pane());
    for (int index = 0; index < count; ++index) {
        Pane& pane = m_panes[std::size_t(index)];
        pane.id = ids[index];
        if (pane.id != ID_SEPARATOR)
            platform::StringResources::Load(pane.id, pane.widthText);
    }
    if (!m_panes.empty())
        GetWindowText(m_panes.front().text);
    Changed();
    return TRUE;
}

UINT CExtStatusControlBar::GetItemID(int index) const { return Valid(index) ? m_panes[std::size_t(index)].id : 0; }

int CExtStatusControlBar::CommandToIndex(UINT id) const
{
    for (int index = 0; index < GetCount(); ++index)
        if (m_panes[std::size_t(index)].id == id)
            return index;
    return -1;
}

BOOL CExtStatusControlBar::SetPaneText(int index, LPCTSTR text)
{
    if (!Valid(index))
        return FALSE;
    CString value = text ? text : "";
    Pane& pane = m_panes[std::size_t(index)];
    if (pane.text != value) {
        pane.text = value;
        Changed();
    }
    return TRUE;
}

CString CExtStatusControlBar::GetPaneText(int index) const
{
    if (!Valid(index))
        return CString();
    const Pane& pane = m_panes[std::size_t(index)];
    return pane.enabled ? pane.text : CString();
}

const CString& CExtStatusControlBar::GetPaneWidthText(int index) const
{
    static const CString none;
    return Valid(index) ? m_panes[std::size_t(index)].widthText : none;
}

void CExtStatusControlBar::SetPaneWidth(int index, int characters)
{
    if (!Valid(index) || characters < 0)
        return;
    m_panes[std::size_t(index)].widthText = CString('X', characters);
    Changed();
}

void CExtStatusControlBar::SetPaneAlign(int index, Align align)
{
    if (!Valid(index))
        return;
    m_panes[std::size_t(index)].align = align;
    Changed();
}

CExtStatusControlBar::Align CExtStatusControlBar::GetPaneAlign(int index) const
{
    return Valid(index) ? m_panes[std::size_t(index)].align : Align::Left;
}

void CExtStatusControlBar::SetTipText(int index, LPCTSTR text)
{
    if (!Valid(index))
        return;
    m_panes[std::size_t(index)].tip = text ? text : "";
    Changed();
}

CString CExtStatusControlBar::GetTipText(int index) const
{
    return Valid(index) ? m_panes[std::size_t(index)].tip : CString();
}

void CExtStatusControlBar::SetPaneIcon(int index, UINT iconResourceId)
{
    if (!Valid(index) || m_panes[std::size_t(index)].icon == iconResourceId)
        return;
    m_panes[std::size_t(index)].icon = iconResourceId;
    Changed();
}

UINT CExtStatusControlBar::GetPaneIcon(int index) const { return Valid(index) ? m_panes[std::size_t(index)].icon : 0; }

void CExtStatusControlBar::OnWindowTextChanged()
{
    if (m_panes.empty())
        return;
    CString text;
    GetWindowText(text);
    SetPaneText(0, text);
}

LRESULT CExtStatusControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_IDLEUPDATECMDUI) {
        UpdatePanes(GetParent());
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CExtStatusControlBar::UpdatePanes(CWnd* target)
{
    if (!target)
        return;
    for (int index = 1; index < GetCount(); ++index) {
        const UINT id = m_panes[std::size_t(index)].id;
        if (id == ID_SEPARATOR)
            continue;
        StatusPaneCmdUI state(*this, index);
        state.m_nID = id;
        state.m_nIndex = UINT(index);
        state.m_nIndexMax = UINT(GetCount());
        state.m_pOther = this;
        state.DoUpdate(target, FALSE);
    }
}

void CExtStatusControlBar::Changed()
{
    if (m_hWnd)
        platform::UiHost::Get().OnWindowChanged(*this, platform::WindowChange::Content);
}
