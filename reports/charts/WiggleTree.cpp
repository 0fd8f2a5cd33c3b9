// A control chart's node in the job tree and the commands of its popup.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/MoveToCollection.h"
#include "document/database/items/CollectionCharts.h"
#include "document/tree/JobTreePopup.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CWinApp.h"
#include "reports/Wiggle.h"
#include "reports/charts/ChartTracker.h"
#include "reports/charts/WiggleOpt.h"
#include "res/resource.h"

void Wiggle::UpdateTreeLabel()
{
    CTreeCtrl* tree = GetTreeCtrl();
    // A chart that has not been put in the tree has no item to relabel.
    if (tree && m_treeItem)
        tree->SetItemText(m_treeItem, GetName());
}

void Wiggle::InsertIntoBranch(HTREEITEM parent)
{
    // A set handle means the chart already has its node; a second insertion would show it twice
    // and lose the first handle.
    if (!GetTreeCtrl() || m_treeItem)
        return;
    m_treeItem = InsertTreeItem(parent, TVI_LAST, GetName(), 0, this, false);
}

bool Wiggle::IsHighlighted()
{
    return m_tracker->IsPopped();
}

int Wiggle::ShowContextMenu(POINT* screenPos, CWnd* tree)
{
    JobTreePopup jobTreePopup("Wiggle");
    CMenu* popup = jobTreePopup.Get();
    // Answers 0 when there is no position or no menu, otherwise whatever Track returns.
    if (!screenPos || !popup)
        return 0;
    // The check mark shows whether the chart window is open, and must be set before Track displays
    // the menu.
    popup->CheckMenuItem(ID_SHOW, CheckFlags(m_tracker->IsPopped()));
    return jobTreePopup.Track(*screenPos, tree);
}

void Wiggle::ToggleShow()
{
    if (m_tracker->IsPopped())
        CloseWindow();
    else
        OpenChartWindow();
}

void Wiggle::ShowProperties()
{
    GetOptions().EditOptions(*this);
    // EditOptions reports no result, so the label is refreshed whether or not the name changed.
    UpdateTreeLabel();
}

void Wiggle::Rename()
{
    // The user edits a copy, so cancelling leaves the chart's name as it was.
    CString name = GetName();
    if (!AskUser(BKWLang.Get("Chart name:"), name))
        return;
    SetName(name);
    OnRenamed();
    Redraw();
}

void Wiggle::Delete()
{
    CString question;
    question.Format("%s%s'?", BKWLang.Get("Are you sure you want to DELETE\nchart, '").GetString(),
                    GetDisplayName().GetString());
    // A chart that belongs to no list is left alone even when the answer is Yes.
    if (AfxMessageBox(question, MB_YESNO | MB_ICONSTOP) != IDYES || !m_ownerList)
        return;
    // Deleting destroys this chart.
    m_ownerList->DeleteAt(m_index);
}

void Wiggle::MoveToCollection()
{
    // Each step up from list to collection to database may be missing; the document passed on is
    // then null.
    Collection* collection = m_ownerList ? m_ownerList->GetCollection() : nullptr;
    CollectionArray* database = collection ? collection->GetCollectionArray() : nullptr;
    MoveToPickedCollection(
        database ? database->GetDocument() : nullptr,
        [this](CollectionArray& jobDatabase, const CollectionRef& to) { return jobDatabase.MoveChart(this, to); },
        "Unable to relocate chart.", true);
}
