// A double click on the node of an object, a point group, a point or an instrument while a step
// waits for one or for several: the item is highlighted and becomes a pick of the step.
#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/Blob.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "platform/ui/CTreeCtrl.h"
#include "view/CTView.h"
#include "view/selection/PickKind.h"
#include "view/selection/TreePickWait.h"

int Blob::OnDoubleClick()
{
    // The base class goes first; a nonzero result means the double click is used up and no pick
    // may be added.
    if (DatabaseItem::OnDoubleClick())
        return 1;
    const auto wait = WaitingTreePick(PickKind::Object, PickKind::Objects);
    if (!wait)
        return 0;
    SetHighlighted(true);
    SelectionWrapper& selection = *wait->document->m_pSelection;
    // A collecting step appends a new reference, while a single-pick step stores it under the
    // current step's number.
    if (wait->several)
        selection.picks.Add(new BlobRef(GetRef()));
    else
        selection.SetSelectedRefAt(selection.step, GetRef());
    UpdateTreeLabel();
    wait->document->UpdateView();
    // The advance comes last, once the pick is stored and the view updated, because it moves the
    // selection on from this step.
    if (!wait->several)
        wait->view->AdvanceSelection(1);
    return 1;
}

int Container::OnDoubleClick()
{
    // Blob's handler also answers steps that wait for Object or Objects, so a container can be
    // picked as a plain object. Only when it returns 0 is the container tried as a point group.
    if (Blob::OnDoubleClick())
        return 1;
    const auto wait = WaitingTreePick(PickKind::PointGroup, PickKind::PointGroups);
    if (!wait)
        return 0;
    SetHighlighted(true);
    wait->document->RepaintTreeAndUpdateView();
    wait->document->m_pSelection->picks.Add(new BlobRef(GetRef()));
    if (!wait->several)
        wait->view->AdvanceSelection(1);
    return 1;
}

int Target::OnDoubleClick()
{
    if (DatabaseItem::OnDoubleClick())
        return 1;
    const auto wait = WaitingTreePick(PickKind::Point, PickKind::Points);
    CTreeCtrl* tree = GetTreeCtrl();
    if (!wait || !tree || !m_treeItem)
        return 0;
    // Only a point listed under its group's node.
    HTREEITEM parent = tree->GetParentItem(m_treeItem);
    // The node's item data is read back as a DatabaseItem pointer, so it must have been stored as
    // exactly that type. A parent that is not a Container gives null, and the click is then left
    // unhandled.
    auto* group = parent ? DYNAMIC_DOWNCAST(Container, reinterpret_cast<DatabaseItem*>(tree->GetItemData(parent)))
                         : nullptr;
    TargetRef reference;
    if (!group || !wait->document->GetDatabase().FindTargetRef(this, reference))
        return 0;
    SelectionWrapper& selection = *wait->document->m_pSelection;
    // Collected points go into pointPicks rather than picks, and the highlights are renewed
    // through the document instead of being set on this point alone.
    if (wait->several) {
        CTView::ToggleTargetPick(reference, selection.pointPicks);
        wait->document->HighlightPickedPoints();
        wait->document->RepaintTreeAndUpdateView();
        return 1;
    }
    selection.picks.Add(new TargetRef(reference));
    SetHighlighted(true);
    wait->document->RepaintTreeAndUpdateView();
    wait->view->AdvanceSelection(1);
    return 1;
}

int Instrument::OnDoubleClick()
{
    if (DatabaseItem::OnDoubleClick())
        return 1;
    const auto wait = WaitingTreePick(PickKind::Instrument, PickKind::Instruments);
    if (!wait)
        return 0;
    ShowModel(true);
    wait->document->RepaintTreeAndUpdateView();
    wait->document->m_pSelection->picks.Add(new InstrumentRef(GetRef()));
    if (!wait->several)
        wait->view->AdvanceSelection(1);
    return 1;
}

// Callers use the result's pointers unchecked, so it is empty unless view, document and selection
// all exist. For Object and Objects, an expected code of 6 gives several = false, 21 gives several
// = true, and 27 gives nothing, which lets Container go on to its own test.
std::optional<TreePickWait> WaitingTreePick(PickKind one, PickKind several)
{
    CTView* view = GetCurrentView();
    CTDoc* document = view ? view->GetDocument() : nullptr;
    if (!document || !document->m_pSelection)
        return std::nullopt;
    const PickKind kind = PickKindOf(view->GetExpectedPickKind());
    if (kind != one && kind != several)
        return std::nullopt;
    return TreePickWait{view, document, kind == several};
}
