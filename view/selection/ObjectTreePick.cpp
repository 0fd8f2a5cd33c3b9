// A double click on an object's or an instrument's node while a step waits for one or for several:
// the item is highlighted and becomes a pick of the step.
#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/Blob.h"
#include "view/CTView.h"
#include "view/selection/PickKind.h"

int Blob::OnDoubleClick()
{
    if (DatabaseItem::OnDoubleClick())
        return 1;
    CTView* view = GetCurrentView();
    CTDoc* document = view ? view->GetDocument() : nullptr;
    if (!document || !document->m_pSelection)
        return 0;
    const PickKind kind = view->GetExpectedPickKind();
    if (kind != PickKind::Object && kind != PickKind::Objects)
        return 0;
    SetHighlighted(true);
    SelectionWrapper& selection = *document->m_pSelection;
    if (kind == PickKind::Object)
        selection.SetSelectedRefAt(selection.step, GetRef());
    else
        selection.picks.Add(new BlobRef(GetRef()));
    UpdateTreeLabel();
    document->UpdateView();
    if (kind == PickKind::Object)
        view->AdvanceSelection(1);
    return 1;
}

int Instrument::OnDoubleClick()
{
    if (DatabaseItem::OnDoubleClick())
        return 1;
    CTView* view = GetCurrentView();
    CTDoc* document = view ? view->GetDocument() : nullptr;
    if (!document || !document->m_pSelection)
        return 0;
    const PickKind kind = view->GetExpectedPickKind();
    if (kind != PickKind::Instrument && kind != PickKind::Instruments)
        return 0;
    ShowModel(true);
    document->RepaintTreeAndUpdateView();
    document->m_pSelection->picks.Add(new InstrumentRef(GetRef()));
    if (kind == PickKind::Instrument)
        view->AdvanceSelection(1);
    return 1;
}
