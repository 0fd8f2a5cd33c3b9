// A double click on an object's or an instrument's node while a step waits for one or for several:
// the item is highlighted and becomes a pick of the step.
#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/Blob.h"
#include "view/CTView.h"
#include "view/selection/TreePickWait.h"

int Blob::OnDoubleClick()
{
    if (DatabaseItem::OnDoubleClick())
        return 1;
    const auto wait = WaitingTreePick(PickKind::Object, PickKind::Objects);
    if (!wait)
        return 0;
    SetHighlighted(true);
    SelectionWrapper& selection = *wait->document->m_pSelection;
    if (wait->several)
        selection.picks.Add(new BlobRef(GetRef()));
    else
        selection.SetSelectedRefAt(selection.step, GetRef());
    UpdateTreeLabel();
    wait->document->UpdateView();
    if (!wait->several)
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

std::optional<TreePickWait> WaitingTreePick(PickKind one, PickKind several)
{
    CTView* view = GetCurrentView();
    CTDoc* document = view ? view->GetDocument() : nullptr;
    if (!document || !document->m_pSelection)
        return std::nullopt;
    const PickKind kind = view->GetExpectedPickKind();
    if (kind != one && kind != several)
        return std::nullopt;
    return TreePickWait{view, document, kind == several};
}
