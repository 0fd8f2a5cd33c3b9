/*
 * Stores and loads a NURBS surface and rebuilds it as a trimmed surface of the kernel. The
 * conversion flattens the component's control net, passes it with the knots to a kernel surface,
 * trims that to the component's parameter range and makes a face from it. The source object is
 * only hidden, so removing it is up to the caller.
 */
#include "objects/NURBS.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "kernel/IwBrep.h"
#include "kernel/IwBSplineSurface.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/CWinApp.h"

#include <memory>

IMPLEMENT_SERIAL(NURBS, SurfBase, 0)

void NURBS::Serialize(CArchive& ar)
{
    // Base data, version byte and component follow each other in this order in both directions.
    SurfBase::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
        if (version != 0)
            AfxMessageBox(BKWLang.Get("This file contains obsolete data structures\n open with a version of VX prior "
                                      "to 2002.04.01 and later than 2001.07.01 then save."),
                          MB_OK);
    }
    component.Serialize(ar);
}

void NURBS::GetKnotLists(std::vector<double>& uKnots, std::vector<int>& uMultiplicities, std::vector<double>& vKnots,
                         std::vector<int>& vMultiplicities) const
{
    uKnots.clear();
    vKnots.clear();
    for (int k = 0; k < component.uKnots.GetSize(); ++k)
        uKnots.push_back(component.uKnots[k]);
    for (int k = 0; k < component.vKnots.GetSize(); ++k)
        vKnots.push_back(component.vKnots[k]);
    // Repeated knots are not merged: 0, 0, 1, 1 stays four values with the multiplicities 1, 1, 1,
    // 1.
    uMultiplicities.assign(uKnots.size(), 1);
    vMultiplicities.assign(vKnots.size(), 1);
}

TrimmedSurf* NURBS::ConvertToTrimmedSurf()
{
    CTDoc* document = GetDoc();
    Collection* active = document ? document->GetDatabase().GetActiveCollection() : nullptr;
    // Tested before anything changes, so a null result leaves this object visible.
    if (!active)
        return nullptr;
    std::vector<double> uKnots, vKnots;
    std::vector<int> uOnes, vOnes;
    GetKnotLists(uKnots, uOnes, vKnots, vOnes);
    const std::vector<unsigned long> uMultiplicities(uOnes.begin(), uOnes.end());
    const std::vector<unsigned long> vMultiplicities(vOnes.begin(), vOnes.end());
    // u index outer, v index inner; the surface is rational with the net's weights.
    std::vector<IwVector3d> points;
    std::vector<double> weights;
    // In a net of 4 by 4, the point in row 1, column 2 becomes entry 6. Points and weights are
    // filled together and share their index.
    for (const std::vector<ControlPoint>& row : component.controlNet)
        for (const ControlPoint& point : row) {
            points.emplace_back(point.x, point.y, point.z);
            weights.push_back(point.w);
        }

    SetVisible(false, true);
    auto* surface = new TrimmedSurf;
    surface->SetName(GetName());
    surface->GetColor() = GetColor();
    surface->SetTransform(GetTransform());
    // The empty brep must be in place before CreateFaceFromSurface is called on it below.
    surface->SetBrep(new IwBrep);
    active->GetBlobs().Add(surface);

    constexpr int kSurfaceForm = 9, kKnotType = 1;
    // Made on the heap: the kernel, loaded at its first call, holds the surface classes' type data.
    auto kernelSurface = std::make_unique<IwBSplineSurface>();
    // The kernel is given degrees, which are one less than the orders: order 4 becomes degree 3.
    kernelSurface->SetCanonical(int(component.uOrder) - 1, int(component.vOrder) - 1, points, kSurfaceForm,
                                uMultiplicities, vMultiplicities, uKnots, vKnots, kKnotType, weights);
    // A net the kernel refuses leaves the new surface without faces.
    if (!kernelSurface->IsEmpty()) {
        // The patch may cover less than the knots span, so the surface is cut to the stored range
        // before the face is made.
        kernelSurface->Trim(component.uMin, component.uMax, component.vMin, component.vMax);
        surface->GetBrep()->CreateFaceFromSurface(*kernelSurface);
    }
    surface->AssignFaceIds();
    surface->UpdateGeometry();
    return surface;
}
