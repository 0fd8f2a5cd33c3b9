// The commands of the job tree's context menus: each item command calls one operation of the
// current item; the tree-wide commands act on the document.
#include "controls/JobTreeWindow.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionFolder.h"
#include "document/database/DatabaseItem.h"
#include "document/database/items/BranchObject.h"
#include "document/editing/DObjectReplace.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentBranch.h"
#include "objects/Container.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CWaitCursor.h"
#include "platform/ui/CWinApp.h"
#include "res/resource.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <map>

namespace {

using ItemCommand = std::function<void(DatabaseItem&)>;

// Member choices 0 to 9 of the sub-popups of checks and datums with several members.
constexpr int MemberChoices = 10;

const std::map<UINT, ItemCommand>& ItemCommands()
{
    static const std::map<UINT, ItemCommand> commands = {
        {ID_EXPAND_ALL, [](DatabaseItem& item) { item.ExpandAll(true); }},
        {ID_RENAME, [](DatabaseItem& item) { item.Rename(); }},
        {ID_ACTIVATE_ALL_MEASUREMENTS, [](DatabaseItem& item) { item.SetAllMeasurementsActive(true); }},
        {ID_ADD_WATCH_WINDOW, [](DatabaseItem& item) { item.AddWatchWindow(); }},
        {ID_COMPOSITE_REPORT_EXCLUDE_ALL, [](DatabaseItem& item) { item.SetChildrenInCompositeReport(false); }},
        {ID_COMPOSITE_REPORT_INCLUDE_ALL, [](DatabaseItem& item) { item.SetChildrenInCompositeReport(true); }},
        {ID_FIT_CONSTRAINTS, [](DatabaseItem& item) { item.EditFitConstraints(); }},
        {ID_COPY, [](DatabaseItem& item) { item.Copy(); }},
        {ID_ALIGN, [](DatabaseItem& item) { item.Align(); }},
        {ID_DELETE, [](DatabaseItem& item) { item.Delete(); }},
        {ID_STOP_TRAPPING, [](DatabaseItem& item) { item.TrapMeasurements(false, 0); }},
        {ID_TRAP_MEASUREMENTS, [](DatabaseItem& item) { item.TrapMeasurements(true, 0); }},
        {ID_EDIT_ASSOCIATION, [](DatabaseItem& item) { item.EditAssociation(); }},
        {ID_EXPORT_ASCII, [](DatabaseItem& item) { item.ExportToAscii(); }},
        {ID_COMPOSITE_REPORT_GENERATE, [](DatabaseItem& item) { item.GenerateCompositeQuickReport(); }},
        {ID_QUICK_REPORT, [](DatabaseItem& item) { item.QuickReport(); }},
        {ID_HIGHLIGHT, [](DatabaseItem& item) { item.ToggleHighlight(); }},
        {ID_HISTORY, [](DatabaseItem& item) { item.ShowHistory(); }},
        {ID_DISABLE_ALL_MEASUREMENTS, [](DatabaseItem& item) { item.SetAllMeasurementsActive(false); }},
        {ID_INCLUDE_IN_COMPOSITE, [](DatabaseItem& item) { item.ToggleInCompositeReport(); }},
        {ID_LAYER_INFO, [](DatabaseItem& item) { item.ShowLayerInfo(); }},
        {ID_MAKE_ACTIVE, [](DatabaseItem& item) { item.MakeActive(); }},
        {ID_MAKE_FEATURE_CHECK, [](DatabaseItem& item) { item.MakeFeatureCheck(); }},
        {ID_MAKE_VECTOR_GROUP, [](DatabaseItem& item) { item.MakeVectorGroup(); }},
        {ID_MOVE, [](DatabaseItem& item) { item.Move(); }},
        {ID_MOVE_TO_COLLECTION, [](DatabaseItem& item) { item.MoveToCollection(); }},
        {ID_ADD_ITEM, [](DatabaseItem& item) { item.AddNew(); }},
        {ID_HIDE_ALL, [](DatabaseItem& item) { item.HideAll(); }},
        {ID_SHOW_ALL, [](DatabaseItem& item) { item.ShowAll(); }},
        {ID_HIDE_ALL_OF_TYPE, [](DatabaseItem& item) { int scope = 0, show = 0; item.ShowHideAllOfType(scope, show); }},
        {ID_SHOW_ALL_OF_TYPE, [](DatabaseItem& item) { int scope = 0, show = 1; item.ShowHideAllOfType(scope, show); }},
        {ID_ASSOCIATE_POINTS, [](DatabaseItem& item) { item.AssociatePoints(0); }},
        {ID_COLLAPSE_ALL, [](DatabaseItem& item) { item.ExpandAll(false); }},
        {ID_PROPERTIES, [](DatabaseItem& item) { item.ShowProperties(); }},
        {ID_OUTLIER_REJECTION, [](DatabaseItem& item) { item.EditOutlierRejection(); }},
        {ID_FIT_WEIGHT, [](DatabaseItem& item) { item.EditFitWeight(); }},
        {ID_REPORTING_FRAME, [](DatabaseItem& item) { item.EditReportingFrame(); }},
        {ID_REPORT_OPTIONS, [](DatabaseItem& item) { item.ShowReportOptions(); }},
        {ID_SET_POINT_PROPERTIES, [](DatabaseItem& item) { item.SetPointProperties(); }},
        {ID_SET_TEXT_SCALE, [](DatabaseItem& item) { item.SetTextScale(); }},
        {ID_SHOW, [](DatabaseItem& item) { item.ToggleShow(); }},
        {ID_TOLERANCE, [](DatabaseItem& item) { item.EditTolerance(); }},
        {ID_CLEAR_ASSOCIATIONS, [](DatabaseItem& item) { item.ClearAssociations(); }},
        {ID_ANNOTATION_FOR_DATUM, [](DatabaseItem& item) { item.CreateAnnotationForDatum(); }},
        {ID_ANNOTATION_FOR_FEATURE_CHECK, [](DatabaseItem& item) { item.CreateAnnotationForFeatureCheck(); }},
        {ID_INSPECT, [](DatabaseItem& item) { item.Inspect(); }},
        {ID_SORT_IN_DATABASE, [](DatabaseItem& item) { item.SortInDatabase(); }},
        {ID_SIMULATE_MOTION,
         [](DatabaseItem& item) {
             if (item.CanSimulateMotion())
                 item.SimulateMotion();
             else
                 AfxMessageBox(BKWLang.Get("Not applicable to this instrument type"), MB_OK);
         }},
        {ID_INSPECTION_DESIGN, [](DatabaseItem& item) { item.InspectionDesign(); }},
        {ID_INSPECTION_REHEARSE, [](DatabaseItem& item) { item.InspectionRehearse(); }},
        {ID_JUMP_INSTRUMENT, [](DatabaseItem& item) { item.JumpToNewLocation(); }},
        {ID_CENTER_IN_VIEW, [](DatabaseItem& item) { item.CenterInView(); }},
        {ID_ANNOTATION_FOR_BKW_FEATURE_CHECK, [](DatabaseItem& item) { item.CreateAnnotationForBKWFeatureCheck(); }},
        {ID_LOCATE, [](DatabaseItem& item) { item.PointAt(); }},
        {ID_POINT_AT_TARGET, [](DatabaseItem& item) { item.PointAt(); }},
        {ID_SHOW_FIELD_OF_VIEW, [](DatabaseItem& item) { item.ToggleFieldOfView(); }},
        {ID_ASSOCIATE_CLOUDS, [](DatabaseItem& item) { item.AssociateClouds(0); }},
        {ID_MAKE_SURFACE, [](DatabaseItem& item) { item.MakeSurface(); }},
        {ID_SUBDIVIDE_GROUP, [](DatabaseItem& item) { item.Subdivide(); }},
    };
    return commands;
}

// What the sort callback compares by: the nodes' labels in the tree, or the instruments' names.
struct SortKey {
    const CTreeCtrl* tree;
    bool byInstrumentName;
};

CString SortText(const SortKey& key, LPARAM data)
{
    auto* item = reinterpret_cast<DatabaseItem*>(data);
    if (!item)
        return CString();
    if (key.byInstrumentName)
        if (auto* instrument = DYNAMIC_DOWNCAST(Instrument, item))
            return instrument->GetName();
    return item->GetTreeItem() ? key.tree->GetItemText(item->GetTreeItem()) : CString();
}

int CompareNodes(LPARAM first, LPARAM second, LPARAM sortKey)
{
    const auto& key = *reinterpret_cast<const SortKey*>(sortKey);
    return StringHelper::NumberedNameCompare(SortText(key, first), SortText(key, second));
}

// Compares two nodes of a collection folder's node by their items' places in the folder tree;
// a node that has none goes last.
int CompareListPositions(LPARAM first, LPARAM second, LPARAM root)
{
    auto* folders = reinterpret_cast<CollectionFolder*>(root);
    int a = 0, b = 0;
    if (!folders->GetListPosition(reinterpret_cast<DatabaseItem*>(first), a))
        a = INT_MAX;
    if (!folders->GetListPosition(reinterpret_cast<DatabaseItem*>(second), b))
        b = INT_MAX;
    return a < b ? -1 : (a > b ? 1 : 0);
}

// The collections the operator picks, after a confirmation; what was deleted before a failure stays
// deleted.
void DeleteChosenCollections(CTDoc& document)
{
    BKWObArray<CollectionRef> chosen;
    if (!document.PickCollections(chosen, false) || chosen.GetSize() == 0)
        return;
    if (AfxMessageBox(BKWLang.Get("Are you sure you want to delete these collections?"), MB_YESNO | MB_ICONQUESTION) !=
        IDYES)
        return;
    CString error;
    bool deleted = false;
    {
        CWaitCursor wait;
        deleted = document.GetDatabase().DeleteCollections(chosen, error);
    }
    if (deleted)
        document.UpdateTreeAndView();
    else
        AfxMessageBox(BKWLang.Get("Unable to remove all requested collections.\n") + error, MB_OK);
}

// The commands after which the quick reports showing the item refill.
bool RefreshesQuickReports(UINT id)
{
    return id == ID_INCLUDE_IN_COMPOSITE || id == ID_PROPERTIES || id == ID_REPORT_OPTIONS || id == ID_TOLERANCE;
}

} // namespace

