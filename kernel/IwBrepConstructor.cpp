/*
 * Turns NURBS curve and surface data into an Open CASCADE model through a strict sequence of
 * calls. StartBrep opens the job. Vertices come before the edges that name them; regions hold
 * shells, shells hold faces, and loops of edge uses bound a face. All calls share one Data record,
 * whose flags and open pointers make a step out of order return an error or -1. EndFace attaches
 * the parameter curves and wires, EndShell places the faces in a solid or directly in the
 * compound, and EndBrep completes curves and tolerances and hands the compound over. The helpers
 * above the class check, reverse and rescale plain curve data.
 */
#include "kernel/IwBrepConstructor.h"

#include "kernel/BrepData.h"
#include "kernel/CurveData.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/NurbsData.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Curve.hxx>
#include <Precision.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>
#include <cmath>

namespace {

// Distinct knots and multiplicities of a non-decreasing flat knot vector; false otherwise.
bool CurveKnots(const std::vector<double>& flat, std::vector<double>& values, std::vector<int>& counts)
{
    values.clear();
    counts.clear();
    // Knots are compared exactly: 0, 0, 0, 1, 1, 1 gives the values 0, 1 with counts 3, 3, while
    // two knots that differ by rounding become separate values.
    for (double k : flat) {
        if (!values.empty() && k < values.back())
            return false;
        if (!values.empty() && k == values.back()) {
            ++counts.back();
        } else {
            values.push_back(k);
            counts.push_back(1);
        }
    }
    // A single distinct knot spans no parameter interval, so it makes no curve.
    return values.size() >= 2;
}

// Checks sizes only: a cubic with 4 poles needs 4 + 3 + 1 = 8 knots. NaturalRange and Reversed
// index and read the ends of the knots without checks of their own, so callers run this first.
bool CurveShapeValid(const IwNurbsCurveData& c)
{
    const size_t count = c.poles.size();
    return c.degree >= 1 && count > size_t(c.degree) && c.knots.size() == count + size_t(c.degree) + 1 &&
           (c.weights.empty() || c.weights.size() == count);
}

// Builds the space or the parameter-plane curve from the same data; point converts a pole to the
// kernel's type. The whole knot range is used, not the curve's own first and last. Null when the
// data is malformed or the kernel rejects it.
template <class Curve, class Points, class Make>
Handle(Curve) MakeCurve(const IwNurbsCurveData& c, Make point)
{
    std::vector<double> values;
    std::vector<int> counts;
    if (!CurveShapeValid(c) || !CurveKnots(c.knots, values, counts))
        return nullptr;
    const int n = int(c.poles.size());
    Points poles(1, n);
    TColStd_Array1OfReal weights(1, n);
    // The kernel's arrays count from 1, the vectors from 0.
    for (int i = 0; i < n; ++i) {
        poles.SetValue(i + 1, point(c.poles[size_t(i)]));
        weights.SetValue(i + 1, c.weights.empty() ? 1.0 : c.weights[size_t(i)]);
    }
    TColStd_Array1OfReal knots(1, int(values.size()));
    TColStd_Array1OfInteger mults(1, int(values.size()));
    for (size_t i = 0; i < values.size(); ++i) {
        knots.SetValue(int(i) + 1, values[i]);
        mults.SetValue(int(i) + 1, counts[i]);
    }
    try {
        // Without weights the polynomial constructor is chosen; the weights filled with 1 above
        // then go unused.
        return c.weights.empty() ? new Curve(poles, knots, mults, c.degree)
                                 : new Curve(poles, weights, knots, mults, c.degree);
    } catch (const Standard_Failure&) {
        return nullptr;
    }
}

// The curve run the other way, or moved onto [first, last]: both only change its knots and order.
IwNurbsCurveData Reversed(const IwNurbsCurveData& c)
{
    IwNurbsCurveData r = c;
    std::reverse(r.poles.begin(), r.poles.end());
    std::reverse(r.weights.begin(), r.weights.end());
    // Each knot k becomes sum - k, read from the back so the order stays non-decreasing and the
    // overall range is unchanged. Knots 0, 0, 1, 3, 3 have the sum 3 and become 0, 0, 2, 3, 3.
    const double sum = c.knots.front() + c.knots.back();
    for (size_t i = 0; i < c.knots.size(); ++i)
        r.knots[i] = sum - c.knots[c.knots.size() - 1 - i];
    // Limits count only when first < last; they swap roles, so with the sum 3 the range [0, 1]
    // becomes [2, 3].
    if (c.first < c.last) {
        r.first = sum - c.last;
        r.last = sum - c.first;
    }
    return r;
}

// The range over which the curve is defined (its knots degree and count).
void NaturalRange(const IwNurbsCurveData& c, double& first, double& last)
{
    // For degree 3 with 5 poles these are knots 3 and 5 of the 9, counted from 0.
    first = c.knots[size_t(c.degree)];
    last = c.knots[c.poles.size()];
    // Explicit limits can only narrow the range. Limits outside the knots leave first >= last,
    // which callers that need a real interval must test.
    if (c.first < c.last) {
        first = std::max(first, c.first);
        last = std::min(last, c.last);
    }
}

// Maps the natural range linearly onto [first, last], leaving the poles alone, so the shape is
// kept. From [0, 2] to [10, 14] the knot 1 becomes 12. Equal knots stay equal, which keeps their
// multiplicities. An empty range returns the curve unchanged.
IwNurbsCurveData Reparameterised(const IwNurbsCurveData& c, double first, double last)
{
    double from = 0, to = 0;
    NaturalRange(c, from, to);
    IwNurbsCurveData r = c;
    if (to - from > 0) {
        auto map = [&](double k) { return first + (k - from) / (to - from) * (last - first); };
        for (double& k : r.knots)
            k = map(k);
        // The limits are stored too, so that NaturalRange of the result gives the new interval
        // even when the old one was narrower than the knots.
        r.first = first;
        r.last = last;
    }
    return r;
}

} // namespace

