#include "relationships/ObjectCluster.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "kernel/IwPolyBrep.h"
#include "objects/Ball.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/Ellips.h"
#include "objects/PolySurf.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/TrimmedSurf.h"
#include "relationships/ReferenceLists.h"
#include "surfacing/SurfAnalysisShape.h"

#include <nanoflann.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

IMPLEMENT_DYNAMIC(ObjectCluster, CObject)

namespace
{
enum Kind { kObject = 0, kPoint = 1 };

// Samples per unit of the index's spacing: the spacing is this fraction of the sampled extent.
constexpr double kSpacingDivisions = 256.0;
constexpr int kMaxCurveSamples = 4096;
constexpr int kMaxSphereRings = 256;
} // namespace

struct ObjectCluster::Answer {
    Vector closest, surfaceSide, compensated, normal;
    double deviation = kNothingFound;
    int edge = 0;
};

// The sampled geometry: every sample knows its entry, every entry the radius its samples cover.
struct ObjectCluster::SampleIndex {
    struct Entry {
        int kind;
        int index;
        double cover;
    };
    using Tree = nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<double, SampleIndex>, SampleIndex, 3,
                                                     unsigned>;

    std::vector<Vector> samples;
    std::vector<unsigned> owners; // entry of each sample
    std::vector<Entry> entries;
    double maxCover = 0.0;
    std::unique_ptr<Tree> tree;
    // Per query: which entries are already on the candidate list.
    mutable std::vector<unsigned> seen;
    mutable unsigned stamp = 0;

    std::size_t kdtree_get_point_count() const { return samples.size(); }
    double kdtree_get_pt(std::size_t i, std::size_t dim) const
    {
        const Vector& v = samples[i];
        return dim == 0 ? v.x : dim == 1 ? v.y : v.z;
    }
    template <class Box> bool kdtree_get_bbox(Box&) const { return false; }

    void AddEntry(int kind, int index, double cover, const std::vector<Vector>& points)
    {
        const unsigned entry = unsigned(entries.size());
        entries.push_back({kind, index, cover});
        maxCover = std::max(maxCover, cover);
        for (const Vector& p : points) {
            samples.push_back(p);
            owners.push_back(entry);
        }
    }
    void BuildTree()
    {
        seen.assign(entries.size(), 0);
        if (samples.empty())
            return;
        tree = std::make_unique<Tree>(3, *this, nanoflann::KDTreeSingleIndexAdaptorParams(16));
        tree->buildIndex();
    }
};

namespace
{
// A circle of the radius about the centre in the plane of the two unit axes; the samples lie
// within pi * radius / n of every point of it.
double SampleCircle(const Vector& centre, const Vector& xAxis, const Vector& yAxis, double radius, double spacing,
                    std::vector<Vector>& out)
{
    const int n = std::clamp(int(std::ceil(2.0 * std::numbers::pi * radius / spacing)), 8, kMaxCurveSamples);
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * std::numbers::pi * i / n;
        out.push_back(centre + xAxis * (radius * std::cos(a)) + yAxis * (radius * std::sin(a)));
    }
    return std::numbers::pi * radius / n;
}

// Rings of latitude, as many samples around as twice the rings: every point of the sphere lies
// within radius * (ring step + sample step) / 2 of a sample.
double SampleSphere(const Vector& centre, double radius, double spacing, std::vector<Vector>& out)
{
    const int rings = std::clamp(int(std::ceil(std::numbers::pi * radius / spacing)), 2, kMaxSphereRings);
    const int around = 2 * rings;
    const double step = std::numbers::pi / rings;
    for (int i = 0; i <= rings; ++i) {
        const double phi = step * i;
        const int count = (i == 0 || i == rings) ? 1 : around;
        for (int j = 0; j < count; ++j) {
            const double theta = step * j;
            out.push_back(centre +
                          Vector(std::sin(phi) * std::cos(theta), std::sin(phi) * std::sin(theta), std::cos(phi)) *
                              radius);
        }
    }
    return radius * step;
}

