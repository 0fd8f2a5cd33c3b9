// Circular holes of a surface and grids of points over its faces.
#include "objects/TrimmedSurf.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "gdt/HoleFeature.h"
#include "instruments/NamedVectorArray.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwBrep.h"
#include "kernel/IwBrepEdgeCurves.h"
#include "kernel/IwFaceCentres.h"
#include "objects/Container.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/BKWProgress.h"
#include "tessagar/CircleFit.h"
#include "tessagar/FitShapes.h"
#include "tessagar/FitSummary.h"
#include "tessagar/PlaneFit.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace trimmed_surf_holes
{
// Samples per curve in the circle test; the range is split in this many steps and its end left out.
constexpr int kCurveSamples = 13;

Vector ToVector(const IwVector3d& p)
{
    return Vector(p.x, p.y, p.z);
}
} // namespace trimmed_surf_holes

// Fits one circle to samples of several curves taken together, so a rim split into two arcs is
// judged as a whole. A plane is fitted first, the samples are projected onto it, and the circle is
// fitted to those feet. The outputs are left alone on failure.
bool TrimmedSurf::FitCircleToCurves(const std::vector<const IwBSplineCurve*>& curves, Vector& centre, Vector& normal,
                                    double& radius, double& residual)
{
    std::vector<Vector> samples;
    for (const IwBSplineCurve* curve : curves) {
        if (!curve || curve->IsEmpty())
            continue;
        double first = 0.0, last = 0.0;
        curve->GetNaturalInterval(first, last);
        // The end is left out because on a closed curve it repeats the start. A range from 0 to 26
        // is sampled at 0, 2, 4 and so on up to 24.
        for (int k = 0; k < trimmed_surf_holes::kCurveSamples; ++k)
            samples.push_back(trimmed_surf_holes::ToVector(
                curve->EvaluatePoint(first + k * (last - first) / trimmed_surf_holes::kCurveSamples)));
    }
    PlaneFit plane;
    plane.ShowProgress(0);
    for (const Vector& p : samples)
        plane.AddData("p", p, 0.0, 0.0);
    FitSummary summary;
    if (plane.GetNumPoints() < plane.GetMinPoints() || !plane.Fit(1, &summary))
        return false;
    CircleFit circle;
    circle.ShowProgress(0);
    for (const Vector& p : samples) {
        Vector foot, unused;
        if (!plane.Project(p, foot, unused))
            return false;
        circle.AddData("p", foot, 0.0, 0.0);
    }
    if (!circle.Fit(1, &summary) || !circle.GetGeometry())
        return false;
    const GFCircle& fitted = *circle.GetGeometry();
    centre = fitted.centre;
    normal = fitted.normal;
    radius = fitted.radius;
    // The circle fit reused the summary of the plane fit, so this is the deviation of the
    // projected samples from the circle.
    residual = summary.m_stdDev;
    return true;
}

// Takes an edge loop of one or two edges as a hole if it fits a circle with a radius from rMin to
// rMax and a deviation of at most tolerance, limits included. Holes are appended in job
// coordinates. True means that the model was searched, even if nothing was found.
bool TrimmedSurf::FindHoles(double tolerance, double rMin, double rMax, BKWObArray<HoleFeature>& holes) const
{
    if (!brep)
        return false;
    const std::vector<std::unique_ptr<IwBSplineCurve>> edges = CopyEdgeCurves(*brep);
    NamedVectorArray found;
    for (int edge = 0; edge < brep->GetEdgeCount(); ++edge) {
        const std::vector<int> loop = brep->GetEdgeLoop(edge);
        if (loop.empty() || loop.size() > 2)
            continue;
        std::vector<const IwBSplineCurve*> curves;
        for (int use : loop)
            if (use < int(edges.size()) && edges[size_t(use)])
                curves.push_back(edges[size_t(use)].get());
        Vector centre, normal;
        double radius = 0.0, residual = 0.0;
        if (!FitCircleToCurves(curves, centre, normal, radius, residual))
            continue;
        if (tolerance < residual || radius < rMin || radius > rMax)
            continue;
        // The fit ran in model coordinates. The centre takes the full transform, while the axis is
        // a direction and takes the rotation alone.
        centre = m_transform * centre;
        normal = m_transform.MultiplyRot(normal);
        // A hole is reached once through each edge of its loop: the first one counts.
        if (found.AnyWithin(centre, tolerance * 0.01))
            continue;
        HoleFeature hole;
        hole.radius = radius;
        hole.position = centre;
        hole.axis = normal;
        // The size is read before the new centre is added, so the first hole of a call ends in
        // Center0 and the second in Center1.
        hole.name.Format(BKWLang.Get("%s-Center%d"), (const char*)m_name, int(found.GetSize()));
        found.Add(new NameVec(centre, hole.name));
        holes.Add(hole);
    }
    return true;
}

