/*
 * Builds the frame's bars, keeps them up to date while the program runs and takes them down in a
 * fixed order. The constructor only makes the bar objects and maps commands; their windows follow
 * in OnCreate, where a failed creation step returns -1 and so ends the frame's creation. Later
 * handlers rely on those windows, and those that need the job ask GetJobDocument, which may give
 * null. At the end OnClose empties the job, OnDestroy saves the window's place and ends the
 * registrations, and the destructor frees the members whose order matters.
 */
#include "app/CMainFrame.h"

#include "app/CTApp.h"
#include "app/DUIProfiles.h"
#include "app/ParallelProcessingWrapper.h"
#include "controls/CDockManager.h"
#include "controls/CDriveBrowser.h"
#include "controls/CInstrumentControlBar.h"
#include "controls/CVXMultiSelTree.h"
#include "controls/CVXTree.h"
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/guide/Guide.h"
#include "gdt/DGDTAnnotationTools.h"
#include "gdt/GDTAnnotationControlBar.h"
#include "gdt/GDTAnnotationTabPageContainer.h"
#include "objects/Blob.h"
#include "objects/Frame.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/JobAggregator.h"
#include "olmarek/TTS_Client.h"
#include "olmarek/ui/PersistentWnd.h"
#include "plans/MPControlBar.h"
#include "plans/MPTabPageContainer.h"
#include "plans/QuickMPAssignments.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/docking/CExtCmdManager.h"
#include "reports/QuickReportControlBar.h"
#include "reports/QuickReportTabPageContainer.h"
#include "res/resource.h"
#include "view/WorkingColorControl.h"

// Lets the framework make the frame from its runtime class, which is why the constructor takes no
// arguments.
IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

namespace {

constexpr DWORD BarStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_GRIPPER | CBRS_TOP |
                           CBRS_FLYBY | CBRS_TOOLTIPS | CBRS_HIDE_INPLACE | CBRS_SIZE_DYNAMIC;
// BarStyle without the two clipping flags, so the bar's own painting is not cut out around its
// siblings and children.
constexpr DWORD InstrumentBarStyle = (BarStyle & ~(WS_CLIPSIBLINGS | WS_CLIPCHILDREN));

constexpr COLORREF ToolBarTransparent = RGB(192, 192, 192);

// An entry's position is its pane number: 0 is the separator, 1 the version, 2 the units and 6 the
// parallel icon. ParallelPane and the numbers in CreateStatusBar count on this order, so an entry
// put in before the last one shifts them.
const UINT StatusIndicators[] = {ID_SEPARATOR,     ID_INDICATOR_VERSION, ID_INDICATOR_UNITS,   ID_INDICATOR_CAPS,
                                 ID_INDICATOR_NUM, ID_INDICATOR_SCRL,    ID_INDICATOR_PARALLEL};

constexpr UINT_PTR ParallelIconTimer = 101;
constexpr UINT ParallelIconPeriodMs = 500;
constexpr int ParallelPane = 6;

CString Translated(const char* text) { return BKWLang.Get(text); }

// Gives a tool bar button its drop-down menu. Detach lets go of the handle, since the local CMenu
// would otherwise destroy the menu on return. The bar's buttons must be loaded first, because the
// button is found by its command.
bool LoadButtonMenu(CExtToolControlBar& bar, UINT buttonId, UINT menuId)
{
    CMenu menu;
    if (!menu.LoadMenu(menuId))
        return false;
    return bar.SetButtonMenu(bar.CommandToIndex(buttonId), menu.Detach()) != FALSE;
}

} // namespace

// Null as well when the main window is of another class, so callers have to test the result.
CMainFrame* GetMainFrame() { return dynamic_cast<CMainFrame*>(AfxGetMainWnd()); }

CMainFrame::TranslucentControlBar::TranslucentControlBar()
    : m_pTree(std::make_unique<CVXTree>()), m_pDriveBrowser(std::make_unique<CDriveBrowser>()),
      m_pMultiSelTree(std::make_unique<CVXMultiSelTree>())
{
}

// Reads the option at each call; without an application object the plain tree is used. After
// DeleteTrees both pointers are empty, so this must not be called any more.
VXTreeBase& CMainFrame::TranslucentControlBar::GetActiveTree() const
{
    const CTApp* app = GetTheApp();
    if (app && app->HasDevOption("MULTISELTREE"))
        return *m_pMultiSelTree;
    return *m_pTree;
}

