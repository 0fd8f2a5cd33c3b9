// CTDoc: a polygon mesh of a picked surface, tessellated by limits the operator confirms, and a mesh of a
// picked face coloured by its deviations from measured points.
#include "document/CTDoc.h"

#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "kernel/IwBrep.h"
#include "kernel/IwMorph.h"
#include "kernel/IwPolyBrepFromMesh.h"
#include "objects/ColorObVX.h"
#include "objects/PolySurf.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "platform/ui/CWinApp.h"
#include "view/dialogs/DTessOptions.h"

#include <cmath>
#include <memory>
#include <vector>

namespace
{
// Facet corners closer than this are sewn into one vertex.
constexpr double kSewingTolerance = 0.0001;
// Points whose probe offsets differ by more than this share none.
constexpr double kSameOffset = 0.0001;
// The fit tolerance (inches) of the measured surface, and the fewest points it is fitted through.
constexpr double kFitToleranceInches = 0.01;
constexpr unsigned long kFitPointsNeeded = 10;

// A mesh of the surface in the collection, named after it, by the limits the operator confirms; null
// on Cancel, or after telling the operator when the surface cannot be meshed.
PolySurf* MeshOfSurface(CTDoc& doc, const TrimmedSurf& surface, Collection& collection)
{
    DTessOptions limits;
    limits.m_options.m_dEdgeAngle = 10.0;
    limits.m_options.m_dChordalDeviation = 0.0;
    limits.m_options.m_dMaxEdgeLength = 2.0;
    limits.m_options.m_dMaxAspectRatio = 0.0;
    if (limits.DoModal() != IDOK)
        return nullptr;
    const std::unique_ptr<IwBrep> world(surface.CopyBrepToWorld());
    const TessOptions& chosen = limits.m_options;
    std::unique_ptr<IwPolyBrep> mesh =
        world ? IwPolyBrepFromMesh(world->Tessellate(chosen.m_dChordalDeviation, chosen.m_dEdgeAngle,
                                                     chosen.m_dMaxEdgeLength),
                                   kSewingTolerance)
              : nullptr;
    if (!mesh) {
        AfxMessageBox(BKWLang.Get("Error Generating Polygonized Mesh, Try coarser discretization"), MB_OK);
        return nullptr;
    }
    auto* polygons = new PolySurf;
    polygons->SetName(collection.GetBlobs().MakeUniqueName(surface.GetName(), RUNTIME_CLASS(PolySurf), TRUE));
    polygons->GetColor() = doc.m_pWorkingColor->GetNewObjectColor();
    polygons->SetMesh(mesh.release());
    collection.GetBlobs().Add(polygons);
    polygons->SetVisible(true, false);
    polygons->UpdateGeometry();
    return polygons;
}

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
    if (collection && MeshOfSurface(doc, *surface, *collection))
        doc.UpdateTreeAndView();
}

// The probe offset all the points share (within 0.0001), else 0.
double CommonOffset(const std::vector<const Target*>& points)
{
    const double first = points.front()->GetOffset1();
    for (const Target* point : points)
        if (std::fabs(point->GetOffset1() - first) > kSameOffset)
            return 0.0;
    return first;
}

