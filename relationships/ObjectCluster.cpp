/*
 * Finds which entry of a fixed list of objects and points lies nearest to a given point. The
 * references are copied in first; Build then checks them, sorts them into four lists by kind, and
 * prepares one shape for the trimmed surfaces and one merged mesh. FindNearest collects the
 * answers of the kinds and keeps the one with the smallest absolute deviation. The sorted lists,
 * their flags and the shape's owner table refer to each other by position, so they are only valid
 * together, and a change of objects needs a new Build before the next query.
 */
#include "relationships/ObjectCluster.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "kernel/IwPolyBrep.h"
#include "objects/Container.h"
#include "objects/PolySurf.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/TrimmedSurf.h"
#include "relationships/ReferenceLists.h"
#include "surfacing/SurfAnalysisShape.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(ObjectCluster, CObject)

namespace
{
// Tells Measure which list its index refers to: kObject means m_otherObjects, kPoint means
// m_points.
enum Kind { kObject = 0, kPoint = 1 };

} // namespace

// One candidate result. A fresh one carries kNothingFound and zero vectors, which is what
// FindNearest hands out when no entry answers.
struct ObjectCluster::Answer {
    Vector closest, surfaceSide, compensated, normal;
    double deviation = kNothingFound;
    int edge = 0;
};

// The shape is given *m_tolerance during construction, so m_ownTolerance and m_tolerance must stay
// declared before m_surfaceShape in the class. Without a document, Build returns 0.
ObjectCluster::ObjectCluster() : m_surfaceShape(std::make_unique<SurfAnalysisShape>(*m_tolerance))
{
}

// Keeps the caller's tolerance pointer, so that value must outlive the cluster, and Scale and
// SetTolerance write into it. A null pointer selects the cluster's own value. The references are
// copied but nothing is indexed until Build.
ObjectCluster::ObjectCluster(CTDoc* doc, const BKWObArray<BlobRef>& objects, double* tolerance)
    : m_tolerance(tolerance ? tolerance : &m_ownTolerance),
      m_surfaceShape(std::make_unique<SurfAnalysisShape>(*m_tolerance)), m_doc(doc)
{
    CopyReferenceList(objects, m_objects);
}

ObjectCluster::~ObjectCluster()
{
    Clear();
}

// Resetting the four flags makes FindNearest return 0 until the next Build. The owner table is
// emptied together with the shape because its entries are positions in that shape.
void ObjectCluster::Clear()
{
    m_trimmedSurfaces.DeleteAll();
    m_meshSurfaces.DeleteAll();
    m_otherObjects.DeleteAll();
    m_points.DeleteAll();
    m_shapeOwners.clear();
    m_mergedMesh.Clear();
    m_surfaceShape->Clear();
    m_hasOtherObjects = m_hasTrimmedSurfaces = m_hasMeshSurfaces = m_hasPoints = 0;
}

void ObjectCluster::Scale(double factor)
{
    *m_tolerance *= factor;
}

// Replaces only the inputs. The sorted lists and the shape still describe the previous objects
// until Build runs.
void ObjectCluster::SetObjects(CTDoc* doc, const BKWObArray<BlobRef>& objects)
{
    m_doc = doc;
    CopyReferenceList(objects, m_objects);
}

int ObjectCluster::Build()
{
    Clear();
    if (!m_doc)
        return 0;
    // A reference that no longer resolves leaves the index empty rather than throwing.
    CollectionArray& database = m_doc->GetDatabase();
    for (unsigned long i = 0; i < m_objects.GetSize(); ++i) {
        const BlobRef& entry = *m_objects.GetAt(i);
        const auto* point = dynamic_cast<const TargetRef*>(&entry);
        // A TargetRef is also a BlobRef, so the point test comes first and a point gets the check
        // meant for points. All entries are checked before Sort, which looks up blobs without
        // checking again.
        if (point ? !database.IsValidTargetRef(*point) : !database.IsValidBlobRef(entry))
            return 0;
    }
    // Sort must run first, since both builders read the lists and flags it fills.
    Sort();
    BuildSurfaceShape();
    BuildMergedMesh();
    return 1;
}

