// CMainFrame: the commands of the menus and tool bar drop-downs that the frame handles itself.
#include "app/CMainFrame.h"

#include "app/CTApp.h"
#include "app/LastCommandWrapper.h"
#include "app/PostedPlanResult.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionEmbeddedMPs.h"
#include "document/selection/SelectionMode.h"
#include "objects/Blob.h"
#include "objects/Frame.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/QuickMPAssignments.h"
#include "plans/editor/DQuickMPAssignments.h"
#include "platform/core/Arrays.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/docking/CExtToolControlBar.h"
#include "reports/CalloutWrapper.h"
#include "res/resource.h"
#include "view/CTView.h"

namespace
{
// Menu commands that add an item to the job's active collection.
struct NewItemCommand {
    UINT command;
    // Lambdas that capture nothing convert to plain function pointers, so the whole table can be
    // constexpr.
    void (*add)(CTDoc& document, Collection& collection);
};
constexpr NewItemCommand kNewItemCommands[] = {
    {ID_REPORT_ADD_CHART, [](CTDoc& document, Collection& collection) { document.AddChart(collection); }},
    {ID_REPORT_ADD_VX_DOC, [](CTDoc& document, Collection& collection) { document.AddVXDoc(collection); }},
    {ID_REPORT_ADD_TEMPLATE, [](CTDoc& document, Collection& collection) { document.AddReport(collection); }},
    {ID_REPORT_ADD_DYNAMIC, [](CTDoc& document, Collection& collection) { document.AddDynamicReport(collection); }},
    {ID_SCRIPT_ADD_CRIB_SHEET, [](CTDoc& document, Collection& collection) { document.AddCribSheet(collection); }},
    {ID_SCRIPT_EMBED_MP_FILE, [](CTDoc& document, Collection& collection) { document.EmbedMPFile(&collection); }},
    {ID_FILE_IMPORT_EMBEDDED_FILE, [](CTDoc& document, Collection& collection) { document.EmbedFile(&collection); }},
};

// Looks only at the popup's own items, not inside its submenus. The answer is a position from 0
// up, or -1 when the id is absent, so callers test for >= 0 before using it.
int PositionOf(const CMenu& menu, UINT id)
{
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
        if (menu.GetMenuItemID(i) == id)
            return i;
    return -1;
}

// Puts the names in place of the placeholder, with ids from the first on.
void ReplacePlaceholder(CMenu& popup, int placeholder, const CStringArray& names, UINT first, UINT last)
{
    // The placeholder goes even when there are no names. It has to go first: the new items then
    // take its position and the ones after it, and whatever followed the placeholder in the popup
    // still follows the list.
    popup.RemoveMenu(UINT(placeholder), MF_BYPOSITION);
    // Both ends of the id range belong to it, hence the + 1. With first 100 and last 109, twelve
    // names give ten items with ids 100 to 109, and the last two names are left out rather than
    // given ids of other commands.
    const int count = int(std::min<INT_PTR>(names.GetSize(), last - first + 1));
    for (int i = 0; i < count; ++i)
        popup.InsertMenu(UINT(placeholder + i), MF_BYPOSITION | MF_STRING, first + UINT(i), names[i]);
}

// One list for both the command and the update handler, so that each callout command is forwarded
// to the view and enabled by the same rule.
constexpr UINT kCalloutCommands[] = {
    ID_CALLOUT_TEXT,         ID_CALLOUT_POINT_COORDINATES, ID_CALLOUT_POINT_LABELS,
    ID_CALLOUT_SPC_CHART,    ID_CALLOUT_POINT_COMPARISON,  ID_CALLOUT_GROUP_COMPARISON,
    ID_CALLOUT_VECTORS,      ID_CALLOUT_RELATIONSHIP,      ID_CALLOUT_OBJECT,
    ID_CALLOUT_CLOSE_ALL,    ID_CALLOUT_VIEW_OPTIONS,      ID_REPORT_ADD_CALLOUT};

// An embedded plan needs its collection in the job with a plan of that name; a file needs to exist.
bool CanFindPlan(const QuickMP& plan, CTDoc* document)
{
    // A plan in a file does not depend on the job, so this case is decided before the document is
    // looked at and works with a null document.
    if (plan.m_nKind == QuickMP::file)
        return platform::FileExists(plan.m_strFilePath);
    if (plan.m_nKind != QuickMP::embedded || !document)
        return false;
    CollectionRef collection;
    EmbeddedFileIndex found;
    // The order matters: FindCollection fills the reference that GetCollection uses on the right
    // of the &&, so the collection is fetched only after it was found. The index that FindByName
    // fills in is not needed here, just its answer.
    return document->GetDatabase().FindCollection(plan.m_strCollection, collection) &&
           document->GetDatabase().GetCollection(collection)->GetEmbeddedMPs().FindByName(plan.m_strPlanName, found);
}
} // namespace