// The extent of an object that is sampled, for the choice of the spacing; false for the others.
bool SampledExtent(Blob& blob, Vector& low, Vector& high)
{
    if (auto* group = DYNAMIC_DOWNCAST(Container, &blob)) {
        const ContainerTargetArray& targets = group->GetTargets();
        if (targets.GetSize() == 0)
            return false;
        low = high = *targets.GetAt(0ul)->GetPosition();
        for (unsigned long i = 1; i < targets.GetSize(); ++i) {
            low.SetMin(*targets.GetAt(i)->GetPosition());
            high.SetMax(*targets.GetAt(i)->GetPosition());
        }
        return true;
    }
    double radius = 0.0;
    Vector centre;
    if (auto* ball = DYNAMIC_DOWNCAST(Ball, &blob)) {
        centre = ball->GetSphereCenter();
        radius = ball->m_radius;
    } else if (auto* circle = DYNAMIC_DOWNCAST(Circle, &blob)) {
        centre = circle->GetTranslation();
        radius = circle->m_radius;
    } else if (auto* ellipse = DYNAMIC_DOWNCAST(Ellips, &blob)) {
        centre = ellipse->GetTranslation();
        radius = std::max(std::abs(ellipse->m_major), std::abs(ellipse->m_minor));
    } else {
        return false;
    }
    const Vector r(std::abs(radius), std::abs(radius), std::abs(radius));
    low = centre - r;
    high = centre + r;
    return true;
}

// The samples of an object with bounded geometry and the radius they cover; false for the others.
bool SampleObject(Blob& blob, double spacing, std::vector<Vector>& out, double& cover)
{
    out.clear();
    cover = 0.0;
    if (auto* group = DYNAMIC_DOWNCAST(Container, &blob)) {
        const ContainerTargetArray& targets = group->GetTargets();
        for (unsigned long i = 0; i < targets.GetSize(); ++i)
            out.push_back(*targets.GetAt(i)->GetPosition());
        return !out.empty();
    }
    if (auto* ball = DYNAMIC_DOWNCAST(Ball, &blob)) {
        cover = SampleSphere(ball->GetSphereCenter(), std::abs(ball->m_radius), spacing, out);
        return true;
    }
    if (auto* circle = DYNAMIC_DOWNCAST(Circle, &blob)) {
        const Transform placement = circle->GetTransform();
        Vector x = placement.GetXAxis(), y = placement.GetYAxis();
        x.Normalize();
        y.Normalize();
        cover = SampleCircle(circle->GetTranslation(), x, y, std::abs(circle->m_radius), spacing, out);
        return true;
    }
    if (auto* ellipse = DYNAMIC_DOWNCAST(Ellips, &blob)) {
        // The curve moves at most the larger semi-axis per radian of its parameter.
        const double largest = std::max(std::abs(ellipse->m_major), std::abs(ellipse->m_minor));
        const int n = std::clamp(int(std::ceil(2.0 * std::numbers::pi * largest / spacing)), 8, kMaxCurveSamples);
        for (int i = 0; i < n; ++i)
            out.push_back(ellipse->PointAt(360.0 * i / n));
        cover = std::numbers::pi * largest / n;
        return true;
    }
    return false;
}
} // namespace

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
    m_unbounded.clear();
    m_hasOtherObjects = m_hasTrimmedSurfaces = m_hasMeshSurfaces = m_hasPoints = 0;
    m_index.reset();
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
    Sample();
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

