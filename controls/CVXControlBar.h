#pragma once
// The program's docking bar: its caption holds the close button and one button that docks a
// floating bar at the frame's bottom, or switches a docked bar in and out of auto-hide. It keeps
// a list of page windows shown in its tab container; the windows belong to whoever made them, the
// bar only lists them.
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
        // Shown while the bar may hide at the frame's edge.
        bool OnQueryVisibility() const;
        // 20 while the bar floats; docked 10, or 11 in auto-hide mode.
        int GetGlyph() const;
        // "Dock with Application" while the bar floats, else "Auto Hide".
        CString GetToolTip() const;
        // A click: false outside the button. A floating bar docks at the button's side; a docked
        // one goes into auto-hide mode or comes back out of it.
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

    void AddWindow(CWnd* window);
    // True when the window was listed; it is not destroyed.
    bool RemoveWindow(const CWnd* window);
    // Destroys every listed window and empties the list.
    void DestroyAllWindows();
    const std::vector<CWnd*>& GetWindows() const { return m_windows; }

private:
    std::vector<CWnd*> m_windows;
    std::vector<CaptionButton> m_captionButtons;
    std::unique_ptr<CNcAutoHideBtn> m_pAutoHide;
};
