#pragma once
// A window without pixels: an object with its handle, control id, parent and children, text,
// styles (visible, enabled ...), rectangle and font. Messages reach it through WindowProc, which
// dispatches commands and notifications by control id to the registered handlers (CCmdTarget) and
// the standard messages to the virtual On... handlers below. Nothing here draws: a host renders
// the model and feeds the operator's actions back through platform::UserActions.
#include "platform/core/CString.h"
#include "platform/ui/CCmdTarget.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ResourceHandles.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WinStyles.h"

#include <memory>
#include <utility>
#include <vector>

class CBrush;
class CDataExchange;
class CDC;
class CFont;
class CMenu;

using TIMERPROC = void (*)(HWND hwnd, UINT message, UINT_PTR id, DWORD time);

struct CREATESTRUCT {
    LPVOID lpCreateParams = nullptr;
    HWND hwndParent = nullptr;
    int cy = 0;
    int cx = 0;
    int y = 0;
    int x = 0;
    LONG style = 0;
    LPCTSTR lpszName = nullptr;
    LPCTSTR lpszClass = nullptr;
    DWORD dwExStyle = 0;
};
using LPCREATESTRUCT = CREATESTRUCT*;

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
public:
    HWND m_hWnd = nullptr;

    CWnd();
    // A window still alive is destroyed (without the derived class's handlers, as it is already
    // half gone).
    ~CWnd() override;

    // Creation and destruction. A child (WS_CHILD) is listed among its parent's children; a popup
    // is owned by its parent window and destroyed with it.
    virtual BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                        UINT id);
    BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id);
    // Before a window is made: may change its styles, class, place and size; false stops the making.
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // The name of the class the window was made with (platform/ui/WindowClass.h); empty for none.
    const CString& GetClassName() const { return m_strClass; }
    // Destroys the window: WM_DESTROY, then its owned popups and children, then WM_NCDESTROY (the
    // last message; a registered handler of it hears of the end of the window), then PostNcDestroy.
    virtual BOOL DestroyWindow();
    HWND GetSafeHwnd() const { return m_hWnd; }
    static CWnd* FromHandle(HWND hwnd);
    static CWnd* FromHandlePermanent(HWND hwnd) { return FromHandle(hwnd); }
    // This object takes the place of the dialog's control of that id, with its text, styles and
    // rectangle (the template made a plain control of the same kind).
    BOOL SubclassDlgItem(UINT id, CWnd* parent);

    // Relations.
    CWnd* GetParent() const { return m_pParent; }
    CWnd* SetParent(CWnd* newParent);
    CWnd* GetOwner() const { return m_pOwner ? m_pOwner : m_pParent; }
    void SetOwner(CWnd* owner) { m_pOwner = owner; }
    CWnd* GetTopLevelParent() const;
    CWnd* GetDlgItem(int id) const;
    void GetDlgItem(int id, HWND* hwnd) const;
    // GW_CHILD, GW_HWNDNEXT, GW_HWNDPREV, GW_HWNDFIRST, GW_HWNDLAST, GW_OWNER.
    CWnd* GetWindow(UINT command) const;
    const std::vector<CWnd*>& GetChildren() const { return m_children; }
    int GetDlgCtrlID() const { return m_nID; }
    int SetDlgCtrlID(int id);

    // Text.
    void SetWindowText(LPCTSTR text);
    void GetWindowText(CString& text) const { text = m_strText; }
    int GetWindowText(LPTSTR buffer, int maxCount) const;
    int GetWindowTextLength() const { return m_strText.GetLength(); }
    void SetDlgItemText(int id, LPCTSTR text);
    int GetDlgItemText(int id, CString& text) const;
    // The window's large (title, task switcher) or small (caption) icon; returns the one it replaces.
    HICON SetIcon(HICON icon, BOOL bigIcon);
    HICON GetIcon(BOOL bigIcon) const { return bigIcon ? m_hIconBig : m_hIconSmall; }
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int firstId, int lastId, int checkId);
    int GetCheckedRadioButton(int firstId, int lastId) const;

    // Styles and state.
    DWORD GetStyle() const { return m_dwStyle; }
    DWORD GetExStyle() const { return m_dwExStyle; }
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
    // Returns whether the window was visible before.
    BOOL ShowWindow(int command);
    // Visible itself and all its parents.
    BOOL IsWindowVisible() const;
    // Returns whether the window was disabled before.
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const { return m_hWnd && !(m_dwStyle & WS_DISABLED); }
    BOOL IsIconic() const { return (m_dwStyle & WS_MINIMIZE) != 0; }
    BOOL IsZoomed() const { return (m_dwStyle & WS_MAXIMIZE) != 0; }

    // Geometry: a child's rectangle is in its parent's client coordinates, a popup's on the screen;
    // the client area is the whole window.
    void GetWindowRect(LPRECT rect) const;
    void GetClientRect(LPRECT rect) const;
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    // Every change of position, size or visibility goes through here: WM_WINDOWPOSCHANGING first
    // (its handler may change the request), then the change, then WM_WINDOWPOSCHANGED, whose
    // default handling sends WM_MOVE and WM_SIZE. Without SWP_NOZORDER a child given &wndTop or
    // &wndBottom goes to the top or the bottom of its siblings' z-order; a top-level window given
    // &wndTopMost stays above the others (WS_EX_TOPMOST), given &wndNoTopMost or &wndBottom no longer
    // does, and &wndBottom asks the host to put it below the others; any other insertAfter leaves the
    // order as it is.
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    static const CWnd wndTop;
    static const CWnd wndBottom;
    static const CWnd wndTopMost;
    static const CWnd wndNoTopMost;
    // For the host: true once after the window was put at the bottom of the top-level windows.
    bool TakeLowerRequest() { return std::exchange(m_bLowerRequested, false); }
    void ClientToScreen(LPPOINT point) const;
    void ClientToScreen(LPRECT rect) const;
    void ScreenToClient(LPPOINT point) const;
    void ScreenToClient(LPRECT rect) const;
    void CenterWindow(CWnd* alternateOwner = nullptr);

    // Focus and activation.
    CWnd* SetFocus();
    static CWnd* GetFocus();
    // No window has the focus any more.
    static void ClearFocus();
    BOOL SetForegroundWindow();
    void BringWindowToTop();
    CWnd* SetActiveWindow();
    static CWnd* GetActiveWindow();

    // Drawing requests; a host repaints what it shows. SetRedraw(FALSE) suspends repainting.
    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
    void UpdateWindow();
    BOOL RedrawWindow(LPCRECT rect = nullptr, void* region = nullptr, UINT flags = RDW_INVALIDATE | RDW_ERASE);
    void SetRedraw(BOOL redraw = TRUE);
    bool IsRedrawEnabled() const { return m_bRedraw; }
    // Window updates: while a window is locked, repaints of it and its children are held back;
    // unlocking repaints it once when any was asked for meanwhile. One window at a time: false when
    // a window is locked already or this one does not exist. Unlocking frees whichever is locked.
    BOOL LockWindowUpdate();
    void UnlockWindowUpdate();
    // This window or a parent of it (child windows) is the locked one.
    bool IsUpdateLocked() const;

    // The mouse: while a window has it captured, the mouse messages are its own, wherever the
    // pointer is (the host delivers them to it). The window that loses the capture hears
    // WM_CAPTURECHANGED. Destroying the window frees the mouse.
    CWnd* SetCapture();
    static CWnd* GetCapture();

    // Tool tips of the window's controls: while on, the host asks the window for a control's tip
    // (WM_NOTIFY TTN_NEEDTEXT, platform::AskToolTip).
    BOOL EnableToolTips(BOOL enable = TRUE);
    bool AreToolTipsEnabled() const { return m_bToolTips; }

    // Font (not owned) and menu (not owned).
    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const;
    CMenu* GetMenu() const { return m_pMenu; }
    BOOL SetMenu(CMenu* menu);
    // The window's own system menu (owned), created empty on first use; its commands arrive as
    // WM_SYSCOMMAND. With revert, the menu is emptied and nothing is returned.
    CMenu* GetSystemMenu(BOOL revert);
    bool HasSystemMenu() const;
    void DrawMenuBar();

    // Messages. SendMessage from another thread waits until the GUI thread has handled it.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL deep = TRUE);
    UINT_PTR SetTimer(UINT_PTR id, UINT elapseMs, TIMERPROC proc = nullptr);
    BOOL KillTimer(UINT_PTR id);
    // Through the UI host; the caption defaults to the application's name.
    int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT type = MB_OK);

    // Dialog data exchange: false when a field did not convert (the operator was told).
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    // Update pass for the controls whose ids have update handlers in the target.
    void UpdateDialogControls(CCmdTarget* target, BOOL disableIfNoHandler);

    // Overridables.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL PreTranslateMessage(MSG* msg);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // A notification of this control to its parent, offered to the control first (reflection).
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual void DoDataExchange(CDataExchange* dx);
    // The window is gone; a self-deleting window deletes itself here (the base deletes the object
    // when SetAutoDelete asked for it).
    virtual void PostNcDestroy();
    void SetAutoDelete(bool autoDelete) { m_bAutoDelete = autoDelete; }
    virtual void PreSubclassWindow();
    // Takes the state of the control it replaces (SubclassDlgItem); controls add their contents.
    virtual void TakeOver(CWnd& placeholder);

    // Message handlers; override the ones a window handles.
    virtual int OnCreate(LPCREATESTRUCT createStruct);
    virtual void OnDestroy();
    virtual void OnClose();
    virtual void OnTimer(UINT_PTR id);
    virtual void OnSize(UINT type, int cx, int cy);
    virtual void OnMove(int x, int y);
    virtual void OnShowWindow(BOOL show, UINT status);
    virtual void OnEnable(BOOL enable);
    // The scroll bar is the control (slider, spin) that sent it, or null for the window's own.
    virtual void OnHScroll(UINT code, UINT pos, CWnd* scrollBar);
    virtual void OnVScroll(UINT code, UINT pos, CWnd* scrollBar);
    virtual void OnContextMenu(CWnd* wnd, CPoint point);
    virtual void OnSetFocus(CWnd* oldWnd);
    virtual void OnKillFocus(CWnd* newWnd);
    virtual void OnKeyDown(UINT ch, UINT repeatCount, UINT flags);
    virtual void OnKeyUp(UINT ch, UINT repeatCount, UINT flags);
    virtual void OnChar(UINT ch, UINT repeatCount, UINT flags);
    virtual void OnMouseMove(UINT flags, CPoint point);
    virtual void OnLButtonDown(UINT flags, CPoint point);
    virtual void OnLButtonUp(UINT flags, CPoint point);
    virtual void OnLButtonDblClk(UINT flags, CPoint point);
    virtual void OnRButtonDown(UINT flags, CPoint point);
    virtual void OnRButtonUp(UINT flags, CPoint point);
    virtual void OnRButtonDblClk(UINT flags, CPoint point);
    virtual void OnMButtonDown(UINT flags, CPoint point);
    virtual BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    virtual void OnPaint();
    virtual void OnWindowPosChanging(WINDOWPOS* pos);
    // The default window procedure: WM_MOVE and WM_SIZE for what changed.
    virtual void OnWindowPosChanged(WINDOWPOS* pos);
    // A static control of this window is about to be drawn with the DC: set its text colour on
    // the DC; a brush answered fills the background. Null (the base) keeps the host's background.
    virtual CBrush* OnCtlColor(CDC* dc, CWnd* control, UINT kind);