// The window goes while the trees and the browser still exist; the members are destroyed only
// after this body.
CMainFrame::TranslucentControlBar::~TranslucentControlBar()
{
    if (m_hWnd)
        DestroyWindow();
}

void CMainFrame::TranslucentControlBar::DeleteTrees()
{
    m_pTree.reset();
    m_pMultiSelTree.reset();
}

void CMainFrame::TranslucentControlBar::OnCreateFloatingFrame()
{
    CWinApp* app = AfxGetApp();
    const int alpha = app ? int(app->GetProfileInt("Settings", "VX TreeBar Alpha", 255)) : 255;
    // A value outside 0 to 255 becomes fully opaque rather than the nearest limit: -1 and 300 both
    // give 255.
    SetFloatingAlpha(BYTE(alpha < 0 || alpha > 255 ? 255 : alpha));
}

// The instrument bar is handed the dock manager's raw pointer, so m_pDockManager has to stay
// declared before m_pInstrumentBar: members are initialised in the order of declaration, not of
// this list.
CMainFrame::CMainFrame()
    : m_pQuickMPs(std::make_unique<QuickMPAssignments>()),
      m_pDockManager(std::make_unique<CDockManager>(this)),
      m_pInstrumentBar(std::make_unique<CInstrumentControlBar>(m_pDockManager.get())),
      m_pMPBar(std::make_unique<MPControlBar>()),
      m_pMPTabs(std::make_unique<MPTabPageContainer>()),
      m_pReportBar(std::make_unique<QuickReportControlBar>()),
      m_pReportTabs(std::make_unique<QuickReportTabPageContainer>()),
      m_pGDTBar(std::make_unique<GDTAnnotationControlBar>()),
      m_pGDTTabs(std::make_unique<GDTAnnotationTabPageContainer>()),
      m_pGDTTools(std::make_unique<DGDTAnnotationTools>()),
      m_pColorSwatch(std::make_unique<WorkingColorControl>())
{
    // Each range holds a single id. The range form is used because OnBarToggle serves all these
    // bars and needs to be told which id was chosen.
    for (UINT id : {IDR_MAINFRAME, IDR_COLOR_TOOLBAR, IDR_INSTRUMENT_BAR, IDR_TREE_BAR, IDR_MP_BAR, IDR_REPORT_BAR,
                    IDR_GDT_BAR}) {
        MapCommandRange(id, id, &CMainFrame::OnBarToggle);
        MapUpdate(id, &CMainFrame::OnUpdateBarToggle);
    }
    MapCommand(ID_VIEW_RESET_LAYOUT, &CMainFrame::ResetBarLayout);
    MapCommand(ID_REPORT_BAR_VISIBLE, &CMainFrame::OnToggleReportBar);
    MapUpdate(ID_REPORT_BAR_VISIBLE, &CMainFrame::OnUpdateToggleReportBar);
    MapUpdate(ID_INDICATOR_UNITS, &CMainFrame::OnUpdateStatusPane);
    MapUpdate(ID_INDICATOR_VERSION, &CMainFrame::OnUpdateStatusPane);
    MapMessage(WM_ACTIVATE, &CMainFrame::OnActivate);
    MapNotifyRange(TTN_NEEDTEXT, 0, 0xFFFF, &CMainFrame::OnToolTipText);
    MapFrameCommands();
    MapProfileCommands();
}

CMainFrame::~CMainFrame()
{
    // Done here, while the members are alive, because OnDestroy still uses the profiles dialog and
    // the report bar.
    if (m_hWnd)
        DestroyWindow();
    // The dock manager, the job trees, the profiles dialog, the remembered texts, the GD&T tools
    // dialog and the quick plan slots go first, in this order; the other members after them.
    m_pDockManager.reset();
    // The bar got this pointer in the constructor. It is cleared right after the manager is gone,
    // so that the bar's own destruction does not meet a dangling pointer.
    m_pInstrumentBar->SetDockManager(nullptr);
    m_wndTreeBar.DeleteTrees();
    m_pUIProfiles.reset();
    m_untranslatedCommandTexts.clear();
    m_pGDTTools.reset();
    m_pQuickMPs.reset();
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CFrameWnd::PreCreateWindow(cs))
        return FALSE;
    // Changed after the base call, so that these settings are the ones that last.
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
    cs.lpszClass = nullptr;
    return TRUE;
}

