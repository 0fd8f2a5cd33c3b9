#include "kernel/IwMorph.h"

#include "kernel/BrepData.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepLib.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <BSplCLib.hxx>
#include <GeomLib.hxx>
#include <GeomPlate_BuildPlateSurface.hxx>
#include <GeomPlate_MakeApprox.hxx>
#include <GeomPlate_PointConstraint.hxx>
#include <GeomPlate_Surface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <ShapeFix_Face.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>
#include <math_Gauss.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include <algorithm>
#include <cmath>

namespace
{
// Limits of the approximating B-spline surface: pieces and degree.
constexpr int kMaxPieces = 16, kMaxDegree = 8;
// The weight of the bending term, and the pivot below which the fit counts as singular, both
// relative to the largest diagonal entry of the normal equations.
constexpr double kBending = 1e-8, kSingular = 1e-13;
// The largest fit: control points and degree in each direction.
constexpr int kMaxControls = 30, kMaxFitDegree = 8;
// The kernel's tolerance of the faces made here.
constexpr double kFaceTolerance = 1e-7;

struct Domain {
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
};

// Clamped uniform knots of n control points of degree p over [a, b].
struct Knots {
    TColStd_Array1OfReal values;
    TColStd_Array1OfInteger mults;
    TColStd_Array1OfReal flat;