// Gives 0, 0 for malformed data, so an empty interval tells the caller there is no usable curve.
void IwNaturalInterval(const IwNurbsCurveData& curve, double& first, double& last)
{
    first = last = 0;
    if (CurveShapeValid(curve))
        NaturalRange(curve, first, last);
}

// Every check comes before the assignment, so a refused call leaves the curve as it was. The new
// interval must be finite and increasing; reversal has its own function.
IwStatus IwEditParameterization(IwNurbsCurveData& curve, double first, double last)
{
    double from = 0, to = 0;
    if (!CurveShapeValid(curve) || !std::isfinite(first) || !std::isfinite(last) || !(first < last))
        return IW_ERR_GENERAL;
    NaturalRange(curve, from, to);
    if (!(from < to))
        return IW_ERR_GENERAL;
    curve = Reparameterised(curve, first, last);
    return IW_SUCCESS;
}

IwStatus IwReverseParameterization(IwNurbsCurveData& curve)
{
    if (!CurveShapeValid(curve))
        return IW_ERR_GENERAL;
    curve = Reversed(curve);
    return IW_SUCCESS;
}

std::unique_ptr<IwBSplineCurve> IwCreateBSplineCurve(const IwNurbsCurveData& curve)
{
    Handle(Geom_BSplineCurve) geometry =
        MakeCurve<Geom_BSplineCurve, TColgp_Array1OfPnt>(curve, [](const IwVector3d& p) { return kernel::ToPnt(p); });
    if (geometry.IsNull())
        return nullptr;
    auto made = std::make_unique<IwBSplineCurve>();
    made->Data().curve = geometry;
    return made;
}

