#include "kernel/vdafs/VdafsGeometry.h"

#include <Geom2dConvert_ApproxCurve.hxx>
#include <Geom2dConvert_BSplineCurveToBezierCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <GeomConvert_ApproxCurve.hxx>
#include <GeomConvert_ApproxSurface.hxx>
#include <GeomConvert_BSplineCurveToBezierCurve.hxx>
#include <GeomConvert_BSplineSurfaceToBezierSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <TColGeom_Array2OfBezierSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <algorithm>
#include <array>
#include <cmath>

namespace vdafs
{
namespace
{

constexpr int kMostDegree = kMostOrder - 1;
// The highest degree a rational curve or surface is approximated with.
constexpr int kApproximationDegree = 14;
constexpr int kApproximationSegments = 1000;

double Binomial(int n, int k)
{
    static const auto table = [] {
        std::array<std::array<double, kMostOrder + 1>, kMostOrder + 1> c{};
        for (int i = 0; i <= kMostOrder; ++i) {
            c[i][0] = c[i][i] = 1.0;
            for (int j = 1; j < i; ++j)
                c[i][j] = c[i - 1][j - 1] + c[i - 1][j];
        }
        return c;
    }();
    return table[n][k];
}

// The Bernstein coefficients of degree n of the polynomial a[0] + a[1] u + ... over [0, 1].
std::vector<double> ToBernstein(const std::vector<double>& a, int n)
{
    std::vector<double> b(std::size_t(n) + 1, 0.0);
    for (int i = 0; i <= n; ++i)
        for (int k = 0; k <= i && k < int(a.size()); ++k)
            b[i] += Binomial(i, k) / Binomial(n, k) * a[k];
    return b;
}

std::vector<double> ToMonomial(const std::vector<double>& b)
{
    const int n = int(b.size()) - 1;
    std::vector<double> a(b.size(), 0.0);
    for (int k = 0; k <= n; ++k) {
        double sum = 0.0;
        for (int i = 0; i <= k; ++i)
            sum += ((k - i) % 2 ? -1.0 : 1.0) * Binomial(k, i) * b[i];
        a[k] = Binomial(n, k) * sum;
    }
    return a;
}

// q(u) = p(1 - u).
std::vector<double> Flipped(const std::vector<double>& a)
{
    std::vector<double> q(a.size(), 0.0);
    for (std::size_t k = 0; k < a.size(); ++k)
        for (std::size_t i = k; i < a.size(); ++i)
            q[k] += a[i] * Binomial(int(i), int(k)) * (k % 2 ? -1.0 : 1.0);
    return q;
}

double Distance(const std::vector<double>& a, const std::vector<double>& b)
{
    double sum = 0.0;
    for (std::size_t d = 0; d < a.size(); ++d)
        sum += (a[d] - b[d]) * (a[d] - b[d]);
    return std::sqrt(sum);
}

// Runs of poles joined at knots of full multiplicity, in D dimensions.
struct PoleRun
{
    std::vector<std::vector<double>> poles;
    std::vector<double> knots;
};

// The Bezier pieces of segments (each its coefficients per dimension) chained into runs, neighbours
// joined midway when their ends lie within the gap of each other.
std::vector<PoleRun> ChainSegments(const std::vector<double>& params,
                                   const std::vector<std::vector<const std::vector<double>*>>& segments, int degree,
                                   double gap)
{
    std::vector<PoleRun> runs;
    for (std::size_t j = 0; j < segments.size(); ++j) {
        const std::size_t dimensions = segments[j].size();
        std::vector<std::vector<double>> bernstein(dimensions);
        for (std::size_t d = 0; d < dimensions; ++d)
            bernstein[d] = ToBernstein(*segments[j][d], degree);
        std::vector<std::vector<double>> poles(std::size_t(degree) + 1, std::vector<double>(dimensions));
        for (int i = 0; i <= degree; ++i)
            for (std::size_t d = 0; d < dimensions; ++d)
                poles[i][d] = bernstein[d][i];
        if (!runs.empty() && Distance(runs.back().poles.back(), poles.front()) <= gap) {
            PoleRun& run = runs.back();
            for (std::size_t d = 0; d < dimensions; ++d)
                run.poles.back()[d] = 0.5 * (run.poles.back()[d] + poles.front()[d]);
            run.poles.insert(run.poles.end(), poles.begin() + 1, poles.end());
            run.knots.push_back(params[j + 1]);
        } else {
            runs.push_back({poles, {params[j], params[j + 1]}});
        }
    }
    return runs;
}

double Extent(const std::vector<std::vector<double>>& poles)
{
    double extent = 0.0;
    for (const auto& pole : poles)
        extent = std::max(extent, Distance(pole, poles.front()));
    return extent;
}

// Knot removal keeps the geometry to a ten-billionth of its size.
double RemovalTolerance(double extent)
{
    return 1e-10 * std::max(1.0, extent);
}

void Multiplicities(const std::vector<double>& knots, int degree, TColStd_Array1OfReal& values,
                    TColStd_Array1OfInteger& counts)
{
    for (std::size_t k = 0; k < knots.size(); ++k) {
        values.SetValue(int(k) + 1, knots[k]);
        counts.SetValue(int(k) + 1, k == 0 || k + 1 == knots.size() ? degree + 1 : degree);
    }
}

template <class Spline> void RemoveKnots(const Handle(Spline) & spline, double tolerance)
{
    for (int k = spline->NbKnots() - 1; k >= 2; --k)
        for (int m = 0; m < spline->Multiplicity(k); ++m)
            if (spline->RemoveKnot(k, m, tolerance))
                break;
}

int CurveDegree(int order)
{
    return std::max(1, order - 1);
}

template <class SegmentType> int HighestOrder(const std::vector<SegmentType>& segments)
{
    int order = 1;
    for (const SegmentType& segment : segments)
        order = std::max(order, segment.Order());
    return order;
}

// Both a periodic and a rational spline first become a plain copy.
template <class Spline> Handle(Spline) PlainCopy(const Handle(Spline) & spline)
{
    Handle(Spline) copy = Handle(Spline)::DownCast(spline->Copy());
    if (copy->IsPeriodic())
        copy->SetNotPeriodic();
    return copy;
}

} // namespace

std::vector<Handle(Geom_BSplineCurve)> CurveSplines(const Curve& curve)
{
    const int degree = CurveDegree(HighestOrder(curve.segments));
    std::vector<std::vector<const std::vector<double>*>> segments;
    for (const Segment& segment : curve.segments)
        segments.push_back({&segment.x, &segment.y, &segment.z});
    std::vector<Handle(Geom_BSplineCurve)> splines;
    for (const PoleRun& run : ChainSegments(curve.params, segments, degree, kJoinGap)) {
        TColgp_Array1OfPnt poles(1, int(run.poles.size()));
        for (std::size_t i = 0; i < run.poles.size(); ++i)
            poles.SetValue(int(i) + 1, gp_Pnt(run.poles[i][0], run.poles[i][1], run.poles[i][2]));
        TColStd_Array1OfReal knots(1, int(run.knots.size()));
        TColStd_Array1OfInteger counts(1, int(run.knots.size()));
        Multiplicities(run.knots, degree, knots, counts);
        Handle(Geom_BSplineCurve) spline = new Geom_BSplineCurve(poles, knots, counts, degree);
        RemoveKnots(spline, RemovalTolerance(Extent(run.poles)));
        splines.push_back(spline);
    }
    return splines;
}

Handle(Geom2d_BSplineCurve) PlaneCurveSpline(const PlaneCurve& curve, std::string& why)
{
    const int degree = CurveDegree(HighestOrder(curve.segments));
    std::vector<std::vector<const std::vector<double>*>> segments;
    double extent = 0.0;
    for (const PlaneSegment& segment : curve.segments) {
        segments.push_back({&segment.s, &segment.t});
        for (double c : segment.s)
            extent = std::max(extent, std::fabs(c));
        for (double c : segment.t)
            extent = std::max(extent, std::fabs(c));
    }
    const std::vector<PoleRun> runs = ChainSegments(curve.params, segments, degree, 1e-5 * std::max(1.0, extent));
    if (runs.size() != 1) {
        why = "its segments do not meet";
        return nullptr;
    }
    const PoleRun& run = runs.front();
    TColgp_Array1OfPnt2d poles(1, int(run.poles.size()));
    for (std::size_t i = 0; i < run.poles.size(); ++i)
        poles.SetValue(int(i) + 1, gp_Pnt2d(run.poles[i][0], run.poles[i][1]));
    TColStd_Array1OfReal knots(1, int(run.knots.size()));
    TColStd_Array1OfInteger counts(1, int(run.knots.size()));
    Multiplicities(run.knots, degree, knots, counts);
    Handle(Geom2d_BSplineCurve) spline = new Geom2d_BSplineCurve(poles, knots, counts, degree);
    RemoveKnots(spline, RemovalTolerance(Extent(run.poles)));
    return spline;
}

Handle(Geom_BSplineSurface) SurfaceSpline(const Surface& surface, std::string& why)
{
    int orderS = 1, orderT = 1;
    double terms = 0.0;
    for (const Patch& patch : surface.patches) {
        orderS = std::max(orderS, patch.orderS);
        orderT = std::max(orderT, patch.orderT);
        terms += double(patch.orderS) * double(patch.orderT);
    }
    const int degreeS = CurveDegree(orderS), degreeT = CurveDegree(orderT);
    const std::size_t countS = surface.paramsS.size() - 1, countT = surface.paramsT.size() - 1;
    const std::size_t polesS = countS * std::size_t(degreeS) + 1, polesT = countT * std::size_t(degreeT) + 1;
    // Patches of mixed orders raised to the highest could make far more poles than the file has terms.
    if (double(polesS) * double(polesT) > 4.0 * terms + 64.0) {
        why = "its patches of mixed orders would make " + std::to_string(polesS * polesT) + " poles";
        return nullptr;
    }
    // Each pole of the grid: the first patch's value, the sum of all, how many gave one.
    std::vector<gp_XYZ> first(polesS * polesT), sum(polesS * polesT);
    std::vector<int> given(polesS * polesT, 0);
    double gap = 0.0;
    for (std::size_t j = 0; j < countT; ++j)
        for (std::size_t i = 0; i < countS; ++i) {
            const Patch& patch = surface.patches[i + j * countS];
            // The coefficients raised to the common degrees, then turned into Bernstein form along s and t.
            std::array<std::vector<double>, 3> grids;
            const std::vector<double>* coordinates[] = {&patch.x, &patch.y, &patch.z};
            for (int d = 0; d < 3; ++d) {
                std::vector<double>& grid = grids[d];
                grid.assign(std::size_t(degreeS + 1) * std::size_t(degreeT + 1), 0.0);
                for (int l = 0; l < patch.orderT; ++l) {
                    std::vector<double> column(patch.orderS);
                    for (int k = 0; k < patch.orderS; ++k)
                        column[k] = (*coordinates[d])[k + std::size_t(l) * patch.orderS];
                    const std::vector<double> b = ToBernstein(column, degreeS);
                    for (int k = 0; k <= degreeS; ++k)
                        grid[k + std::size_t(l) * (degreeS + 1)] = b[k];
                }
                for (int k = 0; k <= degreeS; ++k) {
                    std::vector<double> row(std::size_t(patch.orderT));
                    for (int l = 0; l < patch.orderT; ++l)
                        row[l] = grid[k + std::size_t(l) * (degreeS + 1)];
                    const std::vector<double> b = ToBernstein(row, degreeT);
                    for (int l = 0; l <= degreeT; ++l)
                        grid[k + std::size_t(l) * (degreeS + 1)] = b[l];
                }
            }
            for (int l = 0; l <= degreeT; ++l)
                for (int k = 0; k <= degreeS; ++k) {
                    const std::size_t at = (i * degreeS + k) * polesT + (j * degreeT + l);
                    const std::size_t local = k + std::size_t(l) * (degreeS + 1);
                    const gp_XYZ pole(grids[0][local], grids[1][local], grids[2][local]);
                    if (given[at]++ == 0)
                        first[at] = pole;
                    else
                        gap = std::max(gap, (pole - first[at]).Modulus());
                    sum[at] += pole;
                }
        }
    if (gap > kJoinGap) {
        why = "its patches do not meet: their edges lie up to " + std::to_string(gap) + " mm apart";
        return nullptr;
    }
    TColgp_Array2OfPnt poles(1, int(polesS), 1, int(polesT));
    double extent = 0.0;
    for (std::size_t u = 0; u < polesS; ++u)
        for (std::size_t v = 0; v < polesT; ++v) {
            const gp_XYZ pole = sum[u * polesT + v] / double(given[u * polesT + v]);
            poles.SetValue(int(u) + 1, int(v) + 1, gp_Pnt(pole));
            extent = std::max(extent, (pole - sum[0] / double(given[0])).Modulus());
        }
    TColStd_Array1OfReal knotsS(1, int(countS) + 1), knotsT(1, int(countT) + 1);
    TColStd_Array1OfInteger countsS(1, int(countS) + 1), countsT(1, int(countT) + 1);
    Multiplicities(surface.paramsS, degreeS, knotsS, countsS);
    Multiplicities(surface.paramsT, degreeT, knotsT, countsT);
    Handle(Geom_BSplineSurface) spline =
        new Geom_BSplineSurface(poles, knotsS, knotsT, countsS, countsT, degreeS, degreeT);
    const double tolerance = RemovalTolerance(extent);
    for (int k = spline->NbUKnots() - 1; k >= 2; --k)
        for (int m = 0; m < spline->UMultiplicity(k); ++m)
            if (spline->RemoveUKnot(k, m, tolerance))
                break;
    for (int k = spline->NbVKnots() - 1; k >= 2; --k)
        for (int m = 0; m < spline->VMultiplicity(k); ++m)
            if (spline->RemoveVKnot(k, m, tolerance))
                break;
    return spline;
}

bool CurveSegments(const Handle(Geom_BSplineCurve) & curve, double scale, Curve& into)
{
    Handle(Geom_BSplineCurve) plain = PlainCopy(curve);
    if (plain->IsRational() || plain->Degree() > kMostDegree) {
        GeomConvert_ApproxCurve approximation(plain, kApproximationTolerance / scale, GeomAbs_C2,
                                              kApproximationSegments, kApproximationDegree);
        if (!approximation.HasResult())
            return false;
        plain = approximation.Curve();
    }
    GeomConvert_BSplineCurveToBezierCurve pieces(plain);
    TColStd_Array1OfReal breaks(1, pieces.NbArcs() + 1);
    pieces.Knots(breaks);
    into = Curve();
    into.params.assign(breaks.begin(), breaks.end());
    for (int a = 1; a <= pieces.NbArcs(); ++a) {
        const Handle(Geom_BezierCurve) arc = pieces.Arc(a);
        std::vector<double> x, y, z;
        for (int i = 1; i <= arc->NbPoles(); ++i) {
            const gp_Pnt p = arc->Pole(i);
            x.push_back(p.X() * scale);
            y.push_back(p.Y() * scale);
            z.push_back(p.Z() * scale);
        }
        into.segments.push_back({ToMonomial(x), ToMonomial(y), ToMonomial(z)});
    }
    return true;
}

bool PlaneSegments(const Handle(Geom2d_BSplineCurve) & curve, PlaneCurve& into)
{
    Handle(Geom2d_BSplineCurve) plain = PlainCopy(curve);
    if (plain->IsRational() || plain->Degree() > kMostDegree) {
        Geom2dConvert_ApproxCurve approximation(plain, kApproximationTolerance, GeomAbs_C2, kApproximationSegments,
                                                kApproximationDegree);
        if (!approximation.HasResult())
            return false;
        plain = approximation.Curve();
    }
    Geom2dConvert_BSplineCurveToBezierCurve pieces(plain);
    TColStd_Array1OfReal breaks(1, pieces.NbArcs() + 1);
    pieces.Knots(breaks);
    into = PlaneCurve();
    into.params.assign(breaks.begin(), breaks.end());
    for (int a = 1; a <= pieces.NbArcs(); ++a) {
        const Handle(Geom2d_BezierCurve) arc = pieces.Arc(a);
        std::vector<double> s, t;
        for (int i = 1; i <= arc->NbPoles(); ++i) {
            s.push_back(arc->Pole(i).X());
            t.push_back(arc->Pole(i).Y());
        }
        into.segments.push_back({ToMonomial(s), ToMonomial(t)});
    }
    return true;
}

bool SurfacePatches(const Handle(Geom_BSplineSurface) & surface, double scale, Surface& into)
{
    Handle(Geom_BSplineSurface) plain = Handle(Geom_BSplineSurface)::DownCast(surface->Copy());
    if (plain->IsUPeriodic())
        plain->SetUNotPeriodic();
    if (plain->IsVPeriodic())
        plain->SetVNotPeriodic();
    if (plain->IsURational() || plain->IsVRational() || plain->UDegree() > kMostDegree ||
        plain->VDegree() > kMostDegree) {
        GeomConvert_ApproxSurface approximation(plain, kApproximationTolerance / scale, GeomAbs_C1, GeomAbs_C1,
                                                kApproximationDegree, kApproximationDegree, kApproximationSegments, 0);
        if (!approximation.HasResult())
            return false;
        plain = approximation.Surface();
    }
    GeomConvert_BSplineSurfaceToBezierSurface pieces(plain);
    const int countS = pieces.NbUPatches(), countT = pieces.NbVPatches();
    TColGeom_Array2OfBezierSurface patches(1, countS, 1, countT);
    pieces.Patches(patches);
    TColStd_Array1OfReal breaksS(1, countS + 1), breaksT(1, countT + 1);
    pieces.UKnots(breaksS);
    pieces.VKnots(breaksT);
    into = Surface();
    into.paramsS.assign(breaksS.begin(), breaksS.end());
    into.paramsT.assign(breaksT.begin(), breaksT.end());
    for (int j = 1; j <= countT; ++j)
        for (int i = 1; i <= countS; ++i) {
            const Handle(Geom_BezierSurface) bezier = patches(i, j);
            Patch patch;
            patch.orderS = bezier->NbUPoles();
            patch.orderT = bezier->NbVPoles();
            std::vector<double>* coordinates[] = {&patch.x, &patch.y, &patch.z};
            for (int d = 0; d < 3; ++d) {
                std::vector<double>& grid = *coordinates[d];
                grid.assign(std::size_t(patch.orderS) * std::size_t(patch.orderT), 0.0);
                for (int l = 0; l < patch.orderT; ++l) {
                    std::vector<double> column(std::size_t(patch.orderS));
                    for (int k = 0; k < patch.orderS; ++k)
                        column[k] = bezier->Pole(k + 1, l + 1).Coord(d + 1) * scale;
                    const std::vector<double> a = ToMonomial(column);
                    for (int k = 0; k < patch.orderS; ++k)
                        grid[k + std::size_t(l) * patch.orderS] = a[k];
                }
                for (int k = 0; k < patch.orderS; ++k) {
                    std::vector<double> row(std::size_t(patch.orderT));
                    for (int l = 0; l < patch.orderT; ++l)
                        row[l] = grid[k + std::size_t(l) * patch.orderS];
                    const std::vector<double> a = ToMonomial(row);
                    for (int l = 0; l < patch.orderT; ++l)
                        grid[k + std::size_t(l) * patch.orderS] = a[l];
                }
            }
            into.patches.push_back(std::move(patch));
        }
    return true;
}

namespace
{
template <class CurveType> void ReverseSegments(CurveType& curve, auto flip)
{
    std::vector<double> params;
    for (auto it = curve.params.rbegin(); it != curve.params.rend(); ++it)
        params.push_back(-*it);
    curve.params = params;
    std::reverse(curve.segments.begin(), curve.segments.end());
    for (auto& segment : curve.segments)
        flip(segment);
}
} // namespace

void Reverse(Curve& curve)
{
    ReverseSegments(curve, [](Segment& s) {
        s.x = Flipped(s.x);
        s.y = Flipped(s.y);
        s.z = Flipped(s.z);
    });
}

void Reverse(PlaneCurve& curve)
{
    ReverseSegments(curve, [](PlaneSegment& s) {
        s.s = Flipped(s.s);
        s.t = Flipped(s.t);
    });
}

void SwapParameters(Surface& surface)
{
    const std::size_t countS = surface.paramsS.size() - 1, countT = surface.paramsT.size() - 1;
    std::vector<Patch> swapped(surface.patches.size());
    for (std::size_t j = 0; j < countT; ++j)
        for (std::size_t i = 0; i < countS; ++i) {
            const Patch& patch = surface.patches[i + j * countS];
            Patch& turned = swapped[j + i * countT];
            turned.orderS = patch.orderT;
            turned.orderT = patch.orderS;
            const std::vector<double>* from[] = {&patch.x, &patch.y, &patch.z};
            std::vector<double>* to[] = {&turned.x, &turned.y, &turned.z};
            for (int d = 0; d < 3; ++d) {
                to[d]->resize(from[d]->size());
                for (int k = 0; k < patch.orderS; ++k)
                    for (int l = 0; l < patch.orderT; ++l)
                        (*to[d])[l + std::size_t(k) * patch.orderT] = (*from[d])[k + std::size_t(l) * patch.orderS];
            }
        }
    surface.patches = std::move(swapped);
    std::swap(surface.paramsS, surface.paramsT);
}

void SwapParameters(PlaneCurve& curve)
{
    for (PlaneSegment& segment : curve.segments)
        std::swap(segment.s, segment.t);
}

} // namespace vdafs
