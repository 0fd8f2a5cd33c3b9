// Point and ray queries of a trimmed surface in job coordinates.
#include "objects/TrimmedSurf.h"

#include "kernel/IwBrep.h"
#include "kernel/IwError.h"
#include "kernel/IwFaceCentres.h"
#include "kernel/IwFaceClassify.h"
#include "kernel/IwShape.h"
#include "surfacing/KernelValues.h"
#include "surfacing/SurfUtils.h"

// Finds the surface point nearest to the given one. Without an offset the distance is signed by
// the normal: 2 on the normal's side, -2 on the other. onEdge may be null; otherwise it receives 0
// inside a face and non-zero on an edge.
bool TrimmedSurf::ClosestPoint(const Vector& point, double& distance, Vector& foot, Vector& normal, double offset,
                               int* onEdge)
{
    // The placed copy is kept with its search structure for the placement it was made with, so
    // that a run of queries does not copy and place the model each time.
    const std::shared_ptr<const IwShape> shape = GetWorldShape();
    if (!shape)
        return false;
    const double tolerance = SurfaceTolerance();
    Vector c, n;
    int edge = 0;
    if (!SurfUtils(tolerance).ClosestPointOnShape(*shape, point, c, &n, &edge, nullptr))
        return false;
    n.Normalize();
    normal = n;
    if (onEdge)
        *onEdge = edge;
    Vector h = point - c;
    const double length = h.Length();
    if (length > 0.0)
        h = h * (1.0 / length);
    // A point on the surface has left h at zero, as dividing by its length is not possible, and so
    // counts as positive.
    const double sign = h.Dot(n) < 0.0 ? -1.0 : 1.0;
    if (offset == 0.0) {
        distance = length * sign;
        foot = c;
        return true;
    }
    // Inside a face the offset is taken along the normal; on an edge, towards the point.
    const Vector along = onEdge && !edge ? h * sign : h;
    foot = c + along * offset;
    const Vector rest = point - foot;
    distance = rest.Length();
    // Negative here means that foot lies beyond the point: for a point 2 above a face, an offset
    // of 0.5 gives 1.5 and an offset of 3 gives -1.
    if (rest.Dot(h) < 0.0)
        distance = -distance;
    return true;
}

bool TrimmedSurf::ProjectPoint(const Vector& point, Vector& projected, Vector& normal)
{
    double distance;
    return ClosestPoint(point, distance, projected, normal, 0.0, nullptr);
}

bool TrimmedSurf::ProjectPoint(const Vector& point, double& distance, Vector& foot, double tolerance)
{
    Vector closest, normal;
    int edge = 0;
    if (!brep || !SurfUtils(tolerance).ClosestPointOnBrep(*brep, point, closest, &normal, &edge))
        return false;
    const Vector away = point - closest;
    distance = away.Dot(normal) < 0.0 ? -away.Length() : away.Length();
    foot = closest;
    return true;
}

bool TrimmedSurf::ProjectPointOnFace(const Vector& point, Vector& projected, Vector& normal, int& face)
{
    double distance;
    return ClosestPoint(point, distance, projected, normal, 0.0, &face);
}

// Both arguments are points in job coordinates, the second giving the direction. They are brought
// into model coordinates because brep is not placed. Two equal points leave no direction, and the
// result is false.
bool TrimmedSurf::IntersectRay(const Vector& first, const Vector& second, Vector& hit, Vector& normal)
{
    if (!brep)
        return false;
    const Transform inverse = m_transform.GetInverse();
    const Vector from = inverse.Multiply(first);
    Vector direction = inverse.Multiply(second) - from;
    if (!direction.Normalize())
        return false;
    const double tolerance = SurfaceTolerance();
    Vector local;
    // The unplaced model keeps its search structure, so a pick costs neither a copy nor a new search.
    if (!SurfUtils(tolerance).ProjectAlongDirectionOnBrep(*brep, from, local, direction, nullptr))
        return false;
    hit = m_transform.Multiply(local);
    normal = m_transform.MultiplyRot(direction);
    normal.Normalize();
    return true;
}

