/*
 * Gives a docking bar its caption buttons, one of which reads the bar's state at each query to
 * choose its glyph, its tip and what a click does. Create makes the window first and the buttons
 * after it. The auto-hide button holds a reference to the bar that owns it, so it must not outlive
 * that bar.
 */
#include "controls/CVXControlBar.h"

#include "olmarek/BKWLanguageSupport.h"

IMPLEMENT_DYNAMIC(CVXControlBar, CExtControlBar)

BOOL CVXControlBar::Create(LPCTSTR caption, CWnd* parent, UINT id, DWORD style)
{
    if (!CExtControlBar::Create(caption, parent, id, style))
        return FALSE;
    OnNcAreaButtonsReinitialize();
    return TRUE;
}

void CVXControlBar::OnNcAreaButtonsReinitialize()
{
    // A repeated call keeps the existing buttons, so a pointer from GetAutoHideButton stays valid.
    if (!m_captionButtons.empty())
        return;
    m_captionButtons = {CaptionButton::Close, CaptionButton::AutoHide};
    m_pAutoHide = std::make_unique<CNcAutoHideBtn>(*this, AFX_IDW_DOCKBAR_BOTTOM);
}

bool CVXControlBar::CNcAutoHideBtn::OnQueryVisibility() const
{
    // A bar outside a frame shows no caption buttons.
    if (!m_bar.GetParentFrame())
        return false;
    return m_bar.AutoHidingIsEnabled();
}

int CVXControlBar::CNcAutoHideBtn::GetGlyph() const
{
    // Floating is tested first, so the auto-hide state does not matter until the bar is docked.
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
    m_bar.ShowWindow(SW_HIDE);
    if (m_bar.IsFloating()) {
        // Docking shows the bar at its new place.
        m_bar.DockAt(m_dockBarId);
        m_bar.ShowWindow(SW_SHOW);
    } else if (m_bar.IsAutoHidden()) {
        m_bar.SetAutoHide(false);
        m_bar.ShowWindow(SW_SHOW);
    } else {
        m_bar.SetAutoHide(true); // it waits at the frame's edge, not shown
    }
    return true;
}
