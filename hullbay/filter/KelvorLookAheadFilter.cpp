/*
 * Traces a perimeter through points near a cut frame, using the walk loop of LookAheadWalk with
 * its own choice of start and next point. Run gathers cloud and surface points as candidates in
 * cut frame coordinates, switches off those beyond the side planes, stores them in m_candidates
 * and then walks them. The start and next point searches read that stored list and skip inactive
 * entries. SetSurfacesAndPlanes therefore has to be called before Run, and AddUsedPlanePoints
 * shows something useful only after it.
 */
#include "hullbay/filter/KelvorLookAheadFilter.h"

#include "hullbay/filter/KelvorFilteredPts.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "objects/Blob.h"
#include "olmarek/StringHelper.h"
#include "platform/ui/CWinApp.h"
#include "surfacing/Cloud.h"

#include <cmath>
#include <memory>

namespace
{
constexpr double kSideTolerance = 0.05;
// Starting value for the best score; a candidate scoring this much or more is not chosen.
constexpr double kUnset = 100000.0;
} // namespace

// The clouds, cut frame and name are kept as pointers, so they must outlive the filter. The
// numbers are the search cube, step length, filter height and look-ahead multiplier, taken as they
// are, without the inch factor that LookAheadFilter applies.
KelvorLookAheadFilter::KelvorLookAheadFilter(CTDoc* document, const BKWObArray<BlobRef>* clouds,
                                             const Transform* cutFrame, const CString* name)
    : LookAheadWalk(clouds, cutFrame, name, 4.0, 0.25, 0.25, 0.25), m_pDocument(document),
      m_candidates(std::make_unique<KelvorPlaneFilteredPts>()), m_perimeter(std::make_unique<KelvorPlaneFilteredPts>())
{
}

KelvorLookAheadFilter::~KelvorLookAheadFilter() = default;

void KelvorLookAheadFilter::SetSurfacesAndPlanes(const BKWObArray<BlobRef>& surfaces,
                                                 const BKWObArray<Transform>& sidePlanes,
                                                 const CStringArray& sideNames)
{
    // Plane i is matched with name i later on, so both arrays must be in the same order.
    SetSurfaces(surfaces);
    m_sidePlanes.Copy(sidePlanes);
    m_sideNames.Copy(sideNames);
}

void KelvorLookAheadFilter::AddCutFrame()
{
    OpenPointGroup(FilteredCollectionName(), *m_pName);
    CString frameName = *m_pName;
    m_pDocument->AddFrame(*m_pCutFrame, frameName, 0, nullptr, 0);
    m_pDocument->DeferUpdateAll();
}

bool KelvorLookAheadFilter::Run(VectorArray& out)
{
    AddCutFrame();
    CollectionArray& database = m_pDocument->GetDatabase();
    BKWObArray<BlobRef> allClouds;
    database.GetAllObjectsOfClass(RUNTIME_CLASS(Cloud), allClouds);
    // Hides every cloud in the document, not just those being filtered, which is why
    // CollectCloudPoints is told not to hide any itself.
    for (unsigned long c = 0; c < allClouds.GetSize(); ++c)
        database.GetBlob(*allClouds.GetAt(c))->SetVisible(false, false);
    KelvorPlaneFilteredPts candidates;
    if (!CollectCloudPoints(candidates, false))
        return false;
    // The result is ignored because a cut without surface points can still be walked on cloud
    // points.
    CollectSurfacePoints(candidates);
    CullBySidePlanes(candidates);
    m_candidates->Assign(candidates);
    return TracePerimeter(out);
}

// Switches candidates off rather than removing them, so indices stay the same. The name picks the
// axis and the side to test; a plane whose name matches none of the four is skipped.
void KelvorLookAheadFilter::CullBySidePlanes(FilteredPtList& candidates) const
{
    for (unsigned long i = 0; i < m_sidePlanes.GetSize(); ++i) {
        const CString side = INT_PTR(i) < m_sideNames.GetSize() ? m_sideNames[INT_PTR(i)] : CString();
        // Takes a candidate from cut frame coordinates through world into the side plane's own
        // coordinates.
        const Transform toSide = m_sidePlanes.GetAt(i)->GetInverse() * *m_pCutFrame;
        // 0 IB (x below), 1 OB (x above), 2 Bot (y below), 3 Top (y above)
        int test = -1;
        const char* names[] = {"IB", "OB", "Bot", "Top"};
        for (int t = 0; t < 4 && test < 0; ++t)
            if (StringHelper::NameCompare(side, names[t]))
                test = t;
        if (test >= 0)
            for (int c = 0; c < candidates.GetSize(); ++c) {
                StrakelFilteredPt& candidate = candidates.GetAt(c);
                const Vector p = toSide * Vector(candidate.x, candidate.y, candidate.z);
                // Surface points get some slack at the plane. At x = -0.03 on an IB plane a
                // surface point stays, since -0.03 is not below -0.05, while a scan point is
                // switched off.
                const double tolerance = candidate.surface ? kSideTolerance : 0.0;
                const double value = test < 2 ? p.x : p.y;
                const bool beyond = test % 2 == 0 ? value < -tolerance : value > tolerance;
                if (beyond)
                    candidate.active = false;
            }
        // With no surface point in the list, active or not, the cull is undone, including what
        // earlier planes switched off.
        if (!candidates.HasSurfacePoint())
            for (int c = 0; c < candidates.GetSize(); ++c)
                candidates.GetAt(c).active = true;
    }
}