// The box is in model coordinates, so the point is brought there. With x from 0 to 10 and a
// tolerance of 0.5, values from -0.5 to 10.5 pass, ends included.
bool TrimmedSurf::IsNearBounds(const Vector& point, double tolerance) const
{
    if (!brep)
        return false;
    const Vector p = m_transform.GetInverse().Multiply(point);
    return boxMin.x - tolerance <= p.x && p.x <= boxMax.x + tolerance && boxMin.y - tolerance <= p.y &&
           p.y <= boxMax.y + tolerance && boxMin.z - tolerance <= p.z && p.z <= boxMax.z + tolerance;
}

// The distance is signed, so low can be negative: with limits of -0.5 and 2, a point 1 below the
// surface is refused. Both limits are included.
bool TrimmedSurf::IsDistanceWithin(const Vector& point, double low, double high, bool refuseEdge)
{
    double distance;
    Vector foot, normal;
    int onEdge = 0;
    if (!ClosestPoint(point, distance, foot, normal, 0.0, &onEdge))
        return false;
    if (low > distance || distance > high)
        return false;
    return !(refuseEdge && onEdge);
}

bool TrimmedSurf::IsPointOnFace(const Vector& point, int face, double tolerance, bool strict) const
{
    // The box test spares the costlier classification for points that are clearly away. Its margin
    // is twice the tolerance, so that borderline points still reach the exact test.
    if (!brep || !IsNearBounds(point, 2.0 * tolerance))
        return false;
    int pointClass = 0;
    const IwStatus status =
        IwClassifyPointOnFace(*brep, face, ToIw(m_transform.GetInverse().Multiply(point)), tolerance, pointClass);
    if (status != IW_SUCCESS)
        return false;
    return pointClass == IW_PC_INTERIOR || (!strict && (pointClass == IW_PC_EDGE || pointClass == IW_PC_VERTEX));
}

// Points on an edge count, so where faces meet the lowest face index is given. face is left alone
// if none matches.
bool TrimmedSurf::FindFaceOfPoint(const Vector& point, double tolerance, int& face) const
{
    for (int f = 0; brep && f < brep->GetFaceCount(); ++f)
        if (IsPointOnFace(point, f, tolerance, false)) {
            face = f;
            return true;
        }
    return false;
}

// Appends one list for each list from the kernel, empty ones included, so their order is kept.
bool TrimmedSurf::SampleFacePoints(int a, int b, std::vector<std::vector<Vector>>& points) const
{
    if (!brep)
        return false;
    std::vector<std::vector<IwVector3d>> local;
    const bool any = IwSampleFacePoints(*brep, a, b, local);
    for (const auto& face : local) {
        std::vector<Vector> placed;
        for (const IwVector3d& p : face)
            placed.push_back(m_transform.Multiply(FromIw(p)));
        points.push_back(std::move(placed));
    }
    return any;
}

// Appends to both lists in step, so equal positions belong together if the lists started at equal
// length.
bool TrimmedSurf::GetFaceCentresAndNormals(std::vector<Vector>& points, std::vector<Vector>& normals) const
{
    if (!brep)
        return false;
    std::vector<IwVector3d> centres, directions;
    IwFaceCentresAndNormals(*brep, centres, directions);
    for (size_t i = 0; i < centres.size(); ++i) {
        points.push_back(m_transform.Multiply(FromIw(centres[i])));
        Vector n = m_transform.MultiplyRot(FromIw(directions[i]));
        n.Normalize();
        normals.push_back(n);
    }
    return true;
}

bool TrimmedSurf::GetFaceCentres(std::vector<Vector>& points) const
{
    std::vector<Vector> normals;
    return GetFaceCentresAndNormals(points, normals);
}
