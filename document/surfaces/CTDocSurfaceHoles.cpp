// CTDoc: grids of points over picked surfaces, points and circles at their holes, the point three
// picked surfaces share, and a hole check from a click inside a hole.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/selection/PickedItems.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "gdt/Annotation.h"
#include "gdt/BKWFeatureHoleCheck.h"
#include "gdt/GDTFeatureCylinder.h"
#include "gdt/HoleFeature.h"
#include "instruments/NamedVectorArray.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwBrep.h"
#include "kernel/IwBrepEdgeCurves.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/ui/DlgFontCode.h"
#include "surfacing/DPointsFromSurface.h"
#include "surfacing/DPointsFromSurfaceArcs.h"

#include <memory>
#include <vector>

namespace surface_holes
{
// The settings of the hole search in the job's unit.
struct HoleSearch {
    // Read by the hole centre command only; the circles go straight into the active collection.
    CString group;
    // The limits are kept as diameters, as the dialog shows them. The searches take radii, so both
    // commands halve them when calling.
    double minDiameter = 0.0;
    double maxDiameter = 0.0;
    double tolerance = 0.0;
};

// The picked surfaces in pick order; other picks are passed over.
std::vector<TrimmedSurf*> PickedSurfaces(const CTDoc& doc)
{
    std::vector<TrimmedSurf*> surfaces;
    // Because other picks are dropped, a position in the result need not match the pick's index in
    // the selection. The pointers are borrowed from the job and must not be deleted.
    for (int i = 0; i < doc.m_pSelection->GetSelectedCount(); ++i)
        if (auto* surface = picked::ObjectOfKind<TrimmedSurf>(doc, i))
            surfaces.push_back(surface);
    return surfaces;
}

// "Points from Surface Holes" with its start values (inches in the job's unit), for circles without
// the output group; false on Cancel.
bool AskHoleSearch(const CTDoc& doc, HoleSearch& search, bool circles)
{
    // In a millimetre job the factor is 25.4, so the dialog opens with diameters from 3.2512 to
    // 12.7 and a tolerance of 0.0508.
    const double inches = doc.InchesToUnitsFactor();
    DPointsFromSurfaceArcs dialog;
    dialog.m_circlesMode = circles ? 1 : 0;
    dialog.m_outputGroup = "Centers";
    dialog.m_minDiameter = 0.128 * inches;
    dialog.m_maxDiameter = 0.5 * inches;
    dialog.m_tolerance = 0.002 * inches;
    DlgFontCode::PreModalWithFont(&dialog, DPointsFromSurfaceArcs::IDD);
    // On Cancel the caller's search keeps its previous values, since the fields are copied only
    // after OK.
    if (dialog.DoModal() != IDOK)
        return false;
    search.group = dialog.m_outputGroup;
    search.minDiameter = dialog.m_minDiameter;
    search.maxDiameter = dialog.m_maxDiameter;
    search.tolerance = dialog.m_tolerance;
    return true;
}

// Samples the edge's curve and fits its circle, placed in job coordinates.
bool EdgeCircle(const TrimmedSurf& surface, int edge, Vector& centre, Vector& normal, double& radius, double& residual)
{
    // The copies are indexed by edge number, and a slot may be null. The range test also catches
    // the -1 that NearestEdgeOfFace returns for a face without edges.
    const std::vector<std::unique_ptr<IwBSplineCurve>> curves = CopyEdgeCurves(*surface.GetBrep());
    if (edge < 0 || edge >= int(curves.size()) || !curves[size_t(edge)])
        return false;
    // The residual is only handed back; the caller decides how round the edge must be.
    if (!TrimmedSurf::FitCircleToCurves({curves[size_t(edge)].get()}, centre, normal, radius, residual))
        return false;
    const Transform placement = surface.GetTransform();
    // The centre is a position and takes the full placement. The normal is a direction and takes
    // the rotation alone: under a pure shift by (10,0,0) the centre moves but the normal (0,0,1)
    // stays.
    centre = placement * centre;
    normal = placement.MultiplyRot(normal);
    return true;
}

// The edge of the face nearest the point (job coordinates); the face's first edge when none answers.
int NearestEdgeOfFace(const TrimmedSurf& surface, int face, const Vector& point)
{
    const IwBrep& brep = *surface.GetBrep();
    // The brep is kept in the surface's own coordinates, so the point is taken there before
    // distances are measured.
    const Vector local = surface.GetTransform().GetInverse() * point;
    const std::vector<int> edges = brep.GetFaceEdges(face);
    if (edges.empty())
        return -1;
    int best = edges.front();
    double nearest = 1e8;
    for (int edge : edges) {
        const double distance = brep.DistanceToEdge(edge, IwVector3d(local.x, local.y, local.z));
        // A negative distance is no answer and must not win as the smallest. Distances -1, 0.4 and
        // 0.2 choose the third edge; on a tie the earlier edge stays.
        if (distance >= 0.0 && distance < nearest) {
            nearest = distance;
            best = edge;
        }
    }
    return best;
}

const bool g_surfaceHolesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructPointsMeshSurfacesInUV",
                              [](SelectionBodyCall& call) { call.doc.PointsOnSurfacesUV(); });
    SelectionBodies::Register("CTDoc::OnConstructPointsLayoutAtCenterOfSurfaceHoles",
                              [](SelectionBodyCall& call) { call.doc.PointsAtSurfaceHoleCenters(); });
    SelectionBodies::Register("CTDoc::OnConstructCirclesFromCADSurfaces",
                              [](SelectionBodyCall& call) { call.doc.CirclesFromSurfaceHoles(); });
    SelectionBodies::Register("CTDoc::OnPickFirstSurface",
                              [](SelectionBodyCall& call) { call.doc.PointFromThreeSurfaces(); });
    SelectionBodies::Register("CTDoc::OnConstructFeatureChecksFromHole",
                              [](SelectionBodyCall& call) { call.doc.CreateUserFeatureCheck(); });
    return true;
}();
} // namespace surface_holes