void JobTreeWindow::RunItemCommand(UINT id, DatabaseItem& item)
{
    if (auto it = ItemCommands().find(id); it != ItemCommands().end())
        it->second(item);
}

void JobTreeWindow::MapJobTreeCommands(const std::vector<UINT>& leftOut)
{
    CTreeCtrl& tree = *GetTreeCtrl();
    auto map = [&tree, &leftOut](UINT id, std::function<void()> handler) {
        if (std::find(leftOut.begin(), leftOut.end(), id) == leftOut.end())
            tree.MapCommand(id, std::move(handler));
    };
    for (const auto& entry : ItemCommands())
        map(entry.first, [this, id = entry.first] { RunOnCurrent(id); });
    for (int choice = 0; choice < MemberChoices; ++choice) {
        map(ID_ASSOCIATE_POINTS_MEMBER_FIRST + UINT(choice), [this, choice] {
            if (DatabaseItem* item = GetCurrentItem())
                item->AssociatePoints(choice);
        });
        map(ID_ASSOCIATE_CLOUDS_MEMBER_FIRST + UINT(choice), [this, choice] {
            if (DatabaseItem* item = GetCurrentItem())
                item->AssociateClouds(choice);
        });
        map(ID_TRAP_MEASUREMENTS_MEMBER_FIRST + UINT(choice), [this, choice] {
            if (DatabaseItem* item = GetCurrentItem())
                item->TrapMeasurements(true, choice);
        });
    }
    map(ID_EDIT_POINT_LIST, [this] {
        if (auto* group = DYNAMIC_DOWNCAST(Container, GetCurrentItem()))
            group->EditPointList();
    });
    map(ID_VIEW_POINT_LIST, [this] {
        if (auto* group = DYNAMIC_DOWNCAST(Container, GetCurrentItem()))
            group->ShowPointList(0);
    });
    map(ID_SORT, [this] { SortCurrentChildren(); });
    map(ID_REPLACE_NAMES, [this] { ReplaceNamesInCurrent(); });
    // The tree-wide commands.
    map(ID_HIDE_EMPTY_CATEGORIES, [this] {
        if (CTDoc* document = GetCurrentDoc()) {
            document->SetHideEmptyCategories(!document->GetHideEmptyCategories());
            Rebuild();
        }
    });
    map(ID_HIDE_ALL_SUBROUTINES, [this] {
        if (CTDoc* document = GetCurrentDoc()) {
            document->SetHideSubroutines(!document->GetHideSubroutines());
            Rebuild();
        }
    });
    map(ID_NEW_FOLDER, [] {
        if (CTDoc* document = GetCurrentDoc()) {
            document->GetRootFolder().AddNew();
            document->UpdateTree();
        }
    });
    map(ID_NEW_COLLECTION, [] {
        if (CTDoc* document = GetCurrentDoc()) {
            document->GetRootFolder().AddNewCollection();
            document->UpdateTree();
        }
    });
    map(ID_DELETE_COLLECTIONS, [] {
        if (CTDoc* document = GetCurrentDoc())
            DeleteChosenCollections(*document);
    });
}