protected:
    // What a control tells its parent: WM_COMMAND with the code, WM_NOTIFY with the record (its
    // header is filled in here).
    LRESULT NotifyParent(UINT code);
    LRESULT NotifyParent(NMHDR& header);
    // Called after the text changed while the window exists.
    virtual void OnWindowTextChanged();

private:
    void AttachHandle(CWnd* parent);
    void DetachFromRelations();
    void NotifyHost(int change);
    void ApplyWindowPos(WINDOWPOS& pos);

    CString m_strText;
    CString m_strClass;
    HICON m_hIconBig = nullptr;
    HICON m_hIconSmall = nullptr;
    DWORD m_dwStyle = 0;
    DWORD m_dwExStyle = 0;
    bool m_bLowerRequested = false;
    int m_nID = 0;
    CRect m_rect;
    CWnd* m_pParent = nullptr;
    CWnd* m_pOwner = nullptr;
    std::vector<CWnd*> m_children;
    std::vector<CWnd*> m_ownedPopups;
    CFont* m_pFont = nullptr;
    CMenu* m_pMenu = nullptr;
    std::unique_ptr<CMenu> m_pSystemMenu;
    bool m_bRedraw = true;
    bool m_bDestroying = false;
    bool m_bAutoDelete = false;
    bool m_bToolTips = false;
};

// Whether the handle names a window that exists.
BOOL IsWindow(HWND hwnd);
// Frees the captured mouse; false when no window had it.
BOOL ReleaseCapture();
