// CMainFrame: the commands of the menus and tool bar drop-downs that the frame handles itself.
#include "app/CMainFrame.h"

#include <iterator>

#include "app/CTApp.h"
#include "app/PostedPlanResult.h"
#include "document/CTDoc.h"
#include "document/CollectionArray.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/core/Arrays.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/docking/CExtToolControlBar.h"
#include "res/resource.h"
#include "view/CTView.h"
#include "document/selection/SelectionMode.h"

namespace
{
int PositionOf(const CMenu& menu, UINT id)
{
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
        if (menu.GetMenuItemID(i) == id)
            return i;
    return -1;
}
} // namespace

void CMainFrame::MapFrameCommands()
{
    MapMessage(EXT_MSG_PREPARE_MENU, &CMainFrame::OnPrepareMenu);
    MapMessage(CTDoc::kMsgPlanResult, &CMainFrame::OnPlanResult);
    MapCommandRange(ID_INTERFACE_FIRST, ID_INTERFACE_LAST, &CMainFrame::OnRunInterface);
    MapCommand(ID_FILE_RESTORE_DEFAULT_SETTINGS, &CMainFrame::OnRestoreDefaultSettings);
    MapCommand(ID_EDIT_DELETE_OBJECTS, &CMainFrame::OnEditDeleteObjects);
    MapCommand(ID_EDIT_DELETE_POINTS, &CMainFrame::OnEditDeletePoints);
    MapCommandRange(ID_EDIT_RENAME_SINGLE_POINT, ID_EDIT_MOVE_FRAME_TO_FRAME, &CMainFrame::OnSelectionCommand);
    MapCommand(ID_PLANE_ENTER, &CMainFrame::OnPlaneEnter);
    MapCommand(ID_SURFACE_FROM_CONE, &CMainFrame::OnSurfaceFromCone);
    MapCommand(ID_SURFACE_FROM_SPHERE, &CMainFrame::OnSurfaceFromSphere);
    MapCommand(ID_EDIT_RENAME_UNIQUE_NAMES, &CMainFrame::OnRenameUniqueNames);
    MapCommand(ID_COMPOSITE_REPORT_GENERATE, &CMainFrame::OnGenerateCompositeReport);
    MapCommand(ID_COMPOSITE_REPORT_INCLUDE_ALL, &CMainFrame::OnIncludeAllInCompositeReport);
    MapCommand(ID_COMPOSITE_REPORT_EXCLUDE_ALL, &CMainFrame::OnExcludeAllFromCompositeReport);
    MapCommand(ID_REPORT_HTML, &CMainFrame::OnReportHtml);
    MapCommand(ID_REPORT_ADD_TEMPLATE, &CMainFrame::OnReportAddTemplate);
    MapCommand(ID_REPORT_FIT_QUERY_RESULTS, &CMainFrame::OnReportFitQueryResults);
}

LRESULT CMainFrame::OnPrepareMenu(WPARAM menuHandle, LPARAM)
{
    CMenu* popup = CMenu::FromHandle(reinterpret_cast<HMENU>(menuHandle));
    const int placeholder = popup ? PositionOf(*popup, ID_INTERFACE_LIST) : -1;
    if (placeholder < 0)
        return 0;
    popup->RemoveMenu(UINT(placeholder), MF_BYPOSITION);
    CTApp* app = GetTheApp();
    if (!app)
        return 0;
    CStringArray names;
    app->GetInterfaceProgramNames(names);
    const int count = int(std::min<INT_PTR>(names.GetSize(), ID_INTERFACE_LAST - ID_INTERFACE_FIRST + 1));
    for (int i = 0; i < count; ++i)
        popup->InsertMenu(UINT(placeholder + i), MF_BYPOSITION | MF_STRING, ID_INTERFACE_FIRST + UINT(i), names[i]);
    return 0;
}

LRESULT CMainFrame::OnPlanResult(WPARAM result, LPARAM)
{
    return TakePostedPlanResult(result);
}

void CMainFrame::OnRunInterface(UINT id)
{
    if (CTApp* app = GetTheApp())
        app->RunInterfaceProgram(int(id - ID_INTERFACE_FIRST));
}

