// Curve objects along the edges of a trimmed surface.
#include "objects/TrimmedSurf.h"

#include "document/CTDoc.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwBrep.h"
#include "kernel/IwBrepEdgeCurves.h"
#include "objects/BSCurve.h"

#include <memory>
#include <vector>

// Copies each edge curve of the model into a new BSCurve in the owner list. False means that
// nothing was added.
bool TrimmedSurf::CreateCurvesFromEdges()
{
    CollectionBlobs* collection = GetOwnerList();
    CTDoc* document = GetDoc();
    if (!brep || !collection || !document)
        return false;
    std::vector<std::unique_ptr<IwBSplineCurve>> edges = CopyEdgeCurves(*brep);
    for (size_t i = 0; i < edges.size(); ++i) {
        if (!edges[i])
            continue;
        auto* curve = new BSCurve;
        curve->SetCurve(edges[i].release());
        curve->curveLabel = "From Surf";
        curve->GetColor() = document->m_pWorkingColor->GetNewObjectColor();
        // The copies come in the model's own coordinates, so they need the surface's transform to
        // lie on it.
        curve->SetTransform(m_transform);
        collection->Add(curve);
        CString name;
        // The edge index numbers the name, so a skipped edge leaves a gap: with edge 1 missing,
        // the names end in Curve0 and Curve2.
        name.Format("%sCurve%d", m_name.GetString(), int(i));
        curve->SetName(name);
        curve->UpdateGeometry();
    }
    document->UpdateTreeAndView();
    return true;
}
