/*
 * Collects placed model copies, builds one kernel shape over them and passes queries on it to
 * SurfUtils. The copies and their sources are parallel lists, and the model number in a hit leads
 * back through them to the job's face. Changing the copies clears the built flag, and Build must
 * run before the queries see an addition. The vertex and edge trees are made on demand under a
 * mutex and dropped at each build. The tolerance is held by reference, so the caller's variable
 * must outlive the object, and a changed value applies from the next query.
 */
#include "surfacing/SurfAnalysisShape.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwShape.h"
#include "objects/BSCurve.h"
#include "objects/Blob.h"
#include "objects/Line.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/StopNow.h"
#include "platform/ui/CWaitCursor.h"
#include "surfacing/KernelValues.h"
#include "surfacing/ShapeTopologyTrees.h"

IMPLEMENT_DYNAMIC(SurfAnalysisShape, CObject)

SurfAnalysisShape::SurfAnalysisShape(const double& tolerance) : m_tolerance(tolerance) {}

SurfAnalysisShape::~SurfAnalysisShape() { Clear(); }

// Releases the shape and the trees as well as the copies, so queries answer 0 until the next
// build.
void SurfAnalysisShape::Clear()
{
    m_shape.reset();
    ForgetTrees();
    m_breps.clear();
    m_sources.clear();
    m_built = 0;
}

// The placed model is shared, not duplicated, while the surface is kept as a plain pointer that
// must stay valid for Build and GetJobFace. Face -1 marks a whole model. An existing shape is left
// in place and still answers, though IsBuilt turns false.
int SurfAnalysisShape::AddSurface(const TrimmedSurf& surface)
{
    std::shared_ptr<const IwBrep> placed = surface.GetWorldBrep();
    if (!placed)
        return -1;
    m_breps.push_back(std::move(placed));
    m_sources.push_back({&surface, -1});
    m_built = 0;
    return int(m_breps.size()) - 1;
}

// Replaces the earlier contents and leaves the building to the caller. After a stop request the
// copies gathered so far remain.
int SurfAnalysisShape::AddVisibleJobSurfaces(CollectionArray& database)
{
    Clear();
    CWaitCursor wait;
    int last = -1;
    for (unsigned long c = 0; c < database.GetSize() && !StopNow; ++c) {
        CollectionBlobs& blobs = database.GetAt(c)->GetBlobs();
        for (unsigned long b = 0; b < blobs.GetSize() && !StopNow; ++b) {
            auto* surface = dynamic_cast<TrimmedSurf*>(blobs.BKWObArray<Blob>::GetAt(b));
            if (surface && surface->IsVisible()) {
                // A surface without a placed model gives -1, which must not overwrite the index of
                // the last copy that was added.
                int added = AddSurface(*surface);
                if (added >= 0)
                    last = added;
            }
        }
    }
    m_built = 0;
    return last;
}

// Faces without a model, or whose copy fails, are passed over, so copy numbers can differ from
// positions in the input: if the second of three faces is skipped, copies 0 and 1 stand for faces
// 0 and 2. GetJobFace gives the right one. The result is true even when all were skipped; IsBuilt
// then tells that there is no shape.
bool SurfAnalysisShape::BuildFromFaces(const std::vector<FaceRef>& faces, const std::vector<short>& swapFlags)
{
    Clear();
    if (faces.empty())
        return false;
    for (size_t i = 0; i < faces.size(); ++i) {
        const TrimmedSurf* surface = faces[i].surface;
        if (!surface || !surface->GetBrep())
            continue;
        // The placement of the job object that owns the face; the identity when none does.
        Transform placement;
        if (const CTDoc* document = surface->GetDoc())
            document->GetFaceTransform(faces[i], placement);
        auto copy = std::make_unique<IwBrep>();
        copy->SetTolerance(surface->GetBrep()->GetTolerance());
        if (copy->CopyFaces(*surface->GetBrep(), {faces[i].face}) != IW_SUCCESS)
            continue;
        // The flags may be fewer than the faces; a missing flag means no swap. The face just
        // copied is the last one of the copy.
        if (i < swapFlags.size() && swapFlags[i])
            copy->SwapUV(copy->GetFaceCount() - 1);
        // GetBrep's model is not yet placed, unlike the one AddSurface takes, so the copy is moved
        // into the world here.
        copy->Transform(ToPlacement(placement));
        m_breps.push_back(std::move(copy));
        m_sources.push_back(faces[i]);
    }
    Build();
    return true;
}

