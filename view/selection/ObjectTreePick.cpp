// A double click on an object's node while a step waits for one object or for several: the object
// is highlighted and becomes a pick of the step.
#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/selection/SelectionWrapper.h"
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
