#pragma once
// The program's one top-level window: a frame around the 3-D view with the menu bar, the main and
// colour tool bars, the docking bars of the job tree, the instrument windows, the measurement
// plans, the reports and the GD&T annotation tools, and the status bar. While its window exists it
// is a registered job window: the working frame's button follows the job.
#include "document/JobWindowObserver.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/docking/CExtButton.h"
#include "platform/ui/docking/CExtControlBar.h"
#include "platform/ui/docking/CExtCustomizeSite.h"
#include "platform/ui/docking/CExtMenuControlBar.h"
#include "controls/common/CExtScrollContainerWnd.h"
#include "platform/ui/docking/CExtStatusControlBar.h"
#include "platform/ui/docking/CExtTabPageContainerFlatWnd.h"
#include "platform/ui/docking/CExtToolControlBar.h"

#include <map>
#include <memory>
#include <utility>

class CArchive;
class CCmdUI;
class CDockManager;
class CDriveBrowser;
class CInstrumentControlBar;
class CTDoc;
class CVXTree;
class CVXMultiSelTree;
class VXTreeBase;
class CollectionArray;
class CollectionRef;
class DatabaseItem;
class DQuickReportGrid;
class DUIProfiles;
class DGDTAnnotationTools;
class GDTAnnotationControlBar;
class GDTAnnotationTabPageContainer;
class MPControlBar;
class MPTabPageContainer;
class QuickMPAssignments;
class QuickReportControlBar;
class QuickReportTabPageContainer;
class VXTreeBase;
class WorkingColorControl;

class CMainFrame : public CFrameWnd, public JobWindowObserver, public CExtCustomizeSite {
    DECLARE_DYNCREATE(CMainFrame)
public:
    // The job tree bar: a docking bar whose floating frame takes its opacity from the settings.
    class TranslucentControlBar : public CExtControlBar {
    public:
        TranslucentControlBar();
        ~TranslucentControlBar() override;
        CVXTree& GetTree() const { return *m_pTree; }
        CVXMultiSelTree& GetMultiSelTree() const { return *m_pMultiSelTree; }
        // The job tree in use: the multiple-selection tree with the developer option MULTISELTREE.
        VXTreeBase& GetActiveTree() const;
        CDriveBrowser& GetDriveBrowser() const { return *m_pDriveBrowser; }
        // The frame's end deletes both job trees before its other members.
        void DeleteTrees();

    protected:
        void OnCreateFloatingFrame() override;

    private:
        std::unique_ptr<CVXTree> m_pTree;
        std::unique_ptr<CDriveBrowser> m_pDriveBrowser;
        std::unique_ptr<CVXMultiSelTree> m_pMultiSelTree;
    };

