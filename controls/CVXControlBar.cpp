#include "controls/CVXControlBar.h"

#include "olmarek/BKWLanguageSupport.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CVXControlBar, CExtControlBar)

void CVXControlBar::AddWindow(CWnd* window)
{
    if (window && std::find(m_windows.begin(), m_windows.end(), window) == m_windows.end())
        m_windows.push_back(window);
}

bool CVXControlBar::RemoveWindow(const CWnd* window)
{
    return std::erase(m_windows, window) > 0;
}

void CVXControlBar::DestroyAllWindows()
{
    std::vector<CWnd*> windows;
    windows.swap(m_windows);
    for (CWnd* window : windows)
        if (IsWindow(window->m_hWnd))
            window->DestroyWindow();
}

BOOL CVXControlBar::Create(LPCTSTR caption, CWnd* parent, UINT id, DWORD style)
{
    if (!CExtControlBar::Create(caption, parent, id, style))
        return FALSE;
    OnNcAreaButtonsReinitialize();
    return TRUE;
}

void CVXControlBar::OnNcAreaButtonsReinitialize()
{
    if (!m_captionButtons.empty())
        return;
    m_captionButtons = {CaptionButton::Close, CaptionButton::AutoHide};
    m_pAutoHide = std::make_unique<CNcAutoHideBtn>(*this, AFX_IDW_DOCKBAR_BOTTOM);
}

bool CVXControlBar::CNcAutoHideBtn::OnQueryVisibility() const
{
    // Bars of a frame may hide at its edge.
    return m_bar.GetParentFrame() != nullptr;
}

int CVXControlBar::CNcAutoHideBtn::GetGlyph() const
{
    if (m_bar.IsFloating())
        return 20;
    return m_bar.IsAutoHidden() ? 11 : 10;
}

CString CVXControlBar::CNcAutoHideBtn::GetToolTip() const
{
    return BKWLang.Get(m_bar.IsFloating() ? "Dock with Application" : "Auto Hide");
}

bool CVXControlBar::CNcAutoHideBtn::OnClick(bool onButton)
{
    if (!onButton)
        return false;
    if (!m_bar.GetWindow(GW_CHILD))
        return true;
    if (m_bar.IsFloating()) {
        m_bar.DockAt(m_dockBarId);
        m_bar.ShowWindow(SW_SHOW);
    } else {
        m_bar.SetAutoHide(!m_bar.IsAutoHidden());
    }
    return true;
}
