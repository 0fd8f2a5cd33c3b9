// Services of the view for windows that know only the current view: the document's choosers and
// the viewing placement.
#include "document/CTDoc.h"
#include "kernel/IwTypes.h"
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

void CTView::GetViewPlacement(IwAxis2Placement& placement) const
{
    const Transform eye = GetViewingTransform();
    const Vector origin = eye.GetTranslation(), x = eye.GetXAxis(), y = eye.GetYAxis();
    placement.SetCanonical(IwVector3d(origin.x, origin.y, origin.z), IwVector3d(x.x, x.y, x.z),
                           IwVector3d(y.x, y.y, y.z));
}
