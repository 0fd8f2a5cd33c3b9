// The View menu's zoom, pan, refresh, shading and stored-view commands of the 3-D view, and the view's plan
// commands (a new plan in the editor, a plan file run). Each does nothing while the view has no document.
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/GLBackground.h"
#include "document/selection/SelectionMode.h"
#include "hullbay/KelvorModuleWrapper.h"
#include "hullbay/StrakelModuleWrapper.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/MPWrapper.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CWinApp.h"
#include "relationships/RelationshipWrapper.h"
#include "reports/CalloutWrapper.h"
#include "res/resource.h"
#include "view/CTView.h"
#include "view/dialogs/DViewList.h"
#include "view/dialogs/Dview.h"
#include "view/render/ShadingModes.h"


namespace
{
struct Shading {
    UINT command;
    BYTE mode;
};
constexpr Shading kShadings[] = {
    {ID_VIEW_WIREFRAME, 2}, {ID_VIEW_SOLID, 4}, {ID_VIEW_HIDDEN_LINE_REMOVED, 5}, {ID_VIEW_SOLID_EDGES, 6}};

// The context commands on the selected callouts of the shown page.
struct CalloutContextCommand {
    UINT command;
    void (CalloutWrapper::*operation)();
};
constexpr CalloutContextCommand kCalloutContextCommands[] = {
    {ID_CALLOUT_COPY, &CalloutWrapper::CopySelected},
    {ID_CALLOUT_DELETE, &CalloutWrapper::DeleteSelected},
    {ID_CALLOUT_PROPERTIES, &CalloutWrapper::EditSelected},
    {ID_CALLOUT_MULTI_SELECT_HELP, &CalloutWrapper::ShowMultiSelectHelp},
    {ID_CALLOUT_REPORT_OPTIONS, &CalloutWrapper::ShowRelationshipReportOptions},
    {ID_CALLOUT_OBJECT_PROPERTIES, &CalloutWrapper::ShowRelationshipMenu},
};

// The "Add Callout" commands and the selection modes that pick for them.
struct CalloutAddCommand {
    UINT command;
    SelectionMode mode;
};
constexpr CalloutAddCommand kCalloutAddCommands[] = {
    {ID_CALLOUT_TEXT, SelectionMode::CalloutSelectCalloutLocation},
    {ID_CALLOUT_POINT_COORDINATES, SelectionMode::CalloutSelectPoint},
    {ID_CALLOUT_POINT_COMPARISON, SelectionMode::CalloutSelectBeginPoint},
    {ID_CALLOUT_SPC_CHART, SelectionMode::CalloutPickPointForChartAnchor},
    {ID_CALLOUT_POINT_LABELS, SelectionMode::CalloutPointsToLabel},
    {ID_CALLOUT_GROUP_COMPARISON, SelectionMode::CalloutSelectBeginGroup},
    {ID_CALLOUT_VECTORS, SelectionMode::CalloutSelectVectors},
    {ID_CALLOUT_RELATIONSHIP, SelectionMode::CalloutSelectRelationship},
    {ID_CALLOUT_OBJECT, SelectionMode::CalloutSelectObject},
};
} // namespace

