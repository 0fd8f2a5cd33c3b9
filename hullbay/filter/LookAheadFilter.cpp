/*
 * Cuts scan clouds and surfaces with a frame and orders the resulting points into a closed
 * perimeter. Points near the cut plane become candidates in frame coordinates; the walk then steps
 * from one to the next, choosing the point ahead whose distance best matches the step length. Each
 * point reached goes into the perimeter list in frame coordinates, and into the output array and a
 * target group in world coordinates. The offset methods walk the stored candidates again and check
 * their result against the stored perimeter, so a perimeter must have been traced first. The point
 * lists hold each position twice and reconcile the copies on access.
 */
#include "hullbay/filter/LookAheadFilter.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "objects/Blob.h"
#include "objects/Container.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/StopNow.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "platform/archive/CArchive.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/MessageBeep.h"
#include "surfacing/Cloud.h"
#include "surfacing/CloudIndex.h"
#include "surfacing/CloudPoint.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <set>

IMPLEMENT_SERIAL(StrakelFilteredPt, Vector, 0)
IMPLEMENT_SERIAL(SK_PlaneFilteredPts, VectorArray, 0)

namespace
{

// Scores are squared lengths, so a start candidate more than about 316 units from the X axis is
// not picked by score.
constexpr double kUnsetBest = 100000.0;
constexpr char kFilteredCollection[] = "Strakel Filtered Cloud Points";

Vector Unit(const Vector& v)
{
    Vector u = v;
    u.Normalize();
    return u;
}

// The angle in degrees between the directions b - a and d - c.
double TurnAngle(const Vector& a, const Vector& b, const Vector& c, const Vector& d)
{
    return std::fabs(Unit(b - a).AngleBetween(Unit(d - c)));
}

// Removes from the highest index down, so the remaining marks stay valid: with 1 and 3 marked,
// removing 3 first leaves entry 1 in place. Marks outside the list are ignored.
void RemoveMarked(VectorArray& list, const std::set<int>& marked)
{
    for (auto it = marked.rbegin(); it != marked.rend(); ++it)
        if (*it >= 0 && *it < int(list.GetSize()))
            list.RemoveAt(*it);
}

} // namespace

// Moves the point only; its surface and active flags are kept, which Settle relies on when it
// copies a position in.
StrakelFilteredPt& StrakelFilteredPt::operator=(const Vector& position)
{
    x = position.x;
    y = position.y;
    z = position.z;
    return *this;
}

// Writes the position, a version byte, then the surface and active flags; reading must follow the
// same order.
void StrakelFilteredPt::Serialize(CArchive& ar)
{
    Vector::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(1) << BYTE(surface ? 1 : 0) << BYTE(active ? 1 : 0);
        return;
    }
    BYTE version = 0, flag = 0;
    ar >> version >> flag;
    surface = flag != 0;
    // Version 0 data ends after the surface flag, so active keeps the value it had.
    if (version == 0)
        return;
    ar >> flag;
    active = flag != 0;
}

namespace
{
// Bit for bit, so that a point moved to the same place as before, or to a NaN, still counts as moved.
bool SamePosition(const Vector& a, const Vector& b)
{
    // A plain == would find a NaN different from itself on every check and could not tell -0.0
    // from 0.0.
    return std::bit_cast<std::uint64_t>(a.x) == std::bit_cast<std::uint64_t>(b.x) &&
           std::bit_cast<std::uint64_t>(a.y) == std::bit_cast<std::uint64_t>(b.y) &&
           std::bit_cast<std::uint64_t>(a.z) == std::bit_cast<std::uint64_t>(b.z);
}
} // namespace

FilteredPtList::~FilteredPtList() = default;

// An index must be valid in both parallel arrays, since callers go on to use it in each without
// another test.
void FilteredPtList::CheckIndex(int index) const
{
    if (index < 0 || std::size_t(index) >= m_points.size() || std::size_t(index) >= m_items.size())
        throw CInvalidArgException("filtered point index out of range");
}

