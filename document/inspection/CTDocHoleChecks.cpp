// CTDoc: hole-position checks from the picked surfaces' holes, made through the main frame's GD&T
// annotation tool bar as if the operator had picked each hole's faces for it.
#include "document/CTDoc.h"

#include "document/JobWindowObserver.h"
#include "document/selection/PickedItems.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "gdt/Annotation.h"
#include "gdt/BKWCheckHole.h"
#include "gdt/DGDTAnnotationTools.h"
#include "gdt/GDTFeatureCylinder.h"
#include "kernel/IwBrep.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWObArray.h"

#include <map>
#include <memory>
#include <vector>

namespace hole_checks
{
// The GD&T tool bar of the main frame; null while there is none.
DGDTAnnotationTools* MainFrameTools()
{
    for (JobWindowObserver* window : JobWindowObserver::GetRegistered())
        if (DGDTAnnotationTools* tools = window->GetGDTAnnotationTools())
            return tools;
    return nullptr;
}

const bool g_holeChecksRegistered = [] {
    SelectionBodies::Register("CTDoc::OnSelectSurfaces", [](SelectionBodyCall& call) { call.doc.HoleChecksFromSurfaces(); });
    return true;
}();
} // namespace hole_checks

void CTDoc::HoleChecksFromSurfaces()
{
    Annotation faces;
    std::map<DWORD, CadFace> byId;
    for (int i = 0; i < m_pSelection->GetSelectedCount(); ++i) {
        TrimmedSurf* surface = picked::ObjectOfKind<TrimmedSurf>(*this, i);
        const IwBrep* brep = surface ? surface->GetBrep() : nullptr;
        if (!brep)
            continue;
        for (int face = 0; face < brep->GetFaceCount(); ++face) {
            const DWORD id = brep->GetFaceId(face);
            faces.m_faceIds.Add(id);
            byId[id] = CadFace{surface, face};
        }
    }
    if (faces.m_faceIds.GetSize() == 0)
        return;

    // A hole split into several faces: the single-face cylinders are passed over.
    BKWObArray<GDTFeatureBase> features;
    faces.CreateFeaturesFromFaces(features);
    std::vector<GDTFeatureCylinder*> holes;
    for (unsigned long i = 0; i < features.GetSize(); ++i)
        if (auto* cylinder = dynamic_cast<GDTFeatureCylinder*>(features.GetAt(i)))
            if (cylinder->GetFaceIds().GetSize() > 1)
                holes.push_back(cylinder);

    DGDTAnnotationTools* tools = hole_checks::MainFrameTools();
    if (!tools)
        return;
    DGDTAnnotationTools::GDTCheckFeaturePicker& picker = tools->GetCheckPicker();
    for (GDTFeatureCylinder* hole : holes) {
        picker.m_faces.faces.clear();
        picker.m_pickPoints.RemoveAll();
        const CDWordArray& ids = hole->GetFaceIds();
        for (INT_PTR k = 0; k < ids.GetSize(); ++k) {
            const auto known = byId.find(ids[k]);
            if (known == byId.end())
                continue;
            picker.m_faces.faces.push_back(known->second);
            picker.m_pickPoints.Add(Vector());
        }
        tools->SetPendingCheck(std::make_unique<BKWCheckHole>());
        picker.OnCheckFacesPicked();
    }
}