// Each entry lands in exactly one list and keeps its relative order, which later settles ties. A
// list of point, trimmed surface, plane, point gives one trimmed surface, one other object and two
// points.
void ObjectCluster::Sort()
{
    CollectionArray& database = m_doc->GetDatabase();
    for (unsigned long i = 0; i < m_objects.GetSize(); ++i) {
        const BlobRef& entry = *m_objects.GetAt(i);
        if (const auto* point = dynamic_cast<const TargetRef*>(&entry))
            m_points.Add(*point);
        else if (DYNAMIC_DOWNCAST(TrimmedSurf, database.GetBlob(entry)))
            m_trimmedSurfaces.Add(entry);
        else if (DYNAMIC_DOWNCAST(PolySurf, database.GetBlob(entry)))
            m_meshSurfaces.Add(entry);
        else
            m_otherObjects.Add(entry);
    }
    m_hasOtherObjects = m_otherObjects.GetSize() ? 1 : 0;
    m_hasTrimmedSurfaces = m_trimmedSurfaces.GetSize() ? 1 : 0;
    m_hasMeshSurfaces = m_meshSurfaces.GetSize() ? 1 : 0;
    m_hasPoints = m_points.GetSize() ? 1 : 0;
}

void ObjectCluster::BuildSurfaceShape()
{
    if (!m_hasTrimmedSurfaces)
        return;
    CollectionArray& database = m_doc->GetDatabase();
    for (unsigned long index = 0; index < m_trimmedSurfaces.GetSize(); ++index) {
        const auto& surface = static_cast<const TrimmedSurf&>(*database.GetBlob(*m_trimmedSurfaces.GetAt(index)));
        // A negative result means that the surface added no model, so no owner is recorded. If the
        // second of three surfaces is refused, the table holds 0 and 2, and model 1 of the shape
        // leads back to surface 2.
        if (m_surfaceShape->AddSurface(surface) >= 0)
            m_shapeOwners.push_back(int(index));
    }
    m_surfaceShape->Build();
}

void ObjectCluster::BuildMergedMesh()
{
    if (!m_hasMeshSurfaces)
        return;
    auto merged = std::make_unique<IwPolyBrep>(m_doc->InchesToUnitsFactor() * 0.001);
    CollectionArray& database = m_doc->GetDatabase();
    for (unsigned long index = 0; index < m_meshSurfaces.GetSize(); ++index) {
        const auto& surface = static_cast<const PolySurf&>(*database.GetBlob(*m_meshSurfaces.GetAt(index)));
        IwPolyBrep* placed = nullptr;
        // A surface without a mesh, or whose mesh cannot be copied, is left out of the merged mesh
        // while its entry stays in the list.
        if (!surface.GetMesh() || !surface.CopyMeshToWorld(placed))
            continue;
        // The faces are moved out of the placed copy, after which the emptied copy is deleted
        // here.
        merged->MoveFaces(*placed);
        delete placed;
    }
    m_mergedMesh.SetMesh(merged.release());
}

// The projection supplies the closest point, normal and edge flag; the compensation then derives
// the remaining fields from them, so the order is fixed. On failure the answer must be ignored.
bool ObjectCluster::ProjectOnMesh(PolySurf& mesh, const Vector& point, double offset, Answer& answer)
{
    if (!mesh.ProjectPointToEdge(point, answer.closest, answer.normal, answer.edge))
        return false;
    Blob::CompensateOffset(point, answer.closest, &answer.normal, offset, answer.compensated, answer.surfaceSide,
                           answer.deviation);
    return true;
}