// Reconciles the point object with the position array, using the last agreed position to tell
// which one moved. If the object moved, it wins: agreed x = 1, object x = 2 and array x = 3 gives
// 2 in both. Otherwise a change in the array is copied to the object. The caller must have checked
// the index. Moves made through the returned reference are noticed at the next access.
StrakelFilteredPt& FilteredPtList::Settle(int index)
{
    Slot& slot = m_points[std::size_t(index)];
    Vector& position = m_items[std::size_t(index)];
    if (!SamePosition(*slot.point, slot.agreed))
        position = Vector(slot.point->x, slot.point->y, slot.point->z);
    else if (!SamePosition(position, slot.agreed))
        *slot.point = position;
    slot.agreed = position;
    return *slot.point;
}

void FilteredPtList::Assign(const FilteredPtList& other)
{
    // Without this test, assigning a list to itself would clear the points before they were
    // copied.
    if (&other == this)
        return;
    RemoveAll();
    for (int i = 0; i < other.GetSize(); ++i)
        Append(other.GetAt(i));
}

StrakelFilteredPt& FilteredPtList::GetAt(int index)
{
    CheckIndex(index);
    return Settle(index);
}

// Not a pure read despite being const: a position changed in the array is written to the point
// object here.
const StrakelFilteredPt& FilteredPtList::GetAt(int index) const
{
    CheckIndex(index);
    const Slot& slot = m_points[std::size_t(index)];
    const Vector& position = m_items[std::size_t(index)];
    // A point moved on its object is handed out as it is; the array catches up at the next change.
    if (SamePosition(*slot.point, slot.agreed) && !SamePosition(position, slot.agreed)) {
        *slot.point = position;
        slot.agreed = position;
    }
    return *slot.point;
}

// The derived list decides the class of the stored copy through MakePoint. Returns the new entry's
// index.
int FilteredPtList::Append(const StrakelFilteredPt& point)
{
    std::unique_ptr<StrakelFilteredPt> made = MakePoint(point);
    // The position has to be read before the object is moved into its slot.
    const Vector position(made->x, made->y, made->z);
    m_items.push_back(position);
    try {
        m_points.push_back(Slot{std::move(made), position});
    } catch (...) {
        // Takes back the position just added, so both arrays keep the same length if storing the
        // slot fails.
        m_items.pop_back();
        throw;
    }
    return GetSize() - 1;
}

// Later entries move down by one index, but their point objects stay where they are in memory, so
// references to them remain valid.
void FilteredPtList::RemoveAt(int index)
{
    CheckIndex(index);
    m_items.erase(m_items.begin() + index);
    m_points.erase(m_points.begin() + index);
}

void FilteredPtList::RemoveAll()
{
    m_items.clear();
    m_points.clear();
}

// Counts inactive surface points as well.
bool FilteredPtList::HasSurfacePoint() const
{
    return std::any_of(m_points.begin(), m_points.end(), [](const Slot& slot) { return slot.point->surface; });
}

void FilteredPtList::Debug(const char* label) const
{
    for (int i = 0; i < GetSize(); ++i)
        GetAt(i).Debug(label);
}

std::unique_ptr<StrakelFilteredPt> SK_PlaneFilteredPts::MakePoint(const StrakelFilteredPt& point) const
{
    return std::make_unique<StrakelFilteredPt>(point);
}

std::unique_ptr<StrakelFilteredPt> SK_PlaneFilteredPts::ReadPoint(CArchive& ar) const
{
    return ReadOwned<StrakelFilteredPt>(ar);
}

void SK_PlaneFilteredPts::DeactivateAll()
{
    for (Slot& slot : m_points)
        slot.point->active = false;
}

// Closes the gaps in one pass and keeps the order: with entries 0 and 2 active out of three, entry
// 2 moves to index 1 and both arrays shrink to two. A slot takes its agreed position with it, so a
// move not yet reconciled is still noticed later.
void SK_PlaneFilteredPts::RemoveInactive()
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_points.size() && i < m_items.size(); ++i) {
        if (!m_points[i].point->active)
            continue;
        if (kept != i) {
            m_points[kept] = std::move(m_points[i]);
            m_items[kept] = m_items[i];
        }
        ++kept;
    }
    m_points.resize(kept);
    m_items.resize(kept);
}

