#include "gdtengine/model/Constructions.h"
#include "gdtengine/numerics/Decompositions.h"
#include "gdtengine/numerics/FitSupport.h"
#include "gdtengine/numerics/Statistics.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace GDTAnalysis
{

namespace
{
constexpr int maxSteps = 200;

bool AllBelow(std::initializer_list<double> steps, double limit)
{
    return std::all_of(steps.begin(), steps.end(), [&](double s) { return std::fabs(s) < limit; });
}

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
    SetRange(GetMaximum());
    return true;
}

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
        if ((keepCentre || AllBelow({f[0], f[1], f[2]}, 1e-6)) && (keepRadius || std::fabs(f[3]) < 1e-6)) {
            success = true;
            break;
        }
        if (k > maxSteps)
            break;
    }
    if (!success)
        return false;
    std::vector<double> residuals;
    for (const CPoint& p : points)
        residuals.push_back(p.DistanceTo(centre) - radius);
    ComputeStatistics(residuals, 4);
    return true;
}

namespace
{
// Gauss-Newton on the cylinder's distances from a start near it: two shifts of the axis point,
// two tilts and the radius, each step from its normal equations summed in one pass over the points.
bool RefineCylinder(const Points& points, CCylinder& cylinder, bool keepRadius, bool keepAxis)
{
    const int columns = keepAxis ? 3 : 5;
    const auto c = static_cast<size_t>(columns);
    std::vector<double> normal, f;
    for (int k = 0; k <= maxSteps + 1; ++k) {
        const CUnitVector a(cylinder.GetAxis());
        const CVector x = a.GetPerpendicular(), y = a.Cross(x);
        const CPoint origin = cylinder.GetAxisPoint();
        normal.assign(c * c, 0.0);
        f.assign(c, 0.0);
        double row[5];
        for (const CPoint& p : points) {
            const CVector q(origin, p);
            const double qx = x.Dot(q), qy = y.Dot(q), qz = a.Dot(q);
            const double rho = std::sqrt(qx * qx + qy * qy);
            row[0] = -qx / rho;
            row[1] = -qy / rho;
            if (!keepAxis) {
                row[2] = row[0] * qz;
                row[3] = row[1] * qz;
            }
            row[columns - 1] = -1.0;
            const double residual = rho - cylinder.GetRadius();
            for (size_t r = 0; r < c; ++r) {
                f[r] += row[r] * residual;
                for (size_t s = 0; s <= r; ++s)
                    normal[r * c + s] += row[r] * row[s];
            }
        }
        for (size_t r = 0; r < c; ++r)
            for (size_t s = r + 1; s < c; ++s)
                normal[r * c + s] = normal[s * c + r];
        if (!SolveStep(normal, f, columns))
            return false;
        const double s0 = f[0], s1 = f[1], t0 = keepAxis ? 0.0 : f[2], t1 = keepAxis ? 0.0 : f[3];
        const double dr = keepRadius ? 0.0 : f[static_cast<size_t>(columns - 1)];
        const CPoint point = origin + x * -s0 + y * -s1 + a * (s0 * t0 + s1 * t1);
        const CVector axis = x * -t0 + y * -t1 + a;
        cylinder = CCylinder(point, axis, cylinder.GetRadius() - dr);
        if (AllAbove({s0, s1, t0, t1, dr}, 1e6))
            return false;
        if (AllBelow({s0, s1, t0, t1, dr}, 1e-10))
            return true;
        if (cylinder.GetRadius() > 1e12)
            return false;
    }
    return false;
}

// The circle of the points seen along an axis, by the algebraic fit of their moments, as a
// cylinder; with the RMS of the points' distances from it, which the cylinder's fit from this
// start can only lower. Nothing when the points seen along the axis lie on a line.
struct AxisStart {
    CCylinder cylinder;
    double rms = HugeValue;
};

std::optional<AxisStart> CircleAlong(const Points& points, const CVector& along)
{
    const CUnitVector a(along);
    const CVector x = a.GetPerpendicular(), y = a.Cross(x);
    // Moments about the first point, then about the mean, so that far points keep their precision.
    const CPoint origin = points[0];
    double sx = 0, sy = 0, sxx = 0, sxy = 0, syy = 0, sxr = 0, syr = 0, sr = 0;
    for (const CPoint& p : points) {
        const CVector q(origin, p);
        const double u = x.Dot(q), v = y.Dot(q);
        sx += u;
        sy += v;
    }
    const double n = static_cast<double>(points.size()), mx = sx / n, my = sy / n;
    for (const CPoint& p : points) {
        const CVector q(origin, p);
        const double u = x.Dot(q) - mx, v = y.Dot(q) - my, r = u * u + v * v;
        sxx += u * u;
        sxy += u * v;
        syy += v * v;
        sxr += u * r;
        syr += v * r;
        sr += r;
    }
    // The centre (cu, cv) about the mean solves [sxx sxy; sxy syy] c = [sxr; syr] / 2.
    const double det = sxx * syy - sxy * sxy;
    if (!(det > 1e-14 * (sxx + syy) * (sxx + syy)))
        return std::nullopt;
    const double cu = (syy * sxr - sxy * syr) / (2.0 * det), cv = (sxx * syr - sxy * sxr) / (2.0 * det);
    const double radius = std::sqrt(cu * cu + cv * cv + sr / n);
    const CPoint centre = origin + x * (mx + cu) + y * (my + cv);
    double sum = 0.0;
    for (const CPoint& p : points) {
        const CVector q(centre, p);
        const double e = std::hypot(x.Dot(q), y.Dot(q)) - radius;
        sum += e * e;
    }
    return AxisStart{CCylinder(centre, a, radius), std::sqrt(sum / n)};
}

// The points' distances from the cylinder.
std::vector<double> CylinderResiduals(const Points& points, const CCylinder& cylinder)
{
    const CUnitVector a(cylinder.GetAxis());
    const CPoint origin = cylinder.GetAxisPoint();
    std::vector<double> residuals;
    residuals.reserve(points.size());
    for (const CPoint& p : points) {
        const CVector q(origin, p);
        residuals.push_back((q - a * a.Dot(q)).Length() - cylinder.GetRadius());
    }
    return residuals;
}

double RootMeanSquare(const std::vector<double>& residuals)
{
    double sum = 0.0;
    for (double e : residuals)
        sum += e * e;
    return std::sqrt(sum / static_cast<double>(residuals.size()));
}

// The statistics of the fit, and the axis point at the foot of the points' centroid.
void Conclude(CStatistics& statistics, const Points& points, const std::vector<double>& residuals,
              CCylinder& cylinder)
{
    const CUnitVector a(cylinder.GetAxis());
    const CPoint origin = cylinder.GetAxisPoint();
    cylinder = CCylinder(origin + a * a.Dot(CVector(origin, Centroid(points))), a, cylinder.GetRadius());
    statistics.ComputeStatistics(residuals, 5);
}
} // namespace