bool ObjectCluster::MeasureMeshes(const Vector& point, double offset, bool wantOwner, Answer& answer,
                                  int& mesh) const
{
    mesh = -1;
    if (!m_hasMeshSurfaces)
        return false;
    // The merged mesh cannot tell which surface a face came from, so mesh stays -1 here. Asking
    // for the owner costs one projection per surface instead.
    if (!wantOwner)
        return ProjectOnMesh(m_mergedMesh, point, offset, answer);
    CollectionArray& database = m_doc->GetDatabase();
    bool answered = false;
    for (unsigned long index = 0; index < m_meshSurfaces.GetSize(); ++index) {
        const BlobRef& ref = *m_meshSurfaces.GetAt(index);
        Answer candidate;
        if (!database.IsValidBlobRef(ref) ||
            !ProjectOnMesh(static_cast<PolySurf&>(*database.GetBlob(ref)), point, offset, candidate))
            continue;
        // The first answer is taken whatever its size, and later ones must be strictly nearer.
        // Deviations 0.5, -0.2 and 0.2 select the second surface.
        if (!answered || std::abs(candidate.deviation) < std::abs(answer.deviation)) {
            answer = candidate;
            mesh = int(index);
            answered = true;
        }
    }
    return answered;
}

void ObjectCluster::GetTrimmedSurfaces(BKWObArray<BlobRef>& surfaces) const
{
    surfaces.Copy(m_trimmedSurfaces);
}

CadFace ObjectCluster::GetJobFace(const FaceHit& hit) const
{
    return m_surfaceShape && m_surfaceShape->IsBuilt() ? m_surfaceShape->GetJobFace(hit) : CadFace{};
}

bool ObjectCluster::MeasureSurfaces(const Vector& point, double offset, Answer& answer, int& surface,
                                    int* hint, FaceHitList* asked) const
{
    if (m_shapeOwners.empty() || !m_surfaceShape->IsBuilt())
        return false;
    // The surfaces may have gone since the build.
    CollectionArray& database = m_doc->GetDatabase();
    // One search covers the whole shape and cannot skip a surface, so a single missing one
    // withdraws the answer of all trimmed surfaces.
    for (unsigned long index = 0; index < m_trimmedSurfaces.GetSize(); ++index) {
        if (!database.IsValidBlobRef(*m_trimmedSurfaces.GetAt(index)))
            return false;
    }
    FaceHitList faces;
    if (!m_surfaceShape->MeasurePoint(point, offset, answer.closest, answer.surfaceSide, answer.compensated,
                                      answer.normal, answer.deviation, answer.edge, &faces, hint))
        return false;
    // The faces are appended, so a caller that reuses its list across queries has to empty it
    // between them.
    if (asked)
        asked->insert(asked->end(), faces.begin(), faces.end());
    surface = -1;
    // A hit on a shared edge can name several faces. The lowest list position wins, in keeping
    // with the rule that earlier entries take ties. With owners 0, 2, 3, hits on models 2 and 1
    // give positions 3 and 2, so surface becomes 2.
    for (const FaceHit& hit : faces) {
        if (hit.brep >= 0 && std::size_t(hit.brep) < m_shapeOwners.size()) {
            const int owner = m_shapeOwners[std::size_t(hit.brep)];
            surface = surface < 0 ? owner : std::min(surface, owner);
        }
    }
    return true;
}

bool ObjectCluster::Measure(int kind, int index, const Vector& point, double offset, Answer& answer) const
{
    CollectionArray& database = m_doc->GetDatabase();
    // For a point the offset is not used and the deviation is the plain distance, never negative.
    // The length must be read before Normalize. An entry at the origin and a query at (0, 3, 4)
    // give deviation 5 and normal (0, 0.6, 0.8).
    if (kind == kPoint) {
        const TargetRef& ref = *m_points.GetAt(unsigned(index));
        if (!database.IsValidTargetRef(ref))
            return false;
        const Vector position = *database.GetTarget(ref)->GetPosition();
        Vector direction = point - position;
        answer.deviation = direction.Length();
        direction.Normalize();
        answer.closest = answer.surfaceSide = answer.compensated = position;
        answer.normal = direction;
        answer.edge = 0;
        return true;
    }
    const BlobRef& ref = *m_otherObjects.GetAt(unsigned(index));
    if (!database.IsValidBlobRef(ref))
        return false;
    // The projection's last output is its boundary status: nonzero on an edge or vertex of a surface body.
    int boundary = 0;
    if (!database.GetBlob(ref)->ProjectPointWithOffset(point, offset, answer.closest, answer.surfaceSide,
                                                       answer.compensated, answer.normal, answer.deviation, boundary))
        return false;
    answer.edge = boundary != 0 ? 1 : 0;
    return true;
}

