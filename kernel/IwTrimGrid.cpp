#include "kernel/IwTrimGrid.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box2d.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2dInt_Geom2dCurveTool.hxx>
#include <Geom2d_Curve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kernel {

namespace {
// Cells along the longer side of the face's parameter box: at least so many, and enough for so
// many across the smallest wire, up to the most.
constexpr int kCells = 64;
constexpr double kCellsAcrossWire = 4.0;
constexpr int kMostCells = 512;
// The margin's allowance on the measured deviation of the polygons and on the tolerances.
constexpr double kDeviationSafety = 3.0;
constexpr double kToleranceSafety = 4.0;
// The largest angle of a circle's polygon's sides, and the polygon's deviation as a share of its radius.
constexpr double kCircleStep = std::numbers::pi / 8.0;
constexpr double kCircleDeviation = 1e-4;
constexpr int kMostPieces = 4096;
// Beyond this a parameter is no face's: left to the exact classification.
constexpr double kFarParameter = 1e12;
// The most wires a point's row crosses an odd number of times on its way out of the trim's cells.
constexpr size_t kMostTurned = 16;
// A box spanning more periods than this is left to the exact classification.
constexpr double kMaxShifts = 4.0;

struct Segment
{
    gp_Pnt2d a, b;
};

// A wire's polygon; an outer wire runs counter-clockwise in the face's parameters, a hole's clockwise.
struct Wire
{
    std::vector<Segment> segments;
    bool outer = false;
};

double DistanceToSegment(const gp_Pnt2d& p, const gp_Pnt2d& a, const gp_Pnt2d& b)
{
    const gp_XY ab = b.XY() - a.XY(), ap = p.XY() - a.XY();
    const double length2 = ab.SquareModulus();
    const double t = length2 > 0.0 ? std::clamp(ap.Dot(ab) / length2, 0.0, 1.0) : 0.0;
    return (ap - ab * t).Modulus();
}

// The polygon of a parameter curve's range in even pieces, and the largest distance of the curve
// from it: one piece for a line; a circle's by angle; other curves' as Open CASCADE's curve
// intersections sample them, which the exact classification's own polygon starts from, their
// distance measured inside each piece.
double Polygon(const Geom2dAdaptor_Curve& curve, double first, double last, std::vector<gp_Pnt2d>& points)
{
    int pieces = 1;
    double deviation = 0.0;
    const GeomAbs_CurveType type = curve.GetType();
    if (type == GeomAbs_Circle) {
        const double step = std::min(kCircleStep, 2.0 * std::acos(1.0 - kCircleDeviation));
        pieces = std::max(4, int(std::ceil((last - first) / step)));
        deviation = curve.Circle().Radius() * (1.0 - std::cos((last - first) / pieces / 2.0));
    } else if (type != GeomAbs_Line) {
        pieces = std::clamp(Geom2dInt_Geom2dCurveTool::NbSamples(curve) - 1, 4, kMostPieces);
    }
    points.push_back(curve.Value(first));
    for (int i = 1; i <= pieces; ++i) {
        const double t0 = first + (last - first) * (i - 1) / pieces;
        const double t1 = i == pieces ? last : first + (last - first) * i / pieces;
        points.push_back(curve.Value(t1));
        if (type != GeomAbs_Line && type != GeomAbs_Circle)
            for (const double share : {0.25, 0.5, 0.75})
                deviation = std::max(deviation, DistanceToSegment(curve.Value(t0 + (t1 - t0) * share),
                                                                  points[points.size() - 2], points.back()));
    }
    return deviation;
}

// The largest of the face's, its edges' and its vertices' tolerances as a distance in parameters,
// at least as the exact classification takes the face's own.
double ToleranceInParameters(const TopoDS_Face& face, const BRepAdaptor_Surface& surface)
{
    double tolerance = BRep_Tool::Tolerance(face);
    for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next())
        tolerance = std::max(tolerance, BRep_Tool::Tolerance(TopoDS::Edge(e.Current())));
    for (TopExp_Explorer e(face, TopAbs_VERTEX); e.More(); e.Next())
        tolerance = std::max(tolerance, BRep_Tool::Tolerance(TopoDS::Vertex(e.Current())));
    return std::max({tolerance, surface.UResolution(tolerance), surface.VResolution(tolerance)});
}