void FilteredPtList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
        ar.WriteCount(DWORD(m_points.size()));
        // GetAt reconciles each entry first, so positions changed only in the array are saved too.
        for (int i = 0; i < GetSize(); ++i)
            ar.WriteObject(&GetAt(i));
        return;
    }
    BYTE version = 0;
    ar >> version;
    const DWORD count = ar.ReadCount(2);
    // Reads into local arrays and swaps them in at the end, so an exception halfway leaves the
    // list as it was.
    std::vector<Slot> read;
    std::vector<Vector> positions;
    for (DWORD i = 0; i < count; ++i) {
        std::unique_ptr<StrakelFilteredPt> point = ReadPoint(ar);
        positions.emplace_back(point->x, point->y, point->z);
        read.push_back(Slot{std::move(point), positions.back()});
    }
    m_items = std::move(positions);
    m_points = std::move(read);
}

// Stores the pointers without copying what they point to, so the clouds, frame and name must
// outlive the walk. The clouds may be null; the frame and name must not be.
LookAheadWalk::LookAheadWalk(const BKWObArray<BlobRef>* clouds, const Transform* cutFrame, const CString* name,
                             double searchCubeSize, double spatialIncrement, double filterHeight,
                             double spatialMultiplier)
    : m_pClouds(clouds), m_pCutFrame(cutFrame), m_pName(name), m_dSearchCubeSize(searchCubeSize),
      m_dSpatialIncrement(spatialIncrement), m_dFilterHeight(filterHeight), m_dSpatialMultiplier(spatialMultiplier)
{
}

LookAheadWalk::~LookAheadWalk() = default;

namespace
{
// Called while the base class is being constructed, so it works on the argument rather than a
// member, and falls back to 1.0 without a document.
double InchFactor(CTDoc* document)
{
    return document ? document->InchesToUnitsFactor() : 1.0;
}
} // namespace

// The default lengths are in inches and converted to document units: with a factor of 25.4 the
// search cube is 101.6 and the step 6.35.
LookAheadFilter::LookAheadFilter(CTDoc* document, const BKWObArray<BlobRef>* clouds, const Transform* cutFrame,
                                 const CString* name)
    : LookAheadWalk(clouds, cutFrame, name, 4.0 * InchFactor(document), 0.25 * InchFactor(document),
                    0.25 * InchFactor(document), 0.25 * InchFactor(document)),
      m_pDocument(document), m_candidates(std::make_unique<SK_PlaneFilteredPts>()),
      m_perimeter(std::make_unique<SK_PlaneFilteredPts>())
{
}

LookAheadFilter::~LookAheadFilter() = default;

void LookAheadWalk::SetSurfaces(const BKWObArray<BlobRef>& surfaces)
{
    WalkSurfaces().Copy(surfaces);
}

CString LookAheadFilter::FilteredCollectionName() const
{
    return m_bUseCollectionName ? m_strCollectionName : CString(kFilteredCollection);
}

// Leaves the collection active as a side effect. Calling it again with the same names returns the
// existing group, or makes a new one if it was removed.
BlobRef LookAheadWalk::OpenPointGroup(const CString& collection, const CString& group)
{
    CollectionArray& database = WalkDocument()->GetDatabase();
    database.SetActiveCollection(database.FindOrCreateCollection(collection));
    return WalkDocument()->GetOrCreateGroup(group, false);
}

// Expects world coordinates, so callers holding frame coordinates must apply the cut frame first.
void LookAheadWalk::AddTarget(const BlobRef& group, const Vector& world, int number) const
{
    CString name;
    name.Format("P%d", number);
    WalkDocument()->GetDatabase().GetTargetGroup(group)->AddTarget(world, name, 0.0);
}

