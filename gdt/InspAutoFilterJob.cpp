/*
 * Decides which picked points and cloud points lie on one CAD face and collects them. The
 * constructor gathers what stays fixed for the run: the face's box and edges, a surface to project
 * onto, and the placement between model and job coordinates. Execute first counts the work and
 * opens index iterators for clouds that have a query, then walks the picks again and sends the
 * candidates through PassesFilter. Passing points go into two parallel lists, references and
 * names, from which FindPassedTarget later finds them again; passing cloud points go into the
 * output cloud. The shared edge table is common to all jobs and must be filled before they run.
 */
#include "gdt/InspAutoFilterJob.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "gdt/GDTFeatureSurface.h"
#include "gdt/InspAutoFilter.h"
#include "gdt/InspAutoFilterSettings.h"
#include "kernel/IwBrep.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StopNow.h"
#include "surfacing/Cloud.h"
#include "surfacing/CloudSpatialQuery.h"

#include <cmath>
#include <string>

namespace
{
std::map<CadEdge, int>& SharedEdgeCounts()
{
    // A function-local static is built at its first use, so the table does not depend on the order
    // in which static objects are initialised.
    static std::map<CadEdge, int> counts;
    return counts;
}

bool ContainsPoint(const IwExtent3d& box, const Vector& q, double tolerance)
{
    // The bounds are inclusive: with a box side from 0 to 10 and a tolerance of 0.5, values from
    // -0.5 to 10.5 are inside.
    return q.x >= box.min.x - tolerance && q.x <= box.max.x + tolerance && q.y >= box.min.y - tolerance &&
           q.y <= box.max.y + tolerance && q.z >= box.min.z - tolerance && q.z <= box.max.z + tolerance;
}

Vector ToVector(const IwVector3d& v)
{
    return Vector(v.x, v.y, v.z);
}
} // namespace

void ClearSharedEdgeCounts()
{
    SharedEdgeCounts().clear();
}

void AddSharedEdgeCount(const CadEdge& edge, int count)
{
    // Counts add up, so two calls with 1 leave 2. An entry that returns to 0 stays in the table
    // but reads the same as an absent one.
    SharedEdgeCounts()[edge] += count;
}

int GetSharedEdgeCount(const CadEdge& edge)
{
    // Uses find because operator[] would insert an entry for each edge that is merely asked about.
    const auto found = SharedEdgeCounts().find(edge);
    return found == SharedEdgeCounts().end() ? 0 : found->second;
}

InspAutoFilterJob::InspAutoFilterJob(const CadFace& face, const BKWObArray<CollectionRef>& picks,
                                     const InspAutoFilter& filter)
    : m_output(std::make_unique<Cloud>()), m_face(face), m_picks(picks), m_filter(filter),
      m_surface(std::make_unique<GDTFeatureSurface>()), m_document(GetCurrentDoc())
{
    // A face without a surface or model gets id 0 and keeps the default box and an empty edge
    // list.
    const IwBrep* brep = face.surface ? face.surface->GetBrep() : nullptr;
    m_faceId = brep ? int(brep->GetFaceId(face.face)) : 0;
    CString name;
    name.Format("%s-%s%d", (LPCTSTR)BKWLang.Get("InspAutoFilterJob"), (LPCTSTR)BKWLang.Get("Face"), m_faceId);
    m_name = name;
    if (brep) {
        // Box and edges are in the model's coordinates, so points are brought back through the
        // inverse placement before they are compared with them.
        m_faceBox = brep->CalculateFaceBoundingBox(face.face);
        m_edges = brep->GetFaceEdges(face.face);
    }
    // The id has to be in the feature before BuildAnalysisShape, which builds the shape from the
    // feature's faces. If there is no document the shape stays unbuilt and PassesFilter refuses
    // every point.
    m_surface->GetFaceIds().Add(DWORD(m_faceId));
    if (m_document)
        m_surfaceBuilt = m_surface->BuildAnalysisShape(*m_document);
    // The placement of the job's surface that holds a face of this id; identity without one.
    TrimmedSurf* owner = nullptr;
    if (m_document && m_document->FindSurfaceOfFace(&face, &owner) && owner) {
        m_placement = owner->GetTransform();
        // Kept beside the placement because PassesFilter needs the inverse for each point it
        // tests.
        m_inversePlacement = m_placement.GetInverse();
    }
}

