// CTDoc: a polygon mesh of a picked surface, tessellated by limits the operator confirms.
#include "document/CTDoc.h"

#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "kernel/IwBrep.h"
#include "kernel/IwPolyBrepFromMesh.h"
#include "objects/PolySurf.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"
#include "view/dialogs/DTessOptions.h"

#include <memory>

namespace
{
// Facet corners closer than this are sewn into one vertex.
constexpr double kSewingTolerance = 0.0001;

// Pick: a surface; a mesh of it in its collection, named after it. Cancel makes nothing.
void MeshFromPickedSurface(CTDoc& doc)
{
    const SelectionWrapper& selection = *doc.m_pSelection;
    const auto* ref = selection.GetSelectedCount() > 0 ? dynamic_cast<const BlobRef*>(selection.GetSelectedRef(0))
                                                       : nullptr;
    auto* surface = ref && doc.GetDatabase().IsValidBlobRef(*ref)
                        ? dynamic_cast<TrimmedSurf*>(doc.GetDatabase().GetBlob(*ref))
                        : nullptr;
    Collection* collection = surface ? doc.GetDatabase().GetCollection(*ref) : nullptr;
    if (!collection)
        return;
    DTessOptions limits;
    limits.m_options.m_dEdgeAngle = 10.0;
    limits.m_options.m_dChordalDeviation = 0.0;
    limits.m_options.m_dMaxEdgeLength = 2.0;
    limits.m_options.m_dMaxAspectRatio = 0.0;
    if (limits.DoModal() != IDOK)
        return;
    const std::unique_ptr<IwBrep> world(surface->CopyBrepToWorld());
    const TessOptions& chosen = limits.m_options;
    std::unique_ptr<IwPolyBrep> mesh =
        world ? IwPolyBrepFromMesh(world->Tessellate(chosen.m_dChordalDeviation, chosen.m_dEdgeAngle,
                                                     chosen.m_dMaxEdgeLength),
                                   kSewingTolerance)
              : nullptr;
    if (!mesh) {
        AfxMessageBox(BKWLang.Get("Error Generating Polygonized Mesh, Try coarser discretization"), MB_OK);
        return;
    }
    auto* polygons = new PolySurf;
    polygons->SetName(collection->GetBlobs().MakeUniqueName(surface->GetName(), RUNTIME_CLASS(PolySurf), TRUE));
    polygons->GetColor() = doc.m_pWorkingColor->GetNewObjectColor();
    polygons->SetMesh(mesh.release());
    collection->GetBlobs().Add(polygons);
    polygons->SetVisible(true, false);
    polygons->UpdateGeometry();
    doc.UpdateTreeAndView();
}

const bool g_meshFromSurfaceRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructPolygonizedMeshFromSurfaces",
                              [](SelectionBodyCall& call) { MeshFromPickedSurface(call.doc); });
    return true;
}();
} // namespace