bool TrimmedSurf::FindHoleCentres(double tolerance, double rMin, double rMax, NamedVectorArray& centres) const
{
    BKWObArray<HoleFeature> holes;
    if (!FindHoles(tolerance, rMin, rMax, holes))
        return false;
    for (unsigned long i = 0; i < holes.GetSize(); ++i)
        centres.Add(new NameVec(holes[i].position, holes[i].name));
    return true;
}

// Puts a grid of points over each face into groups of the active collection: one group per face,
// or one per row with perRow. name is also an output: without perRow it ends as the unique name of
// the last face's group. total and done count surfaces, so that a run over several can share one
// progress bar.
bool TrimmedSurf::CreateGridPoints(int a, int b, CString& name, bool perRow, BKWProgress* progress, int total, int done)
{
    CTDoc* document = GetDoc();
    Collection* collection = document ? document->GetDatabase().GetActiveCollection() : nullptr;
    if (!brep || !collection)
        return false;
    CollectionBlobs& blobs = collection->GetBlobs();
    const long perSurface = long(a) * long(b);
    // With a = 4, b = 5, total = 3 and done = 1 the bar ends at 60, starts here at 20, and this
    // surface can take it to 40.
    long position = perSurface * done;
    const long end = perSurface * total;
    if (progress)
        progress->Update(position, end);
    const long rowStep = b > 0 ? b : 1;
    // Several faces share the surface's part of the progress: it stops at the end of that part.
    const long surfaceEnd = perSurface * (done + 1);
    for (int face = 0; face < brep->GetFaceCount(); ++face) {
        Container* group = nullptr;
        if (!perRow) {
            name = blobs.MakeUniqueGroupName(name, TRUE);
            group = dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(name, true)));
        }
        const std::vector<std::vector<IwVector3d>> rows = IwFaceGridRows(*brep, face, a, b);
        for (size_t i = 0; i < rows.size(); ++i) {
            // Dropping the group makes the next point open a new one. As that waits for a point, a
            // row without points leaves no empty group.
            if (perRow)
                group = nullptr;
            for (const IwVector3d& local : rows[i]) {
                if (!group) {
                    CString rowName;
                    rowName.Format("%s_%d", (const char*)name, int(i));
                    rowName = blobs.MakeUniqueGroupName(rowName, TRUE);
                    group = dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(rowName, true)));
                }
                if (!group)
                    break;
                CString pointName;
                // The number is the count of targets already in the group, so it runs on across
                // the rows of a face's group.
                pointName.Format("pt%d", int(group->GetTargets().GetSize()));
                group->AddTarget(m_transform * trimmed_surf_holes::ToVector(local), pointName, 0.0);
            }
            position = std::min(position + rowStep, surfaceEnd);
            if (progress)
                progress->Update(position, end);
        }
    }
    document->UpdateTreeAndView();
    return true;
}

namespace trimmed_surf_holes
{
// The kernel's intersection tolerance for surfaces meeting.
constexpr double kIntersectionTolerance = 0.001;

// The curves along which the two placed models meet, face by face of the first.
std::vector<std::unique_ptr<IwBSplineCurve>> MeetingCurves(const IwBrep& first, const IwBrep& second)
{
    std::vector<std::unique_ptr<IwBSplineCurve>> curves;
    for (int face = 0; face < first.GetFaceCount(); ++face) {
        std::vector<std::unique_ptr<IwBSplineCurve>> pieces;
        // A face whose intersection fails adds no curves, and the remaining faces are still tried.
        if (first.IntersectFace(face, second, kIntersectionTolerance, pieces) == IW_SUCCESS)
            for (auto& piece : pieces)
                if (piece)
                    curves.push_back(std::move(piece));
    }
    return curves;
}
} // namespace trimmed_surf_holes

// Finds a point shared by three surfaces. The curves where a meets b and where a meets c both lie
// on a, so a place where two of them touch is on all three. The first such pair decides, and point
// is left alone if there is none.
bool TrimmedSurf::IntersectThree(const TrimmedSurf& a, const TrimmedSurf& b, const TrimmedSurf& c, Vector& point)
{
    if (!a.GetBrep() || !b.GetBrep() || !c.GetBrep())
        return false;
    const std::unique_ptr<IwBrep> placedA(a.CopyBrepToWorld());
    const std::unique_ptr<IwBrep> placedB(b.CopyBrepToWorld());
    const std::unique_ptr<IwBrep> placedC(c.CopyBrepToWorld());
    const auto withB = trimmed_surf_holes::MeetingCurves(*placedA, *placedB);
    const auto withC = trimmed_surf_holes::MeetingCurves(*placedA, *placedC);
    for (const auto& ab : withB)
        for (const auto& ac : withC) {
            IwVector3d onAB, onAC;
            if (ab->ClosestPoints(*ac, onAB, onAC) != IW_SUCCESS ||
                (onAB - onAC).Length() > trimmed_surf_holes::kIntersectionTolerance)
                continue;
            // Up to 0.001 apart counts as touching, and the midpoint splits the gap: points 0.0008
            // apart give a result 0.0004 from both.
            point = trimmed_surf_holes::ToVector((onAB + onAC) * 0.5);
            return true;
        }
    return false;
}
