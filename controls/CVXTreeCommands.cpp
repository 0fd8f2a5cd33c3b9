// The commands of the job tree's context menus: each item command calls one operation of the
// current item; the tree-wide commands act on the document.
#include "controls/CVXTree.h"

#include "controls/JobTreeOrder.h"
#include "document/BranchObject.h"
#include "document/CTDoc.h"
#include "document/CollectionFolder.h"
#include "document/DObjectReplace.h"
#include "document/DatabaseItem.h"
#include "objects/Container.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"
#include "res/resource.h"

#include <climits>
#include <functional>
#include <map>

namespace {

using ItemCommand = std::function<void(DatabaseItem&)>;

// Member choices 0 to 9 of the sub-popups of checks and datums with several members.
constexpr int MemberChoices = 10;

// MapTreeCommands, GetItemCommandIds, RunItemCommand and OnItemCommand all work from this one
// table, so an item command added here is mapped, listed and runnable with no further change. The
// actions take a reference, so a caller must rule out a missing item first.
const std::map<UINT, ItemCommand>& ItemCommands()
{
    // Built on the first call and shared by later ones. The map keeps the first entry of a
    // repeated id and silently drops the next, so each id may stand here only once. The plain
    // associate and trap commands pass member 0, the same as choice 0 of their sub-popups.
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
             // The item is asked first, so one that cannot simulate motion gets a message and
             // SimulateMotion is not called.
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

// Compares two nodes of the tree by their labels in numbered-name order.
int CompareLabels(LPARAM first, LPARAM second, LPARAM tree)
{
    // The sort's lParam carries the tree control, because the callback is a plain function and
    // needs the control to read the labels. The other two arguments are the data of the nodes
    // compared.
    auto* control = reinterpret_cast<CTreeCtrl*>(tree);
    auto* a = reinterpret_cast<DatabaseItem*>(first);
    auto* b = reinterpret_cast<DatabaseItem*>(second);
    // Without a node there is no label to read, so such a pair counts as equal and keeps no
    // particular order.
    if (!a || !b || !a->GetTreeItem() || !b->GetTreeItem())
        return 0;
    return StringHelper::NumberedNameCompare(control->GetItemText(a->GetTreeItem()),
                                             control->GetItemText(b->GetTreeItem()));
}

// Compares two nodes of a collection folder's node by their items' places in the folder tree;
// a node that has none goes last.
int CompareListPositions(LPARAM first, LPARAM second, LPARAM root)
{
    // The root arrives through the sort's lParam and must be exactly the CollectionFolder pointer
    // that ChangeOrderInJobTree stored there. It is not checked for null.
    auto* folders = reinterpret_cast<CollectionFolder*>(root);
    int a = 0, b = 0;
    if (!folders->GetListPosition(reinterpret_cast<DatabaseItem*>(first), a))
        a = INT_MAX;
    if (!folders->GetListPosition(reinterpret_cast<DatabaseItem*>(second), b))
        b = INT_MAX;
    // Compared rather than subtracted, since a difference with INT_MAX in it could overflow. With
    // a at position 2 and b without a place, 2 is less than INT_MAX and the result is -1, so a
    // goes first; two nodes without a place give 0.
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

// Moves the item in the job first, then brings the control into line: the tree is rebuilt, and the
// children of the item's parent node are sorted by their places in the folder tree. The code is
// one of the numbers that OnChangeOrder looks up.
void ChangeOrderInJobTree(CTreeCtrl& tree, DatabaseItem& item, int code)
{
    item.ChangeOrder(code);
    CVXTree::RebuildFromJob(tree);
    // Without a document there are no folder positions to sort by, so the rebuilt tree is left as
    // it is.
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return;
    CollectionFolder& root = document->GetRootFolder();
    TVSORTCB sort;
    // The parent node is looked up after the rebuild, so that the handle belongs to the tree as it
    // now stands. If the folder tree gives no parent node for the item, nothing is sorted.
    if (!root.GetParentNode(&item, sort.hParent))
        return;
    sort.lpfnCompare = &CompareListPositions;
    sort.lParam = reinterpret_cast<LPARAM>(&root);
    tree.SortChildrenCB(&sort);
}

// The ids come out in ascending order and without repeats, as the map holds them.
std::vector<UINT> CVXTree::GetItemCommandIds()
{
    std::vector<UINT> ids;
    for (const auto& entry : ItemCommands())
        ids.push_back(entry.first);
    return ids;
}

// Runs a command on an item given by the caller, without touching the current item. An id outside
// the table is ignored here, whereas OnItemCommand relies on its id being in the table.
void CVXTree::RunItemCommand(UINT id, DatabaseItem& item)
{
    if (auto it = ItemCommands().find(id); it != ItemCommands().end())
        it->second(item);
}

void CVXTree::MapTreeCommands()
{
    // The id is copied into the lambda by an initialiser, because before C++20 a structured
    // binding cannot be captured by name.
    for (const auto& [id, command] : ItemCommands())
        MapCommand(id, [this, id = id] { OnItemCommand(id); });
    // Each sub-popup takes ten consecutive ids from its first one, and the offset is the member
    // passed on: ID_ASSOCIATE_POINTS_MEMBER_FIRST + 3 calls AssociatePoints(3). The handlers read
    // m_currentItem when the command runs, not when it is mapped, hence the null check inside
    // each.
    for (int choice = 0; choice < MemberChoices; ++choice) {
        MapCommand(ID_ASSOCIATE_POINTS_MEMBER_FIRST + UINT(choice), [this, choice] {
            if (m_currentItem)
                m_currentItem->AssociatePoints(choice);
        });
        MapCommand(ID_ASSOCIATE_CLOUDS_MEMBER_FIRST + UINT(choice), [this, choice] {
            if (m_currentItem)
                m_currentItem->AssociateClouds(choice);
        });
        MapCommand(ID_TRAP_MEASUREMENTS_MEMBER_FIRST + UINT(choice), [this, choice] {
            if (m_currentItem)
                m_currentItem->TrapMeasurements(true, choice);
        });
    }
    // The range runs from ID_MOVE_BOTTOM up to ID_MOVE_UP, so the resource ids must keep that
    // order, with no id between them other than the four that OnChangeOrder knows.
    MapCommandRange(ID_MOVE_BOTTOM, ID_MOVE_UP, &CVXTree::OnChangeOrder);
    for (UINT id : {ID_REPICK_FIRST, ID_REPICK_SECOND, ID_REPICK_OBJECTS})
        MapCommandEx(id, &CVXTree::OnRePick);
    MapCommand(ID_EDIT_POINT_LIST, [this] {
        // The cast gives null when there is no current item or it is not a Container, and the
        // command then does nothing.
        if (auto* group = DYNAMIC_DOWNCAST(Container, m_currentItem))
            group->EditPointList();
    });
    MapCommand(ID_VIEW_POINT_LIST, [this] {
        if (auto* group = DYNAMIC_DOWNCAST(Container, m_currentItem))
            group->ShowPointList(0);
    });
    MapCommand(ID_SORT, &CVXTree::OnSort);
    MapCommand(ID_HIDE_EMPTY_CATEGORIES, &CVXTree::OnHideEmptyCategories);
    MapCommand(ID_HIDE_ALL_SUBROUTINES, &CVXTree::OnHideAllSubroutines);
    MapCommand(ID_NEW_FOLDER, &CVXTree::OnNewFolder);
    MapCommand(ID_REPLACE_NAMES, &CVXTree::OnReplaceNames);
}

void CVXTree::OnItemCommand(UINT id)
{
    // The pointer is copied because the command may clear or replace m_currentItem while it runs,
    // and the test afterwards needs to know which item it ran on.
    DatabaseItem* item = m_currentItem;
    if (!item)
        return;
    // at() throws for an unknown id; that cannot happen through MapTreeCommands, which maps this
    // handler only to ids taken from the same table.
    ItemCommands().at(id)(*item);
    // The id is tested first so that the item is not touched after other commands: ID_DELETE may
    // leave the pointer dangling. A state of 0 under the mask TVIS_SELECTED takes the selection
    // mark off the node and leaves its other states alone.
    if (id == ID_MAKE_ACTIVE && m_currentItem == item && item->GetTreeItem())
        SetItemState(item->GetTreeItem(), 0, TVIS_SELECTED);
}

void CVXTree::OnChangeOrder(UINT id)
{
    DatabaseItem* item = m_currentItem;
    if (!item)
        return;
    // Turns the menu id into the code that ChangeOrder takes, so ID_MOVE_TOP becomes 2. An id that
    // is missing here would make at() throw.
    static const std::map<UINT, int> codes = {
        {ID_MOVE_UP, 0}, {ID_MOVE_DOWN, 1}, {ID_MOVE_TOP, 2}, {ID_MOVE_BOTTOM, 3}};
    ChangeOrderInJobTree(*this, *item, codes.at(id));
}

// Orders the current node's children by their labels, in the control only.
void CVXTree::OnSort()
{
    // The children are sorted under the item's node, so an item that has no node has nothing to
    // sort.
    if (!m_currentItem || !m_currentItem->GetTreeItem())
        return;
    TVSORTCB sort;
    sort.hParent = m_currentItem->GetTreeItem();
    sort.lpfnCompare = &CompareLabels;
    // CVXTree has two base classes, so the pointer is converted to CTreeCtrl before it becomes a
    // number; CompareLabels casts it back to exactly that type.
    sort.lParam = reinterpret_cast<LPARAM>(static_cast<CTreeCtrl*>(this));
    SortChildrenCB(&sort);
}

void CVXTree::OnHideEmptyCategories()
{
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return;
    // The command is a toggle: running it twice restores the setting. The flag is changed before
    // the rebuild so that the rebuild can take it into account.
    document->SetHideEmptyCategories(!document->GetHideEmptyCategories());
    Rebuild();
}

void CVXTree::OnHideAllSubroutines()
{
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return;
    // Works as a toggle like OnHideEmptyCategories, with the document holding the flag and the
    // tree rebuilt after it changes.
    document->SetHideSubroutines(!document->GetHideSubroutines());
    Rebuild();
}

void CVXTree::OnNewFolder()
{
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return;
    // The folder is added at the root, whatever the current item is.
    document->GetRootFolder().AddNew();
    document->UpdateTree();
}

void CVXTree::OnReplaceNames()
{
    // Names are replaced only from a BranchObject; with another kind of item, or none, the dialog
    // does not open.
    auto* folder = DYNAMIC_DOWNCAST(BranchObject, m_currentItem);
    if (!folder)
        return;
    DObjectReplace dialog(this);
    // The font has to be set before DoModal, which creates the window.
    DlgFontCode::PreModalWithFont(&dialog, DObjectReplace::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    bool confirm = dialog.m_bConfirm != 0;
    // The tree is updated only when Replace returns true.
    if (folder->Replace(dialog.m_strSearch, dialog.m_strReplace, confirm))
        if (CTDoc* document = GetCurrentDoc())
            document->UpdateTree();
}

BOOL CVXTree::OnRePick(UINT id)
{
    // FALSE reports the command as not handled, TRUE as handled by the current item.
    if (!m_currentItem)
        return FALSE;
    int commandId = int(id);
    m_currentItem->HandleCommand(commandId);
    return TRUE;
}