// Picks the active candidate nearest the frame's X axis, on either side of the origin. The first
// pass accepts only points within the search cube size in y; the second drops that bound. It fails
// only when no candidate is active.
bool KelvorLookAheadFilter::FindStartPoint(Vector& start, bool& surface) const
{
    int best = -1;
    double bestValue = kUnset;
    bool anyActive = false;
    for (int pass = 0; pass < 2 && best < 0; ++pass)
        for (int i = 0; i < m_candidates->GetSize(); ++i) {
            const StrakelFilteredPt& p = m_candidates->GetAt(i);
            if (!p.active)
                continue;
            anyActive = true;
            if (pass == 0 && std::fabs(p.y) > m_dSearchCubeSize)
                continue;
            const double value = p.y * p.y + p.z * p.z;
            if (value < bestValue)
                bestValue = value, best = i;
        }
    if (!anyActive)
        return false;
    StartAtCandidate(best, start, surface);
    return true;
}

bool KelvorLookAheadFilter::FindNextPoint(const WalkFrame& frame, bool previousSurface, StrakelFilteredPt& next)
{
    const double r = m_dSpatialIncrement;
    auto search = [&](double limit) {
        int best = -1;
        double bestValue = kUnset;
        for (int i = 0; i < m_candidates->GetSize(); ++i) {
            const StrakelFilteredPt& p = m_candidates->GetAt(i);
            if (!p.active || (previousSurface && m_bSurfaceLatch && !p.surface))
                continue;
            // True unless both points are scan points, so surface to surface steps are shortened
            // too. With r = 0.25 the target distance drops from 0.25 to about 0.083 and the
            // forward limit from 0.0625 to 0.0125.
            const bool shortened = p.surface != previousSurface || (previousSurface && p.surface);
            const Vector d = Vector(p.x, p.y, p.z) - frame.origin;
            const double x = d.Dot(frame.xAxis), y = d.Dot(frame.yAxis);
            if (y < (shortened ? limit / 5.0 : limit))
                continue;
            const double target = shortened ? r / 3.0 : r;
            const double value = std::fabs(x * x + y * y - target * target);
            if (value < bestValue)
                bestValue = value, best = i;
        }
        return best;
    };
    int chosen = search(m_dSpatialMultiplier * r);
    // The second search lowers the limit, here to -0.1875, so that points slightly behind the
    // heading also qualify.
    if (chosen < 0)
        chosen = search((m_dSpatialMultiplier - 1.0) * r);
    if (chosen < 0) {
        AfxMessageBox("Critical - Please report this condition along with the current scan file", MB_OK);
        return false;
    }
    next = m_candidates->GetAt(chosen);
    if (previousSurface && next.surface)
        m_bSurfaceLatch = false;
    return true;
}

bool KelvorLookAheadFilter::TracePerimeter(VectorArray& out)
{
    const BlobRef group = OpenPointGroup(FilteredCollectionName(), *m_pName);
    // Reaching kStepLimit is not a failure here: the walk ends and the open perimeter is kept.
    const int steps = WalkPerimeter(group, out, true, kStepLimit, false, 0);
    if (steps < 0)
        return false;
    m_pDocument->RepaintTreeAndUpdateView();
    // A long perimeter is reported but still returned as a success. The message adds one for the
    // start point, so 1000 steps are shown as 1001 points.
    if (steps > kPointLimit) {
        CString message;
        message.Format("'%s' contains %d points.\n%d is the limit.\n\nYou must adjust parameters and run again.",
                       m_pName->GetString(), steps + 1, kPointLimit);
        AfxMessageBox(message, MB_ICONERROR);
    }
    return true;
}

void KelvorLookAheadFilter::AddUsedPlanePoints()
{
    const BlobRef group = OpenPointGroup("Tarnhold USED Plane Pts", *m_pName);
    for (int i = 0; i < m_candidates->GetSize(); ++i)
        if (m_candidates->GetAt(i).active) {
            const StrakelFilteredPt& p = m_candidates->GetAt(i);
            // Targets carry the candidate's index, so the numbering has gaps where points were
            // switched off.
            AddTarget(group, *m_pCutFrame * Vector(p.x, p.y, p.z), i);
        }
}
