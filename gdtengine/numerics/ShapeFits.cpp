/*
 * Fits a point, sphere, cylinder or cone to points by least squares. A point is the centroid
 * directly; the other shapes take Gauss-Newton steps, each linearised about the current shape,
 * solved and subtracted from it until the steps are tiny. The cylinder and cone overloads without
 * a start derive trial axes from a principal plane and direction, and the iterating overloads
 * refine them. The iterating fits compute statistics only on success, but they use the shape
 * passed in as their working value, so a failed fit can leave it changed.
 */
#include "gdtengine/model/Constructions.h"
#include "gdtengine/numerics/Decompositions.h"
#include "gdtengine/numerics/FitSupport.h"
#include "gdtengine/numerics/Statistics.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace GDTAnalysis
{

namespace
{
// The loops count k from 0 and compare it after the step is applied, so step k = 200 may still
// succeed and k = 201 ends the fit.
constexpr int maxSteps = 200;

bool AllBelow(std::initializer_list<double> steps, double limit)
{
    return std::all_of(steps.begin(), steps.end(), [&](double s) { return std::fabs(s) < limit; });
}

// One small or zero step is enough to make this false, and so is a NaN.
bool AllAbove(std::initializer_list<double> steps, double limit)
{
    return std::all_of(steps.begin(), steps.end(), [&](double s) { return std::fabs(s) > limit; });
}

// One Gauss-Newton step: solves J·d = f in least squares; f then holds d in its first columns.
bool SolveStep(std::vector<double>& jacobian, std::vector<double>& f, int columns)
{
    const int rows = static_cast<int>(f.size());
    CQRDecomposition qr(jacobian.data(), rows, columns);
    return qr.Solve(f.data(), rows, 1);
}

// A point's row of the cylinder's Jacobian in the frame whose z is the axis, and its residual:
// (-x/ρ, -y/ρ, -x·z/ρ, -y·z/ρ, -1), or (-x/ρ, -y/ρ, -1) with the axis kept.
template <int N>
double CylinderRow(const double q[3], double radius, double* row)
{
    const double rho = std::sqrt(q[0] * q[0] + q[1] * q[1]), inverse = 1.0 / rho;
    row[0] = -q[0] * inverse;
    row[1] = -q[1] * inverse;
    // Tilting the axis by a small t moves it sideways by t·z at height z, so each tilt column is
    // the matching shift column times z.
    if constexpr (N == 5) {
        row[2] = row[0] * q[2];
        row[3] = row[1] * q[2];
    }
    row[N - 1] = -1.0;
    return rho - radius;
}

template <int N>
bool CylinderStep(const Points& points, const CTransform& frame, double radius, double* step)
{
    return SolveGaussNewtonStep<N>(
        points.size(),
        [&](size_t i, double* row) {
            double q[3];
            PointInFrame(frame, points[i], q);
            return CylinderRow<N>(q, radius, row);
        },
        step);
}

} // namespace

bool CStatistics::FitPoint(const Points& points, CPoint& point)
{
    Reset(points.size());
    point = Centroid(points);
    if (points.empty())
        return false;
    std::vector<double> residuals;
    for (const CPoint& p : points)
        residuals.push_back(p.DistanceTo(point));
    ComputeStatistics(residuals, 1);
    // The residuals are unsigned distances, and the range is set to the largest of them: distances
    // 1, 2 and 5 give 5.
    SetRange(GetMaximum());
    return true;
}

// A kept centre or radius is read from sphere before it is overwritten. Otherwise the start is the
// centroid and its distance from the first point.
bool CStatistics::FitSphere(const Points& points, CSphere& sphere, bool keepRadius, bool keepCentre)
{
    Reset(points.size());
    if (points.size() < 4)
        return false;
    const CPoint keptCentre = sphere.GetCenter();
    CPoint centre = keepCentre ? keptCentre : Centroid(points);
    double radius = keepRadius ? sphere.GetRadius() : centre.DistanceTo(points[0]);
    sphere = CSphere(centre, radius);
    std::vector<double> jacobian(points.size() * 4), f(points.size());
    bool success = false;
    for (int k = 0;; ++k) {
        for (size_t i = 0; i < points.size(); ++i) {
            // v runs from the point to the centre, so v / length is the derivative of the distance
            // by the centre, and -1 that of the residual by the radius. The solution is therefore
            // subtracted: with every length 5 about a centred start and radius 4, f = 1 gives a
            // last entry of -1, and the radius becomes 4 + 1 = 5.
            CVector v(points[i], centre);
            double length = v.Length();
            jacobian[4 * i] = v.GetX() / length;
            jacobian[4 * i + 1] = v.GetY() / length;
            jacobian[4 * i + 2] = v.GetZ() / length;
            jacobian[4 * i + 3] = -1.0;
            f[i] = length - radius;
        }
        if (!SolveStep(jacobian, f, 4))
            break;
        if (!keepCentre)
            centre = centre + CVector(-f[0], -f[1], -f[2]);
        if (!keepRadius)
            radius -= f[3];
        sphere = CSphere(centre, radius);
        const bool converged =
            (keepCentre || AllBelow({f[0], f[1], f[2]}, 1e-6)) && (keepRadius || std::fabs(f[3]) < 1e-6);
        // Past the last step even a converged one fails.
        if (k > maxSteps)
            break;
        if (converged) {
            success = true;
            break;
        }
    }
    if (!success)
        return false;
    std::vector<double> residuals;
    for (const CPoint& p : points)
        residuals.push_back(p.DistanceTo(centre) - radius);
    ComputeStatistics(residuals, 4);
    return true;
}

// cylinder is input as well as output: its axis point and radius start the circle fit, and its
// axis replaces startAxis when keepAxis is set. The circle through the projected points then gives
// the position and radius from which the iteration starts.
bool CStatistics::FitCylinder(const Points& points, const CVector& startAxis, CCylinder& cylinder, bool keepRadius,
                              bool keepAxis)
{
    Reset(points.size());
    if (points.size() < 5)
        return false;
    CVector axis = keepAxis ? cylinder.GetAxis() : startAxis;
    // The points projected on the plane through the first point across the axis.
    const CUnitVector normal(axis);
    if (!normal.IsValid())
        return false;
    Points projected;
    projected.reserve(points.size());
    for (const CPoint& p : points) {
        const CVector b(points[0], p);
        // Removes the part of b along the axis: with points[0] at the origin and the axis along z,
        // (3, 4, 7) becomes (3, 4, 0).
        projected.push_back(points[0] + (b - normal * normal.Dot(b)));
    }
    CLeastSquares circleFit;
    CCircle circle(cylinder.GetAxisPoint(), axis, cylinder.GetRadius());
    if (!circleFit.FitCircle(projected, circle, keepRadius, false))
        return false;
    cylinder = CCylinder(circle.GetCenter(), axis, circle.GetRadius());

    double step[5];
    bool success = false;
    for (int k = 0;; ++k) {
        // The rows of CylinderRow hold only for an axis that is the frame's z through its origin,
        // so the frame is rebuilt on the current cylinder in each pass.
        CVector a = cylinder.GetAxis(), x = a.GetPerpendicular();
        CTransform frame(cylinder.GetAxisPoint(), x, a.Cross(x));
        if (!(keepAxis ? CylinderStep<3>(points, frame, cylinder.GetRadius(), step)
                       : CylinderStep<5>(points, frame, cylinder.GetRadius(), step)))
            break;
        double s0 = step[0], s1 = step[1], t0 = keepAxis ? 0.0 : step[2], t1 = keepAxis ? 0.0 : step[3];
        // The radius is the last column of either system: index 2 of three with the axis kept,
        // index 4 of five without.
        double dr = keepRadius ? 0.0 : step[keepAxis ? 2 : 4];
        CPoint point = CPoint(-s0, -s1, s0 * t0 + s1 * t1).Transform(frame);
        CVector newAxis = CVector(-t0, -t1, 1.0).Transform(frame);
        cylinder = CCylinder(point, newAxis, cylinder.GetRadius() - dr);
        if (AllAbove({s0, s1, t0, t1, dr}, 1e6))
            break;
        const bool converged = AllBelow({s0, s1, t0, t1, dr}, 1e-10);
        // A radius running off past 1e12 ends the fit unless this very step converged.
        if ((!converged && cylinder.GetRadius() > 1e12) || k > maxSteps)
            break;
        if (converged) {
            success = true;
            break;
        }
    }
    if (!success)
        return false;
    const std::vector<double> residuals =
        RadialResiduals(points, cylinder.GetAxisPoint(), cylinder.GetAxis(), cylinder.GetRadius());
    // Slides the axis point along the axis to the foot of the centroid. The surface stays the
    // same, so the residuals taken before still hold.
    cylinder = CCylinder(ProjectPointOnLine(Centroid(points), cylinder.GetAxisLine())[0], cylinder.GetAxis(),
                         cylinder.GetRadius());
    ComputeStatistics(residuals, 5);
    return true;
}

bool CStatistics::FitCylinder(const Points& points, CCylinder& cylinder)
{
    Reset(points.size());
    if (points.size() < 5)
        return false;
    CLeastSquares principal;
    CPlane plane;
    CVector d;
    if (!principal.FitPlaneAndDirection(points, plane, d, false, false))
        return false;
    auto fitTrial = [&points](CLeastSquares& fit, const CVector& axis, CCylinder& trial) {
        return fit.FitCylinder(points, axis, trial, false, false);
    };
    // A cylinder trial starts from a bare axis, so the function that makes a start from an axis
    // returns it unchanged; FitCone builds a starting cone there.
    return FitBestTrial<CLeastSquares>(
        plane, d, [](const CVector& a) { return a; }, fitTrial, *this, cylinder, points.size());
}

// Takes the radii at the lowest and highest points along the trial's axis and runs the straight
// side through them to the vertex. Only the trial's vertex and axis are read, not its angle.
void EstimateConeFromAxis(const Points& points, const CCone& trial, CCone& cone)
{
    CPoint vertex = trial.GetVertex();
    const CVector d = CUnitVector(trial.GetAxis());
    double low = HugeValue, high = -HugeValue;
    CPoint lowest, highest;
    for (const CPoint& p : points) {
        double t = CVector(vertex, p).Dot(d);
        if (t < low) {
            low = t;
            lowest = p;
        }
        // Not an else: the first point has to set both ends.
        if (t > high) {
            high = t;
            highest = p;
        }
    }
    double delta = high - low;
    // With all points at one height there is no slope to take, so the cone is opened out flat.
    if (delta == 0.0) {
        cone = CCone(vertex, d, std::numbers::pi);
        return;
    }
    CLine axis(vertex, d);
    double f = axis.DistanceTo(lowest), g = axis.DistanceTo(highest);
    // Equal radii give parallel sides that meet nowhere, and g - f would be a zero divisor below.
    if (f == g) {
        cone = CCone(vertex, d, 0.0);
        return;
    }
    // Distance from the foot of the lowest point back to the vertex. With f = 1, g = 3 and delta =
    // 4 it is 1 · 4 / 2 = 2. When the radius shrinks along d, s is negative and the vertex lies
    // ahead: f = 3, g = 1 gives -6.
    double s = f * delta / (g - f);
    CPoint foot = ProjectPointOnLine(lowest, axis)[0];
    // The slope of the radius along the axis, f / s, taken as (g - f) / delta: it stays finite when
    // the nearest point lies on the axis (f = s = 0).
    cone = CCone(foot + d * -s, d, std::atan2(g - f, delta));
}

bool CStatistics::FitCone(const Points& points, const CCone& start, CCone& cone, bool keepAngle, bool keepAxis,
                          bool keepVertex)
{
    Reset(points.size());
    if (points.size() < 6)
        return false;
    const CPoint centroid = Centroid(points);
    cone = start;
    // Kept parameters have no column at all. With everything kept there are none, the loop is
    // skipped, and a valid start goes straight to the residuals.
    const int columns = (keepVertex ? 0 : 3) + (keepAxis ? 0 : 2) + (keepAngle ? 0 : 1);
    bool success = columns == 0 && cone.IsValid();
    std::vector<double> jacobian, f(points.size());
    for (int k = 0; columns > 0; ++k) {
        double angle = cone.GetAngle(), h = angle / 2.0;
        CVector axis = cone.GetAxis(), u = axis.GetPerpendicular();
        CLine axisLine(cone.GetVertex(), axis);
        CPoint origin = keepVertex ? cone.GetVertex() : ProjectPointOnLine(centroid, axisLine)[0];
        // The frame's z runs against the cone's axis, which is why the new axis below is built
        // from (t0, t1, -1).
        CTransform frame(origin, axis.Cross(u), u);
        Points local;
        double b = 0.0;
        for (const CPoint& p : points) {
            local.push_back(p.InverseTransform(frame));
            b += std::hypot(local.back().GetX(), local.back().GetY());
        }
        // b stands for the cone's radius at the origin and is measured afresh from the points in
        // each pass. That is why dr is never added to anything: it only has to vanish for
        // convergence.
        b = keepVertex ? 0.0 : b / static_cast<double>(points.size());
        jacobian.assign(points.size() * static_cast<size_t>(columns), 0.0);
        for (size_t i = 0; i < local.size(); ++i) {
            double x = local[i].GetX(), y = local[i].GetY(), z = local[i].GetZ(), rho = std::hypot(x, y);
            // l is the derivative of the residual f[i] by the half angle h, a position along the
            // cone's side. The angle is 2h, hence the factor 0.5 in its column.
            double l = z * std::cos(h) - (rho - b) * std::sin(h);
            double* row = &jacobian[i * static_cast<size_t>(columns)];
            int c = 0;
            if (!keepVertex) {
                row[c++] = -(x / rho) * std::cos(h);
                row[c++] = -(y / rho) * std::cos(h);
            }
            if (!keepAxis) {
                row[c++] = -(x / rho) * l;
                row[c++] = -(y / rho) * l;
            }
            if (!keepAngle)
                row[c++] = 0.5 * l;
            if (!keepVertex)
                row[c++] = -1.0;
            f[i] = (rho - b) * std::cos(h) + z * std::sin(h);
        }
        if (!SolveStep(jacobian, f, columns))
            break;
        // The step is read back in the order the columns were written; kept parameters stay at 0.
        size_t c = 0;
        double s0 = 0, s1 = 0, t0 = 0, t1 = 0, da = 0, dr = 0;
        if (!keepVertex) {
            s0 = f[c++];
            s1 = f[c++];
        }
        if (!keepAxis) {
            t0 = f[c++];
            t1 = f[c++];
        }
        if (!keepAngle)
            da = f[c++];
        if (!keepVertex)
            dr = f[c++];
        double tanH = std::tan(h);
        // The tilt columns are built with rho - b instead of rho, which counts a sideways shift of
        // b·tan(h) per unit of tilt as part of the tilt. That shift is added back here.
        CPoint newOrigin = CPoint(-s0 - tanH * t0 * b, -s1 - tanH * t1 * b, s0 * t0 + s1 * t1).Transform(frame);
        CUnitVector newAxis(CVector(t0, t1, -1.0).Transform(frame));
        double newAngle = angle - da;
        // The vertex lies where the radius b has shrunk to zero: b = 2 and a half-angle tangent of
        // 0.5 put it 4 behind the origin. With the vertex kept, b is 0 and it stays put.
        CPoint vertex = newOrigin + newAxis * (-b / std::tan(newAngle / 2.0));
        cone = CCone(vertex, newAxis, newAngle);
        const bool converged = AllBelow({s0, s1, t0, t1, da, dr}, 1e-10);
        if ((!converged && AllAbove({s0, s1, t0, t1, da, dr}, 1e6)) || k > maxSteps)
            break;
        if (converged) {
            success = true;
            break;
        }
    }
    if (!success)
        return false;
    // The heights below are unsigned, so a negative angle would give the cone negative radii.
    if (cone.GetAngle() < 0.0)
        cone = CCone(cone.GetVertex(), cone.GetAxis(), -cone.GetAngle());
    // The axis is turned to point from the vertex towards the first point.
    if (CVector(cone.GetVertex(), points[0]).Dot(cone.GetAxis()) < 0.0)
        cone = CCone(cone.GetVertex(), cone.GetAxis() * -1.0, cone.GetAngle());
    double h = cone.GetAngle() / 2.0;
    CLine axisLine(cone.GetVertex(), cone.GetAxis());
    std::vector<double> residuals;
    for (const CPoint& p : points) {
        CPoint foot = ProjectPointOnLine(p, axisLine)[0];
        double height = foot.DistanceTo(cone.GetVertex()), rho = foot.DistanceTo(p);
        // The cosine turns the gap across the axis into the distance from the side: at h = 60° a
        // gap of 2 counts as 1.
        residuals.push_back((rho - std::tan(h) * height) * std::cos(h));
    }
    ComputeStatistics(residuals, 6);
    return true;
}

bool CStatistics::FitCone(const Points& points, CCone& cone)
{
    Reset(points.size());
    CLeastSquares principal;
    CPlane plane;
    CVector d;
    if (!principal.FitPlaneAndDirection(points, plane, d, false, false))
        return false;
    auto fromAxis = [&](const CVector& axis) {
        CCone start;
        // The angle 0.7071 has no effect, as EstimateConeFromAxis reads only the point and the
        // axis.
        EstimateConeFromAxis(points, CCone(plane.GetPoint(), axis, 0.7071), start);
        return start;
    };
    auto fitTrial = [&points](CLeastSquares& fit, const CCone& start, CCone& trial) {
        return fit.FitCone(points, start, trial, false, false, false);
    };
    return FitBestTrial<CLeastSquares>(plane, d, fromAxis, fitTrial, *this, cone, points.size());
}

} // namespace GDTAnalysis