bool LookAheadFilter::Run(VectorArray& out)
{
    AddCutFrame();
    // Gathers into a local list first, so a stop during the cloud pass leaves the stored
    // candidates unchanged.
    SK_PlaneFilteredPts candidates;
    if (!CollectCloudPoints(candidates))
        return false;
    CollectSurfacePoints(candidates);
    Candidates().Assign(candidates);
    return TracePerimeter(out);
}

void LookAheadFilter::AddCutFrame()
{
    OpenPointGroup(FilteredCollectionName(), *m_pName);
    CString frameName;
    frameName.Format("T_%s_%d", m_pName->GetString(), 1);
    WalkDocument()->AddFrame(*m_pCutFrame, frameName, 0, nullptr, 0);
    WalkDocument()->DeferUpdateAll();
}

// Keeps points within the filter height on either side of the cut plane: at a height of 0.25, z =
// -0.2 is kept and z = 0.3 is dropped. Having no clouds counts as success. A stop returns false
// and may leave the list partly filled.
bool LookAheadWalk::CollectCloudPoints(FilteredPtList& candidates, bool hideClouds)
{
    if (!m_pClouds)
        return true;
    const Transform toFrame = m_pCutFrame->GetInverse();
    const CollectionArray& database = WalkDocument()->GetDatabase();
    for (unsigned long c = 0; c < m_pClouds->GetSize(); ++c) {
        auto* cloud = DYNAMIC_DOWNCAST(Cloud, database.GetBlob(*m_pClouds->GetAt(c)));
        if (!cloud)
            continue;
        if (hideClouds)
            cloud->SetVisible(false, false);
        CloudIndex cursor;
        while (const CloudPoint* point = cloud->GetNextPoint(cursor)) {
            if (StopNow)
                return false;
            Vector local = toFrame * Vector(point->x, point->y, point->z);
            if (std::fabs(local.z) <= m_dFilterHeight) {
                // Flattening onto the plane makes the walk's distances two-dimensional and keeps
                // its heading perpendicular to Z, as Step needs.
                local.z = 0.0;
                candidates.Append(false, local);
            }
        }
    }
    return true;
}

// Samples come back in world coordinates, spaced by the walk's step length, and are flattened into
// the frame as surface points. Returns false when there are none, which Run does not treat as an
// error.
bool LookAheadWalk::CollectSurfacePoints(FilteredPtList& candidates)
{
    double tolerance = WalkDocument()->InchesToUnitsFactor() * 0.0001;
    double spacing = m_dSpatialIncrement;
    const CollectionArray& database = WalkDocument()->GetDatabase();
    VectorArray world;
    for (unsigned long s = 0; s < WalkSurfaces().GetSize(); ++s)
        if (auto* surface = DYNAMIC_DOWNCAST(TrimmedSurf, database.GetBlob(*WalkSurfaces().GetAt(s))))
            WalkDocument()->SampleSurfaceSection(*m_pCutFrame, *surface, tolerance, spacing, world);
    if (world.GetSize() == 0)
        return false;
    const Transform toFrame = m_pCutFrame->GetInverse();
    for (INT_PTR i = 0; i < world.GetSize(); ++i) {
        Vector local = toFrame * world[i];
        local.z = 0.0;
        candidates.Append(true, local);
    }
    return true;
}

// For example, 200 candidates allow 2100 steps, and very short lists still get a little over 100.
long LookAheadWalk::StepLimit() const
{
    // A walk that has not closed after visiting every candidate many times never will.
    return 10L * Candidates().GetSize() + 100L;
}

