// New points made by projecting picked points onto picked objects: onto the closest object with a
// probe offset, onto the closest curve, and onto surfaces along a direction tied to the working
// frame (parallel to one of its axes, radial from one of its axes, or from its origin). Each new
// point is named from its source with the prefix and suffix of "Point Naming", in the group chosen
// there.
#include "document/CTDoc.h"

#include "document/constructions/DPickAxis.h"
#include "document/editing/DPointNaming.h"
#include "document/selection/PickedItems.h"
#include "document/selection/SelectionBodies.h"
#include "objects/BaseCurve.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/StopNow.h"
#include "olmarek/ui/DlgFontCode.h"
#include "relationships/ObjectCluster.h"
#include "surfacing/PointBlocks.h"
#include "surfacing/SurfAnalysisShape.h"

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace
{
// The picked objects of the kind, in pick order.
template <class Kind> BKWObArray<BlobRef> PickedObjectsOf(const CTDoc& doc)
{
    BKWObArray<BlobRef> objects;
    for (int i = 0; i < doc.m_pSelection->GetSelectedCount(); ++i)
        if (const Kind* object = picked::ObjectOfKind<Kind>(doc, i))
            objects.Add(new BlobRef(object->GetRef()));
    return objects;
}

// The picked points still in the job, in pick order.
std::vector<const Target*> PointsToProject(const CTDoc& doc)
{
    std::vector<const Target*> points;
    const BKWObArray<TargetRef>& picks = doc.m_pSelection->pointPicks;
    for (unsigned long i = 0; i < picks.GetSize(); ++i)
        if (const Target* point = doc.GetDatabase().GetTarget(*picks.GetAt(i)))
            points.push_back(point);
    return points;
}

// "Point Naming" offering the group that last received a constructed point; false on Cancel.
bool AskNaming(CTDoc& doc, size_t count, const char* suffix, const char* sentence, CStringArray& groups,
               DPointNaming& naming)
{
    doc.ListPointGroups(groups);
    naming.m_strGroup = doc.m_strCurrentGroupName;
    naming.m_strSuffix = BKWLang.Get(suffix);
    naming.m_strLabel.Format("%d %s", int(count), BKWLang.Get(sentence).GetString());
    DlgFontCode::PreModalWithFont(&naming, DPointNaming::IDD);
    return naming.DoModal() == IDOK;
}

// The new point in the active collection's group, its name made unique with "*"; the group becomes
// the current one.
void AddProjectedPoint(CTDoc& doc, const DPointNaming& naming, const Target& source, const Vector& at)
{
    doc.AddPointToGroup(CString(), naming.m_strGroup, naming.m_strPrefix + source.GetName() + naming.m_strSuffix, at);
}

} // namespace

void CTDoc::ProjectPointsToClosestObject()
{
    CTDoc& doc = *this;
    const BKWObArray<BlobRef> objects = PickedObjectsOf<Blob>(doc);
    const std::vector<const Target*> points = PointsToProject(doc);
    CStringArray groups;
    DPointNaming naming(groups);
    if (!AskNaming(doc, points.size(), " on object", "points will be projected onto the selected objects.", groups,
                   naming))
        return;
    const double offset = doc.AskProbeOffset();
    if (offset < -1e-6)
        return;
    ObjectCluster cluster(&doc, objects, &doc.m_dSurfaceTolerance);
    cluster.Build();
    // No progress display opens here to clear a stop request left by an earlier operation.
    StopNow = 0;
    // The projections share the threads where the cluster allows; the points are added in pick order.
    std::vector<std::optional<Vector>> projected(points.size());
    const size_t done = RunPointBlocks(
        points.size(), cluster.FindsConcurrently(), [](size_t) { return !StopNow; },
        [&](size_t i) {
            Vector closest, offsetSurface, compensated, normal;
            double deviation = 0.0;
            int edge = 0;
            const BlobRef* owner = nullptr;
            cluster.FindNearest(*points[i]->GetPosition(), &offset, closest, offsetSurface, compensated, normal,
                                deviation, edge, nullptr, &owner);
            if (owner)
                projected[i] = offsetSurface;
        });
    for (size_t i = 0; i < done; ++i)
        if (projected[i])
            AddProjectedPoint(doc, naming, *points[i], *projected[i]);
    doc.EndSelectionMode();
    doc.UpdateTree();
}

bool CTDoc::FindClosestCurvePoint(const Vector& point, double& distance, Vector& projected,
                                  const BKWObArray<BlobRef>& objects, double probeOffset) const
{
    double best = 1000000.0;
    bool found = false;
    for (unsigned long i = 0; i < objects.GetSize(); ++i) {
        auto* curve = dynamic_cast<BaseCurve*>(GetDatabase().GetBlob(*objects.GetAt(i)));
        double d = 0.0;
        Vector onCurve;
        if (!curve || !curve->DistanceFromPoint(point, d, onCurve, probeOffset) || std::fabs(d) >= best)
            continue;
        best = std::fabs(d);
        distance = d;
        projected = onCurve;
        found = true;
    }
    return found;
}

void CTDoc::ProjectPointsToCurves()
{
    CTDoc& doc = *this;
    const BKWObArray<BlobRef> curves = PickedObjectsOf<BaseCurve>(doc);
    const std::vector<const Target*> points = PointsToProject(doc);
    CStringArray groups;
    DPointNaming naming(groups);
    if (!AskNaming(doc, points.size(), " on curve", "points will be projected onto the selected curves.", groups,
                   naming))
        return;
    const double offset = doc.AskProbeOffset();
    if (offset < -1e-6)
        return;
    BKWProgress progress(BKWLang.Get("Projecting Points onto Curves"));
    for (size_t i = 0; i < points.size() && !StopNow; ++i) {
        double distance = 0.0;
        Vector projected;
        if (FindClosestCurvePoint(*points[i]->GetPosition(), distance, projected, curves, offset))
            AddProjectedPoint(doc, naming, *points[i], projected);
        progress.Update(long(i), long(points.size()));
    }
    doc.EndSelectionMode();
    progress.Kill();
    if (!StopNow)
        doc.UpdateTree();
}

