// Face assembly from a B-spline surface and loops of trim curves.
#include "kernel/HwFaceTools.h"

#include "kernel/BrepData.h"
#include "kernel/CurveData.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwBSplineSurface.h"
#include "kernel/IwBrep.h"
#include "kernel/SurfaceData.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <BndLib_Add2dCurve.hxx>
#include <Bnd_Box2d.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom2dConvert.hxx>
#include <GeomProjLib.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>
#include <cmath>

struct HwTSLibTrimLoop2d::Data
{
    std::vector<Handle(Geom2d_BSplineCurve)> pieces;
};

struct HwTSLibTrimLoop3d::Data
{
    std::vector<Handle(Geom_BSplineCurve)> pieces;
};

namespace {

Handle(Geom2d_BSplineCurve) Line2d(const gp_Pnt2d& a, const gp_Pnt2d& b)
{
    TColgp_Array1OfPnt2d poles(1, 2);
    poles(1) = a, poles(2) = b;
    TColStd_Array1OfReal knots(1, 2);
    knots(1) = 0.0, knots(2) = 1.0;
    TColStd_Array1OfInteger mults(1, 2);
    mults(1) = 2, mults(2) = 2;
    return new Geom2d_BSplineCurve(poles, knots, mults, 1);
}

// The plane curve of a kernel curve whose z is unused.
Handle(Geom2d_BSplineCurve) To2d(const Geom_BSplineCurve& c)
{
    TColgp_Array1OfPnt2d poles(1, c.NbPoles());
    for (int i = 1; i <= c.NbPoles(); ++i)
        poles(i) = gp_Pnt2d(c.Pole(i).X(), c.Pole(i).Y());
    TColStd_Array1OfReal weights(1, c.NbPoles());
    c.Weights(weights);
    if (c.IsRational())
        return new Geom2d_BSplineCurve(poles, weights, c.Knots(), c.Multiplicities(), c.Degree(), c.IsPeriodic());
    return new Geom2d_BSplineCurve(poles, c.Knots(), c.Multiplicities(), c.Degree(), c.IsPeriodic());
}

// Splits the curve at its interior knots of at least its degree's multiplicity.
template <class Curve> void SplitAtKinks(std::vector<Handle(Curve)>& pieces)
{
    std::vector<Handle(Curve)> split;
    for (const Handle(Curve)& piece : pieces) {
        std::vector<double> cuts{piece->FirstParameter()};
        for (int k = piece->FirstUKnotIndex() + 1; k < piece->LastUKnotIndex(); ++k)
            if (piece->Multiplicity(k) >= piece->Degree())
                cuts.push_back(piece->Knot(k));
        cuts.push_back(piece->LastParameter());
        if (cuts.size() == 2) {
            split.push_back(piece);
            continue;
        }
        for (size_t k = 0; k + 1 < cuts.size(); ++k) {
            Handle(Curve) part = Handle(Curve)::DownCast(piece->Copy());
            part->Segment(cuts[k], cuts[k + 1]);
            split.push_back(part);
        }
    }
    pieces = split;
}

// Twice the signed area of the loop's sampled outline in the plane (positive: counter-clockwise).
double SignedArea(const std::vector<Handle(Geom2d_BSplineCurve)>& pieces)
{
    std::vector<gp_Pnt2d> outline;
    for (const Handle(Geom2d_BSplineCurve)& piece : pieces) {
        constexpr int kSamples = 32;
        const double a = piece->FirstParameter(), b = piece->LastParameter();
        for (int s = 0; s < kSamples; ++s)
            outline.push_back(piece->Value(a + (b - a) * s / kSamples));
    }
    double area = 0.0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const gp_Pnt2d& p = outline[i];
        const gp_Pnt2d& q = outline[(i + 1) % outline.size()];
        area += p.X() * q.Y() - q.X() * p.Y();
    }
    return area;
}

void Reverse2d(std::vector<Handle(Geom2d_BSplineCurve)>& pieces)
{
    std::vector<Handle(Geom2d_BSplineCurve)> reversed;
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        Handle(Geom2d_BSplineCurve) piece = Handle(Geom2d_BSplineCurve)::DownCast((*it)->Copy());
        piece->Reverse();
        reversed.push_back(piece);
    }
    pieces = reversed;
}

} // namespace

// ---- Surface holder ----