// Looks for the active candidate nearest the positive X axis within the search cube size in y. The
// score is the squared distance from the axis, so y = 0.1 (0.01) beats y = -0.3 (0.09). It fails
// only when no candidate has x at or above zero.
bool LookAheadWalk::FindStartPoint(Vector& start, bool& surface) const
{
    int best = -1;
    double bestValue = kUnsetBest;
    for (int i = 0; i < Candidates().GetSize(); ++i) {
        const StrakelFilteredPt& p = Candidates().GetAt(i);
        if (!p.active || p.x < 0.0 || std::fabs(p.y) > m_dSearchCubeSize)
            continue;
        const double value = p.y * p.y + p.z * p.z;
        if (value < bestValue)
            bestValue = value, best = i;
    }
    bool anyAhead = best >= 0;
    // The second try drops both the y bound and the active test, and keeps only the condition on
    // x.
    if (best < 0) {
        for (int i = 0; i < Candidates().GetSize(); ++i) {
            const StrakelFilteredPt& p = Candidates().GetAt(i);
            if (p.x < 0.0)
                continue;
            anyAhead = true;
            const double value = p.y * p.y + p.z * p.z;
            if (value < bestValue)
                bestValue = value, best = i;
        }
    }
    // Points may lie ahead with none chosen: at y = 400 the score of 160000 exceeds the starting
    // value. The walk then starts at the frame origin.
    if (!anyAhead)
        return false;
    StartAtCandidate(best, start, surface);
    return true;
}

// A negative index means no candidate was chosen; the start is then the origin, treated as a scan
// point.
void LookAheadWalk::StartAtCandidate(int best, Vector& start, bool& surface) const
{
    if (best < 0) {
        start = Vector(0, 0, 0);
        surface = false;
        return;
    }
    const StrakelFilteredPt& chosen = Candidates().GetAt(best);
    start = Vector(chosen.x, chosen.y, chosen.z);
    surface = chosen.surface;
}

bool LookAheadWalk::FindStart(WalkFrame& frame, bool& surface) const
{
    Vector start;
    if (!FindStartPoint(start, surface))
        return false;
    // The axes return to WalkFrame's initial values, which give the heading for the first step.
    frame = WalkFrame{};
    frame.origin = start;
    return true;
}

// Finds the active candidate whose distance from the current point is closest to the step length
// r. Only the forward part y is limited; the sideways part x is free, so the walk can turn
// corners. Fails with a message when neither search finds a point.
bool LookAheadWalk::FindNextPoint(const WalkFrame& frame, bool previousSurface, StrakelFilteredPt& next)
{
    const double r = m_dSpatialIncrement;
    auto search = [&](double forwardLimit) {
        int best = -1;
        double bestValue = kUnsetBest;
        for (int i = 0; i < Candidates().GetSize(); ++i) {
            const StrakelFilteredPt& p = Candidates().GetAt(i);
            // While the latch is set, a walk on a surface point may go only to another surface
            // point. The first such step clears the latch, after which scan points qualify again.
            if (!p.active || (previousSurface && m_bSurfaceLatch && !p.surface))
                continue;
            const Vector d = Vector(p.x, p.y, p.z) - frame.origin;
            const double x = d.Dot(frame.xAxis), y = d.Dot(frame.yAxis);
            if (y < forwardLimit)
                continue;
            // Compares squares to avoid a root. With r = 0.25, a point at distance 0.2 scores
            // 0.0225 and one at 0.3 scores 0.0275, so the nearer one wins.
            const double value = std::fabs(x * x + y * y - r * r);
            if (value < bestValue)
                bestValue = value, best = i;
        }
        return best;
    };
    // With a multiplier of 0.25 and r = 0.25 a point must lie at least 0.0625 ahead, which also
    // rules out the current point itself.
    int chosen = search(m_dSpatialMultiplier * r);
    if (chosen < 0) {
        Beep(1000, 100);
        WalkDocument()->UpdateTreeAndView();
        // Lowers the limit by one full step, to -0.1875 in the same example, so points a little
        // behind also qualify.
        chosen = search((m_dSpatialMultiplier - 1.0) * r);
    }
    if (chosen < 0) {
        AfxMessageBox("Critical - Please report this condition along with the current scan file", MB_OK);
        return false;
    }
    next = Candidates().GetAt(chosen);
    if (previousSurface && next.surface)
        m_bSurfaceLatch = false;
    return true;
}