// Defaulted here because the header only forward-declares Cloud and GDTFeatureSurface, and a
// unique_ptr needs the complete type to delete its object.
InspAutoFilterJob::~InspAutoFilterJob() = default;

void InspAutoFilterJob::SearchBox(double planarOffset, Vector& low, Vector& high) const
{
    // The corners move outwards by t twice: along the box diagonal, and along the absolute surface
    // normal near the box centre. The second step gives a flat face's box some thickness. For a
    // box from (0,0,0) to (3,4,0), identity placement, normal (0,0,1) and t = 0.1, d is
    // (0.06,0.08,0) and o is (0,0,0.1), so the result runs from (-0.06,-0.08,-0.1) to
    // (3.06,4.08,0.1).
    const double t = m_filter.GetSettings().m_dSurfaceOffset + planarOffset;
    const Vector a = m_placement * ToVector(m_faceBox.min);
    const Vector b = m_placement * ToVector(m_faceBox.max);
    Vector d = b - a;
    d.Normalize();
    d = d * t;
    const Vector centre = (a + b) * 0.5;
    double distance = 0.0;
    Vector closest, normal;
    int onEdge = 0;
    m_surface->ProjectPoint(centre, distance, closest, normal, onEdge);
    // Absolute components make o point towards the high corner whichever way the normal faces; a
    // negative component would pull the corners inwards on that axis.
    Vector o(std::fabs(normal.x), std::fabs(normal.y), std::fabs(normal.z));
    o.Normalize();
    o = o * t;
    low = a - d - o;
    high = b + d + o;
}

bool InspAutoFilterJob::PassesFilter(const Vector& point, double offset1, double) const
{
    const InspAutoFilter::Settings& settings = m_filter.GetSettings();
    // The point's own offset widens the band: a surface offset of 0.1 and an offset1 of 0.5 accept
    // distances up to 0.6.
    const double tolerance = settings.m_dSurfaceOffset + offset1;
    // The box test comes first because it is much cheaper than a projection and discards points
    // far from the face.
    if (!m_surfaceBuilt || !ContainsPoint(m_faceBox, m_inversePlacement * point, tolerance))
        return false;
    double s = 0.0;
    Vector closest, normal;
    int onEdge = 0;
    // Projection takes place in job coordinates, so the point goes in untransformed, unlike in the
    // box test above. The sign of s tells the side of the surface.
    m_surface->ProjectPoint(point, s, closest, normal, onEdge);
    // A projection that ends on the boundary means the point lies beside the face rather than over
    // it.
    if (onEdge)
        return false;
    // With the direction set to both, neither side test applies. A point exactly on the surface, s
    // = 0, passes either one-sided setting.
    if (settings.m_nOffsetDirection == InspAutoFilter::Settings::positiveOnly && s < 0)
        return false;
    if (settings.m_nOffsetDirection == InspAutoFilter::Settings::negativeOnly && s > 0)
        return false;
    if (std::fabs(s) > std::fabs(tolerance))
        return false;
    const IwBrep* brep = m_face.surface ? m_face.surface->GetBrep() : nullptr;
    // Without a model there are no edges to keep clear of, so the surface tests alone decide.
    if (!brep)
        return true;
    // The edges belong to the model, which lies in its owner's coordinates.
    const Vector local = m_inversePlacement * closest;
    // Edge distance is measured from the projected point, so the height of the measured point
    // above the surface does not count towards it.
    const IwVector3d onFace(local.x, local.y, local.z);
    for (int edge : m_edges) {
        // Edges with a nonzero entry in the shared table are left out, so points may lie right up
        // to a seam between faces that are checked together.
        if (GetSharedEdgeCount({m_face.surface, edge}) != 0)
            continue;
        const double distance = brep->DistanceToEdge(edge, onFace);
        // A negative distance never refuses a point. The comparison is strict: with an edge offset
        // of 0.1, a point 0.1 from the edge passes and one at 0.09 does not.
        if (distance >= 0 && settings.m_dEdgeOffset > distance)
            return false;
    }
    return true;
}