bool CStatistics::FitCylinder(const Points& points, const CVector& startAxis, CCylinder& cylinder, bool keepRadius,
                              bool keepAxis)
{
    Reset(points.size());
    if (points.size() < 5)
        return false;
    CVector axis = keepAxis ? cylinder.GetAxis() : startAxis;
    CPlane section(points[0], axis);
    Points projected;
    for (const CPoint& p : points) {
        auto foot = ProjectPointOnPlane(p, section);
        if (!foot.empty())
            projected.push_back(foot[0]);
    }
    CLeastSquares circleFit;
    CCircle circle(cylinder.GetAxisPoint(), axis, cylinder.GetRadius());
    if (!circleFit.FitCircle(projected, circle, keepRadius, false))
        return false;
    cylinder = CCylinder(circle.GetCenter(), axis, circle.GetRadius());
    if (!RefineCylinder(points, cylinder, keepRadius, keepAxis))
        return false;
    Conclude(*this, points, CylinderResiduals(points, cylinder), cylinder);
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
    // The principal directions' circles, the one the points fit best first. Its fit is kept unless
    // it fails or ends above its start's RMS (a wrong minimum); then the next starts are tried.
    std::vector<AxisStart> starts;
    const CVector n = plane.GetNormal();
    for (const CVector& axis : {d, n.Cross(d), n})
        if (const std::optional<AxisStart> start = CircleAlong(points, axis))
            starts.push_back(*start);
    std::stable_sort(starts.begin(), starts.end(),
                     [](const AxisStart& a, const AxisStart& b) { return a.rms < b.rms; });
    std::optional<CCylinder> best;
    std::vector<double> bestResiduals;
    double bestRms = HugeValue;
    for (const AxisStart& start : starts) {
        CCylinder fitted = start.cylinder;
        if (!RefineCylinder(points, fitted, false, false))
            continue;
        std::vector<double> residuals = CylinderResiduals(points, fitted);
        const double rms = RootMeanSquare(residuals);
        if (rms < bestRms) {
            best = fitted;
            bestResiduals = std::move(residuals);
            bestRms = rms;
        }
        if (rms <= start.rms * (1.0 + 1e-9) + 1e-15 * start.cylinder.GetRadius())
            break;
    }
    if (!best)
        return false;
    cylinder = *best;
    Conclude(*this, points, bestResiduals, cylinder);
    return true;
}

