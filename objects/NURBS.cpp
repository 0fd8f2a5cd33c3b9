#include "objects/NURBS.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "kernel/IwBrep.h"
#include "kernel/IwNurbsPatch.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/CWinApp.h"

#include <memory>

IMPLEMENT_SERIAL(NURBS, SurfBase, 0)

void NURBS::Serialize(CArchive& ar)
{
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
    uMultiplicities.assign(uKnots.size(), 1);
    vMultiplicities.assign(vKnots.size(), 1);
}

TrimmedSurf* NURBS::ConvertToTrimmedSurf()
{
    CTDoc* document = GetDoc();
    Collection* active = document ? document->GetDatabase().GetActiveCollection() : nullptr;
    if (!active)
        return nullptr;
    IwNurbsSurfaceData data;
    std::vector<int> uMultiplicities, vMultiplicities;
    GetKnotLists(data.uKnots, uMultiplicities, data.vKnots, vMultiplicities);
    data.uDegree = int(component.uOrder) - 1;
    data.vDegree = int(component.vOrder) - 1;
    data.uCount = component.uCount;
    data.vCount = component.vCount;
    // u index outer, v index inner; the surface is rational with the net's weights.
    for (const std::vector<ControlPoint>& row : component.controlNet)
        for (const ControlPoint& point : row) {
            data.poles.emplace_back(point.x, point.y, point.z);
            data.weights.push_back(point.w);
        }

    SetVisible(false, true);
    auto* surface = new TrimmedSurf;
    surface->SetName(GetName());
    surface->GetColor() = GetColor();
    surface->SetTransform(GetTransform());
    auto brep = std::make_unique<IwBrep>();
    // A net the kernel refuses leaves the new surface without faces.
    IwBrepFromNurbsPatch(data, component.uMin, component.uMax, component.vMin, component.vMax, *brep);
    surface->SetBrep(brep.release());
    active->GetBlobs().Add(surface);
    surface->AssignFaceIds();
    surface->UpdateGeometry();
    return surface;
}
