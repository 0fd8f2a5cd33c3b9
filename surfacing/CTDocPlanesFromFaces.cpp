// CTDoc: a plane fitted to the vertices of each picked CAD face.
#include "document/CTDoc.h"

#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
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
// The job's surface object that the picked face belongs to, or null when it is no longer in the job.
TrimmedSurf* SurfaceInJob(CTDoc& doc, const TrimmedSurf* picked)
{
    CollectionArray& database = doc.GetDatabase();
    for (unsigned long c = 0; picked && c < database.GetSize(); ++c) {
        CollectionBlobs& blobs = database.GetAt(c)->GetBlobs();
        for (unsigned long i = 0; i < blobs.GetSize(); ++i) {
            Blob* object = blobs.GetAt(BlobIndex(int(i)));
            if (object == picked)
                return dynamic_cast<TrimmedSurf*>(object);
        }
    }
    return nullptr;
}

// The largest distance of a fitted point from the plane.
double LargestResidual(const PlaneFit& fit)
{
    double largest = 0;
    for (int i = 0; i < fit.GetNumPoints(); ++i)
        largest = std::max(largest, std::fabs(fit.GetResidual(i)));
    return largest;
}

// Picks: CAD faces; one plane per face through its vertices, warned about once when a face is not flat.
int PlanesFromFaces(CTDoc& doc)
{
    const std::vector<CadFace>& faces = doc.m_pSelection->facePicks;
    if (faces.empty())
        return 0;
    CollectionBlobs& active = doc.GetDatabase().GetActiveCollection()->GetBlobs();
    BKWProgress progress(BKWLang.Get("Making Planes from Selected Faces..."));
    const double flat = 0.001 * doc.InchesToUnitsFactor();
    bool warn = false;
    for (const CadFace& face : faces) {
        TrimmedSurf* surface = SurfaceInJob(doc, face.surface);
        const IwBrep* brep = surface ? surface->GetBrep() : nullptr;
        if (!brep || face.face < 0 || face.face >= brep->GetFaceCount())
            continue;
        const Transform placement = surface->GetTransform();
        PlaneFit fit;
        fit.ShowProgress(0);
        fit.SetOptParams(*doc.m_optimizationParameters);
        for (const IwVector3d& vertex : brep->GetFaceVertices(face.face))
            fit.AddData(CString(), placement * FromIw(vertex), 0.0, 0.0);
        FitSummary summary;
        auto plane = std::make_unique<Plane>();
        if (fit.GetNumPoints() < fit.GetMinPoints() || !fit.Fit(1, &summary) || !plane->ApplyGeomFit(&fit)) {
            AfxMessageBox(BKWLang.Get("Trouble creating object from fit parameters."), MB_OK);
            continue;
        }
        warn = warn || LargestResidual(fit) > flat;
        CString name;
        name.Format("%s %s", BKWLang.Get("Plane extracted from").GetString(), surface->GetName().GetString());
        plane->SetName(active.MakeUniqueName(name, RUNTIME_CLASS(Plane), TRUE));
        plane->GetColor() = doc.m_pWorkingColor->GetNewObjectColor();
        Plane& added = *plane;
        active.Add(plane.release());
        added.UpdateGeometry();
    }
    progress.Kill();
    doc.UpdateTreeAndView();
    if (warn)
        AfxMessageBox(BKWLang.Get("Warning - Possible Non-Planar face selected"), MB_OK);
    return 1;
}

const bool g_planesFromFacesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructPlanesFromSurfaceFaces",
                              [](SelectionBodyCall& call) { PlanesFromFaces(call.doc); });
    return true;
}();
} // namespace planes_from_faces
