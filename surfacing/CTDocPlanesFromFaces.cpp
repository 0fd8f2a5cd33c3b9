// CTDoc: a plane fitted to the vertices of each picked CAD face.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "kernel/IwBrep.h"
#include "objects/Plane.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/OptimizationParameters.h"
#include "platform/ui/CWinApp.h"
#include "surfacing/KernelValues.h"
#include "tessagar/FitSummary.h"
#include "tessagar/PlaneFit.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace planes_from_faces
{
// The largest distance of a fitted point from the plane.
double LargestResidual(const PlaneFit& fit)
{
    double largest = 0;
    for (int i = 0; i < fit.GetNumPoints(); ++i)
        largest = std::max(largest, std::fabs(fit.GetResidual(i)));
    return largest;
}

// The index of the surface's first face with the id, or -1.
int FaceWithId(const IwBrep& brep, uint32_t id)
{
    for (int f = 0; f < brep.GetFaceCount(); ++f)
        if (brep.GetFaceId(f) == id)
            return f;
    return -1;
}

const bool g_planesFromFacesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructPlanesFromSurfaceFaces",
                              [](SelectionBodyCall& call) { call.doc.PlanesFromFaces(); });
    return true;
}();
} // namespace planes_from_faces

// Picks: CAD faces; one plane per face through its edges' vertices, warned about once when a face is
// not flat.
int CTDoc::PlanesFromFaces()
{
    using namespace planes_from_faces;
    const std::vector<CadFace>& faces = m_pSelection->facePicks;
    Collection* collection = GetDatabase().GetActiveCollection();
    if (faces.empty() || !collection)
        return 0;
    CollectionBlobs& active = collection->GetBlobs();
    BKWProgress progress(BKWLang.Get("Making Planes from Selected Faces..."));
    const double flat = 0.001 * InchesToUnitsFactor();
    bool warn = false;
    for (const CadFace& picked : faces) {
        TrimmedSurf* surface = nullptr;
        const uint32_t id = PickedFaceId(picked);
        if (!FindSurfaceOfFace(&picked, &surface) || !surface->GetBrep())
            continue;
        const IwBrep& brep = *surface->GetBrep();
        const int face = FaceWithId(brep, id);
        if (face < 0)
            continue;
        const Transform placement = surface->GetTransform();
        PlaneFit fit;
        fit.ShowProgress(0);
        fit.SetOptParams(m_optimizationParameters);
        for (const IwVector3d& vertex : brep.GetFaceEdgeVertices(face))
            fit.AddData(CString(), placement * FromIw(vertex), 0.0, 0.0);
        FitSummary summary;
        if (fit.GetNumPoints() < fit.GetMinPoints() || !fit.Fit(1, &summary) || !fit.GetGeometry()) {
            AfxMessageBox(BKWLang.Get("Trouble creating object from fit parameters."), MB_OK);
            continue;
        }
        warn = warn || LargestResidual(fit) > flat;
        // The fit's object in the next working colour; it tells the operator when it cannot be made.
        BlobRef made;
        if (!CreateObjectFromFit(collection, &fit, made, true))
            continue;
        Blob* plane = GetDatabase().IsValidBlobRef(made) ? GetDatabase().GetBlob(made) : nullptr;
        if (!plane)
            continue;
        CString name;
        name.Format("%s %s", BKWLang.Get("Plane extracted from").GetString(), surface->GetName().GetString());
        plane->SetName("");
        plane->SetName(active.MakeUniqueName(name, RUNTIME_CLASS(Plane), TRUE));
    }
    progress.Kill();
    UpdateTreeAndView();
    if (warn)
        AfxMessageBox(BKWLang.Get("Warning - Possible Non-Planar face selected"), MB_OK);
    return 1;
}