const Target* InspAutoFilterJob::FindPassedTarget(const CollectionArray& database, unsigned long i)
{
    // References and names are parallel lists, so an index must be valid in both.
    if (i >= m_passedTargets.GetSize() || INT_PTR(i) >= m_passedNames.GetSize())
        return nullptr;
    TargetRef& reference = m_passedTargets[i];
    const CString& name = m_passedNames[INT_PTR(i)];
    if (!database.IsValidGroupRef(reference))
        return nullptr;
    const ContainerTargetArray& targets = database.GetTargetGroup(reference)->GetTargets();
    // The stored index is trusted only while the point there still has the recorded name;
    // otherwise the search goes by name.
    if (targets.IsValidIndex(reference.GetTargetIndex())) {
        const Target* target = targets.GetAt(reference.GetTargetIndex());
        if (target && target->GetName() == name)
            return target;
    }
    // The group's names are indexed at its first reference that misses, so that a removal near the
    // front of a large group costs one pass over it.
    std::map<std::string, unsigned long>& indices = m_indicesByName[&targets];
    // The index is kept per group until the next Execute clears it, so further misses in the same
    // group cost only a map lookup. With duplicate names emplace keeps the first, so the lowest
    // index wins.
    if (indices.empty())
        for (unsigned long t = 0; t < targets.GetSize(); ++t)
            if (const Target* target = targets.GetAt(t))
                indices.emplace(target->GetName().GetString(), t);
    const auto found = indices.find(name.GetString());
    if (found == indices.end() || !targets.IsValidIndex(found->second))
        return nullptr;
    // Storing the new index lets the next call for this entry succeed on the direct check above.
    reference.SetTargetIndex(TargetIndex(int(found->second)));
    return targets.GetAt(found->second);
}

