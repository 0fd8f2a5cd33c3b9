// The commands of the job tree's context menus: each item command calls one operation of the
// current item; the tree-wide commands act on the document.
#include "controls/CVXTree.h"

#include "document/BranchObject.h"
#include "document/CTDoc.h"
#include "document/CollectionFolder.h"
#include "document/DObjectReplace.h"
#include "document/DatabaseItem.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"

#include <functional>
#include <map>

namespace {

using ItemCommand = std::function<void(DatabaseItem&)>;

// Member choices 0 to 9 of the sub-popups of checks and datums with several members.
constexpr UINT AssociatePointsFirst = 33704;
constexpr UINT AssociateCloudsFirst = 33790;
constexpr UINT TrapMeasurementsFirst = 33714;
constexpr int MemberChoices = 10;

const std::map<UINT, ItemCommand>& ItemCommands()
{
    static const std::map<UINT, ItemCommand> commands = {
        {32791, [](DatabaseItem& item) { item.ExpandAll(true); }},
        {32794, [](DatabaseItem& item) { item.Rename(); }},
        {32807, [](DatabaseItem& item) { item.SetAllMeasurementsActive(true); }},
        {32818, [](DatabaseItem& item) { item.AddWatchWindow(); }},
        {32882, [](DatabaseItem& item) { item.SetChildrenInCompositeReport(false); }},
        {32883, [](DatabaseItem& item) { item.SetChildrenInCompositeReport(true); }},
        {32884, [](DatabaseItem& item) { item.EditFitConstraints(); }},
        {33001, [](DatabaseItem& item) { item.Copy(); }},
        {33029, [](DatabaseItem& item) { item.Align(); }},
        {33032, [](DatabaseItem& item) { item.Delete(); }},
        {33033, [](DatabaseItem& item) { item.TrapMeasurements(false, 0); }},
        {33034, [](DatabaseItem& item) { item.TrapMeasurements(true, 0); }},
        {33078, [](DatabaseItem& item) { item.EditAssociation(); }},
        {33085, [](DatabaseItem& item) { item.ExportToAscii(); }},
        {33153, [](DatabaseItem& item) { item.GenerateCompositeQuickReport(); }},
        {33154, [](DatabaseItem& item) { item.QuickReport(); }},
        {33175, [](DatabaseItem& item) { item.ToggleHighlight(); }},
        {33176, [](DatabaseItem& item) { item.ShowHistory(); }},
        {33182, [](DatabaseItem& item) { item.SetAllMeasurementsActive(false); }},
        {33183, [](DatabaseItem& item) { item.ToggleInCompositeReport(); }},
        {33238, [](DatabaseItem& item) { item.ShowLayerInfo(); }},
        {33247, [](DatabaseItem& item) { item.MakeActive(); }},
        {33248, [](DatabaseItem& item) { item.MakeFeatureCheck(); }},
        {33250, [](DatabaseItem& item) { item.MakeVectorGroup(); }},
        {33254, [](DatabaseItem& item) { item.Move(); }},
        {33255, [](DatabaseItem& item) { item.MoveToCollection(); }},
        {33259, [](DatabaseItem& item) { item.AddNew(); }},
        {33263, [](DatabaseItem& item) { item.HideAll(); }},
        {33264, [](DatabaseItem& item) { item.ShowAll(); }},
        {33293, [](DatabaseItem& item) { int scope = 0, show = 0; item.ShowHideAllOfType(scope, show); }},
        {33294, [](DatabaseItem& item) { int scope = 0, show = 1; item.ShowHideAllOfType(scope, show); }},
        {33301, [](DatabaseItem& item) { item.AssociatePoints(0); }},
        {33313, [](DatabaseItem& item) { item.ExpandAll(false); }},
        {33324, [](DatabaseItem& item) { item.ShowProperties(); }},
        {33360, [](DatabaseItem& item) { item.EditOutlierRejection(); }},
        {33363, [](DatabaseItem& item) { item.EditFitWeight(); }},
        {33364, [](DatabaseItem& item) { item.EditReportingFrame(); }},
        {33366, [](DatabaseItem& item) { item.ShowReportOptions(); }},
        {33422, [](DatabaseItem& item) { item.SetPointProperties(); }},
        {33423, [](DatabaseItem& item) { item.SetTextScale(); }},
        {33425, [](DatabaseItem& item) { item.ToggleShow(); }},
        {33440, [](DatabaseItem& item) { item.EditTolerance(); }},
        {33555, [](DatabaseItem& item) { item.ClearAssociations(); }},
        {33585, [](DatabaseItem& item) { item.CreateAnnotationForDatum(); }},
        {33586, [](DatabaseItem& item) { item.CreateAnnotationForFeatureCheck(); }},
        {33611, [](DatabaseItem& item) { item.Inspect(); }},
        {33617, [](DatabaseItem& item) { item.SortInDatabase(); }},
        {33637,
         [](DatabaseItem& item) {
             if (item.CanSimulateMotion())
                 item.SimulateMotion();
             else
                 AfxMessageBox(BKWLang.Get("Not applicable to this instrument type"), MB_OK);
         }},
        {33638, [](DatabaseItem& item) { item.InspectionDesign(); }},
        {33639, [](DatabaseItem& item) { item.InspectionRehearse(); }},
        {33649, [](DatabaseItem& item) { item.JumpToNewLocation(); }},
        {33652, [](DatabaseItem& item) { item.CenterInView(); }},
        {33653, [](DatabaseItem& item) { item.CreateAnnotationForBKWFeatureCheck(); }},
        {33656, [](DatabaseItem& item) { item.PointAt(); }},
        {33759, [](DatabaseItem& item) { item.PointAt(); }},
        {33778, [](DatabaseItem& item) { item.ToggleFieldOfView(); }},
        {33789, [](DatabaseItem& item) { item.AssociateClouds(0); }},
        {33801, [](DatabaseItem& item) { item.MakeSurface(); }},
        {33803, [](DatabaseItem& item) { item.Subdivide(); }},
    };
    return commands;
}

// Compares two nodes of the tree by their labels in numbered-name order.
int CompareLabels(LPARAM first, LPARAM second, LPARAM tree)
{
    auto* control = reinterpret_cast<CTreeCtrl*>(tree);
    auto* a = reinterpret_cast<DatabaseItem*>(first);
    auto* b = reinterpret_cast<DatabaseItem*>(second);
    if (!a || !b || !a->GetTreeItem() || !b->GetTreeItem())
        return 0;
    return StringHelper::NumberedNameCompare(control->GetItemText(a->GetTreeItem()),
                                             control->GetItemText(b->GetTreeItem()));
}

} // namespace