    CMainFrame();
    ~CMainFrame() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* msg) override;

    // The factory layout of the bars.
    void ResetBarLayout();
    // The window's place into the settings, for the next start (at the window's end, or after a fault).
    void SaveWindowPlace();
    // ---- UI profiles (CMainFrameProfiles.cpp) ----
    // Applies the profile of that name from the templates folder; on success it becomes the selected
    // profile. Failures are told and leave a defined UI.
    void LoadUIProfile(const CString& name);
    // Writes the current UI to the profile of that name; the selected profile stays.
    void SaveUIProfile(const CString& name);
    // No user tool bars, the basic tool bars, menu bar and keys as set up, the factory bar layout, no
    // quick plan slots; the selected profile stays.
    void LoadFactoryDefaultUI();
    // The kit's customisation dialog on the frame's bars, commands and keys.
    void ShowCustomizationDialog();
    // The frames of floating bars (top-level windows the frame owns) are drawn again.
    void RedrawFloatingFrames();
    // Writes or reads a profile's stream; true on success.
    bool SerializeUIProfile(CArchive& ar);
    bool SerializeUIProfileSafe(CArchive& ar);
    // The modeless profiles dialog, made on first use, else its list refreshed; then shown.
    void ShowUIProfilesDialog();
    DUIProfiles* GetUIProfilesDialog() const { return m_pUIProfiles.get(); }
    // Shows the working frame's name on its button.
    // The working frame's name on its button; with refreshTree the job tree re-synchronises too.
    void RefreshWorkingFrameButton(bool refreshTree);
    void OnWorkingFrameChanged(bool refreshTree) override { RefreshWorkingFrameButton(refreshTree); }
    void OnJobContentsDeleted() override;
    // ---- The report bar (CMainFrameReportBar.cpp) ----
    // Every page leaves the report bar and is destroyed; the bar hides when asked.
    void ClearReportBar(bool hide);
    // A page for the item, when it has a report table, in the job (else the current one): it
    // replaces the selected page when asked, and is selected when asked and the bar shows.
    bool ShowQuickReport(DatabaseItem* item, CTDoc* job, bool replaceSelected, bool select);
    bool ShowQuickReport(DatabaseItem& item, bool replaceSelected, bool select) override;
    // A quick report grid or another report window as a page of the report bar (always true).
    bool AddReportBarPage(CWnd* page, const CString& title, bool replaceSelected, bool select);
    // The close button of the selected tab: true when its page was the bar's and was closed.
    bool CloseReportBarPage(int index);
    bool CloseQuickReportsOfItem(DatabaseItem& item) override;
    bool CloseQuickReportsOfRemovedCollection(const CollectionRef& removed, const CollectionArray& database) override;
    bool CloseQuickReportsOfCollection(const CollectionRef& reference);
    void RefreshQuickReportsOfItem(DatabaseItem& item) override;
    bool RefreshAllQuickReports(bool reread) override;
    bool CollectQuickReportPages(BKWObArray<CollectionRef>& items, int& selected) override;
    void RestoreQuickReportPages(const BKWObArray<CollectionRef>& items, int selected) override;
    void OnItemReleased(DatabaseItem* item) override;
    void OnToggleReportBar();
    void OnUpdateToggleReportBar(CCmdUI* cmdUI);
    // "Show GD&T Annotation Toolbar": shows the bar when it is not shown, else hides it.
    void OnToggleGDTBar();
    void OnUpdateToggleGDTBar(CCmdUI* cmdUI);
    bool IsGDTBarShown() const;
    // The GD&T tool bar's view list follows the job's preset views.
    void OnPresetViewsChanged() override;
    DGDTAnnotationTools* GetGDTAnnotationTools() override { return m_pGDTTools.get(); }
    // The interface programs in a popup under the tool bar's "Run Interface Module and Connect".
    void ShowRunInterfaceMenu();
    // "Configure Quick MPs...": the quick plan slots edited in their dialog.
    void OnConfigureQuickMPs();
    // The instrument bar back at the right, hidden, without a docked window.
    void ResetInstrumentBar();
    // After a plan: the instrument bar that a modal state floated is docked at the right again.
    void RestoreInstrumentBarAfterModal();
    bool IsInstrumentBarFloatedForModal() const { return m_bInstrumentBarFloated != 0; }
    // Plan windows are pages of the MP bar: adding one shows the bar and selects its page (always
    // true); removing the last page hides the bar. False when the window was not a page.
    bool AddMPBarPage(CWnd* window, const CString& title);
    bool RemoveMPBarPage(CWnd* window);
    // The first level of a modal state floats the instrument bar while a plan runs and a window is
    // docked in it; floating bars stay usable under the modal window.
    void BeginModalState() override;
    // With the modal override on during a plan the frame stays enabled under modal windows.
    void OnEnable(BOOL enable) override;
    // Dock and undock commands of instrument windows go to the dock manager first.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    CDockManager& GetDockManager() { return *m_pDockManager; }
    // The open job, null when there is none.
    CTDoc* GetJobDocument() const;
    // Nothing to do when the job closes.
    void OnJobClosed() override {}

    // The job tree in use.
    VXTreeBase* GetJobTree() const;
    CExtMenuControlBar& GetMenuBar() { return m_wndMenuBar; }
    CExtStatusControlBar& GetStatusBar() { return m_wndStatusBar; }
    CExtToolControlBar& GetMainToolBar() { return m_wndToolBar; }
    CExtToolControlBar& GetColorToolBar() { return m_wndColorToolBar; }
    TranslucentControlBar& GetTreeBar() { return m_wndTreeBar; }
    CExtTabPageContainerFlatWnd& GetTreeTabs() { return m_wndTreeTabs; }
    CInstrumentControlBar& GetInstrumentBar() { return *m_pInstrumentBar; }
    MPControlBar& GetMPBar() { return *m_pMPBar; }
    QuickReportControlBar& GetReportBar() { return *m_pReportBar; }
    QuickReportTabPageContainer& GetReportTabs() { return *m_pReportTabs; }
    GDTAnnotationControlBar& GetGDTBar() { return *m_pGDTBar; }
    DGDTAnnotationTools& GetGDTTools() { return *m_pGDTTools; }
    CExtButton& GetWorkingFrameButton() { return m_wndWorkingFrameButton; }
    QuickMPAssignments& GetQuickMPs() { return *m_pQuickMPs; }
    // The report bar is visible or hidden at the frame's edge.
    bool IsReportBarShown() const;
    bool IsQuickReportBarShown() const override { return IsReportBarShown(); }
    bool Speak(const CString& text) override;

    // Leaves the command manager's profile, then is destroyed.
    BOOL DestroyWindow() override;