// The order matters: the tool bars must be loaded before SetButtonMenus looks up their buttons,
// and the menus and bars must exist before they are entered in the command table. The timer starts
// once the status bar it updates is there.
int CMainFrame::OnCreate(LPCREATESTRUCT createStruct)
{
    if (CFrameWnd::OnCreate(createStruct) == -1)
        return -1;
    SetUpCommandProfile();
    if (!m_wndMenuBar.Create(Translated("Menu Bar"), this, IDR_MAINFRAME))
        return -1;
    if (!m_menuGDTTools.LoadMenu(IDR_GDT_TOOLS_MENU) || !m_menuCallouts.LoadMenu(IDR_CALLOUT_MENU))
        return -1;
    if (!CreateToolBars() || !CreateInstrumentBar() || !CreateStatusBar() || !SetButtonMenus())
        return -1;
    // Skipped when there is no application or no table. m_menuCallouts is a separate copy of the
    // menu that SetButtonMenus loads for the callout button, as both come from IDR_CALLOUT_MENU.
    if (MenuChainTable* commands = GetTheApp() ? GetTheApp()->GetMenuChainTable() : nullptr) {
        commands->AddMenu(m_wndMenuBar.GetMenu(), true);
        commands->AddToolBar(&m_wndToolBar);
        commands->AddMenu(&m_menuGDTTools, false);
        commands->AddMenu(&m_menuCallouts, false);
    }
    if (!CreateDockingBars())
        return -1;
    SetUpCustomization();
    StartProfileServices();
    RegisterJobWindow();
    SetTimer(ParallelIconTimer, ParallelIconPeriodMs);
    // The bar toggles have command items of their own (the kit lists them with the bars).
    for (UINT id : {IDR_MP_BAR, IDR_REPORT_BAR, IDR_GDT_BAR, IDR_TREE_BAR, IDR_INSTRUMENT_BAR, IDR_COLOR_TOOLBAR})
        CExtCmdManager::Get().CmdAllocPtr(AfxGetAppName(), id);
    return 0;
}

void CMainFrame::OnShowWindow(BOOL show, UINT status)
{
    CFrameWnd::OnShowWindow(show, status);
    // Runs each time the frame is shown, not when it is hidden. The arguments must match those in
    // SaveWindowPlace, or another place than the saved one is read.
    if (show)
        PersistentWnd::RestoreWndRect("windows", "main", this, 15);
}

void CMainFrame::OnWindowPosChanging(WINDOWPOS* pos)
{
    CFrameWnd::OnWindowPosChanging(pos);
    // The flags are added after the base call, so nothing done there can take them away again.
    if (m_bProfileLoading)
        pos->flags |= SWP_NOMOVE | SWP_NOSIZE;
}

void CMainFrame::OnTimer(UINT_PTR id)
{
    if (id == ParallelIconTimer) {
        // 0 stands for no icon and is kept when parallel processing is off.
        UINT wanted = 0;
        if (ParallelProcessingWrapper::Current().IsEnabled())
            wanted = JobAggregator::AreAggregatorsActive() ? IDI_PARALLEL_JOBS_RUNNING : IDI_PARALLEL_IDLE;
        // The pane is touched only on a change. When the last job ends, one tick swaps the running
        // icon for the idle one and repaints; the next tick, 500 ms later, finds both values equal
        // and does nothing.
        if (wanted != m_nParallelIcon) {
            m_nParallelIcon = wanted;
            m_wndStatusBar.SetPaneIcon(ParallelPane, wanted);
            m_wndStatusBar.Invalidate();
        }
    }
    CFrameWnd::OnTimer(id);
}

BOOL CMainFrame::DestroyWindow()
{
    // The command manager knows the frame by its window handle, so it is told before the base call
    // ends that handle.
    if (m_hWnd)
        CExtCmdManager::Get().ProfileWndRemove(m_hWnd);
    return CFrameWnd::DestroyWindow();
}

void CMainFrame::SaveWindowPlace() { PersistentWnd::SaveWndRect("windows", "main", this, 15); }