// The forward face's wires as closed polygons and the polygons' largest deviation from the curves,
// or false when a wire has an edge without a parameter curve, an internal edge or does not close.
bool Sample(const TopoDS_Face& face, std::vector<Wire>& wires, double& deviation)
{
    for (TopExp_Explorer w(face, TopAbs_WIRE); w.More(); w.Next()) {
        std::vector<std::vector<gp_Pnt2d>> polylines;
        for (TopExp_Explorer e(w.Current(), TopAbs_EDGE); e.More(); e.Next()) {
            const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
            if (edge.Orientation() != TopAbs_FORWARD && edge.Orientation() != TopAbs_REVERSED)
                return false;
            double first, last;
            const Handle(Geom2d_Curve) pcurve = BRep_Tool::CurveOnSurface(edge, face, first, last);
            if (pcurve.IsNull() || !(first < last))
                return false;
            const Geom2dAdaptor_Curve curve(pcurve, first, last);
            std::vector<gp_Pnt2d>& points = polylines.emplace_back();
            deviation = std::max(deviation, Polygon(curve, first, last, points));
            if (edge.Orientation() == TopAbs_REVERSED)
                std::reverse(points.begin(), points.end());
        }
        if (polylines.empty())
            continue;
        // Each polyline's start joins the nearest end, a different one for each.
        Wire& wire = wires.emplace_back();
        std::vector<bool> joined(polylines.size(), false);
        double area = 0.0;
        for (const std::vector<gp_Pnt2d>& polyline : polylines) {
            size_t nearest = 0;
            for (size_t k = 1; k < polylines.size(); ++k)
                if (polyline.front().SquareDistance(polylines[k].back()) <
                    polyline.front().SquareDistance(polylines[nearest].back()))
                    nearest = k;
            if (joined[nearest])
                return false;
            joined[nearest] = true;
            const gp_Pnt2d& end = polylines[nearest].back();
            deviation = std::max(deviation, end.Distance(polyline.front()));
            wire.segments.push_back({end, polyline.front()});
            for (size_t k = 1; k < polyline.size(); ++k)
                wire.segments.push_back({polyline[k - 1], polyline[k]});
        }
        for (const Segment& s : wire.segments)
            area += s.a.XY() ^ s.b.XY();
        if (area == 0.0)
            return false;
        wire.outer = area > 0.0;
    }
    return !wires.empty();
}
} // namespace