// The earlier contents are gone even when this returns false. No source is recorded for the copy,
// so GetJobFace finds no surface for its hits.
bool SurfAnalysisShape::BuildFromBrepFace(const IwBrep& brep, int face)
{
    Clear();
    auto copy = std::make_unique<IwBrep>();
    if (copy->CopyFaces(brep, {face}) != IW_SUCCESS || copy->IsEmpty())
        return false;
    m_breps.push_back(std::move(copy));
    Build();
    return true;
}

// Later copies move down by one: after removing 1 from 0, 1 and 2, the old 2 is number 1, and
// indices held by callers must follow. The shape is dropped at once because its hits would still
// carry the old numbers. An index out of range changes nothing.
void SurfAnalysisShape::RemoveSurface(int index)
{
    if (index < 0 || size_t(index) >= m_breps.size())
        return;
    m_breps.erase(m_breps.begin() + index);
    m_sources.erase(m_sources.begin() + index);
    m_shape.reset();
    ForgetTrees();
    m_built = 0;
}

int SurfAnalysisShape::Build()
{
    m_shape.reset();
    ForgetTrees();
    m_built = 0;
    if (m_breps.empty())
        return 0;
    m_built = 1;
    // Fixes how many copies this build covers. If a third is added after a build of two, the trees
    // still take the first two and so match the shape.
    m_builtModels = m_breps.size();
    // One whole surface searches with the structure it keeps for its placed copy.
    if (const TrimmedSurf* surface = m_sources.size() == 1 && m_sources[0].face < 0 ? m_sources[0].surface : nullptr)
        if (surface->GetWorldBrep() == m_breps[0]) {
            // Reached only while the surface's placed model is the very object that was added. If
            // the surface has since got another one, the pointers differ and a shape is built
            // below from the copy held here.
            m_shape = surface->GetWorldShape();
            return 0;
        }
    CWaitCursor wait;
    std::vector<const IwBrep*> models;
    for (const auto& brep : m_breps)
        models.push_back(brep.get());
    // The shape gets plain pointers, in the order of m_breps; GetJobFace relies on that order when
    // it uses a hit's model number as an index.
    m_shape = std::make_shared<const IwShape>(models);
    return 0;
}

// Takes the mutex itself, so it must not be called with m_treesMutex already held.
void SurfAnalysisShape::ForgetTrees()
{
    const std::lock_guard lock(m_treesMutex);
    m_trees.reset();
}

// The lock makes concurrent first calls build the trees once. It doesn't cover the reading
// afterwards: the reference is valid only until the next build, removal or clear, so none of these
// may run while another thread uses it. Without a shape the trees are empty, and the next build
// discards them.
const ShapeTopologyTrees& SurfAnalysisShape::GetTopologyTrees() const
{
    const std::lock_guard lock(m_treesMutex);
    if (!m_trees) {
        std::vector<const IwBrep*> models;
        for (size_t b = 0; m_shape && b < m_builtModels; ++b)
            models.push_back(m_breps[b].get());
        m_trees = std::make_unique<const ShapeTopologyTrees>(models);
    }
    return *m_trees;
}

CadFace SurfAnalysisShape::GetJobFace(const FaceHit& hit) const
{
    if (hit.brep < 0 || size_t(hit.brep) >= m_sources.size())
        return {};
    const CadFace& source = m_sources[size_t(hit.brep)];
    // A single-face copy numbers its faces anew, so the recorded number is used: a hit on face 0
    // of a copy made from face 7 gives 7. For a whole model the hit's own number holds.
    return {source.surface, source.face >= 0 ? source.face : hit.face};
}

// The point and normal go through locals, so hit and normal keep their values when nothing is
// found. The edge flag, face list and hint are handed straight to the search and don't have that
// guarantee.
int SurfAnalysisShape::FindClosestPoint(const Vector& point, Vector& hit, Vector& normal, int* onEdge,
                                        FaceHitList* faces, int* hint)
{
    if (!m_shape)
        return 0;
    Vector found, foundNormal;
    if (!SurfUtils(m_tolerance).ClosestPointOnShape(*this, point, found, &foundNormal, onEdge, faces, hint))
        return 0;
    hit = found;
    foundNormal.Normalize();
    normal = foundNormal;
    return 1;
}