void CTDoc::PointsOnSurfacesUV()
{
    const std::vector<TrimmedSurf*> surfaces = surface_holes::PickedSurfaces(*this);
    if (surfaces.empty())
        return;
    DPointsFromSurface dialog;
    DlgFontCode::PreModalWithFont(&dialog, DPointsFromSurface::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    auto progress = std::make_unique<BKWProgress>(BKWLang.Get("Constructing Points on Surface"));
    const int count = int(surfaces.size());
    for (int i = 0; i < count; ++i) {
        // The surface's name is part of the group name, which keeps the grids of differently named
        // surfaces apart.
        CString name = dialog.m_groupName + " " + surfaces[size_t(i)]->GetName();
        // One progress display serves all the surfaces; count and i tell each call which share of
        // it is its own.
        surfaces[size_t(i)]->CreateGridPoints(dialog.m_u, dialog.m_v, name, dialog.m_separateGroups != 0,
                                              progress.get(), count, i);
    }
    progress->Kill();
}

void CTDoc::PointsAtSurfaceHoleCenters()
{
    const std::vector<TrimmedSurf*> surfaces = surface_holes::PickedSurfaces(*this);
    Collection* active = GetDatabase().GetActiveCollection();
    surface_holes::HoleSearch search;
    // The dialog comes last in the test, so the user is not asked when there is no surface or no
    // collection to work with.
    if (surfaces.empty() || !active || !surface_holes::AskHoleSearch(*this, search, false))
        return;
    BKWProgress progress(BKWLang.Get("Constructing Points on Surface"));
    CollectionBlobs& blobs = active->GetBlobs();
    for (TrimmedSurf* surface : surfaces) {
        NamedVectorArray centres;
        surface->FindHoleCentres(search.tolerance, search.minDiameter / 2.0, search.maxDiameter / 2.0, centres);
        // The same group name is looked up for each surface, so the centres of all of them gather
        // in one group. It is fetched even when a surface has no matching hole. A result that is
        // not a Container skips that surface.
        auto* group = dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(search.group, true)));
        if (!group)
            continue;
        for (INT_PTR k = 0; k < centres.GetSize(); ++k)
            group->AddTarget(*centres[k], centres[k]->m_name, 0.0);
    }
    UpdateTreeAndView();
    progress.Kill();
}

void CTDoc::CirclesFromSurfaceHoles()
{
    const std::vector<TrimmedSurf*> surfaces = surface_holes::PickedSurfaces(*this);
    Collection* active = GetDatabase().GetActiveCollection();
    surface_holes::HoleSearch search;
    if (surfaces.empty() || !active || !surface_holes::AskHoleSearch(*this, search, true))
        return;
    BKWProgress progress(BKWLang.Get("Constructing Circles on Surface"));
    for (TrimmedSurf* surface : surfaces) {
        BKWObArray<HoleFeature> holes;
        // The dialog's diameters are halved to radii here: 0.128 and 0.5 become 0.064 and 0.25.
        // The tolerance is a distance and goes in unchanged.
        surface->FindHoles(search.tolerance, search.minDiameter / 2.0, search.maxDiameter / 2.0, holes);
        for (unsigned long k = 0; k < holes.GetSize(); ++k) {
            const HoleFeature& hole = holes[k];
            auto* circle = new Circle;
            circle->m_radius = hole.radius;
            Transform placement;
            placement.Set(hole.position, hole.axis);
            circle->SetTransform(placement);
            circle->SetName(hole.name);
            circle->GetColor() = m_pWorkingColor->GetNewObjectColor();
            // The collection takes over the circle. Its geometry is updated last, when radius,
            // placement and collection are all set.
            active->GetBlobs().Add(circle);
            circle->UpdateGeometry();
        }
    }
    UpdateTreeAndView();
    progress.Kill();
}