    Knots(int n, int p, double a, double b) : values(1, n - p + 1), mults(1, n - p + 1), flat(1, n + p + 1)
    {
        const int spans = n - p;
        for (int i = 0; i <= spans; ++i) {
            values(i + 1) = a + (b - a) * double(i) / double(spans);
            mults(i + 1) = i == 0 || i == spans ? p + 1 : 1;
        }
        BSplCLib::KnotSequence(values, mults, flat);
    }
};

// The non-zero basis values at t (p + 1 of them) and the index (from 0) of the first.
int Basis(const Knots& knots, int p, double t, math_Matrix& values)
{
    int first = 0;
    if (BSplCLib::EvalBsplineBasis(0, p + 1, knots.flat, t, first, values) != 0)
        return -1;
    return first - 1;
}

// The least-squares B-spline surface through the points at their parameters; null when singular.
Handle(Geom_BSplineSurface) FitSurface(const std::vector<IwMorphPoint>& points, const IwMorphFit& fit, const Domain& d)
{
    const int nu = fit.uControls, nv = fit.vControls, p = fit.uDegree, q = fit.vDegree;
    // The shape may come from the operator: its size is bounded before anything is allocated.
    if (p < 1 || q < 1 || p > kMaxFitDegree || q > kMaxFitDegree || nu < p + 1 || nv < q + 1 || nu > kMaxControls ||
        nv > kMaxControls || !(d.u1 > d.u0) || !(d.v1 > d.v0))
        return nullptr;
    const Knots uk(nu, p, d.u0, d.u1), vk(nv, q, d.v0, d.v1);
    const int m = nu * nv;
    math_Matrix normal(1, m, 1, m, 0.0);
    math_Vector bx(1, m, 0.0), by(1, m, 0.0), bz(1, m, 0.0);
    math_Matrix ub(1, 1, 1, p + 1), vb(1, 1, 1, q + 1);
    std::vector<std::pair<int, double>> row;
    for (const IwMorphPoint& point : points) {
        const int iu = Basis(uk, p, std::clamp(point.u, d.u0, d.u1), ub);
        const int iv = Basis(vk, q, std::clamp(point.v, d.v0, d.v1), vb);
        if (iu < 0 || iv < 0)
            return nullptr;
        row.clear();
        for (int a = 0; a <= p; ++a)
            for (int b = 0; b <= q; ++b)
                row.emplace_back((iu + a) * nv + (iv + b) + 1, ub(1, a + 1) * vb(1, b + 1));
        for (const auto& [i, wi] : row) {
            for (const auto& [j, wj] : row)
                normal(i, j) += wi * wj;
            bx(i) += wi * point.point.x;
            by(i) += wi * point.point.y;
            bz(i) += wi * point.point.z;
        }
    }
    double largest = 0;
    for (int i = 1; i <= m; ++i)
        largest = std::max(largest, normal(i, i));
    if (!(largest > 0))
        return nullptr;
    // A faint bending term on the control net settles the control points the points leave free
    // (smoothly, without moving the fit where points hold it); points that do not even fix a
    // bilinear net (on one line, or fewer than four) still leave the system singular: no fit.
    const double bending = kBending * largest;
    auto bend = [&](int a, int b, int c) {
        const int index[3] = {a, b, c};
        const double weight[3] = {1.0, -2.0, 1.0};
        for (int r = 0; r < 3; ++r)
            for (int s = 0; s < 3; ++s)
                normal(index[r], index[s]) += bending * weight[r] * weight[s];
    };
    for (int a = 0; a < nu; ++a)
        for (int b = 1; b + 1 < nv; ++b)
            bend(a * nv + b, a * nv + b + 1, a * nv + b + 2);
    for (int b = 0; b < nv; ++b)
        for (int a = 1; a + 1 < nu; ++a)
            bend((a - 1) * nv + b + 1, a * nv + b + 1, (a + 1) * nv + b + 1);
    math_Gauss solver(normal, kSingular * largest);
    if (!solver.IsDone())
        return nullptr;
    math_Vector x(1, m), y(1, m), z(1, m);
    solver.Solve(bx, x);
    solver.Solve(by, y);
    solver.Solve(bz, z);
    TColgp_Array2OfPnt poles(1, nu, 1, nv);
    for (int a = 0; a < nu; ++a)
        for (int b = 0; b < nv; ++b) {
            const int i = a * nv + b + 1;
            if (!std::isfinite(x(i)) || !std::isfinite(y(i)) || !std::isfinite(z(i)))
                return nullptr;
            poles(a + 1, b + 1) = gp_Pnt(x(i), y(i), z(i));
        }
    return new Geom_BSplineSurface(poles, uk.values, vk.values, uk.mults, vk.mults, p, q);
}

// The surface extended by the length beyond its four boundaries, its own parameters kept inside;
// null when it cannot be.
Handle(Geom_BSplineSurface) Extended(const Handle(Geom_BSplineSurface) & surface, double length)
{
    Handle(Geom_BoundedSurface) grown = Handle(Geom_BoundedSurface)::DownCast(surface->Copy());
    for (const bool inU : {true, false})
        for (const bool after : {true, false})
            GeomLib::ExtendSurfByLength(grown, length, 2, inU, after);
    Handle(Geom_BSplineSurface) result = Handle(Geom_BSplineSurface)::DownCast(grown);
    if (result.IsNull())
        return nullptr;
    // The trim of the nominal face applies only where the parameters still mean the same points.
    double u0, u1, v0, v1;
    surface->Bounds(u0, u1, v0, v1);
    const double size = surface->Pole(1, 1).Distance(surface->Pole(surface->NbUPoles(), surface->NbVPoles()));
    for (int i = 0; i <= 2; ++i)
        for (int j = 0; j <= 2; ++j) {
            const double u = u0 + (u1 - u0) * i / 2.0, v = v0 + (v1 - v0) * j / 2.0;
            if (surface->Value(u, v).Distance(result->Value(u, v)) > 1e-6 * std::max(1.0, size))
                return nullptr;
        }
    return result;
}

// A face on the surface bounded by the nominal face's trim curves (their parameter curves), or a null
// face when that makes no valid face.
TopoDS_Face TrimmedLike(const TopoDS_Face& nominal, const Handle(Geom_BSplineSurface) & surface)
{
    const TopoDS_Face forward = TopoDS::Face(nominal.Oriented(TopAbs_FORWARD));
    BRep_Builder builder;
    TopoDS_Face face;
    builder.MakeFace(face, surface, kFaceTolerance);
    for (TopExp_Explorer wires(forward, TopAbs_WIRE); wires.More(); wires.Next()) {
        TopoDS_Wire wire;
        builder.MakeWire(wire);
        for (BRepTools_WireExplorer edges(TopoDS::Wire(wires.Current()), forward); edges.More(); edges.Next()) {
            const TopoDS_Edge& edge = edges.Current();
            double first = 0, last = 0;
            Handle(Geom2d_Curve) trace = BRep_Tool::CurveOnSurface(edge, forward, first, last);
            if (trace.IsNull())
                return TopoDS_Face();
            BRepBuilderAPI_MakeEdge made(trace, surface, first, last);
            if (!made.IsDone())
                return TopoDS_Face();
            TopoDS_Edge copy = made.Edge();
            copy.Orientation(edge.Orientation());
            builder.Add(wire, copy);
        }
        wire.Orientation(wires.Current().Orientation());
        builder.Add(face, wire);
    }
    BRepLib::BuildCurves3d(face);
    ShapeFix_Face fix(face);
    fix.Perform();
    const TopoDS_Face fixed = fix.Face();
    if (fixed.IsNull() || !BRepCheck_Analyzer(fixed).IsValid())
        return TopoDS_Face();
    return fixed;
}

// The morphed face on the surface, extended and trimmed as asked, turned like the nominal face.
IwStatus Finish(const TopoDS_Face& nominal, const Handle(Geom_BSplineSurface) & fitted, const IwMorphFinish& finish,
                IwBrep& morphed, IwMorphReport* report)
{
    IwMorphReport made;
    Handle(Geom_BSplineSurface) surface = fitted;
    if (finish.extension > 0)
        if (Handle(Geom_BSplineSurface) grown = Extended(fitted, finish.extension); !grown.IsNull()) {
            surface = grown;
            made.extended = true;
        }
    TopoDS_Face face;
    if (made.extended && finish.trim) {
        face = TrimmedLike(nominal, surface);
        made.trimmed = !face.IsNull();
    }
    if (face.IsNull()) {
        BRepBuilderAPI_MakeFace whole(surface, kFaceTolerance);
        if (!whole.IsDone())
            return IW_ERR_GENERAL;
        face = whole.Face();
    }
    face.Orientation(nominal.Orientation());
    morphed.Data().SetShape(face);
    morphed.Data().faceIds.assign(1, 0);
    if (report)
        *report = made;
    return IW_SUCCESS;
}

// On a face closed around its surface's seam a point on the seam holds both ends of the parameter
// box: it is listed again at the other end.
std::vector<IwMorphPoint> WithSeamTwins(const std::vector<IwMorphPoint>& points, const TopoDS_Face& face,
                                        const Domain& d)
{
    const Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
    const double uPeriod = d.u1 - d.u0, vPeriod = d.v1 - d.v0;
    const bool uClosed = surface->IsUPeriodic() && std::fabs(uPeriod - surface->UPeriod()) < 1e-9;
    const bool vClosed = surface->IsVPeriodic() && std::fabs(vPeriod - surface->VPeriod()) < 1e-9;
    std::vector<IwMorphPoint> all = points;
    auto twin = [](double t, double t0, double t1, double& other) {
        const double near = 1e-9 * (t1 - t0);
        if (std::fabs(t - t0) < near)
            other = t1;
        else if (std::fabs(t - t1) < near)
            other = t0;
        else
            return false;
        return true;
    };
    for (const IwMorphPoint& point : points) {
        IwMorphPoint other = point;
        if (uClosed && twin(point.u, d.u0, d.u1, other.u))
            all.push_back(other);
        other = point;
        if (vClosed && twin(point.v, d.v0, d.v1, other.v))
            all.push_back(other);
    }
    return all;
}

Domain FaceDomain(const TopoDS_Face& face)
{
    Domain d;
    BRepTools::UVBounds(face, d.u0, d.u1, d.v0, d.v1);
    return d;
}
} // namespace