// Ties the ids to their handlers. The handlers look up the job, the view or the application when
// the command arrives and do nothing without it, so the table does not depend on what is open when
// it is filled.
void CMainFrame::MapFrameCommands()
{
    MapMessage(EXT_MSG_PREPARE_MENU, &CMainFrame::OnPrepareMenu);
    MapSheetCommands();
    MapMessage(CTDoc::WM_VX_MPRESULT, &CMainFrame::OnPostedMPResult);
    // The range handlers receive the id and subtract the first id of their range to get an index.
    // That works only while the menus give out ids in the order of the list they show.
    MapCommandRange(ID_INTERFACE_FIRST, ID_INTERFACE_LAST, &CMainFrame::OnRunInterface);
    MapCommandRange(ID_HISTORY_FIRST, ID_HISTORY_LAST, &CMainFrame::OnCommandHistoryItem);
    MapCommandRange(ID_VIEWPOINT_FIRST, ID_VIEWPOINT_LAST, &CMainFrame::OnSetViewpoint);
    MapCommand(ID_VIEW_THEME_OFFICE_2003, &CMainFrame::OnThemeOffice2003);
    MapCommand(ID_VIEW_THEME_OFFICE_XP, &CMainFrame::OnThemeOfficeXP);
    MapCommand(ID_VIEW_THEME_OFFICE_2000, &CMainFrame::OnThemeOffice2000);
    MapCommand(ID_VIEW_THEME_STUDIO_2005, &CMainFrame::OnThemeStudio2005);
    for (UINT theme : {ID_VIEW_THEME_OFFICE_2003, ID_VIEW_THEME_OFFICE_XP, ID_VIEW_THEME_OFFICE_2000,
                       ID_VIEW_THEME_STUDIO_2005})
        MapUpdate(theme, &CMainFrame::OnUpdateTheme);
    MapCommand(ID_HELP_USERS_MANUAL, &CMainFrame::OnUserManual);
    MapCommand(ID_HELP_SYSTEM, &CMainFrame::OnHelpSystem);
    MapCommand(ID_HELP_LICENSE, &CMainFrame::OnViewLicenseAgreement);
    MapCommand(ID_HELP_READ_ME, &CMainFrame::OnViewReadMe);
    MapCommand(ID_HELP_DOCUMENTATION_SITE, &CMainFrame::OnDocumentationSite);
    MapCommand(ID_HELP_WEBSITE, &CMainFrame::OnMakerWebsite);
    // A range of a single id is used because OnCalloutCommand needs to know which command arrived,
    // and the handlers mapped with MapCommand here take no id.
    for (UINT callout : kCalloutCommands) {
        MapCommandRange(callout, callout, &CMainFrame::OnCalloutCommand);
        MapUpdate(callout, &CMainFrame::OnUpdateCalloutCommand);
    }
    MapCommand(ID_REPORT_ADD_CALLOUT_VIEW, &CMainFrame::OnAddCalloutView);
    MapCommand(IDC_WORKING_FRAME, &CMainFrame::OnSelectWorkingFrame);
    // Slots count from 1 but the ids from ID_SCRIPT_QUICK_MP1, so slot 1 has that id itself and
    // slot 10 that id plus 9. The ten ids must be consecutive, and UpdateQuickMPItem reverses the
    // same sum.
    for (int slot = 1; slot <= 10; ++slot) {
        MapCommand(ID_SCRIPT_QUICK_MP1 + UINT(slot - 1), [this, slot] { RunQuickMP(slot); });
        MapUpdate(ID_SCRIPT_QUICK_MP1 + UINT(slot - 1), &CMainFrame::UpdateQuickMPItem);
    }
    MapCommand(ID_SCRIPT_QUICK_MP_CONFIGURE, &CMainFrame::OnConfigureQuickMPs);
    MapCommand(ID_FILE_RESTORE_DEFAULT_SETTINGS, &CMainFrame::OnRestoreDefaultSettings);
    MapCommand(ID_EDIT_RENAME_UNIQUE_NAMES, &CMainFrame::OnRenameUniqueNames);
    MapCommand(ID_COMPOSITE_REPORT_GENERATE, &CMainFrame::OnGenerateCompositeReport);
    MapCommand(ID_COMPOSITE_REPORT_INCLUDE_ALL, &CMainFrame::OnIncludeAllInCompositeReport);
    MapCommand(ID_COMPOSITE_REPORT_EXCLUDE_ALL, &CMainFrame::OnExcludeAllFromCompositeReport);
    MapCommand(ID_REPORT_HTML, &CMainFrame::OnHtmlWebReporting);
    // The function pointer is copied into the lambda with add = add, because the handler runs long
    // after the loop has ended and C++17 does not let a lambda capture a structured binding by its
    // bare name.
    for (const auto& [command, add] : kNewItemCommands)
        MapCommand(command, [this, add = add] {
            // The job and its active collection are those at the time of the command. Without
            // either, the command does nothing.
            CTDoc* document = GetJobDocument();
            if (Collection* active = document ? document->GetDatabase().GetActiveCollection() : nullptr)
                add(*document, *active);
        });
    MapCommand(ID_VIEW_GDT_ANNOTATION_TOOLBAR, &CMainFrame::OnToggleGDTBar);
    MapUpdate(ID_VIEW_GDT_ANNOTATION_TOOLBAR, &CMainFrame::OnUpdateToggleGDTBar);
    MapCommand(ID_REPORT_FIT_QUERY_RESULTS, &CMainFrame::OnReportFitQueryResults);
    MapCommand(ID_REPORT_INSTRUMENT_TRANSFORMS, &CMainFrame::OnReportInstrumentTransforms);
}

