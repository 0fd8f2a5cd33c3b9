// Container: the job tree's "Sort in Database" command.
#include "document/CTDoc.h"
#include "objects/Container.h"
#include "objects/DSortPointGroup.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CTreeCtrl.h"

void Container::SortInDatabase()
{
    DSortPointGroup dialog{PointSortInstructions()};
    DlgFontCode::PreModalWithFont(&dialog, DSortPointGroup::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    m_targets.Sort(dialog.GetInstructions());

    CTreeCtrl* tree = GetTreeCtrl();
    if (!tree)
        return;
    // Redrawing stays off until the nodes are rebuilt, so both early returns must stay above this
    // line.
    tree->SetRedraw(FALSE);
    // Existing nodes still show the old order. They are removed and made again from the sorted
    // array only if the group is expanded.
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i)
        m_targets.GetAt(i)->RemoveFromTree();
    if (m_treeItem && (tree->GetItemState(m_treeItem, TVIS_EXPANDED) & TVIS_EXPANDED))
        InsertTargetsIntoTree();
    tree->SetRedraw(TRUE);
    RefreshAllGroups();
    if (CTDoc* doc = GetCurrentDoc())
        doc->RepaintTree();
}
