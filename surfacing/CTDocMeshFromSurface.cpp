// A polygon mesh of a trimmed surface, tessellated by limits the operator confirms (TrimmedSurf::CreateMesh),
// its command, and a mesh of a picked face coloured by its deviations from measured points.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "kernel/IwBrep.h"
#include "kernel/IwPolyBrepFromMesh.h"
#include "objects/ColorObVX.h"
#include "objects/PolySurf.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "platform/ui/CWinApp.h"
#include "surfacing/SurfaceMorphing.h"
#include "view/dialogs/DTessOptions.h"

#include <cmath>
#include <memory>
#include <vector>

namespace
{
// Facet corners closer than this are sewn into one vertex.
constexpr double kSewingTolerance = 0.0001;
} // namespace

bool TrimmedSurf::CreateMesh(PolySurf*& created)
{
    CollectionBlobs* collection = GetOwnerList();
    CTDoc* doc = GetDoc();
    if (!collection || !doc)
        return false;
    DTessOptions limits;
    limits.m_options.m_dEdgeAngle = 10.0;
    limits.m_options.m_dChordalDeviation = 0.0;
    limits.m_options.m_dMaxEdgeLength = 2.0;
    limits.m_options.m_dMaxAspectRatio = 0.0;
    if (limits.DoModal() != IDOK)
        return false;
    const std::unique_ptr<IwBrep> world(CopyBrepToWorld());
    const TessOptions& chosen = limits.m_options;
    IwMesh facets;
    const IwTessLimits within{chosen.m_dChordalDeviation, chosen.m_dEdgeAngle, chosen.m_dMaxEdgeLength,
                              chosen.m_dMaxAspectRatio};
    std::unique_ptr<IwPolyBrep> mesh =
        world && world->Tessellate(within, facets) == IW_SUCCESS ? IwPolyBrepFromMesh(facets) : nullptr;
    if (!mesh) {
        AfxMessageBox(BKWLang.Get("Error Generating Polygonized Mesh, Try coarser discretization"), MB_OK);
        return false;
    }
    // Facets that do not fit together are reported; the mesh is kept as sewn.
    if (mesh->Sew(kSewingTolerance) != IW_SUCCESS)
        AfxMessageBox(BKWLang.Get("problem sewing facets"), MB_OK);
    auto* polygons = new PolySurf;
    polygons->SetName(collection->MakeUniqueName(GetName(), RUNTIME_CLASS(PolySurf), TRUE));
    polygons->GetColor() = doc->m_pWorkingColor->GetNewObjectColor();
    polygons->SetMesh(mesh.release());
    collection->Add(polygons);
    polygons->SetVisible(true, false);
    polygons->UpdateGeometry();
    doc->UpdateTreeAndView();
    created = polygons;
    return true;
}

namespace
{
// Points whose probe offsets differ by more than this share none.
constexpr double kSameOffset = 0.0001;
// The fewest points the measured surface is fitted through.
constexpr unsigned long kFitPointsNeeded = 10;

// The probe offset all the points share (within 0.0001), else 0.
double CommonOffset(CTDoc& doc, const BKWObArray<TargetRef>& picks)
{
    double first = 0.0;
    bool any = false;
    for (unsigned long i = 0; i < picks.GetSize(); ++i) {
        const Target* point = doc.GetDatabase().GetTarget(*picks.GetAt(i));
        if (!point)
            continue;
        if (!any) {
            first = point->GetOffset1();
            any = true;
        } else if (std::fabs(point->GetOffset1() - first) > kSameOffset) {
            return 0.0;
        }
    }
    return first;
}

const bool g_meshFromSurfaceRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructPolygonizedMeshFromSurfaces",
                              [](SelectionBodyCall& call) { call.doc.MakeMeshFromSurface(); });
    SelectionBodies::Register("CTDoc::OnConstructPolygonizedMeshColorizedMeshFromNominalFaceAnd",
                              [](SelectionBodyCall& call) { call.doc.DeviationMeshFromFace(); });
    return true;
}();
} // namespace