void CMainFrame::OnDestroy()
{
    // Saved first, while the window still has its rectangle.
    SaveWindowPlace();
    // Ends the language object's notices to this window before the handle becomes invalid.
    BKWLang.SetChangeNotify(nullptr, 0);
    // Only the dialog's window ends here; the object stays until the destructor resets it.
    if (m_pUIProfiles)
        m_pUIProfiles->DestroyWindow();
    UnregisterJobWindow();
    ClearReportBar(false);
    CFrameWnd::OnDestroy();
}

bool CMainFrame::CreateToolBars()
{
    if (!m_wndToolBar.Create(Translated("Main ToolBar"), this, AFX_IDW_TOOLBAR, BarStyle) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME, ToolBarTransparent))
        return false;
    if (!m_wndColorToolBar.Create(Translated("Color / WCF ToolBar"), this, IDR_COLOR_TOOLBAR, BarStyle) ||
        !m_wndColorToolBar.LoadToolBar(IDR_COLOR_TOOLBAR))
        return false;
    // The swatch and the two buttons below are children of the colour tool bar, so that bar has to
    // be created first.
    if (!m_pColorSwatch->Create("", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(0, 0, 20, 20), &m_wndColorToolBar,
                                IDC_WORKING_COLOR))
        return false;
    m_pColorSwatch->ModifyStyleEx(0, WS_EX_CLIENTEDGE);
    if (!m_wndWorkingFrameButton.Create("WCF: ", WS_CHILD | WS_VISIBLE, CRect(0, 0, 150, 24), &m_wndColorToolBar,
                                        IDC_WORKING_FRAME))
        return false;
    if (!m_wndProfilesButton.Create("UIProfilesText", WS_CHILD | WS_VISIBLE | 0x8B, CRect(165, 5, 199, 33),
                                    &m_wndColorToolBar, IDC_UI_PROFILES))
        return false;
    m_wndProfilesButton.SetIconResource(IDI_UI_PROFILES);
    // Puts the controls in place of the tool bar buttons with the same command ids. The bar's
    // buttons must already be loaded for CommandToIndex to find them.
    m_wndColorToolBar.SetButtonCtrl(m_wndColorToolBar.CommandToIndex(IDC_WORKING_COLOR), m_pColorSwatch.get());
    m_wndColorToolBar.SetButtonCtrl(m_wndColorToolBar.CommandToIndex(IDC_WORKING_FRAME), &m_wndWorkingFrameButton);
    m_wndColorToolBar.SetButtonCtrl(m_wndColorToolBar.CommandToIndex(IDC_UI_PROFILES), &m_wndProfilesButton);
    return true;
}

bool CMainFrame::CreateInstrumentBar()
{
    m_pInstrumentBar->SetInitDesiredSizeVertical({200, 200});
    m_pInstrumentBar->SetInitDesiredSizeHorizontal({200, 200});
    m_pInstrumentBar->SetInitDesiredSizeFloating({200, 200});
    return m_pInstrumentBar->Create(Translated("Instrument Docking Bar"), this, IDR_INSTRUMENT_BAR,
                                    InstrumentBarStyle) != FALSE;
}

bool CMainFrame::SetButtonMenus()
{
    // The first menu that fails to load ends the chain, and OnCreate then gives up the frame.
    return LoadButtonMenu(m_wndToolBar, ID_VIEWPOINTS, IDR_VIEWPOINT_MENU) &&
           LoadButtonMenu(m_wndToolBar, ID_CALLOUT_VIEW, IDR_CALLOUT_MENU) &&
           LoadButtonMenu(m_wndToolBar, ID_INSTRUMENT_RUN_INTERFACE, IDR_INTERFACE_MENU);
}

bool CMainFrame::CreateStatusBar()
{
    if (!m_wndStatusBar.Create(this) ||
        !m_wndStatusBar.SetIndicators(StatusIndicators, int(std::size(StatusIndicators))))
        return false;
    m_wndStatusBar.SetPaneAlign(1, CExtStatusControlBar::Align::Centre);
    m_wndStatusBar.SetPaneAlign(2, CExtStatusControlBar::Align::Centre);
    m_wndStatusBar.SetPaneAlign(6, CExtStatusControlBar::Align::Centre);
    m_wndStatusBar.SetPaneWidth(6, 4);
    m_wndStatusBar.SetTipText(6, "Parallel Processing Status");
    return true;
}