BOOL JobTreeWindow::RePickForCurrent(UINT id)
{
    if (!GetCurrentItem())
        return FALSE;
    int commandId = int(id);
    GetCurrentItem()->HandleCommand(commandId);
    return TRUE;
}

BOOL JobTreeWindow::ChangeOrderForCurrent(UINT id)
{
    if (!GetCurrentItem())
        return FALSE;
    // Up, down, top and bottom are the item's order codes 0 to 3.
    const UINT* command = std::find(std::begin(ChangeOrderCommands), std::end(ChangeOrderCommands), id);
    ChangeCurrentOrder(int(command - std::begin(ChangeOrderCommands)));
    return TRUE;
}

void JobTreeWindow::RunOnCurrent(UINT id)
{
    DatabaseItem* item = GetCurrentItem();
    if (!item)
        return;
    RunItemCommand(id, *item);
    if (GetCurrentItem() != item)
        return; // released by the command
    if (RefreshesQuickReports(id))
        item->UpdateQuickReports();
    if (id == ID_MAKE_ACTIVE && item->GetTreeItem())
        GetTreeCtrl()->SetItemState(item->GetTreeItem(), 0, TVIS_SELECTED);
}

void JobTreeWindow::ChangeCurrentOrder(int code)
{
    DatabaseItem* item = GetCurrentItem();
    if (!item)
        return;
    item->ChangeOrder(code);
    // After a collection or a folder moved, its parent node's children follow the folder's list order.
    if (CTDoc* document = GetCurrentDoc()) {
        CollectionFolder& root = document->GetRootFolder();
        TVSORTCB sort;
        if (root.GetParentNode(item, sort.hParent)) {
            sort.lpfnCompare = &CompareListPositions;
            sort.lParam = reinterpret_cast<LPARAM>(&root);
            GetTreeCtrl()->SortChildrenCB(&sort);
        }
    }
    Rebuild();
}

void JobTreeWindow::SortCurrentChildren()
{
    if (!GetCurrentItem() || !GetCurrentItem()->GetTreeItem())
        return;
    const SortKey key{GetTreeCtrl(), DYNAMIC_DOWNCAST(InstrumentBranch, GetCurrentItem()) != nullptr};
    TVSORTCB sort;
    sort.hParent = GetCurrentItem()->GetTreeItem();
    sort.lpfnCompare = &CompareNodes;
    sort.lParam = reinterpret_cast<LPARAM>(&key);
    GetTreeCtrl()->SortChildrenCB(&sort);
}

void JobTreeWindow::ReplaceNamesInCurrent()
{
    auto* folder = DYNAMIC_DOWNCAST(BranchObject, GetCurrentItem());
    if (!folder)
        return;
    DObjectReplace dialog(GetTreeCtrl());
    DlgFontCode::PreModalWithFont(&dialog, DObjectReplace::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    bool confirm = dialog.m_bConfirm != 0;
    if (folder->Replace(dialog.m_strSearch, dialog.m_strReplace, confirm))
        if (CTDoc* document = GetCurrentDoc())
            document->UpdateTree();
}
