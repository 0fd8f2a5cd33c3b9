#pragma once
// A docking bar of the frame: a captioned child window that docks at a side of its frame, stacks
// below another bar of the same side, floats, or hides itself at the frame's edge (auto-hide). It
// keeps a desired size for each of the three states. Nothing here draws: the host lays the bars
// out around the view from this state and reports the operator's moves back through the same
// operations.
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/docking/ControlBarStyles.h"

#include <memory>

class CArchive;
class CExtPaintManager;
class CMiniDockFrameWnd;

class CCmdUI;

class CExtControlBar : public CWnd {
    DECLARE_DYNAMIC(CExtControlBar)
public:
    CExtControlBar();
    ~CExtControlBar() override;

    // A child of the frame; the bar bits of the style (CBRS_...) are kept apart from the window's.
    virtual BOOL Create(LPCTSTR caption, CWnd* parent, UINT id,
                        DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS);
    DWORD GetBarStyle() const { return m_barStyle; }
    void SetBarStyle(DWORD style) { m_barStyle = style; }
    CFrameWnd* GetParentFrame() const;
    // Tool and menu bars dock in rows of buttons; the others are resizable panes.
    virtual bool IsToolBar() const { return false; }
    // The paint manager the kit draws the bar with: the one installed for the program, unless the
    // bar holds one of its own.
    virtual CExtPaintManager* GetPaintManager() const;

    // The sides (CBRS_ALIGN_...) the bar may dock at.
    void EnableDocking(DWORD alignMask) { m_dockingAllowed = alignMask & CBRS_ALIGN_ANY; }
    DWORD GetDockingAllowed() const { return m_dockingAllowed; }
    bool CanDockAt(UINT dockBarId) const;

    void SetInitDesiredSizeVertical(CSize size) { m_desiredVertical = size; }
    void SetInitDesiredSizeHorizontal(CSize size) { m_desiredHorizontal = size; }
    void SetInitDesiredSizeFloating(CSize size) { m_desiredFloating = size; }
    CSize GetDesiredSizeVertical() const { return m_desiredVertical; }
    CSize GetDesiredSizeHorizontal() const { return m_desiredHorizontal; }
    CSize GetDesiredSizeFloating() const { return m_desiredFloating; }

    // Docks at a side (AFX_IDW_DOCKBAR_TOP ...), last in that side's order, or in the column of
    // another bar of the side, below it. False when the side is not allowed.
    bool DockAt(UINT dockBarId, CExtControlBar* below = nullptr);
    // Floats with its top-left corner at the screen point, in its floating mini frame.
    void FloatAt(CPoint screen);
    // The mini frame that holds the bar while it floats: a popup owned by the bar's frame, made the
    // first time the bar floats and shown while the bar floats and is shown.
    CMiniDockFrameWnd* GetFloatingFrame() const { return m_pFloatingFrame.get(); }
    // The window that holds the bar (its mini frame while floating, else its frame) takes input.
    bool IsInputEnabled() const;
    // AFX_IDW_DOCKBAR_... of the side, AFX_IDW_DOCKBAR_FLOAT while floating, 0 before it was placed.
    UINT GetDockBarId() const { return m_dockBarId; }
    bool IsFloating() const { return m_dockBarId == AFX_IDW_DOCKBAR_FLOAT; }
    // The bar this one stacks below, null when it starts its own column.
    CExtControlBar* GetDockedBelow() const { return m_pBelow; }
    // The order of docking: bars docked later come later at their side.
    int GetDockOrder() const { return m_dockOrder; }
    CPoint GetFloatingPosition() const { return m_floatingPosition; }
    void SetFloatingPosition(CPoint screen) { m_floatingPosition = screen; }
    // Opacity of the floating frame, 0 (clear) to 255; set up by OnCreateFloatingFrame.
    BYTE GetFloatingAlpha() const { return m_floatingAlpha; }

    void SetAutoHide(bool autoHide);
    bool IsAutoHidden() const { return m_autoHide; }
    // The frame's edges hold the areas that auto-hidden bars hide in: its bars may auto-hide.
    static void FrameInjectAutoHideAreas(CFrameWnd* frame);
    bool AutoHidingIsEnabled() const;
    // Shown among the frame's bars (whether or not the frame is), or hidden at the frame's edge.
    bool IsShown() const { return (GetStyle() & WS_VISIBLE) != 0; }
    bool IsShownOrAutoHidden() const { return IsAutoHidden() || IsShown(); }

    // Shows or hides the bar of that id among the frame's bars (the frame's bar toggle command),
    // and checks the toggle of its update pass. False when the frame has no such bar.
    static bool DoFrameBarCheckCmd(CFrameWnd* frame, UINT id);
    static bool DoFrameBarCheckUpdate(CFrameWnd* frame, CCmdUI* cmdUI);
    static CExtControlBar* FindFrameBar(CFrameWnd* frame, UINT id);
    // Writes or reads the place, sizes, auto-hide and visibility of every bar of the frame (no frame
    // placement). Bars are written in docking order and placed again in that order; records of bars
    // the frame lacks are skipped. A damaged stream throws CArchiveException.
    static void ProfileBarStateSerialize(CFrameWnd* frame, CArchive& ar);

    // A button of the caption beside the close button, which the host shows while it is visible,
    // with the kit's glyph number and the tool tip the bar's state gives; the operator's click goes
    // to ClickCaptionButton. A bar has none unless it says so.
    virtual bool HasCaptionButton() const { return false; }
    virtual bool IsCaptionButtonVisible() const { return false; }
    virtual int GetCaptionButtonGlyph() const { return 0; }
    virtual CString GetCaptionButtonToolTip() const { return CString(); }
    virtual bool ClickCaptionButton() { return false; }

protected:
    // The floating frame is made the first time the bar floats; a bar may set its opacity here.
    virtual void OnCreateFloatingFrame();
    void SetFloatingAlpha(BYTE alpha) { m_floatingAlpha = alpha; }
    void OnShowWindow(BOOL show, UINT status) override;
    // A resized bar fits its one child window (its client) to its client area.
    void OnWindowPosChanged(WINDOWPOS* pos) override;

private:
    void Changed();
    void SyncFloatingFrame();

    DWORD m_barStyle = 0;
    DWORD m_dockingAllowed = 0;
    CSize m_desiredVertical{200, 200};
    CSize m_desiredHorizontal{200, 200};
    CSize m_desiredFloating{200, 200};
    UINT m_dockBarId = 0;
    CExtControlBar* m_pBelow = nullptr;
    int m_dockOrder = 0;
    CPoint m_floatingPosition;
    std::unique_ptr<CMiniDockFrameWnd> m_pFloatingFrame;
    BYTE m_floatingAlpha = 255;
    bool m_autoHide = false;
};
