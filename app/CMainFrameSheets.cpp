// CMainFrame: the report sheets in place of the 3-D view, and the way back.
#include "app/CMainFrame.h"

#include "document/CTDoc.h"
#include "platform/ui/CCmdUI.h"
#include "reports/sheets/CRepViewC.h"
#include "reports/sheets/CRepViewG.h"
#include "reports/sheets/CRepViewI.h"
#include "reports/sheets/CRepViewM.h"
#include "res/resource.h"
#include "view/CTView.h"

namespace
{
// Maps a sheet command to the view class it shows. Null for other ids, including the return
// command, which SwitchView and the update handler both allow for.
const CRuntimeClass* SheetClassOf(UINT id)
{
    switch (id) {
    case ID_REPORT_SHEET_COORDINATES:
        return RUNTIME_CLASS(CRepViewC);
    case ID_REPORT_SHEET_OBSERVATIONS:
        return RUNTIME_CLASS(CRepViewM);
    case ID_REPORT_SHEET_INSTRUMENTS:
        return RUNTIME_CLASS(CRepViewI);
    case ID_REPORT_SHEET_GEOMETRIES:
        return RUNTIME_CLASS(CRepViewG);
    default:
        return nullptr;
    }
}
} // namespace

void CMainFrame::MapSheetCommands()
{
    // Each sheet id is mapped as a range of one, so a single handler receives the id and can tell
    // the sheets apart.
    for (UINT sheet : {ID_REPORT_SHEET_COORDINATES, ID_REPORT_SHEET_OBSERVATIONS, ID_REPORT_SHEET_INSTRUMENTS,
                       ID_REPORT_SHEET_GEOMETRIES})
        MapCommandRange(sheet, sheet, &CMainFrame::OnShowReportSheet);
    MapCommand(ID_REPORT_SHEET_RETURN_TO_GRAPHICS, &CMainFrame::OnReturnToGraphics);
    for (UINT command : {ID_REPORT_SHEET_COORDINATES, ID_REPORT_SHEET_OBSERVATIONS, ID_REPORT_SHEET_INSTRUMENTS,
                         ID_REPORT_SHEET_GEOMETRIES, ID_REPORT_SHEET_RETURN_TO_GRAPHICS})
        MapUpdate(command, &CMainFrame::OnUpdateReportSheet);
}

// Replaces the active view by a new one of the given class, in the same place. True means that a
// view of that class is active, or, for a null class, that there is some view.
bool CMainFrame::SwitchView(const CRuntimeClass* viewClass)
{
    CWnd* old = GetActiveView();
    // Column widths are saved before the early return, so they are kept even if the sheet stays.
    if (auto* sheet = dynamic_cast<CRepView*>(old))
        sheet->SaveColumnWidths();
    // Asking for the view already shown changes nothing and counts as success.
    if (!viewClass || (old && old->IsKindOf(viewClass)))
        return old != nullptr;
    CTDoc* doc = GetJobDocument();
    // Made before the old view is touched: if this fails, the old view stays active.
    auto* view = dynamic_cast<CWnd*>(viewClass->CreateObject());
    if (!view)
        return false;
    CRect rect;
    if (old) {
        // The old window's place is read while it still exists, and turned from screen into frame
        // coordinates for the new child.
        old->GetWindowRect(&rect);
        ScreenToClient(&rect);
    } else {
        GetClientRect(&rect);
    }
    // The job stays: only the window goes.
    SetActiveView(nullptr);
    if (old)
        old->DestroyWindow();
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER;
    // A framework view joins the job before its window is made.
    if (auto* frameworkView = dynamic_cast<CView*>(view); frameworkView && doc)
        doc->AddView(frameworkView);
    auto* sheet = dynamic_cast<CRepView*>(view);
    // The pane id is the one by which the framework's RecalcLayout finds the view to fit between
    // the bars.
    const BOOL created = sheet ? sheet->Create(style, rect, this, AFX_IDW_PANE_FIRST)
                               : view->Create(nullptr, nullptr, style, rect, this, AFX_IDW_PANE_FIRST);
    if (!created) {
        delete view;
        return false;
    }
    // Until here this method deletes the view itself on failure; afterwards the view goes with its
    // window.
    view->SetAutoDelete(true);
    SetActiveView(view);
    if (sheet) {
        // The sheet needs its document before the initial update, which may fill it from there.
        sheet->SetDocument(doc);
        sheet->OnInitialUpdate();
    } else if (auto* graphics = dynamic_cast<CTView*>(view)) {
        graphics->OnInitialUpdate();
        if (doc)
            doc->UpdateTreeAndView();
    }
    RecalcLayout();
    return true;
}

void CMainFrame::OnShowReportSheet(UINT id)
{
    if (GetJobDocument())
        SwitchView(SheetClassOf(id));
}

void CMainFrame::OnReturnToGraphics()
{
    SwitchView(RUNTIME_CLASS(CTView));
}

void CMainFrame::OnUpdateReportSheet(CCmdUI* cmdUI)
{
    CWnd* view = GetActiveView();
    const CRuntimeClass* shown = SheetClassOf(cmdUI->m_nID);
    if (cmdUI->m_nID == ID_REPORT_SHEET_RETURN_TO_GRAPHICS) {
        // Also enabled when there is no view at all, because the cast of null gives null.
        cmdUI->Enable(dynamic_cast<CTView*>(view) == nullptr);
        return;
    }
    cmdUI->Enable(GetJobDocument() != nullptr);
    cmdUI->SetRadio(view && shown && view->IsKindOf(shown));
}