void InspAutoFilterJob::Execute()
{
    // Results and the name index are cleared together, because the index describes groups as they
    // stood for the previous results.
    m_passedTargets.DeleteAll();
    m_passedNames.RemoveAll();
    m_indicesByName.clear();
    // TakeOutput and DeleteOutput leave the pointer null, so a repeated run may need a new cloud.
    if (m_output)
        m_output->RemoveAllPoints();
    else
        m_output = std::make_unique<Cloud>();
    // The total is not known before the counting pass, so a nominal 100 stands in for it here.
    sendJobProgress(100, 0, BKWLang.Get("initializing..."));
    if (!m_document)
        return;
    CollectionArray& database = m_document->GetDatabase();
    const CloudThinner& thinning = m_filter.GetSettings().m_thinning;

    // Counting pass: one iterator over the grown face box per indexed cloud.
    std::map<const Cloud*, std::unique_ptr<CloudSpatialQueryIterator>> iterators;
    // The total is counted in the units by which done advances later: one per single pick, one per
    // group slot, the candidate count for an indexed cloud, and the kept points for a thinned one.
    int total = 0;
    for (unsigned long i = 0; i < m_picks.GetSize() && !StopNow; ++i) {
        const CollectionRef* pick = m_picks.GetAt(i);
        if (dynamic_cast<const TargetRef*>(pick)) {
            ++total;
            continue;
        }
        const auto* reference = dynamic_cast<const BlobRef*>(pick);
        Blob* object = reference ? database.GetBlob(*reference) : nullptr;
        if (const auto* group = dynamic_cast<const Container*>(object)) {
            total += int(group->GetTargets().GetSize());
        } else if (const auto* cloud = dynamic_cast<const Cloud*>(object)) {
            if (m_cloudQueries) {
                const auto query = m_cloudQueries->find(cloud);
                if (query != m_cloudQueries->end() && query->second) {
                    Vector low, high;
                    SearchBox(cloud->GetPlanarOffset(), low, high);
                    // Without an iterator the cloud takes the thinned path in both passes, so the
                    // count and the walk stay consistent.
                    if (CloudSpatialQueryIterator* iterator = query->second->Query(low, high))
                        iterators[cloud].reset(iterator);
                }
            }
            const auto iterator = iterators.find(cloud);
            total += iterator != iterators.end() ? iterator->second->GetCount() : thinning.GetPointsKept(*cloud);
        }
    }

    int done = 0;
    int matched = 0;
    sendJobProgress(total, 0, BKWLang.Get("filtering input data"));
    const CString matching = BKWLang.Get("Matching Points");
    auto report = [&] {
        CString text;
        text.Format("%d %s", matched, (LPCTSTR)matching);
        sendJobProgress(total, done, text);
    };
    // Coordinates are tested and stored as they are read; the cloud's planar offset only widens
    // the tolerance and does not move the point.
    auto test = [&](const CloudPoint& point, const Cloud& cloud) {
        if (PassesFilter(Vector(point.x, point.y, point.z), cloud.GetPlanarOffset(), cloud.GetRadialOffset())) {
            m_output->AddPoint(point.x, point.y, point.z, 1);
            ++matched;
        }
    };
    for (unsigned long i = 0; i < m_picks.GetSize() && !StopNow; ++i) {
        const CollectionRef* pick = m_picks.GetAt(i);
        if (const auto* single = dynamic_cast<const TargetRef*>(pick)) {
            if (const Target* target = database.GetTarget(*single)) {
                if (PassesFilter(*target->GetPosition(), target->GetOffset1(), target->GetOffset2())) {
                    // Reference and name are added together to keep the two lists in step, here
                    // and in the group branch below.
                    m_passedTargets.Add(new TargetRef(*single));
                    m_passedNames.Add(target->GetName());
                    ++matched;
                }
            }
            // A reference that no longer resolves still counts as done, because the counting pass
            // included it.
            ++done;
            report();
            continue;
        }
        const auto* reference = dynamic_cast<const BlobRef*>(pick);
        Blob* object = reference ? database.GetBlob(*reference) : nullptr;
        if (const auto* group = dynamic_cast<const Container*>(object)) {
            const auto& targets = group->GetTargets();
            for (unsigned long t = 0; t < targets.GetSize() && !StopNow; ++t) {
                const Target* target = targets.GetAt(t);
                if (target && PassesFilter(*target->GetPosition(), target->GetOffset1(), target->GetOffset2())) {
                    // A group pick is broken up into one reference per passing point, so the
                    // result does not depend on the whole group having passed.
                    m_passedTargets.Add(new TargetRef(*reference, TargetIndex(int(t))));
                    m_passedNames.Add(target->GetName());
                    ++matched;
                }
                // Empty slots advance the count too, since the total was taken from the array's
                // size.
                ++done;
                report();
            }
        } else if (auto* cloud = dynamic_cast<Cloud*>(object)) {
            const auto found = iterators.find(cloud);
            if (found != iterators.end()) {
                CloudSpatialQueryIterator& iterator = *found->second;
                int position = iterator.GetPosition();
                int walked = 0;
                while (!StopNow) {
                    const CloudPoint* point = iterator.Next();
                    if (!point)
                        break;
                    test(*point, *cloud);
                    // One call of Next may move the position by more than one, so progress follows
                    // the position and not the number of points returned. A move from 4 to 7 adds
                    // 3.
                    const int growth = iterator.GetPosition() - position;
                    position = iterator.GetPosition();
                    done += growth;
                    walked += growth;
                    report();
                }
                const int candidates = iterator.GetCount();
                // Positions passed in the final, empty call of Next were not added inside the
                // loop. With 50 candidates and 42 walked, the missing 8 are added here so that the
                // bar can reach its total.
                if (candidates >= walked && candidates != walked) {
                    done += candidates - walked;
                    report();
                }
            } else {
                // The cloud is read as a whole through the thinning settings.
                CloudIndex cursor;
                while (!StopNow) {
                    const CloudPoint* point = cloud->GetNextPointThinned(thinning, cursor);
                    if (!point)
                        break;
                    test(*point, *cloud);
                    ++done;
                    report();
                }
            }
        }
    }
    iterators.clear();
    // Reports the closing state even when there were no picks or the run was stopped early.
    report();
}
