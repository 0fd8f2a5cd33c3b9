// The document's choosers offered through the view, for windows that know only the current view.
#include "document/CTDoc.h"
#include "objects/TargetRef.h"
#include "objects/VectorRef.h"
#include "olmarek/BKWObArray.h"
#include "view/CTView.h"

bool CTView::PickTargets(BKWObArray<TargetRef>& refs, bool singleChoice)
{
    CTDoc* document = GetDocument();
    return document && document->PickTargets(refs, singleChoice);
}

bool CTView::SelectVectorRefs(BKWObArray<VectorRef>& refs, bool singleChoice)
{
    CTDoc* document = GetDocument();
    return document && document->PickVectors(refs, singleChoice);
}