HwTSLibSurface::HwTSLibSurface(const HwTSLibSettings& settings) : m_settings(settings) {}

HwTSLibSurface::~HwTSLibSurface() = default;

IwStatus HwTSLibSurface::SetupSurface(const IwBSplineSurface& surface)
{
    if (surface.IsEmpty())
        return IW_ERR_GENERAL;
    m_surface = surface.Copy();
    return IW_SUCCESS;
}

IwStatus HwTSLibSurface::Trim(const IwExtent2d& domain)
{
    if (!m_surface || domain.IsEmpty())
        return IW_ERR_GENERAL;
    return m_surface->Trim(domain.u0, domain.u1, domain.v0, domain.v1);
}

IwExtent2d HwTSLibSurface::GetDomain() const
{
    IwExtent2d domain;
    if (m_surface && !m_surface->IsEmpty())
        m_surface->GetNaturalUVDomain(domain.u0, domain.u1, domain.v0, domain.v1);
    return domain;
}

// ---- 2-D loops ----

HwTSLibTrimLoop2d::HwTSLibTrimLoop2d(const HwTSLibSurface& surface)
    : m_surface(surface), m_data(std::make_unique<Data>())
{
}

HwTSLibTrimLoop2d::~HwTSLibTrimLoop2d() = default;

IwStatus HwTSLibTrimLoop2d::SetupNaturalOuterTrimLoop()
{
    const IwExtent2d d = m_surface.GetDomain();
    if (d.IsEmpty())
        return IW_ERR_GENERAL;
    const gp_Pnt2d a(d.u0, d.v0), b(d.u1, d.v0), c(d.u1, d.v1), e(d.u0, d.v1);
    m_data->pieces = {Line2d(a, b), Line2d(b, c), Line2d(c, e), Line2d(e, a)};
    return IW_SUCCESS;
}