// Picks: a nominal face, then at least ten measured points. The face is meshed, and each mesh vertex
// takes its deviation from the surface fitted through the points (positive where the measured surface
// lies on the nominal's outward side), shown by the mesh's colour scale.
void DeviationMeshFromPickedFace(CTDoc& doc)
{
    const SelectionWrapper& selection = *doc.m_pSelection;
    Collection* active = doc.GetDatabase().GetActiveCollection();
    if (!active || selection.facePicks.empty() || selection.pointPicks.GetSize() < kFitPointsNeeded)
        return;
    const CadFace& nominal = selection.facePicks.front();
    const std::unique_ptr<IwBrep> world(nominal.surface ? nominal.surface->CopyBrepToWorld() : nullptr);
    if (!world || nominal.face < 0 || nominal.face >= world->GetFaceCount())
        return;
    std::vector<const Target*> points;
    std::vector<IwVector3d> positions;
    for (unsigned long i = 0; i < selection.pointPicks.GetSize(); ++i)
        if (const Target* point = doc.GetDatabase().GetTarget(*selection.pointPicks.GetAt(i))) {
            points.push_back(point);
            const Vector& at = *point->GetPosition();
            positions.emplace_back(at.x, at.y, at.z);
        }
    auto fitted = std::make_unique<IwBrep>();
    if (points.empty() || MorphFaceToPoints(*world, nominal.face, positions,
                                            kFitToleranceInches * doc.InchesToUnitsFactor(), *fitted) != IW_SUCCESS)
        return;
    TrimmedSurf actual;
    actual.SetBrep(fitted.release());
    // The face alone, meshed in the active collection.
    auto faceOnly = std::make_unique<IwBrep>();
    if (faceOnly->CopyFaces(*world, {nominal.face}) != IW_SUCCESS) {
        AfxMessageBox(BKWLang.Get("Error generating faceted representation."), MB_OK);
        return;
    }
    auto* copy = new TrimmedSurf;
    copy->SetName(nominal.surface->GetName() + BKWLang.Get(" selected face"));
    copy->SetBrep(faceOnly.release());
    active->GetBlobs().Add(copy);
    const BlobRef copyRef = copy->GetRef();
    // The fitted surface faces the way the nominal face does.
    Vector onNominal, nominalNormal, onActual, actualNormal;
    const Vector first(positions.front().x, positions.front().y, positions.front().z);
    if (copy->ProjectPoint(first, onNominal, nominalNormal) && actual.ProjectPoint(first, onActual, actualNormal) &&
        nominalNormal.Dot(actualNormal) < 0.0)
        actual.ReverseNormals();
    PolySurf* mesh = MeshOfSurface(doc, *copy, *active);
    doc.GetDatabase().RemoveBlob(copyRef);
    if (!mesh)
        return;
    const double offset = CommonOffset(points);
    BKWProgress progress(BKWLang.Get("Creating Colorized Mesh..."));
    DoubleArray& values = mesh->GetColorLegend().GetValues();
    const auto& faces = mesh->GetMesh()->GetPolyFaces();
    for (size_t p = 0; p < faces.size(); ++p) {
        for (const auto& edge : faces[p]->GetPolyLoop().GetPolyEdges()) {
            const IwVector3d& v = edge->GetStartVertex()->GetPoint();
            Vector projected;
            double distance = 0.0;
            if (!actual.DistanceFromPoint(Vector(v.x, v.y, v.z), offset, projected, distance)) {
                AfxMessageBox(BKWLang.Get("Error generating faceted representation."), MB_OK);
                doc.UpdateTreeAndView();
                return;
            }
            if (!edge->GetAuxData())
                edge->SetAuxData(std::make_shared<IwPolyVertAuxData>());
            mesh->SetVertexValue(*edge, -distance);
            values.Add(-distance);
        }
        progress.Update(long(p), long(faces.size()));
    }
    mesh->SetColorMapped(true);
    mesh->GetColorLegend().AutoSetRanges(-1);
    mesh->BuildDisplayList();
    CString note;
    note.Format("%s %s", (const char*)BKWLang.Get("Deviation Surface constructed from "),
                (const char*)nominal.surface->GetName());
    mesh->GetNoteLines().Add(note);
    doc.UpdateTreeAndView();
}

const bool g_meshFromSurfaceRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructPolygonizedMeshFromSurfaces",
                              [](SelectionBodyCall& call) { MeshFromPickedSurface(call.doc); });
    SelectionBodies::Register("CTDoc::OnConstructPolygonizedMeshColorizedMeshFromNominalFaceAnd",
                              [](SelectionBodyCall& call) { DeviationMeshFromPickedFace(call.doc); });
    return true;
}();
} // namespace
