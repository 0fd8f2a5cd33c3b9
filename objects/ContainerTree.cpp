// Container: the point group's node in the job tree, its points' nodes made when the node is
// expanded, and its context menu.
#include "objects/Container.h"

#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/tree/JobTreePopup.h"
#include "instruments/InstrumentRef.h"
#include "objects/LiveInstrument.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/BKWProgress.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CWinApp.h"
#include "res/resource.h"

namespace
{
constexpr int kPointGroupPopup = 5;
} // namespace

// Can be called again for a group already in the tree: the existing node is kept and only its
// targets are inserted, if it is expanded. The result is 0 in every case.
int Container::InsertIntoTree(HTREEITEM parent)
{
    CTreeCtrl* tree = GetTreeCtrl();
    if (!tree)
        return 0;
    if (!m_treeItem) {
        m_treeItem = InsertTreeItem(parent, TVI_LAST, m_name, -1, this, true);
        // Applied before the state test below, which decides whether the targets get nodes now or
        // on a later expansion.
        ApplyExpandedState();
    }
    if (m_treeItem && (tree->GetItemState(m_treeItem, TVIS_EXPANDED) & TVIS_EXPANDED))
        InsertTargetsIntoTree();
    return 0;
}

void Container::PopulateTreeChildren()
{
    InsertTargetsIntoTree();
}

// Hands each target the group's node as parent, in index order. Does nothing until the group has a
// node of its own.
void Container::InsertTargetsIntoTree()
{
    if (!m_treeItem || !GetTreeCtrl())
        return;
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i)
        m_targets.GetAt(i)->InsertIntoTree(m_treeItem);
}

void Container::ToggleShow()
{
    SetVisible(!IsVisible(), false);
    if (CTDoc* doc = GetCurrentDoc())
        doc->RepaintTreeAndUpdateView();
}

void Container::ToggleHighlight()
{
    SetHighlighted(!IsHighlighted());
    if (CTDoc* doc = GetCurrentDoc())
        doc->RepaintTreeAndUpdateView();
}

// A collapsed group is skipped; its targets are refreshed only while the node is expanded.
void Container::RefreshTreeChildren()
{
    CTreeCtrl* tree = GetTreeCtrl();
    if (!m_treeItem || !tree || !(tree->GetItemState(m_treeItem, TVIS_EXPANDED) & TVIS_EXPANDED))
        return;
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i)
        m_targets.GetAt(i)->RefreshTreeChildren();
}

void Container::RemoveFromTree()
{
    if (!m_treeItem)
        return;
    // The targets' nodes hang below the group's node, so they go first, while their parent still
    // exists.
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i)
        m_targets.GetAt(i)->RemoveFromTree();
    Blob::RemoveFromTree();
}

// Returns 0 without showing anything when there is no screen position or the menu could not be
// obtained; otherwise returns the result of tracking the menu.
int Container::ShowContextMenu(POINT* screenPos, CWnd* tree)
{
    JobTreePopup popup(kPointGroupPopup);
    if (!screenPos || !popup.Get())
        return 0;
    popup.CheckStates(IsVisible(), IsHighlighted(), IsInCompositeReport());
    // The association command is taken out, not greyed, when the group has no valid instrument
    // association.
    if (!GetInstrumentAssociation().IsValid())
        popup.Get()->DeleteMenu(ID_EDIT_ASSOCIATION, MF_BYCOMMAND);
    return popup.Track(*screenPos, tree);
}

void Container::AddWatchWindow()
{
    CTDoc* doc = GetCurrentDoc();
    if (!doc)
        return;
    InstrumentRef instrument;
    if (!FindLiveInstrumentForWatch(*doc, instrument))
        return;
    // The watch is given this whole group as its single entry and an empty list of individual
    // targets.
    BKWObArray<BlobRef> groups;
    groups.Add(new BlobRef(GetRef()));
    doc->AddClosestPointWatch(instrument, groups, BKWObArray<TargetRef>(), 0.0, -1);
}

void Container::Rename()
{
    if (CTDoc* doc = GetCurrentDoc())
        doc->RenameGroup(GetRef());
}

void Container::ExpandAll(bool expand)
{
    CTreeCtrl* tree = GetTreeCtrl();
    if (!m_treeItem || !tree)
        return;
    // Target nodes are made on demand, so they must exist before the node is expanded and before
    // the loop below can reach them.
    if (expand)
        PopulateTreeChildren();
    const UINT action = expand ? TVE_EXPAND : TVE_COLLAPSE;
    tree->Expand(m_treeItem, action);
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i) {
        // A target without a node is skipped, as happens when collapsing a group whose targets
        // were never inserted.
        if (HTREEITEM node = m_targets.GetAt(i)->GetTreeItem())
            tree->Expand(node, action);
    }
}

// Moves the upper half of the targets, by index, into a new group and leaves the lower half here.
// Fewer than 2 targets are refused with a message.
void Container::Subdivide()
{
    const unsigned long count = m_targets.GetSize();
    if (count <= 1) {
        AfxMessageBox(BKWLang.Get("Not enough points."), MB_OK);
        return;
    }
    CTDoc* doc = GetCurrentDoc();
    Collection* active = doc ? doc->GetDatabase().GetActiveCollection() : nullptr;
    if (!active)
        return;
    // The new group goes to the active collection, which need not be this group's own.
    CString name = m_name + " - 2nd half";
    Container* second = static_cast<Container*>(active->GetBlobs().CreateGroup(name));
    BKWProgress progress(BKWLang.Get("Dividing point group..."), 0);
    BKWObArray<TargetRef> moved;
    const BlobRef self = GetRef();
    // Integer division gives the new group the extra target: of 5, indices 2, 3 and 4 move while 0
    // and 1 stay.
    for (unsigned long i = count / 2; i < count; ++i)
        moved.Add(new TargetRef(self, TargetIndex(int(i))));
    // Moved in one call from a finished list, because an index is a position and would shift if
    // targets left one by one.
    doc->GetDatabase().MoveTargets(moved, second->GetRef());
    progress.Kill();
    doc->UpdateTreeAndView();
}