// Pick: a surface; a mesh of it in its collection, named after it. Cancel, or a pick of another kind,
// makes nothing.
void CTDoc::MakeMeshFromSurface()
{
    const SelectionWrapper& selection = *m_pSelection;
    const auto* ref = selection.GetSelectedCount() > 0 ? dynamic_cast<const BlobRef*>(selection.GetSelectedRef(0))
                                                       : nullptr;
    auto* surface =
        ref && GetDatabase().IsValidBlobRef(*ref) ? dynamic_cast<TrimmedSurf*>(GetDatabase().GetBlob(*ref)) : nullptr;
    PolySurf* mesh = nullptr;
    if (surface)
        surface->CreateMesh(mesh);
}

// Picks: a nominal face, then at least ten measured points. The face is meshed, and each mesh vertex
// takes its deviation from the surface fitted through the points (positive where the measured surface
// lies on the nominal's outward side), shown by the mesh's colour scale.
int CTDoc::DeviationMeshFromFace()
{
    const SelectionWrapper& selection = *m_pSelection;
    Collection* active = GetDatabase().GetActiveCollection();
    if (!active || selection.facePicks.empty() || selection.pointPicks.GetSize() < kFitPointsNeeded)
        return 0;
    MorphInput input;
    if (!PrepareMorph(*this, selection.facePicks.front(), selection.pointPicks, input))
        return 0;
    const double offset = CommonOffset(*this, selection.pointPicks);
    // The fitted actual surface, untrimmed over its extended domain; it never enters the job.
    auto fitted = std::make_unique<IwBrep>();
    if (FitMorphedFace(input, {MorphFitShape::First(), MorphFitShape::Second()}, true, false, *fitted) ==
        MorphFitResult::Failed)
        return 0;
    const double tolerance = input.surface->GetBrep()->GetTolerance();
    fitted->SetTolerance(tolerance);
    TrimmedSurf actual;
    actual.SetBrep(fitted.release());
    // The face alone, meshed in the active collection.
    auto faceOnly = std::make_unique<IwBrep>();
    faceOnly->SetTolerance(tolerance);
    if (faceOnly->CopyFaces(*input.world, {input.face}) != IW_SUCCESS) {
        AfxMessageBox(BKWLang.Get("Error generating faceted representation."), MB_OK);
        return 0;
    }
    auto* copy = new TrimmedSurf;
    copy->SetName(input.surface->GetName() + BKWLang.Get(" selected face"));
    copy->SetBrep(faceOnly.release());
    active->GetBlobs().Add(copy);
    const BlobRef copyRef = copy->GetRef();
    PolySurf* mesh = nullptr;
    if (!copy->CreateMesh(mesh)) {
        AfxMessageBox(BKWLang.Get("Error generating faceted representation."), MB_OK);
        GetDatabase().RemoveBlob(copyRef);
        return 0;
    }
    BKWProgress progress(BKWLang.Get("Creating Colorized Mesh..."));
    DoubleArray& values = mesh->GetColorLegend().GetValues();
    const auto& faces = mesh->GetMesh()->GetPolyFaces();
    for (size_t p = 0; p < faces.size(); ++p) {
        for (const auto& edge : faces[p]->GetPolyLoop().GetPolyEdges()) {
            const IwVector3d& v = edge->GetStartVertex()->GetPoint();
            Vector projected;
            double distance = 0.0;
            if (!actual.DistanceFromPoint(Vector(v.x, v.y, v.z), offset, projected, distance)) {
                // The face copy and the partly valued mesh stay in the job.
                AfxMessageBox(BKWLang.Get("Error generating faceted representation."), MB_OK);
                UpdateTreeAndView();
                return 0;
            }
            if (!edge->GetAuxData())
                edge->SetAuxData(std::make_shared<IwPolyVertAuxData>());
            mesh->SetVertexValue(*edge, -distance);
            values.Add(-distance);
        }
        progress.Update(long(p), long(faces.size()));
    }
    GetDatabase().RemoveBlob(copyRef);
    mesh->SetColorMapped(true);
    mesh->GetColorLegend().AutoSetRanges(-1);
    mesh->BuildDisplayList();
    CString note;
    note.Format("%s %s", (const char*)BKWLang.Get("Deviation Surface constructed from "),
                (const char*)input.surface->GetName());
    mesh->GetNoteLines().Add(note);
    UpdateTreeAndView();
    return 1;
}