int SurfAnalysisShape::Query(const Vector& point, double& distance, Vector& result, double offset, int* onEdge)
{
    if (!m_shape)
        return 0;
    Vector s, n;
    if (!SurfUtils(m_tolerance).ClosestPointOnShape(*this, point, s, &n, onEdge, nullptr))
        return 0;
    n.Normalize();
    Vector d = point - s;
    double length = d.Length();
    Vector u = d;
    u.Normalize();
    // The side is judged by the angle between the normal and the direction to the point: 3 units
    // out along the normal gives a distance of 3, 3 units the other way gives -3.
    double sign = u.Dot(n) < 0 ? -1.0 : 1.0;
    if (offset == 0.0) {
        distance = length * sign;
        result = s;
        return 1;
    }
    // Away from an edge the direction is turned to the normal's side. On an edge, or when the
    // caller passes no edge flag, it stays the direction from the surface to the point.
    Vector w = onEdge && *onEdge == 0 ? u * sign : u;
    result = s + w * offset;
    Vector e = point - result;
    // For a point 5 above the surface along the normal and an offset of 2, the result lies 2 above
    // and the distance is 3. For a point 1 above, the result lies beyond it and the distance
    // becomes -1.
    distance = e.Length();
    if (u.Dot(e) < 0)
        distance = -distance;
    return 1;
}

// The search goes through the virtual FindClosestPoint, so an override there also changes this
// measurement. The offset is applied only afterwards and doesn't influence which point is closest.
int SurfAnalysisShape::MeasurePoint(const Vector& point, double offset, Vector& hit, Vector& offsetSurfacePoint,
                                    Vector& offsetPoint, Vector& normal, double& distance, int& onEdge,
                                    FaceHitList* faces, int* hint)
{
    if (!FindClosestPoint(point, hit, normal, &onEdge, faces, hint))
        return 0;
    Blob::CompensateOffset(point, hit, &normal, offset, offsetPoint, offsetSurfacePoint, distance);
    return 1;
}

int SurfAnalysisShape::ProjectAlongDirection(const Vector& from, const Vector& towards, Vector& hit,
                                             Vector& normal, FaceHitList* faces)
{
    if (!m_shape)
        return 0;
    Vector direction = towards - from;
    // Two coinciding points give no direction, and the query answers 0.
    if (!direction.Normalize())
        return 0;
    int onEdge = 0;
    Vector found;
    if (!SurfUtils(m_tolerance).ProjectAlongDirectionOnShape(*m_shape, from, found, direction, &onEdge, faces))
        return 0;
    hit = found;
    // The normal returned here is the unit direction of the projection, not the surface's normal
    // at the hit.
    normal = direction;
    return 1;
}

int SurfAnalysisShape::IntersectCurve(const BSCurve& curve, Vector& hit, double tolerance)
{
    if (!m_shape)
        return 0;
    std::unique_ptr<IwBSplineCurve> world;
    // The shape is in world coordinates, so the curve must be placed there too. A null result
    // means there is no kernel curve to intersect.
    curve.GetPlacedKernelCurve(world);
    Vector found;
    if (!world || !SurfUtils(m_tolerance).IntersectCurveWithShape(*m_shape, *world, found, tolerance))
        return 0;
    hit = found;
    return 1;
}

int SurfAnalysisShape::IntersectLineSegment(const Line& line, Vector& hit, double tolerance)
{
    if (!m_shape)
        return 0;
    Vector start, end, found;
    line.GetEndPoints(start, end);
    // The line becomes a kernel curve that ends at its two end points, so the same search as for
    // curve objects serves it.
    const std::unique_ptr<IwBSplineCurve> segment = IwBSplineCurve::CreateLineSegment(ToIw(start), ToIw(end));
    if (!SurfUtils(m_tolerance).IntersectCurveWithShape(*m_shape, *segment, found, tolerance))
        return 0;
    hit = found;
    return 1;
}

// Reads the copies and not the shape, so it works before a build and includes later additions.
// Without copies it returns 0 and leaves both corners unchanged.
int SurfAnalysisShape::GetExtents(Vector& minimum, Vector& maximum) const
{
    if (m_breps.empty())
        return 0;
    IwExtent3d extent;
    for (const auto& brep : m_breps)
        extent.Add(brep->CalculateBoundingBox());
    minimum = FromIw(extent.min);
    maximum = FromIw(extent.max);
    return 1;
}