void CVXTree::MapTreeCommands()
{
    for (const auto& [id, command] : ItemCommands())
        MapCommand(id, [this, id = id] { OnItemCommand(id); });
    for (int choice = 0; choice < MemberChoices; ++choice) {
        MapCommand(AssociatePointsFirst + UINT(choice), [this, choice] {
            if (m_currentItem)
                m_currentItem->AssociatePoints(choice);
        });
        MapCommand(AssociateCloudsFirst + UINT(choice), [this, choice] {
            if (m_currentItem)
                m_currentItem->AssociateClouds(choice);
        });
        MapCommand(TrapMeasurementsFirst + UINT(choice), [this, choice] {
            if (m_currentItem)
                m_currentItem->TrapMeasurements(true, choice);
        });
    }
    MapCommandRange(32870, 32873, &CVXTree::OnChangeOrder);
    for (UINT id : {33746u, 33747u, 33750u})
        MapCommandEx(id, &CVXTree::OnRePick);
    MapCommand(32798, &CVXTree::OnSort);
    MapCommand(33442, &CVXTree::OnHideEmptyCategories);
    MapCommand(33626, &CVXTree::OnNewFolder);
    MapCommand(33292, &CVXTree::OnReplaceNames);
}

void CVXTree::OnItemCommand(UINT id)
{
    DatabaseItem* item = m_currentItem;
    if (!item)
        return;
    ItemCommands().at(id)(*item);
    if (id == 33247 && m_currentItem == item && item->GetTreeItem())
        SetItemState(item->GetTreeItem(), 0, TVIS_SELECTED);
}

void CVXTree::OnChangeOrder(UINT id)
{
    DatabaseItem* item = m_currentItem;
    if (!item)
        return;
    static const std::map<UINT, int> codes = {{32873, 0}, {32871, 1}, {32872, 2}, {32870, 3}};
    item->ChangeOrder(codes.at(id));
    Rebuild();
}

// Orders the current node's children by their labels, in the control only.
void CVXTree::OnSort()
{
    if (!m_currentItem || !m_currentItem->GetTreeItem())
        return;
    TVSORTCB sort;
    sort.hParent = m_currentItem->GetTreeItem();
    sort.lpfnCompare = &CompareLabels;
    sort.lParam = reinterpret_cast<LPARAM>(static_cast<CTreeCtrl*>(this));
    SortChildrenCB(&sort);
}

void CVXTree::OnHideEmptyCategories()
{
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return;
    document->SetHideEmptyCategories(!document->GetHideEmptyCategories());
    Rebuild();
}

void CVXTree::OnNewFolder()
{
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return;
    document->GetRootFolder().AddNew();
    document->UpdateTree();
}

void CVXTree::OnReplaceNames()
{
    auto* folder = DYNAMIC_DOWNCAST(BranchObject, m_currentItem);
    if (!folder)
        return;
    DObjectReplace dialog(this);
    DlgFontCode::PreModalWithFont(&dialog, DObjectReplace::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    bool confirm = dialog.m_bConfirm != 0;
    if (folder->Replace(dialog.m_strSearch, dialog.m_strReplace, confirm))
        if (CTDoc* document = GetCurrentDoc())
            document->UpdateTree();
}

BOOL CVXTree::OnRePick(UINT id)
{
    if (!m_currentItem)
        return FALSE;
    int commandId = int(id);
    m_currentItem->HandleCommand(commandId);
    return TRUE;
}
