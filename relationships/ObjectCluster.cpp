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
enum Kind { kObject = 0, kPoint = 1 };

} // namespace

struct ObjectCluster::Answer {
    Vector closest, surfaceSide, compensated, normal;
    double deviation = kNothingFound;
    int edge = 0;
};

ObjectCluster::ObjectCluster() : m_surfaceShape(std::make_unique<SurfAnalysisShape>(*m_tolerance))
{
}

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

void ObjectCluster::Clear()
{
    m_otherObjects.clear();
    m_points.clear();
    m_trimmedSurfaces.clear();
    m_shapeOwners.clear();
    m_meshSurfaces.clear();
    m_mergedMesh.Clear();
    m_surfaceShape->Clear();
    m_hasOtherObjects = m_hasTrimmedSurfaces = m_hasMeshSurfaces = m_hasPoints = 0;
}

void ObjectCluster::Scale(double factor)
{
    *m_tolerance *= factor;
}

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
        if (point ? !database.IsValidTargetRef(*point) : !database.IsValidBlobRef(entry))
            return 0;
    }
    Sort();
    BuildSurfaceShape();
    BuildMergedMesh();
    return 1;
}

void ObjectCluster::Sort()
{
    CollectionArray& database = m_doc->GetDatabase();
    for (unsigned long i = 0; i < m_objects.GetSize(); ++i) {
        const BlobRef& entry = *m_objects.GetAt(i);
        if (dynamic_cast<const TargetRef*>(&entry))
            m_points.push_back(int(i));
        else if (DYNAMIC_DOWNCAST(TrimmedSurf, database.GetBlob(entry)))
            m_trimmedSurfaces.push_back(int(i));
        else if (DYNAMIC_DOWNCAST(PolySurf, database.GetBlob(entry)))
            m_meshSurfaces.push_back(int(i));
        else
            m_otherObjects.push_back(int(i));
    }
    m_hasOtherObjects = m_otherObjects.empty() ? 0 : 1;
    m_hasTrimmedSurfaces = m_trimmedSurfaces.empty() ? 0 : 1;
    m_hasMeshSurfaces = m_meshSurfaces.empty() ? 0 : 1;
    m_hasPoints = m_points.empty() ? 0 : 1;
}

void ObjectCluster::BuildSurfaceShape()
{
    if (m_trimmedSurfaces.empty())
        return;
    CollectionArray& database = m_doc->GetDatabase();
    for (int index : m_trimmedSurfaces) {
        const auto& surface = static_cast<const TrimmedSurf&>(*database.GetBlob(*m_objects.GetAt(unsigned(index))));
        if (m_surfaceShape->AddSurface(surface) >= 0)
            m_shapeOwners.push_back(index);
    }
    m_surfaceShape->Build();
}

void ObjectCluster::BuildMergedMesh()
{
    if (m_meshSurfaces.empty())
        return;
    auto merged = std::make_unique<IwPolyBrep>(m_doc->InchesToUnitsFactor() * 0.001);
    CollectionArray& database = m_doc->GetDatabase();
    for (int index : m_meshSurfaces) {
        const auto& surface = static_cast<const PolySurf&>(*database.GetBlob(*m_objects.GetAt(unsigned(index))));
        IwPolyBrep* placed = nullptr;
        if (!surface.GetMesh() || !surface.CopyMeshToWorld(placed))
            continue;
        merged->MoveFaces(*placed);
        delete placed;
    }
    m_mergedMesh.SetMesh(merged.release());
}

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
    if (m_meshSurfaces.empty())
        return false;
    if (!wantOwner)
        return ProjectOnMesh(m_mergedMesh, point, offset, answer);
    CollectionArray& database = m_doc->GetDatabase();
    bool answered = false;
    for (int index : m_meshSurfaces) {
        const BlobRef& ref = *m_objects.GetAt(unsigned(index));
        Answer candidate;
        if (!database.IsValidBlobRef(ref) ||
            !ProjectOnMesh(static_cast<PolySurf&>(*database.GetBlob(ref)), point, offset, candidate))
            continue;
        if (!answered || std::abs(candidate.deviation) < std::abs(answer.deviation)) {
            answer = candidate;
            mesh = index;
            answered = true;
        }
    }
    return answered;
}

void ObjectCluster::GetTrimmedSurfaces(BKWObArray<BlobRef>& surfaces) const
{
    surfaces.DeleteAll();
    for (int index : m_trimmedSurfaces)
        surfaces.Add(*m_objects.GetAt(unsigned(index)));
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
    for (int index : m_trimmedSurfaces) {
        if (!database.IsValidBlobRef(*m_objects.GetAt(unsigned(index))))
            return false;
    }
    FaceHitList faces;
    if (!m_surfaceShape->MeasurePoint(point, offset, answer.closest, answer.surfaceSide, answer.compensated,
                                      answer.normal, answer.deviation, answer.edge, &faces, hint))
        return false;
    if (asked)
        asked->insert(asked->end(), faces.begin(), faces.end());
    surface = -1;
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
    if (kind == kPoint) {
        const auto& ref = static_cast<const TargetRef&>(*m_objects.GetAt(unsigned(m_points[std::size_t(index)])));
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
    const BlobRef& ref = *m_objects.GetAt(unsigned(m_otherObjects[std::size_t(index)]));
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
    for (std::size_t k = 0; k < m_otherObjects.size(); ++k)
        measure(kObject, int(k));
    for (std::size_t k = 0; k < m_points.size(); ++k)
        measure(kPoint, int(k));

    // The surfaces' answer first, then objects before points, earlier entries first; only a strictly
    // smaller value replaces the best.
    Answer best = surfaceAnswered ? surfaceAnswer : Answer();
    double bestValue = surfaceAnswered ? std::abs(surfaceAnswer.deviation) : kNothingFound;
    int winningSurface = surfaceAnswered ? surface : -1;
    if (meshAnswered && std::abs(meshAnswer.deviation) < bestValue) {
        bestValue = std::abs(meshAnswer.deviation);
        best = meshAnswer;
        winningSurface = mesh;
    }
    const Measured* winner = nullptr;
    for (const Measured& m : measured) {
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
    if (owner) {
        *owner = nullptr;
        if (!winner && winningSurface >= 0)
            *owner = m_objects.GetAt(unsigned(winningSurface));
        if (winner) {
            const std::vector<int>& list = winner->kind == kPoint ? m_points : m_otherObjects;
            *owner = m_objects.GetAt(unsigned(list[std::size_t(winner->index)]));
        }
    }
    return 1;
}

int ObjectCluster::FindNearestBlock(const NearestQuery& query) const
{
    if (!m_hasTrimmedSurfaces && !m_hasMeshSurfaces && !m_hasOtherObjects)
        return 0;
    Vector surfaceSide, compensated, normal;
    return FindNearest(*query.point, &query.offset, *query.closest, surfaceSide, compensated, normal,
                       *query.deviation, *query.edge, query.faces, query.owner);
}
