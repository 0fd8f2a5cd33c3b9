#pragma once
// The program's docking bar: its caption holds the close button and one button that docks a
// floating bar at the frame's bottom, or switches a docked bar in and out of auto-hide.
#include "platform/ui/docking/CExtControlBar.h"

#include <memory>
#include <vector>

class CVXControlBar : public CExtControlBar {
    DECLARE_DYNAMIC(CVXControlBar)
public:
    // The combined auto-hide and dock button of the caption.
    class CNcAutoHideBtn {
    public:
        CNcAutoHideBtn(CVXControlBar& bar, UINT dockBarId) : m_bar(bar), m_dockBarId(dockBarId) {}
        UINT GetDockBarId() const { return m_dockBarId; }
        // Hidden for a bar outside a frame; else shown while the bar may auto-hide at the frame's edge.
        bool OnQueryVisibility() const;
        // 20 while the bar floats; docked 10, or 11 in auto-hide mode.
        int GetGlyph() const;
        // "Dock with Application" while the bar floats, else "Auto Hide".
        CString GetToolTip() const;
        // A click: false outside the button; nothing for a bar without its window. Otherwise the bar
        // is hidden, then a floating bar docks at the button's side, shown; a docked one leaves
        // auto-hide mode shown, or enters it without showing itself.
        bool OnClick(bool onButton);

    private:
        CVXControlBar& m_bar;
        UINT m_dockBarId;
    };
    enum class CaptionButton { Close, AutoHide };

    // The window, then its caption buttons.
    BOOL Create(LPCTSTR caption, CWnd* parent, UINT id,
                DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS) override;

    // With no caption buttons yet: the close button, then the auto-hide button for the bottom.
    void OnNcAreaButtonsReinitialize();
    const std::vector<CaptionButton>& GetCaptionButtons() const { return m_captionButtons; }
    CNcAutoHideBtn* GetAutoHideButton() const { return m_pAutoHide.get(); }

    // The auto-hide button, as the host shows it.
    bool HasCaptionButton() const override { return m_pAutoHide != nullptr; }
    bool IsCaptionButtonVisible() const override { return m_pAutoHide && m_pAutoHide->OnQueryVisibility(); }
    int GetCaptionButtonGlyph() const override { return m_pAutoHide ? m_pAutoHide->GetGlyph() : 0; }
    CString GetCaptionButtonToolTip() const override { return m_pAutoHide ? m_pAutoHide->GetToolTip() : CString(); }
    bool ClickCaptionButton() override { return m_pAutoHide && m_pAutoHide->OnClick(true); }

private:
    std::vector<CaptionButton> m_captionButtons;
    std::unique_ptr<CNcAutoHideBtn> m_pAutoHide;
};