void CTView::MapViewMenuCommands()
{
    MapCommand(ID_VIEW_ZOOM_IN, [this] { ZoomBy(2.0); });
    MapCommand(ID_CAPTURE_GRAPHICS_PICTURE, [this] { CaptureGraphicsPicture(); });
    MapCommand(ID_VIEW_ZOOM_OUT, [this] { ZoomBy(0.5); });
    MapCommand(ID_VIEW_AUTOSCALE, &CTView::OnAutoscale);
    MapCommand(ID_KEY_UP, [this] { PanBy(0, -20); });
    MapCommand(ID_KEY_DOWN, [this] { PanBy(0, 20); });
    MapCommand(ID_KEY_LEFT, [this] { PanBy(20, 0); });
    MapCommand(ID_KEY_RIGHT, [this] { PanBy(-20, 0); });
    MapCommand(ID_VIEW_REFRESH, &CTView::OnRefresh);
    MapCommand(ID_VIEW_HOVER, &CTView::OnViewHover);
    MapMessage(WM_MOUSELEAVE, [this](WPARAM, LPARAM) -> LRESULT {
        OnHoverPointerLeft();
        return 0;
    });
    MapCommand(ID_EDIT_COPY_GRAPHICS, &CTView::CopyViewToClipboard);
    MapCommand(ID_FILE_CAPTURE_GRAPHICS_TO_FILE, [this] {
        SaveViewCaptureAs();
        RecordLastCommand(TRUE);
    });
    MapCommand(ID_CALLOUT_VIEW, [this] {
        if (!GetDocument())
            return;
        RecordLastCommand(TRUE);
        GetDocument()->GetCalloutManager().NewCalloutView();
    });
    // The callout commands are the callout page's: without it shown they go on to the next command
    // target. Picking ones are remembered for Repeat Command without a job-log line.
    const auto shownCallouts = [this]() -> CalloutWrapper* {
        CalloutWrapper* callouts = GetDocument() ? &GetDocument()->GetCalloutManager() : nullptr;
        return callouts && callouts->IsCalloutViewActive() ? callouts : nullptr;
    };
    Handlers().AddCommand(0, ID_CALLOUT_CLOSE_ALL, ID_CALLOUT_CLOSE_ALL, [shownCallouts](UINT) {
        CalloutWrapper* callouts = shownCallouts();
        if (callouts)
            callouts->LeaveCalloutView();
        return callouts != nullptr;
    });
    for (const auto& [command, mode] : kCalloutAddCommands)
        Handlers().AddCommand(0, command, command, [this, shownCallouts, mode = mode](UINT) {
            if (!shownCallouts())
                return false;
            BeginSelection(mode, nullptr, FALSE);
            RecordLastCommand(FALSE);
            return true;
        });
    Handlers().AddCommand(0, ID_CALLOUT_VIEW_OPTIONS, ID_CALLOUT_VIEW_OPTIONS, [shownCallouts](UINT) {
        CalloutWrapper* callouts = shownCallouts();
        if (callouts)
            callouts->ShowViewOptions();
        return callouts != nullptr;
    });
    MapCommand(ID_REPORT_ADD_CALLOUT, [this] {
        if (GetDocument())
            GetDocument()->GetCalloutManager().ShowAddCalloutMenu();
    });
    // The right-click commands act on the callouts of the active page view: without one they go on.
    for (const auto& [command, operation] : kCalloutContextCommands)
        Handlers().AddCommand(0, command, command, [this, operation = operation](UINT) {
            CalloutWrapper* callouts = GetDocument() ? &GetDocument()->GetCalloutManager() : nullptr;
            if (!callouts || !callouts->GetActiveCalloutView())
                return false;
            (callouts->*operation)();
            callouts->ClearSelection();
            Render();
            return true;
        });
    MapCommand(ID_VIEWPOINTS, &CTView::OnSetViewpoint);
    MapCommand(ID_VIEWPOINT_CONTROL, &CTView::OnViewpointControl);
    MapCommand(ID_VIEW_BACKGROUND, &CTView::OnBackgroundToggle);
    MapCommand(ID_VIEW_LAYER_MANAGER, [this] {
        if (CTDoc* document = GetDocument())
            document->ShowLayerManager();
    });
    MapCommand(ID_VIEW_USER_OPTIONS, [this] {
        if (!GetDocument())
            return;
        OpenUserOptions(0);
        RecordLastCommand(TRUE);
    });
    MapCommand(ID_END_MULTIPLE_SELECTION, &CTView::OnEndMultipleSelection);
    MapCommand(ID_SELECT_FROM_LIST, &CTView::OnSelectFromList);
    MapCommand(ID_VIEW_POINT_SELECTION_TREE, &CTView::OnPointSelectionTree);
    MapCommand(ID_GRAPHICAL_SELECTION_MODE, [this] { ShowGraphicalSelectionSettings(); });
    MapCommand(ID_MP_CREATE_EDIT, [this] {
        if (GetDocument()) {
            RecordLastCommand(TRUE);
            (new MPWrapper)->OpenEditor();
        }
    });
    MapCommand(ID_MP_RUN_FILE, [this] {
        if (CTDoc* document = GetDocument()) {
            RecordLastCommand(TRUE);
            document->RunMPFile(CString(), 0);
        }
    });
    MapCommand(ID_REPORT_LOG_FILE, [this] {
        if (CTDoc* document = GetDocument()) {
            RecordLastCommand(TRUE);
            document->GetJobLog().ViewLog(BKWLang.Get("VX Job File Log"), 1);
        }
    });
    MapCommand(ID_REPORT_RELATIONSHIPS, [this] {
        CTDoc* document = GetDocument();
        Collection* active = document ? document->GetDatabase().GetActiveCollection() : nullptr;
        if (!active)
            return;
        RecordLastCommand(TRUE);
        active->GetRelationships().OpenReportWindow();
    });
    // The objects picked go to the Word report once Enter ends the picking.
    MapCommand(ID_REPORT_WORD_ADD_OBJECT_REPORT, [this] {
        CTApp* app = GetTheApp();
        if (GetDocument() && app && app->GetWordReport(true, true))
            BeginSelection(SelectionMode::ReportsMSOfficeXPAutomationAddObjectReport, nullptr, TRUE);
    });
    MapCommand(ID_SCRIPT_STRAKEL_ANALYSIS, [this] {
        if (CTDoc* document = GetDocument())
            document->m_pStrakelModule->StartAnalysis();
    });
    MapCommand(ID_SCRIPT_TARNHOLD_ANALYSIS, [this] {
        if (CTDoc* document = GetDocument())
            document->m_pKelvorModule->OpenMainDialog();
    });
    MapCommand(ID_MP_GENERATE_FUNCTION_LIST, [] {
        MPWrapper catalogue;
        catalogue.WriteFunctionDocumentation();
    });
    for (const Shading& shading : kShadings) {
        MapCommand(shading.command, [this, mode = shading.mode] { SetShading(mode); });
        MapUpdate(shading.command, &CTView::OnUpdateShading);
    }
}

