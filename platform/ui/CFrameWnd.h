#pragma once
// The framework's frame window: a top-level window with a menu and an accelerator table loaded by
// resource id, control bars and one view filling its client area. Commands route to the active
// view first, then to the document, the frame itself and the application; key messages are
// translated through the accelerator table before any window sees them.
#include "platform/ui/AcceleratorTable.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CWnd.h"

#include <vector>

class CDocument;

// Ids of the frame's standard children.
constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;
constexpr UINT AFX_IDW_TOOLBAR = 0xE800;
constexpr UINT AFX_IDW_STATUS_BAR = 0xE801;
constexpr UINT AFX_IDW_DOCKBAR_TOP = 0xE81B;
constexpr UINT AFX_IDW_DOCKBAR_LEFT = 0xE81C;
constexpr UINT AFX_IDW_DOCKBAR_RIGHT = 0xE81D;
constexpr UINT AFX_IDW_DOCKBAR_BOTTOM = 0xE81E;
constexpr UINT AFX_IDW_DOCKBAR_FLOAT = 0xE81F;

// What the frame needs to make its view.
struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
};

class CFrameWnd : public CWnd {
    DECLARE_DYNAMIC(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // The rectangle that leaves a new window's place and size to the system.
    static const CRect rectDefault;

    // Loads menu and accelerator table of the resource id (either may be missing), makes the window
    // titled with the application's name and, with a view class in the context, its view.
    virtual BOOL LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW, CWnd* parent = nullptr,
                           CCreateContext* context = nullptr);
    // Shows the frame (SW_SHOW unless a command is given).
    virtual void ActivateFrame(int cmdShow = -1);

    // The view set last (or made with the frame); a frame may make its view when first asked.
    virtual CWnd* GetActiveView() const;
    void SetActiveView(CWnd* view);
    // The active view's document; without one, the document given at creation.
    CDocument* GetActiveDocument() const;
    // The document given at creation, and the one the frame shows from now on as if given then
    // (null: none).
    CDocument* GetCreationDocument() const { return m_pDocument; }
    void SetCreationDocument(CDocument* document) { m_pDocument = document; }
    const platform::AcceleratorTable* GetAccelerators() const { return m_pAccelerators; }
    // The table the frame translates keys through from now on (null for none).
    void SetAccelerators(const platform::AcceleratorTable* table) { m_pAccelerators = table; }
    // "<document title> - <application name>", or the application's name without a document.
    void UpdateFrameTitle();
    // Writes the message pane of the frame's status bar (child AFX_IDW_STATUS_BAR), when there is one.
    virtual void SetMessageText(LPCTSTR text);

    // Asks the host to lay the bars and the view out again.
    virtual void RecalcLayout(BOOL notify = TRUE);

    // Modal state: while a modal window runs, the program's other top-level windows that belong to
    // the frame (its modeless dialogs) take no input. States nest; only the first level disables.
    virtual void BeginModalState();
    virtual void EndModalState();
    bool InModalState() const { return m_cModalStack > 0; }
    // A frame marked to stay disabled turns itself off again when enabled. A top-level frame disabled
    // by a modal window begins a modal state; enabled again, ends it and keeps an active caption.
    void OnEnable(BOOL enable) override;
    // Sends WM_FLOATSTATUS with the FS_... flags to the frame's floating windows (its owned popups).
    void NotifyFloatingWindows(WPARAM flags);
    // The caption shows the frame active: set by WM_NCACTIVATE, kept while the stay-active mark is set.
    bool IsCaptionActive() const { return m_bCaptionActive; }
    // The stay-active mark: the active window is one of the frame's floating windows that answer
    // FS_SYNCACTIVE, so the frame's caption stays active.
    bool StaysActive() const { return m_bStayActive; }

    BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) override;
    // TTN_NEEDTEXT for a command or control id: the part of its string resource after the line
    // break, cut to the record's text buffer.
    void OnToolTipText(UINT id, NMHDR* header, LRESULT* result);
    BOOL PreTranslateMessage(MSG* msg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    int OnCreate(LPCREATESTRUCT createStruct) override;
    void OnClose() override;
    void OnDestroy() override;

protected:
    // Makes the view of the context's class as the child AFX_IDW_PANE_FIRST.
    virtual BOOL OnCreateClient(LPCREATESTRUCT createStruct, CCreateContext* context);
    // The update pass of a popup menu about to open: each command item is enabled, checked or
    // renamed by its handler, and disabled when no target handles it.
    void OnInitMenuPopup(CMenu* popup);
    // Disables and records every enabled top-level window of the program that belongs to the frame
    // and answers WM_DISABLEMODAL with 0; those keepEnabled accepts are recorded but stay enabled.
    void DisableModalWindows(bool (*keepEnabled)(const CWnd&) = nullptr);
    // The steps of OnEnable, for frames that change the modal one. Enabling a frame marked to stay
    // disabled disables it again and clears the focus (true: nothing else is to be done).
    bool KeepDisabled(BOOL enable);
    void TrackModalDisable(BOOL enable);
    // Enabled with the stay-active mark: a non-client activation, as the system may skip it.
    void KeepCaptionActive(BOOL enable);
    void OnActivate(UINT state, CWnd* other);
    void OnNcActivate(BOOL active);

    CMenu m_menu;
    int m_cModalStack = 0;
    // The windows the modal state disabled, re-enabled when it ends.
    std::vector<HWND> m_modalDisabledWindows;
    bool m_bModalDisabled = false;
    // The stay-disabled mark, for frames the framework keeps disabled (no frame of this framework sets it).
    bool m_bStayDisabled = false;
    bool m_bStayActive = false;
    bool m_bCaptionActive = false;

private:
    CWnd* m_pActiveView = nullptr;
    CDocument* m_pDocument = nullptr;
    const platform::AcceleratorTable* m_pAccelerators = nullptr;
    CCreateContext* m_pPendingContext = nullptr;
};