bool CMainFrame::CreateDockingBars()
{
    if (!CreateTreeBar())
        return false;
    if (!m_pMPBar->Create(Translated("MP Bar"), this, IDR_MP_BAR, BarStyle) || !m_pMPTabs->Create(m_pMPBar.get()))
        return false;
    m_pMPTabs->SetSelectionBold(true);
    m_pMPTabs->SetItemsInclined(false);
    m_pMPTabs->OrientationSet(CExtTabPageContainerWnd::OrientBottom);
    // Both bars get the same tab settings and differ only in caption, id and the side of their
    // tabs. The bar's pointer tells the two passes apart.
    for (auto [bar, tabs, orientation] :
         {std::tuple<CExtControlBar*, CExtTabPageContainerWnd*, CExtTabPageContainerWnd::Orientation>{
              m_pReportBar.get(), m_pReportTabs.get(), CExtTabPageContainerWnd::OrientBottom},
          {m_pGDTBar.get(), m_pGDTTabs.get(), CExtTabPageContainerWnd::OrientRight}}) {
        const char* caption = bar == m_pReportBar.get() ? "Report Bar" : "GD&&T Annotations";
        const UINT id = bar == m_pReportBar.get() ? IDR_REPORT_BAR : IDR_GDT_BAR;
        if (!bar->Create(Translated(caption), this, id, BarStyle) || !tabs->Create(bar))
            return false;
        tabs->SetSelectionBold(true);
        tabs->SetItemsInclined(false);
        tabs->ShowBtnClose(true, true);
        tabs->ShowBtnTabList(true, true);
        tabs->EnableTabDrag(true);
        tabs->AutoHideScrollButtons(true);
        tabs->OrientationSet(orientation);
    }
    // The nesting is tab container, scroll container, tools dialog: each is the parent of the next
    // and must exist before it. The scroll container, not the dialog, becomes the page.
    if (!m_wndGDTScroll.Create(m_pGDTTabs.get(), AFX_IDW_PANE_FIRST) || !m_pGDTTools->CreateInside(&m_wndGDTScroll))
        return false;
    m_pGDTTabs->PageInsert(&m_wndGDTScroll, "Tools", 0, -1, true);
    m_pGDTTools->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    m_pGDTTools->UpdateViewList();

    m_wndMenuBar.EnableDocking(CBRS_ALIGN_ANY);
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    // ResetBarLayout docks this bar at the top and the GD&T bar at the right. Sides taken away
    // here must not be ones it uses.
    m_wndColorToolBar.EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
    m_wndTreeBar.EnableDocking(CBRS_ALIGN_ANY);
    m_pInstrumentBar->EnableDocking(CBRS_ALIGN_ANY);
    m_pMPBar->EnableDocking(CBRS_ALIGN_ANY);
    m_pReportBar->EnableDocking(CBRS_ALIGN_ANY);
    m_pGDTBar->EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
    CExtControlBar::FrameInjectAutoHideAreas(this);
    return true;
}

// Makes the tree bar with its two pages. Without an application the browser is given an empty data
// folder.
bool CMainFrame::CreateTreeBar()
{
    if (!m_wndTreeBar.Create(Translated("VX TreeBar"), this, IDR_TREE_BAR, BarStyle) ||
        !m_wndTreeTabs.Create(&m_wndTreeBar))
        return false;
    // Only the tree in use gets a window.
    VXTreeBase& tree = m_wndTreeBar.GetActiveTree();
    CDriveBrowser& browser = m_wndTreeBar.GetDriveBrowser();
    const CTApp* app = GetTheApp();
    if (!tree.Create(&m_wndTreeTabs) || !browser.CreateInPane(&m_wndTreeTabs, app ? app->GetDataDir() : CString()))
        return false;
    m_wndTreeTabs.PageInsert(tree.GetTreeCtrl(), "Database");
    m_wndTreeTabs.PageInsert(&browser, "Explorer", IDI_EXPLORER);
    m_wndTreeTabs.SetSelectionBold(true);
    m_wndTreeTabs.SetItemsInclined(false);
    m_wndTreeTabs.OrientationSet(CExtTabPageContainerWnd::OrientBottom);
    // Page 0 is the job tree, as it was inserted first.
    m_wndTreeTabs.PageSelectionSet(0);
    return true;
}