void CTView::SetShading(BYTE mode)
{
    if (!GetDocument())
        return;
    RecordLastCommand(TRUE);
    if (mode == kHiddenLine && GetDocument()->m_bDrawSilhouettes)
        GetDocument()->UpdateViewDependentSurfaces();
    m_displayMode = mode;
    ForceUpdate(0);
}

void CTView::OnUpdateShading(CCmdUI* cmdUI)
{
    for (const Shading& shading : kShadings)
        if (shading.command == cmdUI->m_nID)
            cmdUI->SetCheck(m_displayMode == shading.mode);
}

void CTView::ZoomBy(double factor)
{
    if (!GetDocument() || IsNavigationLocked())
        return;
    m_scale *= factor;
    ForceUpdate(0);
    m_rotationCenterStale = 1;
}

// Moves the window centre by pixels along the view axes; the scene moves the other way.
void CTView::PanBy(int dx, int dy)
{
    if (!GetDocument() || IsNavigationLocked())
        return;
    m_center[0] += dx / m_scale;
    m_center[1] += dy / m_scale;
    ForceUpdate(0);
    m_rotationCenterStale = 1;
}

void CTView::OnAutoscale()
{
    if (!GetDocument() || IsNavigationLocked())
        return;
    RecordLastCommand(TRUE);
    m_zoomToFitPending = 1;
    ForceUpdate(0);
}

void CTView::OnRefresh()
{
    CTDoc* document = GetDocument();
    if (!document)
        return;
    RecordLastCommand(TRUE);
    document->UpdateTreeAndView();
    document->RefreshMainFrameCaption(false);
}

void CTView::OnSetViewpoint()
{
    CTDoc* document = GetDocument();
    if (!document)
        return;
    RecordLastCommand(TRUE);
    DViewList dialog(*document, AfxGetMainWnd());
    dialog.DoModal();
}

// Every use opens another dialog; each frees itself when closed.
void CTView::OnViewpointControl()
{
    RecordLastCommand(TRUE);
    auto* dialog = new Dview;
    if (!dialog->Create(Dview::IDD, AfxGetMainWnd())) {
        delete dialog;
        return;
    }
    dialog->ShowWindow(SW_SHOW);
}

void CTView::OnBackgroundToggle()
{
    CTDoc* document = GetDocument();
    if (!document)
        return;
    GLBackground& background = document->GetBackground();
    const GLBackground kept(background);
    if (!background.EditDialog()) {
        background.Copy(kept);
    } else if (background.UsesColor(document->m_labelFontColor)) {
        document->m_labelFontColor = background.IsDark() ? RGB(255, 255, 255) : RGB(0, 0, 0);
    }
    document->UpdateView();
    RecordLastCommand(TRUE);
}