// The whole state of a build. Vertices and edges are referred to by their index in these vectors,
// so entries are appended and never removed until StartBrep replaces the record.
struct IwBrepConstructor::Data
{
    // An edge shared by the loops that use it. It is listed before it has geometry: made turns
    // true with its first curve, has3d only when that was a curve in space. first and last are the
    // interval its parameter curves must match.
    struct Edge
    {
        TopoDS_Edge edge;
        int start = -1, end = -1;
        bool made = false;
        bool has3d = false;
        double first = 0, last = 0;
        double tolerance = 0; // the translator's own, kept once the curves are completed
    };
    // One use of an edge by a loop, with its direction there and its curve in that face's
    // parameter plane. The curve may be null.
    struct Coedge
    {
        int edge = -1;
        bool forward = true;
        Handle(Geom2d_BSplineCurve) uv;
    };

    BRep_Builder builder;
    double tolerance = 1e-7;
    std::vector<TopoDS_Vertex> vertices;
    std::vector<Edge> edges;
    TopoDS_Compound compound;

    // The kernel tells an edge's ends apart by orientation: forward marks the start, reversed the
    // end. A closed edge can therefore use one vertex for both.
    TopoDS_Vertex Start(const Edge& edge) const
    {
        return TopoDS::Vertex(vertices[size_t(edge.start)].Oriented(TopAbs_FORWARD));
    }
    TopoDS_Vertex End(const Edge& edge) const
    {
        return TopoDS::Vertex(vertices[size_t(edge.end)].Oriented(TopAbs_REVERSED));
    }
    // The edge bounded at [first, last] of its curve, its vertices there.
    void Limit(Edge& edge, double first, double last)
    {
        // The vertices must already belong to the edge. Each is passed its current tolerance, so
        // changing the limits does not loosen it.
        builder.Range(edge.edge, first, last);
        builder.UpdateVertex(Start(edge), first, edge.edge, BRep_Tool::Tolerance(Start(edge)));
        builder.UpdateVertex(End(edge), last, edge.edge, BRep_Tool::Tolerance(End(edge)));
        edge.first = first;
        edge.last = last;
    }
    bool started = false;

    // The region and shell being built.
    int region = 0; // 0 none, 1 outer, 2 inner
    TopoDS_Solid solid;
    // Stays true after EndRegion, so that following inner regions add their voids to the latest
    // solid.
    bool haveSolid = false;
    std::vector<TopoDS_Solid> solids;
    std::vector<TopoDS_Face> shellFaces;

    // The face being built.
    TopoDS_Face face;
    Handle(Geom_BSplineSurface) surface;
    bool faceOpen = false;
    bool faceReversed = false;
    uint32_t faceId = 0;
    double faceTolerance = 1e-7;
    std::vector<std::vector<Coedge>> loops;
    // The edge use between StartEdge and EndEdge, null otherwise; it points into the last loop's
    // storage.
    Coedge* coedge = nullptr;

    // Ids wait here because face indices exist only once the finished shape is set on the model.
    std::vector<std::pair<TopoDS_Face, uint32_t>> faceIds;
};

IwBrepConstructor::IwBrepConstructor() : m_data(std::make_unique<Data>()) {}

IwBrepConstructor::~IwBrepConstructor() = default;

// Drops whatever an earlier build left, finished or not. A tolerance that is not positive becomes
// 1e-7, the fallback for vertices, edges and faces given none.
IwStatus IwBrepConstructor::StartBrep(double tolerance)
{
    *m_data = Data();
    m_data->tolerance = tolerance > 0 ? tolerance : 1e-7;
    m_data->builder.MakeCompound(m_data->compound);
    m_data->started = true;
    return IW_SUCCESS;
}

// Regions do not nest, and an inner one needs an outer one before it, since its shells become
// voids of that solid.
IwStatus IwBrepConstructor::StartRegion(bool outer)
{
    Data& d = *m_data;
    if (!d.started || d.region)
        return IW_ERR_GENERAL;
    if (!outer && !d.haveSolid)
        return IW_ERR_GENERAL;
    if (outer) {
        // The solid joins the model when it is finished: a shape in a compound can no longer change.
        if (d.haveSolid)
            d.solids.push_back(d.solid);
        d.builder.MakeSolid(d.solid);
        d.haveSolid = true;
    }
    d.region = outer ? 1 : 2;
    return IW_SUCCESS;
}