// Menu bar, both tool bars, tree bar and report bar end up shown; the MP, GD&T and instrument bars
// end up hidden. The hidden ones are docked too, so they have a place when they are shown later.
// Auto-hide is switched off before a bar is docked.
void CMainFrame::ResetBarLayout()
{
    m_wndMenuBar.ShowWindow(SW_SHOW);
    m_wndMenuBar.DockAt(AFX_IDW_DOCKBAR_TOP);
    m_wndToolBar.ShowWindow(SW_SHOW);
    m_wndToolBar.DockAt(AFX_IDW_DOCKBAR_TOP);
    m_wndColorToolBar.ShowWindow(SW_SHOW);
    RecalcLayout();
    m_wndColorToolBar.DockAt(AFX_IDW_DOCKBAR_TOP);

    m_wndTreeBar.SetInitDesiredSizeFloating({250, 410});
    m_wndTreeBar.SetInitDesiredSizeHorizontal({200, 200});
    m_wndTreeBar.SetInitDesiredSizeVertical({250, 200});
    m_wndTreeBar.SetAutoHide(false);
    m_wndTreeBar.DockAt(AFX_IDW_DOCKBAR_LEFT);
    m_wndTreeBar.ShowWindow(SW_SHOW);

    for (CSize size : {CSize(250, 400)}) {
        m_pMPBar->SetInitDesiredSizeFloating(size);
        m_pMPBar->SetInitDesiredSizeHorizontal(size);
        m_pMPBar->SetInitDesiredSizeVertical(size);
    }
    m_pMPBar->SetAutoHide(false);
    // Placed relative to the tree bar, which therefore has to be docked before this.
    m_pMPBar->DockAt(AFX_IDW_DOCKBAR_LEFT, &m_wndTreeBar);
    m_pMPBar->ShowWindow(SW_HIDE);

    m_pReportBar->SetInitDesiredSizeFloating({600, 300});
    m_pReportBar->SetInitDesiredSizeHorizontal({360, 250});
    m_pReportBar->SetInitDesiredSizeVertical({250, 250});
    m_pReportBar->SetAutoHide(false);
    RecalcLayout();
    m_pReportBar->DockAt(AFX_IDW_DOCKBAR_BOTTOM);
    m_pReportBar->ShowWindow(SW_SHOW);

    m_pGDTBar->SetInitDesiredSizeFloating({156, 600});
    m_pGDTBar->SetInitDesiredSizeHorizontal({156, 600});
    m_pGDTBar->SetInitDesiredSizeVertical({156, 600});
    m_pGDTBar->SetAutoHide(false);
    m_pGDTBar->DockAt(AFX_IDW_DOCKBAR_RIGHT);
    m_pGDTBar->ShowWindow(SW_HIDE);

    m_pInstrumentBar->SetAutoHide(false);
    m_pInstrumentBar->DockAt(AFX_IDW_DOCKBAR_RIGHT);
    m_pInstrumentBar->ShowWindow(SW_HIDE);
    m_pInstrumentBar->SetInitDesiredSizeVertical({200, 200});
    m_pInstrumentBar->SetInitDesiredSizeHorizontal({200, 200});
    m_pInstrumentBar->SetInitDesiredSizeFloating({200, 200});
    RecalcLayout();
}

VXTreeBase* CMainFrame::GetJobTree() const
{
    return &m_wndTreeBar.GetActiveTree();
}

void CMainFrame::OnSize(UINT type, int cx, int cy)
{
    CFrameWnd::OnSize(type, cx, cy);
    // Without a window or a job only the framework's part runs; the same holds for OnMove.
    if (CTDoc* job = GetSafeHwnd() ? GetJobDocument() : nullptr)
        job->GetGuide().PositionBar();
}

void CMainFrame::OnMove(int x, int y)
{
    CFrameWnd::OnMove(x, y);
    if (CTDoc* job = GetSafeHwnd() ? GetJobDocument() : nullptr)
        job->GetGuide().PositionBar();
}

// The frame's active document comes first. If it is missing or of another class, the current job
// document is used, which may be null.
CTDoc* CMainFrame::GetJobDocument() const
{
    if (auto* document = dynamic_cast<CTDoc*>(GetActiveDocument()))
        return document;
    return GetCurrentDoc();
}

bool CMainFrame::IsReportBarShown() const { return m_pReportBar->IsShownOrAutoHidden(); }

bool CMainFrame::Speak(const CString& text)
{
    CTApp* app = GetTheApp();
    return app && app->GetSpeech().TextToSpeech(text);
}