IwStatus HwTSLibTrimLoop2d::SetupTrimLoop(const std::vector<const IwBSplineCurve*>& curves)
{
    if (curves.empty())
        return IW_ERR_GENERAL;
    std::vector<Handle(Geom2d_BSplineCurve)> pieces;
    try {
        for (const IwBSplineCurve* curve : curves) {
            if (!curve || curve->IsEmpty())
                return IW_ERR_GENERAL;
            pieces.push_back(To2d(*curve->Data().curve));
        }
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
    m_data->pieces = pieces;
    return IW_SUCCESS;
}

IwStatus HwTSLibTrimLoop2d::CleanUp()
{
    const double tolerance = m_surface.GetSettings().tolerance;
    std::vector<Handle(Geom2d_BSplineCurve)> kept;
    for (const Handle(Geom2d_BSplineCurve)& piece : m_data->pieces)
        if (piece->StartPoint().Distance(piece->EndPoint()) > tolerance ||
            piece->StartPoint().Distance(piece->Value(0.5 * (piece->FirstParameter() + piece->LastParameter()))) >
                tolerance)
            kept.push_back(piece);
    if (kept.empty())
        return IW_ERR_GENERAL;
    const gp_Pnt2d start = kept.front()->StartPoint(), end = kept.back()->EndPoint();
    if (start.Distance(end) > tolerance)
        kept.push_back(Line2d(end, start));
    m_data->pieces = kept;
    return IW_SUCCESS;
}

IwStatus HwTSLibTrimLoop2d::SplitAtDiscontinuities()
{
    try {
        SplitAtKinks(m_data->pieces);
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
    return IW_SUCCESS;
}

IwStatus HwTSLibTrimLoop2d::ReparameterizeUVSpace(const IwExtent2d& from, const IwExtent2d& to)
{
    if (!(from.Width() > 0.0) || !(from.Height() > 0.0) || to.IsEmpty())
        return IW_ERR_GENERAL;
    const double su = to.Width() / from.Width(), sv = to.Height() / from.Height();
    for (Handle(Geom2d_BSplineCurve)& piece : m_data->pieces)
        for (int i = 1; i <= piece->NbPoles(); ++i) {
            const gp_Pnt2d p = piece->Pole(i);
            piece->SetPole(i, gp_Pnt2d(to.u0 + (p.X() - from.u0) * su, to.v0 + (p.Y() - from.v0) * sv));
        }
    return IW_SUCCESS;
}

IwExtent2d HwTSLibTrimLoop2d::Bounds() const
{
    IwExtent2d extent;
    Bnd_Box2d box;
    for (const Handle(Geom2d_BSplineCurve)& piece : m_data->pieces)
        BndLib_Add2dCurve::AddOptimal(piece, piece->FirstParameter(), piece->LastParameter(), 0.0, box);
    if (!box.IsVoid())
        box.Get(extent.u0, extent.v0, extent.u1, extent.v1);
    return extent;
}

int HwTSLibTrimLoop2d::GetPieceCount() const { return int(m_data->pieces.size()); }

// ---- 3-D loops ----

HwTSLibTrimLoop3d::HwTSLibTrimLoop3d(const HwTSLibSurface& surface)
    : m_surface(surface), m_data(std::make_unique<Data>())
{
}

HwTSLibTrimLoop3d::~HwTSLibTrimLoop3d() = default;

IwStatus HwTSLibTrimLoop3d::SetupTrimLoop(const std::vector<const IwBSplineCurve*>& curves)
{
    if (curves.empty())
        return IW_ERR_GENERAL;
    std::vector<Handle(Geom_BSplineCurve)> pieces;
    for (const IwBSplineCurve* curve : curves) {
        if (!curve || curve->IsEmpty())
            return IW_ERR_GENERAL;
        pieces.push_back(Handle(Geom_BSplineCurve)::DownCast(curve->Data().curve->Copy()));
    }
    m_data->pieces = pieces;
    return IW_SUCCESS;
}

IwStatus HwTSLibTrimLoop3d::SplitAtDiscontinuities()
{
    try {
        SplitAtKinks(m_data->pieces);
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
    return IW_SUCCESS;
}

IwStatus HwTSLibTrimLoop3d::CleanUp(bool closeGaps)
{
    const double tolerance = m_surface.GetSettings().tolerance;
    std::vector<Handle(Geom_BSplineCurve)> kept;
    for (const Handle(Geom_BSplineCurve)& piece : m_data->pieces)
        if (GCPnts_AbscissaPoint::Length(GeomAdaptor_Curve(piece)) > tolerance)
            kept.push_back(piece);
    if (kept.empty())
        return IW_ERR_GENERAL;
    const gp_Pnt start = kept.front()->StartPoint(), end = kept.back()->EndPoint();
    if (closeGaps && start.Distance(end) > tolerance) {
        std::unique_ptr<IwBSplineCurve> line =
            IwBSplineCurve::CreateLineSegment(kernel::FromXYZ(end.XYZ()), kernel::FromXYZ(start.XYZ()));
        kept.push_back(line->Data().curve);
    }
    m_data->pieces = kept;
    return IW_SUCCESS;
}

int HwTSLibTrimLoop3d::GetPieceCount() const { return int(m_data->pieces.size()); }

// ---- Face assembler ----

struct HwTSLibIwFaceAssembler::Data
{
    std::unique_ptr<HwTSLibSurface> surface;
    std::vector<std::vector<Handle(Geom2d_BSplineCurve)>> loops2d;
    std::vector<std::vector<Handle(Geom_BSplineCurve)>> loops3d;
    bool sewEnds = false, orientLoops = false;
    TopoDS_Face face;
};

HwTSLibIwFaceAssembler::HwTSLibIwFaceAssembler(IwContext&) : m_data(std::make_unique<Data>()) {}

HwTSLibIwFaceAssembler::~HwTSLibIwFaceAssembler() = default;

IwStatus HwTSLibIwFaceAssembler::SetSurface(std::unique_ptr<HwTSLibSurface> surface)
{
    if (!surface || !surface->GetSurface())
        return IW_ERR_GENERAL;
    m_data->surface = std::move(surface);
    return IW_SUCCESS;
}

namespace
{
// The pieces of each loop in order; false when a loop is missing or empty.
template <class Loop, class Pieces>
bool TakePieces(const std::vector<std::unique_ptr<Loop>>& loops, std::vector<Pieces>& into)
{
    for (const auto& loop : loops) {
        if (!loop || loop->GetPieceCount() == 0)
            return false;
        into.push_back(loop->GetData().pieces);
    }
    return true;
}
} // namespace

IwStatus HwTSLibIwFaceAssembler::SetLoops(std::vector<std::unique_ptr<HwTSLibTrimLoop2d>> loops, bool sewEnds,
                                          bool orientLoops)
{
    if (loops.empty())
        return IW_ERR_GENERAL;
    m_data->loops2d.clear();
    m_data->loops3d.clear();
    if (!TakePieces(loops, m_data->loops2d))
        return IW_ERR_GENERAL;
    m_data->sewEnds = sewEnds;
    m_data->orientLoops = orientLoops;
    return IW_SUCCESS;
}

IwStatus HwTSLibIwFaceAssembler::SetLoops(std::vector<std::unique_ptr<HwTSLibTrimLoop3d>> loops, bool sewEnds,
                                          bool orientLoops)
{
    if (loops.empty())
        return IW_ERR_GENERAL;
    m_data->loops2d.clear();
    m_data->loops3d.clear();
    if (!TakePieces(loops, m_data->loops3d))
        return IW_ERR_GENERAL;
    m_data->sewEnds = sewEnds;
    m_data->orientLoops = orientLoops;
    return IW_SUCCESS;
}

IwStatus HwTSLibIwFaceAssembler::AdjustSurface()
{
    if (!m_data->surface)
        return IW_ERR_GENERAL;
    const IwExtent2d d = m_data->surface->GetDomain();
    const double tolerance = m_data->surface->GetSettings().tolerance;
    auto onto = [tolerance](double x, double low, double high) {
        if (x < low && x > low - tolerance)
            return low;
        if (x > high && x < high + tolerance)
            return high;
        return x;
    };
    for (auto& loop : m_data->loops2d)
        for (Handle(Geom2d_BSplineCurve)& piece : loop)
            for (int i = 1; i <= piece->NbPoles(); ++i) {
                const gp_Pnt2d p = piece->Pole(i);
                piece->SetPole(i, gp_Pnt2d(onto(p.X(), d.u0, d.u1), onto(p.Y(), d.v0, d.v1)));
            }
    return IW_SUCCESS;
}

IwStatus HwTSLibIwFaceAssembler::MakeFace()
{
    if (!m_data->surface || (m_data->loops2d.empty() && m_data->loops3d.empty()))
        return IW_ERR_GENERAL;
    const Handle(Geom_Surface)& surface = m_data->surface->GetSurface()->Data().surface;
    const double tolerance = m_data->surface->GetSettings().tolerance;
    BRep_Builder builder;
    // Each piece runs from the vertex the one before ends at; the last returns to the first.
    auto vertexAt = [&](const gp_Pnt& point, double gap) {
        TopoDS_Vertex vertex;
        builder.MakeVertex(vertex, point, std::fmax(tolerance, gap));
        return vertex;
    };
    std::vector<TopoDS_Wire> wires;
    try {
        // Space loops are taken onto the surface's parameter plane first; they are always turned so
        // that the first bounds the face.
        std::vector<std::vector<Handle(Geom2d_BSplineCurve)>> loops = m_data->loops2d;
        for (const auto& spatial : m_data->loops3d) {
            std::vector<Handle(Geom2d_BSplineCurve)> pieces;
            for (const Handle(Geom_BSplineCurve)& piece : spatial) {
                Handle(Geom2d_Curve) traced =
                    GeomProjLib::Curve2d(piece, piece->FirstParameter(), piece->LastParameter(), surface);
                Handle(Geom2d_BSplineCurve) spline = Handle(Geom2d_BSplineCurve)::DownCast(traced);
                if (spline.IsNull() && !traced.IsNull())
                    spline = Geom2dConvert::CurveToBSplineCurve(traced);
                if (spline.IsNull())
                    return IW_ERR_GENERAL;
                pieces.push_back(spline);
            }
            loops.push_back(pieces);
        }
        const bool orient = m_data->orientLoops || !m_data->loops3d.empty();
        for (size_t l = 0; l < loops.size(); ++l) {
            std::vector<Handle(Geom2d_BSplineCurve)> pieces = loops[l];
            if (orient && (SignedArea(pieces) > 0.0) != (l == 0))
                Reverse2d(pieces);
            std::vector<gp_Pnt> starts, ends;
            for (const auto& piece : pieces) {
                const gp_Pnt2d a = piece->StartPoint(), b = piece->EndPoint();
                starts.push_back(surface->Value(a.X(), a.Y()));
                ends.push_back(surface->Value(b.X(), b.Y()));
            }
            std::vector<TopoDS_Vertex> vertices;
            for (size_t k = 0; k < pieces.size(); ++k)
                vertices.push_back(vertexAt(starts[k], starts[k].Distance(ends[(k + pieces.size() - 1) % pieces.size()])));
            BRepBuilderAPI_MakeWire wire;
            for (size_t k = 0; k < pieces.size(); ++k) {
                BRepBuilderAPI_MakeEdge edge(pieces[k], surface, vertices[k], vertices[(k + 1) % pieces.size()],
                                             pieces[k]->FirstParameter(), pieces[k]->LastParameter());
                if (!edge.IsDone())
                    return IW_ERR_GENERAL;
                wire.Add(edge.Edge());
                if (!wire.IsDone())
                    return IW_ERR_GENERAL;
            }
            wires.push_back(wire.Wire());
        }
        BRepBuilderAPI_MakeFace face(surface, wires.front(), Standard_True);
        if (!face.IsDone())
            return IW_ERR_GENERAL;
        for (size_t w = 1; w < wires.size(); ++w)
            face.Add(wires[w]);
        TopoDS_Face made = face.Face();
        BRepLib::BuildCurves3d(made);
        m_data->face = made;
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
    return IW_SUCCESS;
}

IwStatus HwTSLibIwFaceAssembler::CheckFace()
{
    if (m_data->face.IsNull())
        return IW_ERR_GENERAL;
    try {
        return BRepCheck_Analyzer(m_data->face).IsValid() ? IW_SUCCESS : IW_ERR_GENERAL;
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
}

std::unique_ptr<IwBrep> HwTSLibIwFaceAssembler::TakeBrep()
{
    if (m_data->face.IsNull())
        return nullptr;
    auto brep = std::make_unique<IwBrep>();
    brep->Data().SetShape(m_data->face);
    m_data->face.Nullify();
    return brep;
}

// ---- Bounded plane ----

IwStatus HwNlibPlane::SetPlaneFromPoints(const IwVector3d& a, const IwVector3d& b, const IwVector3d& c)
{
    const IwVector3d x = b - a;
    const IwVector3d n = x.Cross(c - a);
    if (!(x.Length() > 0.0) || !(n.Length() > 1e-12 * x.Length() * (c - a).Length()) || !std::isfinite(n.Length()))
        return IW_ERR_GENERAL;
    m_origin = a;
    m_x = x * (1.0 / x.Length());
    const IwVector3d y = n.Cross(x);
    m_y = y * (1.0 / y.Length());
    m_placed = true;
    m_bounded = false;
    return IW_SUCCESS;
}

IwStatus HwNlibPlane::BoundInfinite(const IwExtent3d& box)
{
    if (!m_placed || box.IsEmpty())
        return IW_ERR_GENERAL;
    m_u0 = m_v0 = 1e300;
    m_u1 = m_v1 = -1e300;
    for (int corner = 0; corner < 8; ++corner) {
        const IwVector3d p((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                           (corner & 4) ? box.max.z : box.min.z);
        const double u = (p - m_origin).Dot(m_x), v = (p - m_origin).Dot(m_y);
        m_u0 = std::fmin(m_u0, u), m_u1 = std::fmax(m_u1, u);
        m_v0 = std::fmin(m_v0, v), m_v1 = std::fmax(m_v1, v);
    }
    if (!(m_u1 > m_u0) || !(m_v1 > m_v0))
        return IW_ERR_GENERAL;
    m_bounded = true;
    return IW_SUCCESS;
}

IwStatus HwNlibPlane::MakeNurbs(double, std::unique_ptr<IwBSplineSurface>& surface) const
{
    if (!m_bounded)
        return IW_ERR_GENERAL;
    auto at = [this](double u, double v) { return m_origin + m_x * u + m_y * v; };
    // Point (i, j) at i * 2 + j: U along the X axis.
    const std::vector<IwVector3d> points{at(m_u0, m_v0), at(m_u0, m_v1), at(m_u1, m_v0), at(m_u1, m_v1)};
    auto made = std::make_unique<IwBSplineSurface>();
    const IwStatus status = made->SetCanonical(1, 1, points, 9, {2, 2}, {2, 2}, {0.0, m_u1 - m_u0},
                                               {0.0, m_v1 - m_v0}, 1, {});
    if (status != IW_SUCCESS)
        return status;
    surface = std::move(made);
    return IW_SUCCESS;
}