TrimGrid::TrimGrid(const TopoDS_Face& face)
{
    const TopoDS_Face forward = TopoDS::Face(face.Oriented(TopAbs_FORWARD));
    const BRepAdaptor_Surface surface(forward, false);
    std::vector<Wire> wires;
    double deviation = 0.0;
    if (!Sample(forward, wires, deviation))
        return;
    double u0 = HUGE_VAL, v0 = HUGE_VAL, u1 = -HUGE_VAL, v1 = -HUGE_VAL, smallest = HUGE_VAL;
    for (const Wire& wire : wires) {
        Bnd_Box2d box;
        for (const Segment& s : wire.segments)
            box.Add(s.a);
        double wu0, wv0, wu1, wv1;
        box.Get(wu0, wv0, wu1, wv1);
        u0 = std::min(u0, wu0);
        u1 = std::max(u1, wu1);
        v0 = std::min(v0, wv0);
        v1 = std::max(v1, wv1);
        smallest = std::min(smallest, std::max(wu1 - wu0, wv1 - wv0));
    }
    const double extent = std::max(u1 - u0, v1 - v0);
    // A joint wider than a part of the face is no joint but a broken wire.
    if (!(extent > 0.0) || deviation > 0.01 * extent)
        return;
    m_margin = kDeviationSafety * deviation + kToleranceSafety * ToleranceInParameters(forward, surface) +
               1e-9 * (extent + std::max({std::abs(u0), std::abs(u1), std::abs(v0), std::abs(v1)}));
    m_uPeriod = surface.IsUPeriodic() ? surface.UPeriod() : 0.0;
    m_vPeriod = surface.IsVPeriodic() ? surface.VPeriod() : 0.0;
    m_u0 = u0 - m_margin;
    m_v0 = v0 - m_margin;
    const double width = u1 - u0 + 2.0 * m_margin, height = v1 - v0 + 2.0 * m_margin;
    const double cells = std::clamp(std::ceil(kCellsAcrossWire * extent / smallest), double(kCells), double(kMostCells));
    m_nu = std::max(1, int(std::ceil(cells * width / std::max(width, height))));
    m_nv = std::max(1, int(std::ceil(cells * height / std::max(width, height))));
    m_du = width / m_nu;
    m_dv = height / m_nv;
    const size_t count = size_t(m_nu) * size_t(m_nv);
    m_cells.assign(count, Cell::Outside);
    for (size_t w = 0; w < wires.size(); ++w) {
        for (const Segment& s : wires[w].segments)
            m_sides.push_back({s.a, s.b, std::uint32_t(w)});
        m_outer.push_back(wires[w].outer);
        m_outers += wires[w].outer ? 1 : 0;
    }

    // Every cell within the margin of a side, through pieces of it no longer than a cell, marked and
    // listing the side once.
    std::vector<std::uint32_t> last(count, std::uint32_t(m_sides.size()));
    const auto index = [](double x, int cells) { return std::clamp(int(std::floor(x)), 0, cells - 1); };
    const auto visit = [&](size_t k, auto&& near) {
        const Side& s = m_sides[k];
        const int pieces = std::max(
            1, int(std::ceil(std::max(std::abs(s.b.X() - s.a.X()) / m_du, std::abs(s.b.Y() - s.a.Y()) / m_dv))));
        for (int piece = 0; piece < pieces; ++piece) {
            const gp_XY a = s.a.XY() + (s.b.XY() - s.a.XY()) * (double(piece) / pieces);
            const gp_XY b = s.a.XY() + (s.b.XY() - s.a.XY()) * (double(piece + 1) / pieces);
            const int i0 = index((std::min(a.X(), b.X()) - m_margin - m_u0) / m_du, m_nu);
            const int i1 = index((std::max(a.X(), b.X()) + m_margin - m_u0) / m_du, m_nu);
            const int j0 = index((std::min(a.Y(), b.Y()) - m_margin - m_v0) / m_dv, m_nv);
            const int j1 = index((std::max(a.Y(), b.Y()) + m_margin - m_v0) / m_dv, m_nv);
            for (int j = j0; j <= j1; ++j)
                for (int i = i0; i <= i1; ++i) {
                    const size_t c = size_t(j) * size_t(m_nu) + size_t(i);
                    if (last[c] != k) {
                        last[c] = std::uint32_t(k);
                        near(c);
                    }
                }
        }
    };
    m_first.assign(count + 1, 0);
    for (size_t k = 0; k < m_sides.size(); ++k)
        visit(k, [&](size_t c) {
            m_cells[c] = Cell::Near;
            ++m_first[c + 1];
        });
    for (size_t c = 0; c < count; ++c)
        m_first[c + 1] += m_first[c];
    m_listed.resize(m_first[count]);
    std::vector<std::uint32_t> next(m_first.begin(), m_first.end() - 1);
    std::fill(last.begin(), last.end(), std::uint32_t(m_sides.size()));
    for (size_t k = 0; k < m_sides.size(); ++k)
        visit(k, [&](size_t c) { m_listed[next[c]++] = std::uint32_t(k); });

    // The other cells by their centres, a row at a time: inside every outer wire and outside every
    // hole. A row's crossings, from the right, turn the wire they cross.
    std::vector<std::vector<std::pair<double, size_t>>> rows(static_cast<size_t>(m_nv));
    for (const Side& s : m_sides) {
        const double low = (std::min(s.a.Y(), s.b.Y()) - m_v0) / m_dv - 0.5;
        const double high = (std::max(s.a.Y(), s.b.Y()) - m_v0) / m_dv - 0.5;
        for (int j = std::max(0, int(std::floor(low))); j <= std::min(m_nv - 1, int(std::ceil(high))); ++j) {
            const double v = m_v0 + (j + 0.5) * m_dv;
            if ((s.a.Y() > v) != (s.b.Y() > v))
                rows[size_t(j)].push_back({s.a.X() + (v - s.a.Y()) * (s.b.X() - s.a.X()) / (s.b.Y() - s.a.Y()), s.wire});
        }
    }
    std::vector<bool> odd(wires.size());
    for (int j = 0; j < m_nv; ++j) {
        std::vector<std::pair<double, size_t>>& crossings = rows[size_t(j)];
        std::sort(crossings.begin(), crossings.end());
        std::fill(odd.begin(), odd.end(), false);
        size_t wrong = m_outers; // wires on whose other side the point lies
        auto crossing = crossings.rbegin();
        for (int i = m_nu - 1; i >= 0; --i) {
            const double u = m_u0 + (i + 0.5) * m_du;
            for (; crossing != crossings.rend() && crossing->first > u; ++crossing) {
                const size_t w = crossing->second;
                odd[w] = !odd[w];
                wrong = odd[w] == m_outer[w] ? wrong - 1 : wrong + 1;
            }
            Cell& cell = m_cells[size_t(j) * size_t(m_nu) + size_t(i)];
            if (cell != Cell::Near)
                cell = wrong == 0 ? Cell::Inside : Cell::Outside;
        }
    }
}