// Fills in a popup's list by exchanging its placeholder item for the current names. A popup with
// neither placeholder is left as it is, and the result is 0 on every path.
LRESULT CMainFrame::OnPrepareMenu(WPARAM menuHandle, LPARAM)
{
    CMenu* popup = CMenu::FromHandle(reinterpret_cast<HMENU>(menuHandle));
    if (!popup)
        return 0;
    CStringArray names;
    // The viewpoint placeholder is looked for first, and the interface list only when it is
    // absent, so one popup gets at most one of the two lists.
    if (const int placeholder = PositionOf(*popup, ID_VIEWPOINT_LIST); placeholder >= 0) {
        CTDoc* document = GetJobDocument();
        // The names stay empty without a job or a view, since OnSetViewpoint needs a view to apply
        // one. The placeholder is still removed below.
        if (document && GetCurrentView())
            for (INT_PTR i = 0; i < document->m_presetViews.GetSize(); ++i)
                names.Add(document->m_presetViews.GetAt(i)->m_strName);
        // The name at index i gets the id ID_VIEWPOINT_FIRST + i, and OnSetViewpoint turns it back
        // into i to pick the preset view. The names must therefore stay in the order of
        // m_presetViews.
        ReplacePlaceholder(*popup, placeholder, names, ID_VIEWPOINT_FIRST, ID_VIEWPOINT_LAST);
    } else if (const int placeholder = PositionOf(*popup, ID_INTERFACE_LIST); placeholder >= 0) {
        if (CTApp* app = GetTheApp())
            app->GetInterfaceProgramNames(names);
        ReplacePlaceholder(*popup, placeholder, names, ID_INTERFACE_FIRST, ID_INTERFACE_LAST);
    }
    return 0;
}

LRESULT CMainFrame::OnPostedMPResult(WPARAM result, LPARAM)
{
    return TakePostedPlanResult(result);
}

void CMainFrame::OnRunInterface(UINT id)
{
    // The first id stands for program 0 and the third for program 2, in the order in which
    // GetInterfaceProgramNames listed them.
    if (CTApp* app = GetTheApp())
        app->RunInterfaceProgram(int(id - ID_INTERFACE_FIRST));
}

// The popup's top-left corner is one pixel below the lower-left corner of the main tool bar's button
// 33225, where the host shows it; without a host that lays the buttons out, below the bar's corner.
void CMainFrame::ShowRunInterfaceMenu()
{
    CStringArray names;
    if (CTApp* app = GetTheApp())
        app->GetInterfaceProgramNames(names);
    CMenu menu;
    menu.CreatePopupMenu();
    // The same limit as in ReplacePlaceholder: names beyond the id range are not shown.
    const INT_PTR count = std::min<INT_PTR>(names.GetSize(), ID_INTERFACE_LAST - ID_INTERFACE_FIRST + 1);
    // The ids match those OnPrepareMenu gives the same list, and the frame owns the popup, so a
    // choice from it also arrives at OnRunInterface.
    for (INT_PTR i = 0; i < count; ++i)
        menu.AppendMenu(MF_STRING, ID_INTERFACE_FIRST + UINT(i), names[i]);
    CRect button;
    // When the button has no rectangle to give, the whole bar's rectangle takes its place, so the
    // popup still opens next to the tool bar.
    if (!m_wndToolBar.GetItemScreenRect(m_wndToolBar.CommandToIndex(ID_INSTRUMENT_RUN_INTERFACE), button))
        m_wndToolBar.GetWindowRect(&button);
    menu.TrackPopupMenu(TPM_LEFTBUTTON, button.left, button.bottom + 1, this);
}