// Advances the frame to the next point and turns its Y axis along the step just made. The previous
// flag is passed by value, so callers can use the same variable for input and output. On failure
// the frame and flag are unchanged.
bool LookAheadWalk::Step(WalkFrame& frame, bool previousSurface, bool& surface)
{
    StrakelFilteredPt next;
    if (!FindNextPoint(frame, previousSurface, next))
        return false;
    const Vector position(next.x, next.y, next.z);
    // The heading must be computed before the origin is overwritten.
    const Vector y = Unit(position - frame.origin);
    const Vector z(0, 0, 1);
    frame.origin = position;
    frame.yAxis = y;
    // Points to the right of the heading: a heading of (0,1,0) gives (1,0,0). The offset methods
    // depend on this side.
    frame.xAxis = y.Cross(z);
    surface = next.surface;
    return true;
}

// Returns the number of steps, or -1 if there is no start, no next point or a stop, or if the
// limit is reached with failAtLimit set. Both lists are appended to, so the perimeter and out
// match index by index only when they start out equally long.
int LookAheadWalk::WalkPerimeter(const BlobRef& group, VectorArray& out, bool targetAtStart, long stepLimit,
                                 bool failAtLimit, int refreshEvery)
{
    WalkFrame frame;
    bool surface = false;
    if (!FindStart(frame, surface))
        return -1;
    const Vector start = frame.origin;
    PerimeterPoints().Append(surface, start);
    out.Add(*m_pCutFrame * start);
    if (targetAtStart)
        AddTarget(group, *m_pCutFrame * start, 0);
    const double r = m_dSpatialIncrement;
    double distance = kUnsetBest;
    int steps = 0;
    // The walk closes once it is back within one step length of the start. The minimum of five
    // steps is needed because the first points are near the start anyway: a first step of 0.2 with
    // r = 0.25 would end it at once.
    while (r < distance || steps < 5) {
        ProcessWaitingMessages();
        if (StopNow)
            return -1;
        if (steps >= stepLimit)
            return failAtLimit ? -1 : steps;
        if (!Step(frame, surface, surface))
            return -1;
        ++steps;
        PerimeterPoints().Append(surface, frame.origin);
        const Vector world = *m_pCutFrame * frame.origin;
        out.Add(world);
        AddTarget(group, world, steps);
        distance = start.Distance(frame.origin);
        if (refreshEvery > 0 && steps % refreshEvery == 0)
            WalkDocument()->UpdateTreeAndView();
    }
    return steps;
}

bool LookAheadFilter::TracePerimeter(VectorArray& out)
{
    const BlobRef group = OpenPointGroup(FilteredCollectionName(), *m_pName);
    // In adaptive mode the walk leaves out the start target, since its group is discarded and
    // ThinPerimeter draws a new one. The interval is raised to at least 1 because zero would turn
    // refreshing off.
    if (WalkPerimeter(group, out, !m_bAdaptiveFilter, StepLimit(), true,
                      m_bUpdateGraphics ? std::max(1, m_nUpdateInterval) : 0) < 0)
        return false;
    if (m_bAdaptiveFilter) {
        WalkDocument()->GetDatabase().RemoveBlob(group);
        WalkDocument()->UpdateTreeAndView();
        Delay(1000);
        return ThinPerimeter(out);
    }
    WalkDocument()->DeferUpdateAll();
    return true;
}

