#include "gdtengine/model/Constructions.h"
#include "gdtengine/numerics/Decompositions.h"
#include "gdtengine/numerics/Statistics.h"

#include <cmath>
#include <limits>
#include <vector>

namespace GDTAnalysis
{

namespace
{
// The points less their centre, as rows of an n by 3 matrix.
std::vector<double> CentredRows(const Points& points, const CPoint& centre)
{
    std::vector<double> rows(points.size() * 3);
    for (size_t i = 0; i < points.size(); ++i) {
        CVector d(centre, points[i]);
        rows[3 * i] = d.GetX();
        rows[3 * i + 1] = d.GetY();
        rows[3 * i + 2] = d.GetZ();
    }
    return rows;
}

// The SVD of the points about `centre`, as rows of an n-by-3 array; the array then holds U.
struct CentredSvd
{
    CentredSvd(const Points& points, const CPoint& centre)
        : rows(CentredRows(points, centre)), svd(rows.data(), static_cast<int>(points.size()), 3)
    {
    }
    std::vector<double> rows;
    CSVD svd;
};

CVector Column(const CSVD& svd, size_t j)
{
    const auto& v = svd.GetVMatrix();
    return CVector(v[0][j], v[1][j], v[2][j]);
}

// Gauss-Newton steps on the distances in space from `centre` and `radius`, each solved by the QR
// of the Jacobian; `circle` holds the last iterate. Points with no circle of their own (on a line,
// on parallel lines) drive the radius out to where a step of the tolerance no longer changes it:
// that is no convergence.
bool CircleSteps(const Points& local, const CVector& normal, CPoint centre, double radius, bool keepRadius,
                 bool keepCentre, CCircle& circle)
{
    const CPoint keptCentre = centre;
    const int rows = static_cast<int>(local.size());
    std::vector<double> jacobian(local.size() * 3), f(local.size());
    for (int k = 0;; ++k) {
        const double cx = centre.GetX(), cy = centre.GetY(), cz = centre.GetZ();
        for (size_t i = 0; i < local.size(); ++i) {
            const double vx = cx - local[i].GetX(), vy = cy - local[i].GetY(), vz = cz - local[i].GetZ();
            const double length = std::sqrt(vx * vx + vy * vy + vz * vz);
            // A point at the centre has no direction from it: it takes the frame's x axis, which
            // every direction would serve, so that the centre can leave it.
            const bool atCentre = !(length > 0.0);
            jacobian[3 * i] = atCentre ? 1.0 : vx / length;
            jacobian[3 * i + 1] = atCentre ? 0.0 : vy / length;
            jacobian[3 * i + 2] = -1.0;
            f[i] = length - radius;
        }
        const CQRDecomposition qr(jacobian.data(), rows, 3);
        if (!qr.Solve(f.data(), rows, 1))
            return false;
        centre = keepCentre ? keptCentre : centre + CVector(-f[0], -f[1], 0.0);
        if (!keepRadius)
            radius -= f[2];
        circle = CCircle(centre, normal, radius);
        const bool converged = (keepCentre || (std::fabs(f[0]) < 1e-6 && std::fabs(f[1]) < 1e-6)) &&
                               (keepRadius || std::fabs(f[2]) < 1e-6);
        // Past the last step even a converged one fails.
        if (k > 200 || !(keepRadius || radius * std::numeric_limits<double>::epsilon() < 1e-6))
            return false;
        if (converged)
            return true;
    }
}

// The circle x² + y² + D·x + E·y + F = 0 of the points in their plane z = 0, in least squares;
// false when they give none.
bool AlgebraicCircle(const Points& local, CPoint& centre, double& radius)
{
    const int rows = static_cast<int>(local.size());
    std::vector<double> a(local.size() * 3), b(local.size());
    for (size_t i = 0; i < local.size(); ++i) {
        const double x = local[i].GetX(), y = local[i].GetY();
        a[3 * i] = x;
        a[3 * i + 1] = y;
        a[3 * i + 2] = 1.0;
        b[i] = -(x * x + y * y);
    }
    const CQRDecomposition qr(a.data(), rows, 3);
    if (!qr.Solve(b.data(), rows, 1))
        return false;
    centre = CPoint(-b[0] / 2.0, -b[1] / 2.0, 0.0);
    const double squared = (b[0] * b[0] + b[1] * b[1]) / 4.0 - b[2];
    radius = std::sqrt(squared);
    return squared > 0.0 && std::isfinite(radius);
}
} // namespace

bool CStatistics::FitPlaneAndDirection(const Points& points, CPlane& plane, CVector& direction, bool keepPoint,
                                       bool keepNormal)
{
    Reset(points.size());
    if (points.empty())
        return false;
    CPoint centre = keepPoint ? plane.GetPoint() : Centroid(points);
    CentredSvd decomposition(points, centre);
    if (!decomposition.svd.IsValid())
        decomposition = CentredSvd(points, centre + CVector(1e-10, 1e-10, 1e-10));
    const CSVD& svd = decomposition.svd;
    if (!svd.IsValid() || svd.GetSingularValues().size() != 3)
        return false;
    const auto& w = svd.GetSingularValues();
    size_t smallest = 0, largest = 0;
    double low = HugeValue, high = -HugeValue;
    for (size_t j = 0; j < 3; ++j) {
        if (w[j] < low) {
            low = w[j];
            smallest = j;
        }
        if (w[j] > high) {
            high = w[j];
            largest = j;
        }
    }
    CVector normal = keepNormal ? plane.GetNormal() : CVector(CUnitVector(Column(svd, smallest)));
    direction = CUnitVector(Column(svd, largest));
    plane = CPlane(centre, normal);
    if (!plane.IsValid())
        return false;
    std::vector<double> residuals;
    residuals.reserve(points.size());
    for (const CPoint& p : points)
        residuals.push_back(CVector(plane.GetPoint(), p).Dot(plane.GetNormal()));
    ComputeStatistics(residuals, 3);
    return true;
}

bool CStatistics::FitPlane(const Points& points, CPlane& plane, bool keepPoint, bool keepNormal)
{
    CVector direction;
    return FitPlaneAndDirection(points, plane, direction, keepPoint, keepNormal);
}

bool CStatistics::FitLine(const Points& points, CLine& line, bool keepPoint, bool keepDirection)
{
    Reset(points.size());
    bool fitted;
    if (points.size() == 2) {
        CPoint point = keepPoint ? line.GetPoint() : (points[0] + points[1]) / 2.0;
        CVector direction = keepDirection ? line.GetDirection() : CVector(CUnitVector(points[0], points[1]));
        line = CLine(point, direction);
        fitted = line.IsValid();
    } else {
        CPlane scratch(line.GetPoint(), CVector());
        CVector direction;
        fitted = FitPlaneAndDirection(points, scratch, direction, keepPoint, false);
        if (fitted)
            line = CLine(scratch.GetPoint(), keepDirection ? line.GetDirection() : direction);
    }
    Reset(points.size());
    if (!fitted)
        return false;
    std::vector<double> residuals;
    residuals.reserve(points.size());
    for (const CPoint& p : points)
        residuals.push_back(line.DistanceTo(p));
    ComputeStatistics(residuals, 2);
    SetRange(GetMaximum());
    return true;
}

bool CStatistics::FitCircle(const Points& points, CCircle& circle, bool keepRadius, bool keepCentre)
{
    Reset(points.size());
    if (points.size() < 3)
        return false;
    CLeastSquares planeFit;
    CPlane plane;
    if (!planeFit.FitPlane(points, plane, false, false))
        return false;

    // The points projected on the plane, in the frame at the start centre.
    const CUnitVector normal(plane.GetNormal());
    const CPoint origin = plane.GetPoint();
    Points projected;
    projected.reserve(points.size());
    CVector sum;
    for (const CPoint& p : points) {
        const CVector b(origin, p);
        const CVector inPlane = b - normal * normal.Dot(b);
        projected.push_back(origin + inPlane);
        sum = sum + inPlane;
    }
    CPoint centre = keepCentre ? circle.GetCenter() : origin + sum * (1.0 / static_cast<double>(points.size()));
    CVector xAxis(centre, projected[0]);
    CTransform frame(centre, xAxis, normal.Cross(xAxis));
    Points local;
    local.reserve(projected.size());
    for (const CPoint& p : projected)
        local.push_back(p.InverseTransform(frame));

    const CPoint localCentre = centre.InverseTransform(frame);
    const CVector localNormal = normal.InverseTransform(frame);
    const double radius = keepRadius ? circle.GetRadius() : localCentre.DistanceTo(local[0]);
    CCircle current(localCentre, localNormal, radius);
    bool success = CircleSteps(local, localNormal, localCentre, radius, keepRadius, keepCentre, current);
    // A short arc can lead the steps from that start away from its circle: they start again from
    // the points' algebraic circle.
    CPoint algebraicCentre;
    double algebraicRadius = 0.0;
    if (!success && !keepRadius && !keepCentre && AlgebraicCircle(local, algebraicCentre, algebraicRadius))
        success = CircleSteps(local, localNormal, algebraicCentre, algebraicRadius, false, false, current);

    circle = CCircle(current.GetCenter().Transform(frame), current.GetNormal().Transform(frame), current.GetRadius());
    if (!success)
        return false;
    std::vector<double> residuals;
    residuals.reserve(points.size());
    const CUnitVector axis(circle.GetNormal());
    for (const CPoint& p : points) {
        const CVector q(circle.GetCenter(), p);
        const double axial = axis.Dot(q), radial = (q - axis * axial).Length() - circle.GetRadius();
        residuals.push_back(std::copysign(std::sqrt(axial * axial + radial * radial), radial));
    }
    ComputeStatistics(residuals, 3);
    return true;
}

} // namespace GDTAnalysis