IwStatus IwBrepConstructor::EndRegion()
{
    if (!m_data->region)
        return IW_ERR_GENERAL;
    m_data->region = 0;
    return IW_SUCCESS;
}

IwStatus IwBrepConstructor::StartShell()
{
    if (!m_data->started)
        return IW_ERR_GENERAL;
    m_data->shellFaces.clear();
    return IW_SUCCESS;
}

// A shell without faces succeeds and adds nothing to the model.
IwStatus IwBrepConstructor::EndShell()
{
    Data& d = *m_data;
    if (d.shellFaces.empty())
        return IW_SUCCESS;
    try {
        TopoDS_Shell shell;
        d.builder.MakeShell(shell);
        for (const TopoDS_Face& face : d.shellFaces)
            d.builder.Add(shell, face);
        // Closedness is taken from the region, not computed: faces given inside a region must
        // really close up. Outside one the shell stays open and goes into the compound by itself.
        shell.Closed(d.region != 0);
        if (d.region && d.haveSolid) {
            // A void's shell faces into the solid.
            d.builder.Add(d.solid, d.region == 2 ? TopoDS::Shell(shell.Reversed()) : shell);
        } else {
            d.builder.Add(d.compound, shell);
        }
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
    d.shellFaces.clear();
    return IW_SUCCESS;
}

IwStatus IwBrepConstructor::StartFace(bool reversed, uint32_t id, double tolerance)
{
    Data& d = *m_data;
    if (!d.started || d.faceOpen)
        return IW_ERR_GENERAL;
    d.faceOpen = true;
    // A null face marks the surface as not yet given; StartLoop and EndFace refuse until
    // SetFaceSurface has filled it.
    d.face = TopoDS_Face();
    d.faceReversed = reversed;
    d.faceId = id;
    d.faceTolerance = tolerance > 0 ? tolerance : d.tolerance;
    d.loops.clear();
    d.coedge = nullptr;
    return IW_SUCCESS;
}

// The kernel's face is created here, so this must come after StartFace and before the first loop.
IwStatus IwBrepConstructor::SetFaceSurface(const IwNurbsSurfaceData& surface)
{
    Data& d = *m_data;
    if (!d.faceOpen)
        return IW_ERR_GENERAL;
    Handle(Geom_BSplineSurface) geometry = kernel::MakeBSplineSurface(surface);
    if (geometry.IsNull())
        return IW_ERR_GENERAL;
    try {
        d.builder.MakeFace(d.face, geometry, d.faceTolerance);
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
    d.surface = geometry;
    return IW_SUCCESS;
}

IwStatus IwBrepConstructor::StartLoop()
{
    if (!m_data->faceOpen || m_data->face.IsNull())
        return IW_ERR_GENERAL;
    m_data->loops.emplace_back();
    // StartEdge never lets the loop outgrow this reservation, because reallocation would leave the
    // open coedge pointer dangling.
    m_data->loops.back().reserve(64);
    return IW_SUCCESS;
}

// The loop stays stored until EndFace, which makes its wire once all parameter curves are known.
IwStatus IwBrepConstructor::EndLoop()
{
    return m_data->loops.empty() ? IW_ERR_GENERAL : IW_SUCCESS;
}

IwStatus IwBrepConstructor::StartAndEndSingleVertexLoop(const IwVector3d& point)
{
    return m_data->faceOpen && MakeVertex(point, m_data->faceTolerance) >= 0 ? IW_SUCCESS : IW_ERR_GENERAL;
}

// The index returned is what StartEdge takes as an end vertex; -1 before StartBrep.
int IwBrepConstructor::MakeVertex(const IwVector3d& point, double tolerance)
{
    Data& d = *m_data;
    if (!d.started)
        return -1;
    TopoDS_Vertex vertex;
    d.builder.MakeVertex(vertex, kernel::ToPnt(point), tolerance > 0 ? tolerance : d.tolerance);
    d.vertices.push_back(vertex);
    return int(d.vertices.size()) - 1;
}

// A non-negative existingEdge reuses that edge and ignores the vertices; otherwise a new edge is
// listed between the two. Passing the same index from two faces is what makes them share an edge.
// Returns the edge's index, or -1 without a loop, with an edge use still open or for a bad index.
int IwBrepConstructor::StartEdge(bool forward, int existingEdge, int startVertex, int endVertex)
{
    Data& d = *m_data;
    if (d.loops.empty() || d.coedge)
        return -1;
    int index = existingEdge;
    if (index >= 0) {
        if (size_t(index) >= d.edges.size())
            return -1;
    } else {
        const int count = int(d.vertices.size());
        if (startVertex < 0 || endVertex < 0 || startVertex >= count || endVertex >= count)
            return -1;
        Data::Edge edge;
        edge.start = startVertex;
        edge.end = endVertex;
        d.edges.push_back(edge);
        index = int(d.edges.size()) - 1;
    }
    std::vector<Data::Coedge>& loop = d.loops.back();
    if (loop.size() == loop.capacity())
        return -1; // keeps the pointer to the open coedge valid
    loop.push_back({index, forward, nullptr});
    d.coedge = &loop.back();
    return index;
}

// Accepted once per edge: a later use of a shared edge is refused here and brings only its
// parameter curve. Limits in the wrong order are swapped.
IwStatus IwBrepConstructor::SetEdgeCurve(const IwNurbsCurveData& curve, double first, double last, double tolerance)
{
    Data& d = *m_data;
    if (!d.coedge)
        return IW_ERR_GENERAL;
    Data::Edge& edge = d.edges[size_t(d.coedge->edge)];
    if (edge.made)
        return IW_ERR_GENERAL;
    Handle(Geom_BSplineCurve) geometry =
        MakeCurve<Geom_BSplineCurve, TColgp_Array1OfPnt>(curve, [](const IwVector3d& p) { return kernel::ToPnt(p); });
    if (geometry.IsNull())
        return IW_ERR_GENERAL;
    if (first > last)
        std::swap(first, last);
    try {
        const double tol = tolerance > 0 ? tolerance : d.tolerance;
        d.builder.MakeEdge(edge.edge, geometry, tol);
        // The vertices go in before Limit, which records their parameters on the edge.
        d.builder.Add(edge.edge, d.Start(edge));
        d.builder.Add(edge.edge, d.End(edge));
        d.Limit(edge, first, last);
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
    edge.made = true;
    edge.has3d = true;
    return IW_SUCCESS;
}

IwStatus IwBrepConstructor::SetEdgeCurve(const IwNurbsCurveData& curve, double tolerance)
{
    if (!CurveShapeValid(curve))
        return IW_ERR_GENERAL;
    double first = 0, last = 0;
    NaturalRange(curve, first, last);
    return SetEdgeCurve(curve, first, last, tolerance);
}

// Narrows or moves the ends of an edge that already has its curve in space. The limits must lie
// within the curve's range, give or take the kernel's parametric confusion.
IwStatus IwBrepConstructor::SetEdgeLimits(double first, double last)
{
    Data& d = *m_data;
    if (!d.coedge || !std::isfinite(first) || !std::isfinite(last) || !(first < last))
        return IW_ERR_GENERAL;
    Data::Edge& edge = d.edges[size_t(d.coedge->edge)];
    if (!edge.has3d)
        return IW_ERR_GENERAL;
    try {
        double from = 0, to = 0;
        const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge.edge, from, to);
        const double slack = Precision::PConfusion();
        if (curve.IsNull() || first < curve->FirstParameter() - slack || last > curve->LastParameter() + slack)
            return IW_ERR_GENERAL;
        d.Limit(edge, first, last);
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
    return IW_SUCCESS;
}

// Returns false and leaves both outputs untouched until the edge has a curve.
bool IwBrepConstructor::GetEdgeInterval(int edge, double& first, double& last) const
{
    const Data& d = *m_data;
    if (edge < 0 || size_t(edge) >= d.edges.size() || !d.edges[size_t(edge)].made)
        return false;
    first = d.edges[size_t(edge)].first;
    last = d.edges[size_t(edge)].last;
    return true;
}

// Gives the open edge use its curve in the face's parameter plane. With reversed set the curve is
// turned round first, so that it runs with the edge and not with the loop.
IwStatus IwBrepConstructor::SetEdgeUVCurve(const IwNurbsCurveData& curve, bool reversed)
{
    Data& d = *m_data;
    if (!d.coedge || !CurveShapeValid(curve))
        return IW_ERR_GENERAL;
    Data::Edge& edge = d.edges[size_t(d.coedge->edge)];
    IwNurbsCurveData uv = reversed ? Reversed(curve) : curve;
    // The edge gets only its vertices here; EndBrep derives its curve in space from the parameter
    // curve.
    if (!edge.made) {
        // An edge known only in the parameter plane runs over its curve's range.
        NaturalRange(uv, edge.first, edge.last);
        try {
            d.builder.MakeEdge(edge.edge);
            d.builder.Add(edge.edge, d.Start(edge));
            d.builder.Add(edge.edge, d.End(edge));
        } catch (const Standard_Failure&) {
            return IW_ERR_GENERAL;
        }
        edge.made = true;
    }
    // Both curves of an edge must run over one interval. A parameter curve over [0, 1] on an edge
    // limited to [2, 5] has its knot 0.5 moved to 3.5.
    uv = Reparameterised(uv, edge.first, edge.last);
    d.coedge->uv = MakeCurve<Geom2d_BSplineCurve, TColgp_Array1OfPnt2d>(
        uv, [](const IwVector3d& p) { return gp_Pnt2d(p.x, p.y); });
    return d.coedge->uv.IsNull() ? IW_ERR_GENERAL : IW_SUCCESS;
}

// Keeps the largest value asked for by the uses of the edge; zero or less changes nothing. It is
// only noted here and applied in EndBrep.
IwStatus IwBrepConstructor::SetEdgeTolerance(double tolerance)
{
    Data& d = *m_data;
    if (!d.coedge || !d.edges[size_t(d.coedge->edge)].made)
        return IW_ERR_GENERAL;
    Data::Edge& edge = d.edges[size_t(d.coedge->edge)];
    edge.tolerance = std::max(edge.tolerance, tolerance);
    return IW_SUCCESS;
}

// Closes the edge use in either case, but reports an error when the edge never received a curve.
IwStatus IwBrepConstructor::EndEdge()
{
    Data& d = *m_data;
    if (!d.coedge)
        return IW_ERR_GENERAL;
    const bool made = d.edges[size_t(d.coedge->edge)].made;
    d.coedge = nullptr;
    return made ? IW_SUCCESS : IW_ERR_GENERAL;
}

// Assembles the face from its stored loops. When it fails the face stays open, and StartFace and
// EndBrep refuse until it succeeds or StartBrep begins again.
IwStatus IwBrepConstructor::EndFace()
{
    Data& d = *m_data;
    if (!d.faceOpen || d.face.IsNull() || d.coedge)
        return IW_ERR_GENERAL;
    try {
        // A face without loops is bounded by its surface's own parameter range.
        if (d.loops.empty()) {
            BRepBuilderAPI_MakeFace bounded(d.surface, d.faceTolerance);
            if (!bounded.IsDone())
                return IW_ERR_GENERAL;
            d.face = bounded.Face();
        }
        // Curves in the parameter plane, two for an edge that the face meets on both sides (a seam).
        std::vector<int> done;
        // Each edge is handled once per face, at its first use with a parameter curve. Uses
        // without one are skipped.
        for (const auto& loop : d.loops)
            for (const Data::Coedge& coedge : loop) {
                if (coedge.uv.IsNull() || std::find(done.begin(), done.end(), coedge.edge) != done.end())
                    continue;
                done.push_back(coedge.edge);
                Handle(Geom2d_BSplineCurve) other;
                for (const auto& loop2 : d.loops)
                    for (const Data::Coedge& c : loop2)
                        if (&c != &coedge && c.edge == coedge.edge && !c.uv.IsNull())
                            other = c.uv;
                Data::Edge& edge = d.edges[size_t(coedge.edge)];
                // For a seam the kernel expects the forward use's curve first and the reversed
                // use's second. On a cylinder these are the two opposite sides of its parameter
                // rectangle; swapping them would put each use on the wrong side.
                if (other.IsNull())
                    d.builder.UpdateEdge(edge.edge, coedge.uv, d.face, d.faceTolerance);
                else if (coedge.forward)
                    d.builder.UpdateEdge(edge.edge, coedge.uv, other, d.face, d.faceTolerance);
                else
                    d.builder.UpdateEdge(edge.edge, other, coedge.uv, d.face, d.faceTolerance);
                d.builder.Range(edge.edge, d.face, edge.first, edge.last);
            }
        for (const auto& loop : d.loops) {
            if (loop.empty())
                continue;
            TopoDS_Wire wire;
            d.builder.MakeWire(wire);
            // Edges enter the wire in loop order, each turned to its direction in this loop; the
            // shared edge itself is not changed.
            for (const Data::Coedge& coedge : loop)
                d.builder.Add(wire, d.edges[size_t(coedge.edge)].edge.Oriented(coedge.forward ? TopAbs_FORWARD
                                                                                             : TopAbs_REVERSED));
            d.builder.Add(d.face, wire);
        }
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
    // The orientation is applied last, so the curves and wires above were attached to the forward
    // face, where the coedge directions hold.
    const TopoDS_Face face = TopoDS::Face(d.face.Oriented(d.faceReversed ? TopAbs_REVERSED : TopAbs_FORWARD));
    d.shellFaces.push_back(face);
    d.faceIds.emplace_back(face, d.faceId);
    d.faceOpen = false;
    return IW_SUCCESS;
}

// Needs at least one finished face and none open. On success the job is closed, and a new one must
// begin with StartBrep.
IwStatus IwBrepConstructor::EndBrep(IwBrep& brep)
{
    Data& d = *m_data;
    if (!d.started || d.faceOpen || d.faceIds.empty())
        return IW_ERR_GENERAL;
    try {
        // StartRegion stores a solid only when the next outer region begins, so the last one is
        // still waiting here.
        if (d.haveSolid)
            d.solids.push_back(d.solid);
        for (const TopoDS_Solid& solid : d.solids)
            d.builder.Add(d.compound, solid);
        // The order matters: missing curves in space are built first, then each edge's curves are
        // made to agree at equal parameters. The noted edge tolerances follow, and the last call
        // raises the vertices to at least the tolerance of their edges.
        BRepLib::BuildCurves3d(d.compound);
        BRepLib::SameParameter(d.compound, d.tolerance, Standard_True);
        for (const Data::Edge& edge : d.edges)
            if (edge.tolerance > 0)
                d.builder.UpdateEdge(edge.edge, edge.tolerance);
        BRepLib::UpdateTolerances(d.compound);
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
    brep.Data().SetShape(d.compound);
    for (const auto& [face, id] : d.faceIds) {
        // The map counts from 1 and gives 0 for a face not in the shape, such as one never closed
        // into a shell; SetFaceId counts from 0, so map index 3 is face 2.
        const int index = brep.Data().Faces().FindIndex(face);
        if (index > 0)
            brep.SetFaceId(index - 1, id);
    }
    d.started = false;
    return IW_SUCCESS;
}