TrimGrid::Answer TrimGrid::At(double u, double v) const
{
    const double ci = std::floor((u - m_u0) / m_du), cj = std::floor((v - m_v0) / m_dv);
    if (ci < 0.0 || ci >= m_nu || cj < 0.0 || cj >= m_nv)
        return Answer::Outside;
    const size_t row = size_t(cj) * size_t(m_nu), i = size_t(ci);
    const auto answer = [](Cell cell) { return cell == Cell::Inside ? Answer::Inside : Answer::Outside; };
    if (m_cells[row + i] != Cell::Near)
        return answer(m_cells[row + i]);
    const gp_Pnt2d p(u, v);
    for (std::uint32_t k = m_first[row + i]; k < m_first[row + i + 1]; ++k)
        if (DistanceToSegment(p, m_sides[m_listed[k]].a, m_sides[m_listed[k]].b) <= m_margin)
            return Answer::Unknown;
    // Along the row to the right: the wires crossed an odd number of times, each crossing counted in
    // the cell it lies in.
    std::array<std::uint32_t, kMostTurned> turned;
    size_t count = 0;
    for (size_t c = i; c < size_t(m_nu); ++c) {
        if (m_cells[row + c] != Cell::Near) {
            // An unmarked cell lies on one side of every wire; from one outside, on to the next.
            if (count == 0)
                return answer(m_cells[row + c]);
            if (m_cells[row + c] == Cell::Inside)
                return Answer::Outside;
            continue;
        }
        const double left = m_u0 + double(c) * m_du, right = m_u0 + double(c + 1) * m_du;
        for (std::uint32_t k = m_first[row + c]; k < m_first[row + c + 1]; ++k) {
            const Side& s = m_sides[m_listed[k]];
            if ((s.a.Y() > v) == (s.b.Y() > v))
                continue;
            const double x = s.a.X() + (v - s.a.Y()) * (s.b.X() - s.a.X()) / (s.b.Y() - s.a.Y());
            if (x <= u || x < left || x >= right)
                continue;
            const auto at = std::find(turned.begin(), turned.begin() + ptrdiff_t(count), s.wire);
            if (at != turned.begin() + ptrdiff_t(count))
                *at = turned[--count];
            else if (count < turned.size())
                turned[count++] = s.wire;
            else
                return Answer::Unknown;
        }
    }
    // Beyond the box the point would lie outside every wire: inside, it lies inside just the outer ones.
    const bool outersOnly = count == m_outers && std::all_of(turned.begin(), turned.begin() + ptrdiff_t(count),
                                                             [&](std::uint32_t w) { return m_outer[w]; });
    return outersOnly ? Answer::Inside : Answer::Outside;
}

TrimGrid::Answer TrimGrid::Classify(const gp_Pnt2d& uv) const
{
    const double u = uv.X(), v = uv.Y();
    if (!Made() || !(std::abs(u) < kFarParameter && std::abs(v) < kFarParameter))
        return Answer::Unknown;
    const Answer answer = At(u, v);
    if (answer != Answer::Outside)
        return answer;
    // Outside: so must be every copy of the point a whole number of periods away within the box.
    const auto shifts = [](double x, double low, double high, double period) {
        return period > 0.0 ? std::pair(std::ceil((low - x) / period), std::floor((high - x) / period))
                            : std::pair(0.0, 0.0);
    };
    const auto [ku0, ku1] = shifts(u, m_u0, m_u0 + m_nu * m_du, m_uPeriod);
    const auto [kv0, kv1] = shifts(v, m_v0, m_v0 + m_nv * m_dv, m_vPeriod);
    if (ku1 - ku0 > kMaxShifts || kv1 - kv0 > kMaxShifts)
        return Answer::Unknown;
    for (double ku = ku0; ku <= ku1; ++ku)
        for (double kv = kv0; kv <= kv1; ++kv)
            if ((ku != 0.0 || kv != 0.0) && At(u + ku * m_uPeriod, v + kv * m_vPeriod) != Answer::Outside)
                return Answer::Unknown;
    return Answer::Outside;
}

} // namespace kernel