// Drops points where the perimeter hardly turns, removing the same index from the perimeter list
// and out so the two stay matched. Needs at least three points.
bool LookAheadFilter::ThinPerimeter(VectorArray& out)
{
    if (out.GetSize() <= 2)
        return false;
    const BlobRef group = OpenPointGroup(FilteredCollectionName(), *m_pName);
    AddTarget(group, out[0], 0);
    for (int q = 0; q < PerimeterPoints().GetSize() - 2;) {
        if (StopNow)
            return false;
        const StrakelFilteredPt &p0 = PerimeterPoints().GetAt(q), &p1 = PerimeterPoints().GetAt(q + 1),
                                &p2 = PerimeterPoints().GetAt(q + 2);
        // After a removal q stays put, so the next turn is measured from the last kept point and
        // slow curves add up. With equal steps heading 0, 3 and 6 degrees and a minimum of 4, the
        // first turn of 3 is dropped; the merged segment then heads 1.5, and the turn of 4.5 is
        // kept.
        if (TurnAngle(p0, p1, p1, p2) < m_dMinimumAngle) {
            PerimeterPoints().RemoveAt(q + 1);
            out.RemoveAt(q + 1);
            continue;
        }
        // Point q + 1 is final now, as later removals affect higher indices only, so the targets
        // are numbered without gaps.
        AddTarget(group, out[q + 1], q + 1);
        ++q;
    }
    // The loop cannot test the last point, which has no successor in the list. Its turn is
    // measured across the closing gap, going backwards from the first point through the last to
    // the one before; the angle is the same in either direction. The loop leaves at least two
    // points, so last - 1 is valid.
    const int last = PerimeterPoints().GetSize() - 1;
    const StrakelFilteredPt &first = PerimeterPoints().GetAt(0), &end = PerimeterPoints().GetAt(last),
                            &before = PerimeterPoints().GetAt(last - 1);
    if (TurnAngle(first, end, end, before) < m_dMinimumAngle) {
        PerimeterPoints().RemoveAt(last);
        out.RemoveAt(last);
    } else {
        AddTarget(group, out[last], last);
    }
    WalkDocument()->UpdateTreeAndView();
    return true;
}

// Repeats the walk over the stored candidates without recording a perimeter or targets. Each point
// is shifted against the frame's X axis, so a positive offset lies to the left of the heading:
// from (2,3,0) heading (0,1,0), an offset of 0.5 gives (1.5,3,0). Results stay in frame
// coordinates, and an offset of zero adds none. On failure out may hold part of the walk.
bool LookAheadWalk::TraceOffsetPerimeter(VectorArray& out, double offset)
{
    WalkFrame frame;
    bool surface = false;
    if (!FindStart(frame, surface))
        return false;
    const Vector start = frame.origin;
    if (offset != 0.0)
        out.Add(frame.origin - frame.xAxis * offset);
    const double r = m_dSpatialIncrement;
    double distance = kUnsetBest;
    int steps = 0;
    const long stepLimit = StepLimit();
    while (r < distance || steps < 5) {
        if (StopNow || steps >= stepLimit)
            return false;
        if (!Step(frame, surface, surface))
            return false;
        ++steps;
        if (offset != 0.0)
            out.Add(frame.origin - frame.xAxis * offset);
        distance = start.Distance(frame.origin);
    }
    return steps > 0;
}

bool LookAheadWalk::OffsetPerimeter(VectorArray& out, double offset, const CString& collection,
                                      const CString& suffix)
{
    CString groupName;
    groupName.Format("%s_%s_Offset Perimeter Pts", m_pName->GetString(), suffix.GetString());
    const BlobRef group = OpenPointGroup(collection, groupName);
    if (!TraceOffsetPerimeter(out, offset))
        return false;
    // This pass has to come first: it pairs offset points with perimeter points by index, and any
    // earlier removal would shift that pairing.
    RemoveTurningPoints(out, 10.0);
    // The margin of one percent keeps points that sit at the offset distance apart from rounding:
    // at an offset of 1.0, those nearer than 0.99 to a perimeter point are dropped.
    RemovePointsNearPerimeter(out, std::fabs(offset) - 0.01 * std::fabs(offset));
    RemoveCrowdedPoints(out);
    for (INT_PTR i = 0; i < out.GetSize(); ++i) {
        AddTarget(group, *m_pCutFrame * out[i], int(i));
        if (RefreshesEachOffsetTarget())
            WalkDocument()->DeferUpdateAll();
    }
    if (!RefreshesEachOffsetTarget())
        WalkDocument()->DeferUpdateAll();
    return true;
}