void CMainFrame::OnCommandHistoryItem(UINT id)
{
    CTView* view = GetCurrentView();
    if (!view)
        return;
    LastCommandWrapper& commands = view->GetLastCommandWrapper();
    // The mapped range starts at ID_HISTORY_FIRST, so the difference cannot be negative. Its upper
    // end is checked below, because the history can hold fewer entries than the range has ids.
    const INT_PTR index = INT_PTR(id - ID_HISTORY_FIRST);
    if (index < commands.GetHistory().GetSize())
        commands.RunCommand(commands.GetHistory()[index]);
}

void CMainFrame::OnSetViewpoint(UINT id)
{
    if (CTView* view = GetCurrentView())
        view->ApplyPresetViewAt(int(id - ID_VIEWPOINT_FIRST), TRUE);
}

void CMainFrame::OnCalloutCommand(UINT id)
{
    // The command is posted, not sent: this handler returns before the view acts on it. The zero
    // high word and the zero lParam make it look like a choice from a menu.
    if (CTView* view = GetCurrentView())
        view->PostMessage(WM_COMMAND, MAKEWPARAM(WORD(id), 0), 0);
}

void CMainFrame::OnAddCalloutView()
{
    if (CTDoc* document = GetJobDocument())
        document->GetCalloutManager().CreateNamedCalloutView(BKWLang.Get("Please assign a name to the new callout view."));
}

void CMainFrame::OnUpdateCalloutCommand(CCmdUI* cmdUI)
{
    CTDoc* document = GetJobDocument();
    // Enabled only while the job has an active callout view; without a job the commands are grey.
    cmdUI->Enable(document && document->GetCalloutManager().IsCalloutViewActive());
}

void CMainFrame::OnSelectWorkingFrame()
{
    CTDoc* document = GetJobDocument();
    if (!document)
        return;
    // The array carries the choice both ways: it goes in holding the current working frame and
    // comes back with what the operator picked.
    BKWObArray<BlobRef> frames;
    frames.Add(document->GetWorkingFrameRef());
    // A cancelled or empty pick returns here, leaving the working frame unchanged, so frames[0]
    // below is known to exist.
    if (!document->PickObjects(RUNTIME_CLASS(Frame), frames, true) || frames.GetSize() == 0)
        return;
    document->SetWorkingFrame(frames[0]);
    if (CTView* view = GetCurrentView())
        view->ForceUpdate(0);
}

void CMainFrame::RunQuickMP(int slot)
{
    // An unassigned slot makes Get return false, and nothing runs.
    if (QuickMP plan; m_pQuickMPs->Get(slot, plan))
        plan.Run();
}

void CMainFrame::UpdateQuickMPItem(CCmdUI* cmdUI)
{
    // The reverse of the sum in MapFrameCommands: the id ID_SCRIPT_QUICK_MP1 + 2 gives slot 3.
    const int slot = int(cmdUI->m_nID - ID_SCRIPT_QUICK_MP1) + 1;
    QuickMP plan;
    const bool bound = m_pQuickMPs->Get(slot, plan);
    CString text;
    // An unassigned slot 3 reads "MP3 - unassigned". A menu text of the plan's own replaces the
    // whole line, the MP number included; without one the number is followed by the plan's own
    // text.
    if (!bound) {
        text.Format("MP%d - unassigned", slot);
    } else if (!plan.m_strMenuText.IsEmpty()) {
        text = plan.m_strMenuText;
    } else {
        text.Format("MP%d - %s", slot, plan.GetText().GetString());
    }
    cmdUI->SetText(text);
    // A plan that is assigned but cannot be found keeps its text and turns grey, so the operator
    // still sees what the slot holds. The search is repeated at each update, for a file with a
    // look at the disk.
    cmdUI->Enable(bound && CanFindPlan(plan, GetJobDocument()));
}

void CMainFrame::OnConfigureQuickMPs()
{
    DQuickMPAssignments dialog(*m_pQuickMPs, this);
    dialog.DoModal();
}

void CMainFrame::OnRestoreDefaultSettings()
{
    CTDoc* document = GetJobDocument();
    // The document is tested first, so the question is not asked when there is nothing to reset.
    // Any answer but Yes leaves the settings alone.
    if (!document ||
        AfxMessageBox(BKWLang.Get("Restore default settings (views, user options, etc)?"), MB_YESNO) != IDYES)
        return;
    document->ResetSettingsKeepUnits();
    document->UpdateTreeAndView();
}

void CMainFrame::OnRenameUniqueNames()
{
    CTView* view = GetCurrentView();
    if (!view)
        return;
    // Recorded for Repeat Command like the view's own commands.
    const UINT outer = view->SetCurrentCommand(ID_EDIT_RENAME_UNIQUE_NAMES);
    view->BeginSelection(SelectionMode::SelectObjectsToRename, nullptr, TRUE);
    // SetCurrentCommand returned the command that was current before, and it is put back here so
    // that the rename id does not stay current after the selection has begun.
    view->SetCurrentCommand(outer);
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