IwStatus IwFitMorphFace(const IwBrep& nominal, int face, const std::vector<IwMorphPoint>& points, const IwMorphFit& fit,
                        const IwMorphFinish& finish, IwBrep& morphed, IwMorphReport* report)
{
    if (points.empty() || face < 0 || face >= nominal.GetFaceCount())
        return IW_ERR_GENERAL;
    try {
        const TopoDS_Face& source = nominal.Data().Face(face);
        const Domain d = FaceDomain(source);
        const Handle(Geom_BSplineSurface) surface = FitSurface(WithSeamTwins(points, source, d), fit, d);
        if (surface.IsNull())
            return IW_ERR_GENERAL;
        return Finish(source, surface, finish, morphed, report);
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
}

IwStatus IwApproximateMorphFace(const IwBrep& nominal, int face, const std::vector<IwVector3d>& points,
                                double tolerance, const IwMorphFinish& finish, IwBrep& morphed, IwMorphReport* report)
{
    if (points.empty() || face < 0 || face >= nominal.GetFaceCount() || !(tolerance > 0))
        return IW_ERR_GENERAL;
    try {
        const TopoDS_Face& source = nominal.Data().Face(face);
        const Domain d = FaceDomain(source);
        GeomPlate_BuildPlateSurface plate(3, 10, 3, 1e-5, tolerance);
        plate.LoadInitSurface(BRep_Tool::Surface(source));
        for (const IwVector3d& point : points)
            plate.Add(new GeomPlate_PointConstraint(kernel::ToPnt(point), 0, tolerance));
        plate.Perform();
        if (!plate.IsDone())
            return IW_ERR_GENERAL;
        Handle(GeomPlate_Surface) bent = plate.Surface();
        bent->SetBounds(d.u0, d.u1, d.v0, d.v1);
        GeomPlate_MakeApprox approximation(bent, tolerance, kMaxPieces, kMaxDegree, 10 * tolerance, -1);
        const Handle(Geom_BSplineSurface) surface = approximation.Surface();
        if (surface.IsNull())
            return IW_ERR_GENERAL;
        return Finish(source, surface, finish, morphed, report);
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
}