void CMainFrame::OnRestoreDefaultSettings()
{
    CTDoc* document = GetJobDocument();
    if (!document ||
        AfxMessageBox(BKWLang.Get("Restore default settings (views, user options, etc)?"), MB_YESNO) != IDYES)
        return;
    document->ResetSettingsKeepUnits();
    document->UpdateTreeAndView();
}

void CMainFrame::OnEditDeleteObjects()
{
    if (CTView* view = GetCurrentView())
        view->BeginSelection(SelectionMode::EditDeleteObjects, nullptr, TRUE);
}

void CMainFrame::OnEditDeletePoints()
{
    if (CTView* view = GetCurrentView())
        view->BeginSelection(SelectionMode::EditDeletePoints, nullptr, TRUE);
}

void CMainFrame::OnSelectionCommand(UINT id)
{
    static constexpr SelectionMode modes[] = {
        SelectionMode::EditRenameSinglePoint,
        SelectionMode::EditRenameGroupOfPoints,
        SelectionMode::ConstructFrameZAxisNormalToPlane,
        SelectionMode::ConstructFrameZAxisNormalToCircle,
        SelectionMode::ConstructFrameZAxisAlongLine,
        SelectionMode::ConstructFrameUsingWorkingFrameOrientationPickOriginAnd,
        SelectionMode::ConstructFrameUsingWorkingFrameOrientationPickOrigin,
        SelectionMode::ConstructFrameOnAnObject,
        SelectionMode::ConstructFrameOnInstrumentBase,
        SelectionMode::ConstructFrameOnInstrumentBase39,
        SelectionMode::ConstructLinesNormalToObjects,
        SelectionMode::ConstructPointsEndOfALine,
        SelectionMode::ConstructPointsIntersection3Planes,
        SelectionMode::ConstructLinesProjectionLineOntoCircle,
        SelectionMode::ConstructPlanesNormalToObjectThroughPoint,
        SelectionMode::ConstructPlanesNormalToLineThroughEnd,
        SelectionMode::EditMoveObjectsFrameToFrameTransform,
    };
    static_assert(std::size(modes) == ID_EDIT_MOVE_FRAME_TO_FRAME - ID_EDIT_RENAME_SINGLE_POINT + 1);
    if (CTView* view = GetCurrentView())
        view->BeginSelection(modes[id - ID_EDIT_RENAME_SINGLE_POINT], nullptr, TRUE);
}

void CMainFrame::OnPlaneEnter()
{
    if (CTDoc* doc = GetJobDocument()) {
        BlobRef added;
        doc->NewPlane(added, 10 * doc->InchesToUnitsFactor());
        if (Blob* plane = doc->GetDatabase().GetBlob(added)) {
            doc->InitNewObject(*plane);
            plane->OpenPropertiesDialog();
        }
    }
}

void CMainFrame::OnSurfaceFromCone()
{
    if (CTView* view = GetCurrentView())
        view->BeginSelection(SelectionMode::ConstructSurfaceFromCone, nullptr, TRUE);
}

void CMainFrame::OnSurfaceFromSphere()
{
    if (CTView* view = GetCurrentView())
        view->BeginSelection(SelectionMode::ConstructSurfaceFromSphere, nullptr, TRUE);
}

void CMainFrame::OnRenameUniqueNames()
{
    if (CTView* view = GetCurrentView())
        view->BeginSelection(SelectionMode::SelectObjectsToRename, nullptr, TRUE);
}

void CMainFrame::OnGenerateCompositeReport()
{
    if (CTDoc* document = GetJobDocument())
        document->GetDatabase().GenerateCompositeReport();
}

void CMainFrame::OnIncludeAllInCompositeReport()
{
    if (CTDoc* document = GetJobDocument())
        document->GetDatabase().SetAllInCompositeReport(true);
}

void CMainFrame::OnExcludeAllFromCompositeReport()
{
    if (CTDoc* document = GetJobDocument())
        document->GetDatabase().SetAllInCompositeReport(false);
}