int ObjectCluster::FindNearest(const Vector& point, const double* offset, Vector& closest, Vector& surfaceSide,
                               Vector& compensated, Vector& normal, double& deviation, int& edge,
                               FaceHitList* faces, const BlobRef** owner, int* hint) const
{
    if (!m_hasOtherObjects && !m_hasTrimmedSurfaces && !m_hasMeshSurfaces && !m_hasPoints)
        return 0;
    const double r = offset ? *offset : 0.0;

    struct Measured {
        int kind;
        int index;
        bool answered;
        Answer answer;
    };
    std::vector<Measured> measured;
    Answer surfaceAnswer;
    int surface = -1;
    const bool surfaceAnswered = MeasureSurfaces(point, r, surfaceAnswer, surface, hint, faces);
    Answer meshAnswer;
    int mesh = -1;
    const bool meshAnswered = MeasureMeshes(point, r, owner != nullptr, meshAnswer, mesh);
    auto measure = [&](int kind, int index) {
        Measured m{kind, index, false, {}};
        m.answered = Measure(kind, index, point, r, m.answer);
        measured.push_back(m);
    };

    // Every other object and every point is measured on every query, read as it stands now.
    for (unsigned long k = 0; k < m_otherObjects.GetSize(); ++k)
        measure(kObject, int(k));
    for (unsigned long k = 0; k < m_points.GetSize(); ++k)
        measure(kPoint, int(k));

    // The surfaces' answer first, then objects before points, earlier entries first; only a strictly
    // smaller value replaces the best.
    Answer best = surfaceAnswered ? surfaceAnswer : Answer();
    // Values are compared without sign, while the signed deviation stays in the answer and is what
    // the caller receives.
    double bestValue = surfaceAnswered ? std::abs(surfaceAnswer.deviation) : kNothingFound;
    const BlobRef* surfaceOwner =
        surfaceAnswered && surface >= 0 ? m_trimmedSurfaces.GetAt(unsigned(surface)) : nullptr;
    if (meshAnswered && std::abs(meshAnswer.deviation) < bestValue) {
        bestValue = std::abs(meshAnswer.deviation);
        best = meshAnswer;
        surfaceOwner = mesh >= 0 ? m_meshSurfaces.GetAt(unsigned(mesh)) : nullptr;
    }
    // Points into measured, so that vector must be complete before this loop; adding to it later
    // could move its elements.
    const Measured* winner = nullptr;
    for (const Measured& m : measured) {
        // With a surface at -0.3 and a point at 0.3 the surface stays, while a point at 0.2
        // replaces it. An entry that did not answer is skipped whatever its fields hold.
        if (m.answered && std::abs(m.answer.deviation) < bestValue) {
            bestValue = std::abs(m.answer.deviation);
            best = m.answer;
            winner = &m;
        }
    }
    closest = best.closest;
    surfaceSide = best.surfaceSide;
    compensated = best.compensated;
    normal = best.normal;
    deviation = best.deviation;
    edge = best.edge;
    // The pointer handed out refers to an element of the cluster's own lists, so it must not be
    // used after Clear, a new Build or the cluster's destruction.
    if (owner) {
        *owner = surfaceOwner;
        if (winner && winner->kind == kPoint)
            *owner = m_points.GetAt(unsigned(winner->index));
        else if (winner)
            *owner = m_otherObjects.GetAt(unsigned(winner->index));
    }
    return 1;
}

// The point, closest, deviation and edge pointers are dereferenced and must be set; faces and
// owner may stay null. No search hint is passed on.
int ObjectCluster::FindNearestBlock(const NearestQuery& query) const
{
    if (!m_hasTrimmedSurfaces && !m_hasMeshSurfaces && !m_hasOtherObjects)
        return 0;
    Vector surfaceSide, compensated, normal;
    return FindNearest(*query.point, &query.offset, *query.closest, surfaceSide, compensated, normal,
                       *query.deviation, *query.edge, query.faces, query.owner);
}