void ObjectCluster::Sample()
{
    CollectionArray& database = m_doc->GetDatabase();
    // The spacing follows the extent of everything that is sampled.
    bool any = false;
    Vector low, high;
    auto grow = [&](const Vector& a, const Vector& b) {
        if (!any) {
            low = a, high = b, any = true;
        } else {
            low.SetMin(a);
            high.SetMax(b);
        }
    };
    for (int index : m_otherObjects) {
        Vector a, b;
        if (SampledExtent(*database.GetBlob(*m_objects.GetAt(unsigned(index))), a, b))
            grow(a, b);
    }
    for (int index : m_points) {
        const Vector p =
            *database.GetTarget(static_cast<const TargetRef&>(*m_objects.GetAt(unsigned(index))))->GetPosition();
        grow(p, p);
    }
    const double extent = any ? high.Distance(low) : 0.0;
    const double spacing = extent > 0.0 ? extent / kSpacingDivisions : 1.0;

    m_index = std::make_unique<SampleIndex>();
    std::vector<Vector> samples;
    for (std::size_t k = 0; k < m_otherObjects.size(); ++k) {
        double cover;
        Blob& blob = *database.GetBlob(*m_objects.GetAt(unsigned(m_otherObjects[k])));
        if (SampleObject(blob, spacing, samples, cover))
            m_index->AddEntry(kObject, int(k), cover, samples);
        else
            m_unbounded.push_back(int(k));
    }
    for (std::size_t k = 0; k < m_points.size(); ++k) {
        const auto& ref = static_cast<const TargetRef&>(*m_objects.GetAt(unsigned(m_points[k])));
        m_index->AddEntry(kPoint, int(k), 0.0, {*database.GetTarget(ref)->GetPosition()});
    }
    m_index->BuildTree();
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
                               const BlobRef** owner, int* hint, FaceHitList* faces) const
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
    double reach = kNothingFound;
    Answer surfaceAnswer;
    int surface = -1;
    const bool surfaceAnswered = MeasureSurfaces(point, r, surfaceAnswer, surface, hint, faces);
    if (surfaceAnswered)
        reach = std::abs(surfaceAnswer.deviation);
    Answer meshAnswer;
    int mesh = -1;
    const bool meshAnswered = MeasureMeshes(point, r, owner != nullptr, meshAnswer, mesh);
    if (meshAnswered)
        reach = std::min(reach, std::abs(meshAnswer.deviation));
    auto measure = [&](int kind, int index) {
        Measured m{kind, index, false, {}};
        m.answered = Measure(kind, index, point, r, m.answer);
        if (m.answered)
            reach = std::min(reach, std::abs(m.answer.deviation));
        measured.push_back(m);
    };

    for (int index : m_unbounded)
        measure(kObject, index);
    const SampleIndex* samples = m_index.get();
    if (samples && samples->tree) {
        const double query[3] = {point.x, point.y, point.z};
        unsigned nearest = 0;
        double distance2 = 0.0;
        samples->tree->knnSearch(query, 1, &nearest, &distance2);
        const unsigned first = samples->owners[nearest];
        if (++samples->stamp == 0) {
            std::fill(samples->seen.begin(), samples->seen.end(), 0);
            samples->stamp = 1;
        }
        samples->seen[first] = samples->stamp;
        measure(samples->entries[first].kind, samples->entries[first].index);
        // An entry can only beat the best so far when one of its samples lies within the best value
        // plus the offset plus its cover; the margin absorbs rounding.
        const double limit = reach + r + samples->maxCover;
        const double margin = 1e-9 * (1.0 + limit);
        std::vector<std::pair<unsigned, double>> within;
        samples->tree->radiusSearch(query, (limit + margin) * (limit + margin), within,
                                    nanoflann::SearchParams(32, 0, false));
        for (const auto& [sample, d2] : within) {
            const unsigned entry = samples->owners[sample];
            if (samples->seen[entry] == samples->stamp)
                continue;
            const SampleIndex::Entry& e = samples->entries[entry];
            if (std::sqrt(d2) > reach + r + e.cover + margin)
                continue;
            samples->seen[entry] = samples->stamp;
            measure(e.kind, e.index);
        }
    }

    // The answer a scan in list order gives: the surfaces' answer first, then objects before points,
    // earlier entries first, and only a strictly smaller value replaces the best.
    std::sort(measured.begin(), measured.end(), [](const Measured& a, const Measured& b) {
        return a.kind != b.kind ? a.kind < b.kind : a.index < b.index;
    });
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
                       *query.deviation, *query.edge, query.owner, nullptr, query.faces);
}