protected:
    int OnCreate(LPCREATESTRUCT createStruct) override;
    // The job's guide bar keeps to the 3-D view's corner when the frame moves or is resized.
    void OnSize(UINT type, int cx, int cy) override;
    void OnMove(int x, int y) override;
    void OnDestroy() override;
    void OnClose() override;
    // The frame's place is kept under "windows", "main"; it stays put while a profile's bars are read.
    void OnShowWindow(BOOL show, UINT status) override;
    void OnWindowPosChanging(WINDOWPOS* pos) override;
    // Timer 101, every 500 ms: the parallel-processing icon of status pane 6 follows the setting and
    // whether job aggregators are running.
    void OnTimer(UINT_PTR id) override;
    // The menu bar's texts in the current language.
    void OnMenuBarBuilt(CMenu& menu) override;
    // A change made in the customisation dialog lasts until the program ends unless a profile keeps
    // it: the operator is told so.
    void OnCustomizationClosed(bool changed) override;
    // What the profile just loaded left out (a damaged menu bar, commands the program does not have).
    void TellWhatTheProfileLeftOut(const CString& path);

private:
    bool CreateToolBars();
    bool CreateInstrumentBar();
    bool CreateStatusBar();
    // The drop-down menus of the main tool bar's view, callout and interface buttons.
    bool SetButtonMenus();
    bool CreateDockingBars();
    bool CreateTreeBar();
    void OnBarToggle(UINT id);
    void OnUpdateBarToggle(CCmdUI* cmdUI);
    void OnUpdateStatusPane(CCmdUI* cmdUI);
    LRESULT OnActivate(WPARAM state, LPARAM other);
    // The framework's tip, its text first passed through the language object so that it knows it.
    void OnToolTipText(UINT id, NMHDR* header, LRESULT* result);
    // The profile selected at the last run, applied after the first activation.
    LRESULT OnLoadPendingProfile(WPARAM, LPARAM);
    // The interface language changed: the factory UI in the new language, or the profile kept.
    LRESULT OnLanguageChanged(WPARAM, LPARAM);
    void OnLanguageTranslationSettings();
    // The main menu from its resource (the operator's arrangement dropped), in the current language.
    void ResetMenuBar();
    void MapProfileCommands();
    // The command profile of the program and what it learns from the frame's menu and tool bar.
    void SetUpCommandProfile();
    // The customize site: the "Default" menu information and the command categories.
    void SetUpCustomization();
    // The command items' menu and tool-bar texts in the current language, translated from the
    // texts they had before the first translation.
    void TranslateCommandTree();
    // At creation: the language object tells the frame of language changes; the factory UI.
    void StartProfileServices();
    // The run's first activation posts the selected profile to be applied.
    void OnFirstActivation();

    // ---- Commands the frame handles itself (CMainFrameCommands.cpp) ----
    void MapFrameCommands();
    // Fills the dynamic list of a drop-down menu about to open (wParam: its HMENU).
    LRESULT OnPrepareMenu(WPARAM menu, LPARAM);
    // A plan step's result posted by the job (wParam: the heap MPResult the frame now owns).
    LRESULT OnPostedMPResult(WPARAM result, LPARAM);
    void OnRunInterface(UINT id);
    // The history entry, resp. the job's stored view, of the dynamic item's index.
    void OnCommandHistoryItem(UINT id);
    void OnSetViewpoint(UINT id);
    // UI themes: the paint manager of the theme, the frame redrawn, the choice stored.
    void OnThemeOffice2003();
    void OnThemeOfficeXP();
    void OnThemeOffice2000();
    void OnThemeStudio2005();
    void OnUpdateTheme(CCmdUI* cmdUI);
    // Help and documentation.
    void OnUserManual();
    void OnHelpSystem();
    void OnViewLicenseAgreement();
    void OnViewReadMe();
    void OnDocumentationSite();
    void OnMakerWebsite();
    // Callout commands go to the view while a callout view is shown.
    void OnCalloutCommand(UINT id);
    void OnUpdateCalloutCommand(CCmdUI* cmdUI);
    // "Add new Callout View": the job's callout views get one more, named by the operator.
    void OnAddCalloutView();
    void OnSelectWorkingFrame();
    // Quick plan slots 1 to 10.
    void RunQuickMP(int slot);
    void UpdateQuickMPItem(CCmdUI* cmdUI);
    void OnRestoreDefaultSettings();
    // "Objects by Assigning Unique Names": the view's selection of the objects to rename.
    void OnRenameUniqueNames();
    // The composite Quick Report of the whole job: generate, include all, exclude all.
    void OnGenerateCompositeReport();
    // ---- Report commands (CMainFrameReports.cpp) ----
    void OnHtmlWebReporting();
    void OnReportInstrumentTransforms();
    void OnReportFitQueryResults();
    void OnIncludeAllInCompositeReport();
    void OnExcludeAllFromCompositeReport();
    // ---- Report sheets (CMainFrameSheets.cpp) ----