namespace
{
// The direction along which a point (world) is projected, in world axes.
using ProjectionDirection = std::function<Vector(const Vector& point)>;

// Onto the picked surfaces along the direction through each point, the nearer of the hits either
// way (forwards on a tie).
void ProjectPointsOntoSurfaces(CTDoc& doc, const char* sentence, const char* progressTitle,
                               const ProjectionDirection& direction)
{
    const BKWObArray<BlobRef> surfaces = PickedObjectsOf<TrimmedSurf>(doc);
    const std::vector<const Target*> points = PointsToProject(doc);
    CStringArray groups;
    DPointNaming naming(groups);
    if (!AskNaming(doc, points.size(), " on surface", sentence, groups, naming))
        return;
    SurfAnalysisShape shape(doc.m_dSurfaceTolerance);
    for (unsigned long i = 0; i < surfaces.GetSize(); ++i)
        shape.AddSurface(*static_cast<TrimmedSurf*>(doc.GetDatabase().GetBlob(*surfaces.GetAt(i))));
    shape.Build();
    BKWProgress progress(BKWLang.Get(progressTitle));
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector& p = *points[i]->GetPosition();
        const Vector a = direction(p);
        Vector forward, backward;
        const bool ahead = doc.ProjectPointAlongDirection(p, forward, shape, a);
        const bool behind = doc.ProjectPointAlongDirection(p, backward, shape, -a);
        if (ahead && (!behind || p.Distance(forward) <= p.Distance(backward)))
            AddProjectedPoint(doc, naming, *points[i], forward);
        else if (behind)
            AddProjectedPoint(doc, naming, *points[i], backward);
        progress.Update(long(i * 100 / points.size()), 100);
    }
    doc.EndSelectionMode();
    doc.UpdateTree();
}

// "Select Axis" with the label; the axis (0 X, 1 Y, 2 Z), or -1 on Cancel.
int AskAxis(const char* label)
{
    DPickAxis dialog;
    dialog.m_strPrompt = BKWLang.Get(label);
    DlgFontCode::PreModalWithFont(&dialog, DPickAxis::IDD);
    return dialog.DoModal() == IDOK ? dialog.m_nAxis : -1;
}

Vector WorkingAxis(const CTDoc& doc, int axis)
{
    const Transform& working = doc.GetWorkingTransform();
    return axis == 0 ? working.GetXAxis() : axis == 1 ? working.GetYAxis() : working.GetZAxis();
}

} // namespace

void CTDoc::ProjectPointsParallelToAxis()
{
    CTDoc& doc = *this;
    const int axis = AskAxis("Points will be projected along axis");
    if (axis < 0)
        return;
    const Vector along = WorkingAxis(doc, axis);
    ProjectPointsOntoSurfaces(doc, "points will be projected along axis onto the selected surfaces.",
                              "Projecting Points Parallel to Axis", [along](const Vector&) { return along; });
}

void CTDoc::ProjectPointsRadialFromAxis()
{
    CTDoc& doc = *this;
    const int axis = AskAxis("Points will be projected radial from axis");
    if (axis < 0)
        return;
    ProjectPointsOntoSurfaces(doc, "points will be projected radial from axis onto the selected surfaces.",
                              "Projecting Points Radial From Axis", [&doc, axis](const Vector& point) {
                                  Vector p;
                                  doc.ToWorking(point, p);
                                  const Vector foot(axis == 0 ? p.x : 0.0, axis == 1 ? p.y : 0.0,
                                                    axis == 2 ? p.z : 0.0);
                                  Vector radial = p - foot, world;
                                  radial.Normalize();
                                  doc.FromWorkingRot(radial, world);
                                  return world;
                              });
}

void CTDoc::ProjectPointsPolarFromOrigin()
{
    CTDoc& doc = *this;
    ProjectPointsOntoSurfaces(doc, "points will be projected polar from axis origin onto the selected surfaces.",
                              "Projecting Points Polar From Axis", [&doc](const Vector& point) {
                                  Vector p, world;
                                  doc.ToWorking(point, p);
                                  p.Normalize();
                                  doc.FromWorkingRot(p, world);
                                  return world;
                              });
}

namespace
{
const bool g_projectPointsBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructPointsProjectPointsToObjectsClosestPoint",
                              [](SelectionBodyCall& call) { call.doc.ProjectPointsToClosestObject(); });
    SelectionBodies::Register("CTDoc::OnConstructPointsProjectPointsToCurves",
                              [](SelectionBodyCall& call) { call.doc.ProjectPointsToCurves(); });
    SelectionBodies::Register("CTDoc::OnConstructPointsProjectPointsToObjectsRelativeTo",
                              [](SelectionBodyCall& call) { call.doc.ProjectPointsParallelToAxis(); });
    SelectionBodies::Register("CTDoc::OnConstructPointsProjectPointsToObjectsRelativeTo236",
                              [](SelectionBodyCall& call) { call.doc.ProjectPointsRadialFromAxis(); });
    SelectionBodies::Register("CTDoc::OnConstructPointsProjectPointsToObjectsRelativeTo237",
                              [](SelectionBodyCall& call) { call.doc.ProjectPointsPolarFromOrigin(); });
    return true;
}();
} // namespace