// Takes the stretch from first to last, both included, and runs past the end of the walk when last
// is smaller: with 10 points, 8 to 2 gives 8, 9, 0, 1, 2. The clean-up passes index out from zero,
// so it should be empty on entry. Returns false for an index out of range or when no point is
// left.
bool LookAheadWalk::OffsetPerimeterRange(VectorArray& out, int first, int last, double offset)
{
    VectorArray walked;
    if (!TraceOffsetPerimeter(walked, offset))
        return false;
    const int n = int(walked.GetSize());
    if (first < 0 || last < 0 || first >= n || last >= n)
        return false;
    if (last >= first) {
        for (int i = first; i <= last; ++i)
            out.Add(walked[i]);
    } else {
        for (int i = first; i < n; ++i)
            out.Add(walked[i]);
        for (int i = 0; i <= last; ++i)
            out.Add(walked[i]);
    }
    RemoveTurningPointsInRange(out, 10.0, first, last);
    RemovePointsNearPerimeter(out, 0.99 * std::fabs(offset));
    RemoveCrowdedPoints(out);
    return out.GetSize() > 0;
}

// Compares each offset segment with the perimeter segment of the same index and removes its end
// point if the directions differ too much. Inside a tight corner an offset segment can run
// backwards, a difference of 180 degrees. Returns whether anything was removed.
bool LookAheadWalk::RemoveTurningPoints(VectorArray& list, double maximumAngle) const
{
    std::set<int> marked;
    const int pairs = std::min(int(list.GetSize()), PerimeterPoints().GetSize()) - 1;
    for (int q = 0; q < pairs; ++q)
        if (TurnAngle(PerimeterPoints().GetAt(q), PerimeterPoints().GetAt(q + 1), list[q], list[q + 1]) > maximumAngle)
            marked.insert(q + 1);
    RemoveMarked(list, marked);
    return !marked.empty();
}

bool LookAheadWalk::RemoveTurningPointsInRange(VectorArray& list, double maximumAngle, int first, int last) const
{
    const int n = PerimeterPoints().GetSize();
    // The perimeter segments the stretch was built from, in order: (from, to) indices.
    std::vector<std::pair<int, int>> segments;
    if (last >= first) {
        for (int p = first; p < last; ++p)
            segments.emplace_back(p, p + 1);
    } else {
        for (int p = first; p + 1 < n; ++p)
            segments.emplace_back(p, p + 1);
        // The closing segment joins the two parts. With 10 perimeter points, 8 to 2 gives (8,9),
        // (9,0), (0,1), (1,2): four segments for five points.
        segments.emplace_back(n - 1, 0);
        for (int p = 0; p < last; ++p)
            segments.emplace_back(p, p + 1);
    }
    std::set<int> marked;
    // Segment s belongs to list entries s and s + 1, so the list must still be in the order it was
    // built.
    for (int s = 0; s < int(segments.size()) && s + 1 < int(list.GetSize()); ++s) {
        const auto [from, to] = segments[std::size_t(s)];
        if (from < 0 || to < 0 || from >= n || to >= n)
            continue;
        if (TurnAngle(PerimeterPoints().GetAt(from), PerimeterPoints().GetAt(to), list[s], list[s + 1]) > maximumAngle)
            marked.insert(s + 1);
    }
    RemoveMarked(list, marked);
    return !marked.empty();
}

// Removes points closer than the distance to any perimeter point, such as those an offset pushed
// across to another part of the outline. Both lists must be in frame coordinates.
bool LookAheadWalk::RemovePointsNearPerimeter(VectorArray& list, double distance) const
{
    std::set<int> marked;
    for (int i = 0; i < int(list.GetSize()); ++i)
        for (int p = 0; p < PerimeterPoints().GetSize(); ++p)
            if (list[i].Distance(PerimeterPoints().GetAt(p)) < distance) {
                marked.insert(i);
                break;
            }
    RemoveMarked(list, marked);
    return !marked.empty();
}

bool LookAheadWalk::RemoveCrowdedPoints(VectorArray& list) const
{
    std::set<int> marked;
    const double limit = m_dSpatialIncrement / 2.0;
    for (int i = 0; i < int(list.GetSize()); ++i)
        for (int j = i + 1; j < int(list.GetSize()); ++j)
            if (list[i].Distance(list[j]) < limit) {
                marked.insert(i);
                marked.insert(j);
            }
    RemoveMarked(list, marked);
    return !marked.empty();
}