// Builds a nominal hole in two steps: first from the circular edge nearest the click, then, if the
// picked faces yield a cylinder, from that instead. The edge must pass as a circle even when a
// cylinder would follow, because the first step ends the command on failure.
void CTDoc::CreateUserFeatureCheck()
{
    // The largest residual at which an edge still counts as a circle, 0.01 inch or 0.254 in a
    // millimetre job. Straight or irregular edges are turned away by it.
    const double threshold = InchesToUnitsFactor() * 0.01;
    const SelectionWrapper& selection = *m_pSelection;
    if (selection.facePicks.empty() || selection.pickLocations.GetSize() == 0)
        return;
    const CadFace& picked = selection.facePicks.front();
    if (!picked.surface || !picked.surface->GetBrep())
        return;
    const Vector click = selection.pickLocations[0];
    // The first pick location is used together with the first face pick, so the two lists must
    // start with the same click.
    const int edge = surface_holes::NearestEdgeOfFace(*picked.surface, picked.face, click);
    Vector centre, normal;
    double radius = 0.0, residual = 0.0;
    if (!surface_holes::EdgeCircle(*picked.surface, edge, centre, normal, radius, residual) || residual > threshold)
        return;
    // The axis points away from the side that was clicked.
    Transform atCentre;
    // This frame has its Z axis along the normal, so the click's local z tells its side. With the
    // centre at the origin, normal (0,0,1) and a click at (1,0,0.2), z is 0.2 and the normal turns
    // to (0,0,-1). A click exactly in the circle's plane leaves it alone.
    atCentre.Set(centre, normal);
    if ((atCentre.GetInverse() * click).z > 0.0)
        normal = normal * -1.0;

    auto check = std::make_unique<BKWFeatureHoleCheck>();
    check->SetName(BKWLang.Get("User Feature"));
    HoleFeature& hole = check->GetNominalHole();
    hole.position = centre;
    hole.axis = normal;
    hole.radius = radius;
    // A circle has no depth, so one is assumed from its size: radius 2 gives 6. A cylinder found
    // below replaces it with its real length.
    hole.depth = 3.0 * radius;

    Annotation faces;
    // All the picked faces take part here, not just the first, so a hole split into several faces
    // can be recognised as one cylinder.
    for (const CadFace& face : selection.facePicks)
        if (face.surface && face.surface->GetBrep())
            faces.m_faceIds.Add(face.surface->GetBrep()->GetFaceId(face.face));
    BKWObArray<GDTFeatureBase> features;
    if (faces.CreateFeaturesFromFaces(features))
        for (unsigned long i = 0; i < features.GetSize(); ++i)
            if (const auto* cylinder = dynamic_cast<const GDTFeatureCylinder*>(features.GetAt(i))) {
                // The first cylinder found overrides all four values, including the axis direction
                // chosen from the click.
                hole.position = cylinder->GetLocation();
                hole.axis = cylinder->GetDirection();
                hole.radius = cylinder->GetRadius();
                hole.depth = cylinder->GetLength();
                break;
            }

    // The filter takes its defaults from the hole, so this has to follow the last change to it.
    check->GetFilter().SetDefaultsFromFeature(hole);
    Collection* active = GetDatabase().GetActiveCollection();
    if (!active)
        return;
    // Ownership passes to the collection only here; on every earlier return the unique_ptr deletes
    // the check.
    active->GetFeatureChecks().Add(check.release());
    UpdateTreeAndView();
}

int CTDoc::PointFromThreeSurfaces()
{
    TrimmedSurf* a = picked::ObjectOfKind<TrimmedSurf>(*this, 0);
    TrimmedSurf* b = picked::ObjectOfKind<TrimmedSurf>(*this, 1);
    TrimmedSurf* c = picked::ObjectOfKind<TrimmedSurf>(*this, 2);
    // The first three picks must each be a surface; if one is missing or of another kind, nothing
    // is made and 0 is returned.
    return a && b && c ? IntersectThreeSurfacesToPoint(*a, *b, *c) : 0;
}

int CTDoc::IntersectThreeSurfacesToPoint(const TrimmedSurf& a, const TrimmedSurf& b, const TrimmedSurf& c)
{
    Vector point;
    if (!TrimmedSurf::IntersectThree(a, b, c, point))
        return 0;
    int answer = 0;
    // The point is offered under the fixed group and name "test", so a second run meets the first
    // one's point. The answer is not looked at: the 1 returned means that the surfaces met, not
    // that a point was written.
    CheckNameForReplace("test", "test", point, answer, nullptr);
    UpdateTreeAndView();
    return 1;
}