public:
    // The view switch: a report sheet being left first saves its column widths; unless the active
    // view is already of the class, it is destroyed and a view of the class is made on the same job in
    // its place, made active and given its first update. False when no view could be made.
    bool SwitchView(const CRuntimeClass* viewClass);

private:
    // Reports > Report Sheets: a sheet in place of the 3-D view, or the 3-D view again.
    void MapSheetCommands();
    void OnShowReportSheet(UINT id);
    void OnReturnToGraphics();
    void OnUpdateReportSheet(CCmdUI* cmdUI);
    // ---- end of frame commands ----

    // Set while a profile's bar state is read.
    int m_bProfileLoading = 0;
    std::unique_ptr<DUIProfiles> m_pUIProfiles;
    CString m_strPendingProfile;
    // Set by the reader when an outdated profile was dropped for the factory UI.
    bool m_bProfileDroppedForFactory = false;
    std::unique_ptr<QuickMPAssignments> m_pQuickMPs;
    std::unique_ptr<CDockManager> m_pDockManager;
    CExtMenuControlBar m_wndMenuBar;
    CExtStatusControlBar m_wndStatusBar;
    CExtToolControlBar m_wndToolBar;
    CExtToolControlBar m_wndColorToolBar;
    std::unique_ptr<CInstrumentControlBar> m_pInstrumentBar;
    CMenu m_menuGDTTools;
    CMenu m_menuCallouts;
    std::unique_ptr<MPControlBar> m_pMPBar;
    std::unique_ptr<MPTabPageContainer> m_pMPTabs;
    std::unique_ptr<QuickReportControlBar> m_pReportBar;
    std::unique_ptr<QuickReportTabPageContainer> m_pReportTabs;
    std::unique_ptr<GDTAnnotationControlBar> m_pGDTBar;
    CExtScrollContainerWnd m_wndGDTScroll;
    std::unique_ptr<GDTAnnotationTabPageContainer> m_pGDTTabs;
    std::unique_ptr<DGDTAnnotationTools> m_pGDTTools;
    // The icon resource shown in the parallel-processing pane; 0 for none.
    UINT m_nParallelIcon = 0;
    CExtTabPageContainerFlatWnd m_wndTreeTabs;
    TranslucentControlBar m_wndTreeBar;
    CExtButton m_wndWorkingFrameButton;
    std::unique_ptr<WorkingColorControl> m_pColorSwatch;
    CExtButton m_wndProfilesButton;
    // Per command: its menu and tool-bar texts before any translation.
    std::map<UINT, std::pair<CString, CString>> m_untranslatedCommandTexts;
    int m_bInstrumentBarFloated = 0;
    UINT m_nInstrumentBarDockId = 0;
};

// The application's main window, null when there is none.
CMainFrame* GetMainFrame();