// Without a job the caption stays as it was, yet the tree is still refreshed when asked. A
// left-handed frame named A gives "WCF: A (Left-Handed)" in English; a job without a working frame
// object gives just "WCF: ".
void CMainFrame::RefreshWorkingFrameButton(bool refreshTree)
{
    if (CTDoc* document = GetJobDocument()) {
        CString caption = "WCF: ";
        if (Blob* frame = document->GetWorkingFrameObject()) {
            caption += frame->GetName();
            // Only a Frame has handedness; any other object adds its name alone.
            if (auto* working = DYNAMIC_DOWNCAST(Frame, frame); working && working->IsLeftHanded())
                caption += BKWLang.Get(" (Left-Handed)");
        }
        m_wndWorkingFrameButton.SetWindowText(caption);
        m_pColorSwatch->Invalidate();
    }
    if (refreshTree)
        GetJobTree()->Refresh(false);
}

void CMainFrame::OnJobContentsDeleted()
{
    ClearReportBar(false);
    ResetInstrumentBar();
}


// Auto-hide ends first, then the bar is docked, then hidden, each step only when the bar is not
// yet in that state. The dock manager is reset in every case.
void CMainFrame::ResetInstrumentBar()
{
    if (m_pInstrumentBar->IsAutoHidden())
        m_pInstrumentBar->SetAutoHide(false);
    if (m_pInstrumentBar->GetDockBarId() != AFX_IDW_DOCKBAR_RIGHT)
        m_pInstrumentBar->DockAt(AFX_IDW_DOCKBAR_RIGHT);
    if (m_pInstrumentBar->IsShown())
        m_pInstrumentBar->ShowWindow(SW_HIDE);
    m_pDockManager->Reset();
}

void CMainFrame::OnBarToggle(UINT id) { CExtControlBar::DoFrameBarCheckCmd(this, id); }

void CMainFrame::OnUpdateBarToggle(CCmdUI* cmdUI) { CExtControlBar::DoFrameBarCheckUpdate(this, cmdUI); }

void CMainFrame::OnUpdateStatusPane(CCmdUI* cmdUI)
{
    cmdUI->Enable(TRUE);
    if (cmdUI->m_nID == ID_INDICATOR_VERSION) {
        CTApp* app = GetTheApp();
        cmdUI->SetText(app ? app->GetVersion().GetString() : "");
        return;
    }
    CTDoc* document = GetJobDocument();
    // -1 stands for no job. It fails the range test below, as does a unit beyond the name table,
    // and the pane is then blank.
    const int unit = document ? int(document->m_nUnits) : -1;
    // The translated string is a temporary that lives to the end of this statement, so its pointer
    // is good for this call only.
    cmdUI->SetText(unit >= 0 && unit < int(std::size(CTDoc::m_strUnitNames)) ? Translated(CTDoc::m_strUnitNames[unit]).GetString()
                                                                            : "");
}

LRESULT CMainFrame::OnActivate(WPARAM state, LPARAM)
{
    // The low word holds the activation state; 1 is activation other than by a mouse click, so a
    // click does not refresh the menu bar here.
    if (LOWORD(DWORD(state)) == 1)
        m_wndMenuBar.UpdateMenuBar();
    CTApp* app = GetTheApp();
    // The application is asked last, so a deactivation never reaches TakeFirstFrameActivation.
    if (LOWORD(DWORD(state)) != WA_INACTIVE && app && app->TakeFirstFrameActivation())
        OnFirstActivation();
    return 0;
}

BOOL CMainFrame::PreTranslateMessage(MSG* msg)
{
    // Alt+Space opens the window's system menu, so the menu bar does not get to see this key.
    const bool altSpace = msg->message == WM_SYSKEYDOWN && msg->wParam == VK_SPACE;
    if (!altSpace && m_wndMenuBar.TranslateMainFrameMessage(msg))
        return TRUE;
    return CFrameWnd::PreTranslateMessage(msg);
}

// The framework's close, except that the job's contents go as soon as the document agrees.
void CMainFrame::OnClose()
{
    CTDoc* document = GetJobDocument();
    // When the document refuses, the frame stays open and the job is untouched.
    if (document && !document->SaveModified())
        return;
    if (document)
        document->DeleteContents();
    CFrameWnd::OnClose();
}