void EstimateConeFromAxis(const Points& points, const CCone& trial, CCone& cone)
{
    CPoint vertex = trial.GetVertex();
    CVector d = trial.GetAxis();
    double low = HugeValue, high = -HugeValue;
    CPoint lowest, highest;
    for (const CPoint& p : points) {
        double t = CVector(vertex, p).Dot(d);
        if (t < low) {
            low = t;
            lowest = p;
        }
        if (t > high) {
            high = t;
            highest = p;
        }
    }
    double delta = high - low;
    if (delta == 0.0) {
        cone = CCone(vertex, d, std::numbers::pi);
        return;
    }
    CLine axis(vertex, d);
    double f = axis.DistanceTo(lowest), g = axis.DistanceTo(highest);
    if (f == g) {
        cone = CCone(vertex, d, 0.0);
        return;
    }
    double s = f * delta / (g - f);
    CPoint foot = ProjectPointOnLine(lowest, axis)[0];
    cone = CCone(foot + d * -s, d, std::atan2(f / s, 1.0));
}

bool CStatistics::FitCone(const Points& points, const CCone& start, CCone& cone, bool keepAngle, bool keepAxis,
                          bool keepVertex)
{
    Reset(points.size());
    if (points.size() < 6)
        return false;
    const CPoint centroid = Centroid(points);
    cone = start;
    const int columns = (keepVertex ? 0 : 3) + (keepAxis ? 0 : 2) + (keepAngle ? 0 : 1);
    bool success = columns == 0 && cone.IsValid();
    std::vector<double> jacobian, f(points.size());
    for (int k = 0; columns > 0; ++k) {
        double angle = cone.GetAngle(), h = angle / 2.0;
        CVector axis = cone.GetAxis(), u = axis.GetPerpendicular();
        CLine axisLine(cone.GetVertex(), axis);
        CPoint origin = keepVertex ? cone.GetVertex() : ProjectPointOnLine(centroid, axisLine)[0];
        CTransform frame(origin, axis.Cross(u), u);
        Points local;
        double b = 0.0;
        for (const CPoint& p : points) {
            local.push_back(p.InverseTransform(frame));
            b += std::hypot(local.back().GetX(), local.back().GetY());
        }
        b = keepVertex ? 0.0 : b / static_cast<double>(points.size());
        jacobian.assign(points.size() * static_cast<size_t>(columns), 0.0);
        for (size_t i = 0; i < local.size(); ++i) {
            double x = local[i].GetX(), y = local[i].GetY(), z = local[i].GetZ(), rho = std::hypot(x, y);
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
        CPoint newOrigin = CPoint(-s0 - tanH * t0 * b, -s1 - tanH * t1 * b, s0 * t0 + s1 * t1).Transform(frame);
        CUnitVector newAxis(CVector(t0, t1, -1.0).Transform(frame));
        double newAngle = angle - da;
        CPoint vertex = newOrigin + newAxis * (-b / std::tan(newAngle / 2.0));
        cone = CCone(vertex, newAxis, newAngle);
        if (AllBelow({s0, s1, t0, t1, da, dr}, 1e-10)) {
            success = true;
            break;
        }
        if (AllAbove({s0, s1, t0, t1, da, dr}, 1e6) || k > maxSteps)
            break;
    }
    if (!success)
        return false;
    if (cone.GetAngle() < 0.0)
        cone = CCone(cone.GetVertex(), cone.GetAxis(), -cone.GetAngle());
    if (CVector(cone.GetVertex(), points[0]).Dot(cone.GetAxis()) < 0.0)
        cone = CCone(cone.GetVertex(), cone.GetAxis() * -1.0, cone.GetAngle());
    double h = cone.GetAngle() / 2.0;
    CLine axisLine(cone.GetVertex(), cone.GetAxis());
    std::vector<double> residuals;
    for (const CPoint& p : points) {
        CPoint foot = ProjectPointOnLine(p, axisLine)[0];
        double height = foot.DistanceTo(cone.GetVertex()), rho = foot.DistanceTo(p);
        residuals.push_back((rho - std::tan(h) * height) * std::cos(h));
    }
    ComputeStatistics(residuals, 6);
    return true;
}

bool CStatistics::FitCone(const Points& points, CCone& cone)
{
    CLeastSquares principal;
    CPlane plane;
    CVector d;
    if (!principal.FitPlaneAndDirection(points, plane, d, false, false))
        return false;
    auto fromAxis = [&](const CVector& axis) {
        CCone start;
        EstimateConeFromAxis(points, CCone(plane.GetPoint(), axis, 0.7071), start);
        return start;
    };
    auto fitTrial = [&points](CLeastSquares& fit, const CCone& start) {
        CCone trial;
        return fit.FitCone(points, start, trial, false, false, false);
    };
    CCone start;
    if (!ChooseTrialStart<CLeastSquares>(plane, d, fromAxis, fitTrial, start))
        return false;
    return FitCone(points, start, cone, false, false, false);
}

} // namespace GDTAnalysis
