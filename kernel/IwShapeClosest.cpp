#include "kernel/IwShapeClosest.h"

#include "kernel/BrepData.h"
#include "kernel/IwTrimGrid.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_ExtPC.hxx>
#include <BRepExtrema_ExtPF.hxx>
#include <BRepTools.hxx>
#include <BRepTopAdaptor_FClass2d.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <ElCLib.hxx>
#include <ElSLib.hxx>
#include <Extrema_GenLocateExtPS.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_Surface.hxx>
#include <OSD_Parallel.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>
#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <numbers>
#include <span>

namespace kernel {

namespace {
// The distance within which Open CASCADE's distance query holds two answers equal.
const double kEqual = Precision::Confusion();
// Samples along each parameter of a face on a surface without a closed-form projection.
constexpr int kSamples = 12;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
} // namespace

struct ShapeClosest::Item
{
    Support support = Support::Face;
    TopoDS_Shape shape;
    int order = 0; // position among the shape's vertices, edges or faces
    gp_Pnt point;  // of a vertex
    // A face's surface, its parameter box and the samples of a surface projected onto numerically.
    enum class Surface { Plane, Cylinder, Cone, Sphere, Other };
    Surface surface = Surface::Other;
    gp_Ax3 axes;
    double radius = 0.0, angle = 0.0;
    Handle(Geom_Surface) geometry;
    double umin = 0.0, umax = 0.0, vmin = 0.0, vmax = 0.0;
    double tolerance = 0.0;
    std::vector<std::pair<gp_Pnt, gp_Pnt2d>> samples;
    // An edge's curve, in closed form when a line or a circle, its range and parameter resolution.
    enum class Curve { Line, Circle, Other };
    Curve curve = Curve::Other;
    gp_Lin line;
    gp_Circ circle;
    double first = 0.0, last = 0.0, resolution = 0.0;
    int index = 0; // in the shape's items
};

// The faces' trims: a grid answers far from a trim, Open CASCADE's polygon classifier near it. A
// face's grid is made on its first classification, its classifier on the first that the grid leaves
// open. The classifier is not safe to share between threads: it is made and used under its face's lock.
struct ShapeClosest::Trims
{
    struct Trim
    {
        std::once_flag made;
        std::unique_ptr<const TrimGrid> grid;
        std::mutex lock;
        std::unique_ptr<BRepTopAdaptor_FClass2d> classifier;
    };
    explicit Trims(size_t count) : faces(std::make_unique<Trim[]>(count)) {}
    bool Inside(const Item& item, const gp_Pnt2d& uv) const
    {
        Trim& trim = faces[size_t(item.index)];
        std::call_once(trim.made, [&] { trim.grid = std::make_unique<const TrimGrid>(TopoDS::Face(item.shape)); });
        switch (trim.grid->Classify(uv)) {
        case TrimGrid::Answer::Inside:
            return true;
        case TrimGrid::Answer::Outside:
            return false;
        case TrimGrid::Answer::Unknown:
            break;
        }
        const std::lock_guard<std::mutex> lock(trim.lock);
        if (!trim.classifier)
            trim.classifier = std::make_unique<BRepTopAdaptor_FClass2d>(TopoDS::Face(item.shape), item.tolerance);
        return trim.classifier->Perform(uv) == TopAbs_IN;
    }
    std::unique_ptr<Trim[]> faces;
};

// The point asked about, made a vertex when Open CASCADE's own extrema need one.
struct ShapeClosest::Query
{
    gp_Pnt p;
    const Trims& trims;
    TopoDS_Vertex vertex;
    const TopoDS_Vertex& Vertex()
    {
        if (vertex.IsNull())
            vertex = BRepBuilderAPI_MakeVertex(p).Vertex();
        return vertex;
    }
};

struct ShapeClosest::Candidate
{
    const Item* item = nullptr;
    double distance = 0.0, boxDistance = 0.0;
    gp_Pnt point;
    double u = 0.0, v = 0.0, t = 0.0;
};

namespace {
using Surface = ShapeClosest::Item::Surface;

IwBoxTree::Box BoxOf(const TopoDS_Shape& shape)
{
    Bnd_Box bounds;
    BRepBndLib::Add(shape, bounds, false);
    IwBoxTree::Box box;
    if (bounds.IsVoid()) {
        // Unbounded: never passed over.
        box.low.fill(-std::numeric_limits<double>::infinity());
        box.high.fill(std::numeric_limits<double>::infinity());
        return box;
    }
    bounds.Enlarge(kEqual);
    bounds.Get(box.low[0], box.low[1], box.low[2], box.high[0], box.high[1], box.high[2]);
    return box;
}

// The point's local coordinates in the axes.
gp_XYZ Local(const gp_Ax3& axes, const gp_Pnt& p)
{
    const gp_XYZ d = p.XYZ() - axes.Location().XYZ();
    return {d.Dot(axes.XDirection().XYZ()), d.Dot(axes.YDirection().XYZ()), d.Dot(axes.Direction().XYZ())};
}

// The parameters of the local minima of the distance from the point to the face's surface, in
// closed form, nearest first: one foot, or on a cone one on each line through its apex in the plane
// of the axis and the point. None where the foot is not unique (on a cylinder's or cone's axis, at a
// sphere's centre).
int Feet(const ShapeClosest::Item& item, const gp_Pnt& p, gp_Pnt2d feet[2])
{
    const gp_XYZ local = Local(item.axes, p);
    const double around = std::hypot(local.X(), local.Y());
    const double resolution = 1e-12 * (1.0 + item.radius + p.XYZ().Modulus());
    switch (item.surface) {
    case Surface::Plane:
        feet[0].SetCoord(local.X(), local.Y());
        return 1;
    case Surface::Cylinder:
        if (around <= resolution)
            return 0;
        feet[0].SetCoord(std::atan2(local.Y(), local.X()), local.Z());
        return 1;
    case Surface::Sphere:
        if (local.Modulus() <= resolution)
            return 0;
        feet[0].SetCoord(std::atan2(local.Y(), local.X()), std::atan2(local.Z(), around));
        return 1;
    case Surface::Cone: {
        if (around <= resolution)
            return 0;
        const double s = std::sin(item.angle), k = std::cos(item.angle);
        const double u = std::atan2(local.Y(), local.X());
        feet[0].SetCoord(u, (around - item.radius) * s + local.Z() * k);
        feet[1].SetCoord(u + std::numbers::pi, (-around - item.radius) * s + local.Z() * k);
        const auto value = [&](const gp_Pnt2d& f) {
            return ElSLib::ConeValue(f.X(), f.Y(), item.axes, item.radius, item.angle);
        };
        if (p.SquareDistance(value(feet[1])) < p.SquareDistance(value(feet[0])))
            std::swap(feet[0], feet[1]);
        return 2;
    }
    case Surface::Other:
        break;
    }
    return 0;
}

gp_Pnt SurfacePoint(const ShapeClosest::Item& item, double u, double v)
{
    switch (item.surface) {
    case Surface::Plane:
        return ElSLib::PlaneValue(u, v, item.axes);
    case Surface::Cylinder:
        return ElSLib::CylinderValue(u, v, item.axes, item.radius);
    case Surface::Sphere:
        return ElSLib::SphereValue(u, v, item.axes, item.radius);
    case Surface::Cone:
        return ElSLib::ConeValue(u, v, item.axes, item.radius, item.angle);
    case Surface::Other:
        break;
    }
    return item.geometry->Value(u, v);
}

bool Inside(const ShapeClosest::Candidate& c, ShapeClosest::Query& query, double u, double v)
{
    return query.trims.Inside(*c.item, gp_Pnt2d(u, v));
}

// The distance of the nearest of an extrema search's (at least one) answers.
template <class Extrema> double LeastDistance(const Extrema& extrema)
{
    double least = extrema.SquareDistance(1);
    for (int i = 2; i <= extrema.NbExt(); ++i)
        least = std::min(least, extrema.SquareDistance(i));
    return std::sqrt(least);
}

// An extremum of the distance from a point to an edge's curve.
struct Extremum
{
    double t = 0.0;
    gp_Pnt point;
    double distance2 = 0.0;
};

// Open CASCADE's extrema of a point and a line or circle edge, in its order, in closed form: none
// when it finds none, -1 when the foot is not unique (on a circle's axis).
int CurveExtrema(const ShapeClosest::Item& item, const gp_Pnt& p, Extremum extrema[2])
{
    if (item.curve == ShapeClosest::Item::Curve::Line) {
        const gp_Vec direction(item.line.Direction());
        const double t = direction.Dot(gp_Vec(item.line.Location(), p));
        if (t < item.first - item.resolution || t > item.last + item.resolution)
            return 0;
        extrema[0].t = t;
        extrema[0].point = item.line.Location().Translated(t * direction);
        extrema[0].distance2 = p.SquareDistance(extrema[0].point);
        return 1;
    }
    // The nearest and the farthest point, each brought into the edge's turn as Open CASCADE does.
    const gp_Circ& circle = item.circle;
    const gp_Vec axis(circle.Axis().Direction());
    const gp_Vec across(circle.Location(), p.Translated(axis.Multiplied(-gp_Vec(circle.Location(), p).Dot(axis))));
    if (across.Magnitude() <= 1e-3 * circle.Radius())
        return -1;
    const double turn = 2.0 * std::numbers::pi;
    const double near = gp_Dir(circle.XAxis().Direction()).AngleWithRef(gp_Dir(across), gp_Dir(axis));
    const double close = kEqual / circle.Radius();
    int count = 0;
    for (double t : {near, near + std::numbers::pi}) {
        double start = item.first;
        ElCLib::AdjustPeriodic(item.first, item.first + turn, close, start, t);
        if (std::abs(t - turn - item.first) < close)
            t = item.first;
        if (item.first - t >= close || t - item.last >= close)
            continue;
        const gp_Pnt point = ElCLib::Value(t, circle);
        t = ElCLib::InPeriod(t, item.first, item.first + turn);
        if (t < item.first - item.resolution || t > item.last + item.resolution)
            continue;
        extrema[count++] = {t, point, p.SquareDistance(point)};
    }
    return count;
}

// Open CASCADE's answer of the face: its extrema inside or on the trim, the nearest of them when it
// lies inside.
bool MeasureFaceFully(ShapeClosest::Candidate& c, ShapeClosest::Query& query)
{
    const TopoDS_Face& face = TopoDS::Face(c.item->shape);
    BRepExtrema_ExtPF extrema(query.Vertex(), face);
    if (!extrema.IsDone() || extrema.NbExt() < 1)
        return false;
    const double least = LeastDistance(extrema);
    for (int i = 1; i <= extrema.NbExt(); ++i) {
        if (std::abs(least - std::sqrt(extrema.SquareDistance(i))) >= kEqual)
            continue;
        double u, v;
        extrema.Parameter(i, u, v);
        if (!Inside(c, query, u, v))
            continue;
        c.point = extrema.Point(i);
        c.distance = std::sqrt(extrema.SquareDistance(i));
        c.u = u;
        c.v = v;
        return true;
    }
    return false;
}

// A face's surface, in closed form where it has one, its parameter box and tolerance.
void Describe(ShapeClosest::Item& item)
{
    const TopoDS_Face& face = TopoDS::Face(item.shape);
    item.geometry = BRep_Tool::Surface(face);
    item.tolerance = BRep_Tool::Tolerance(face);
    BRepTools::UVBounds(face, item.umin, item.umax, item.vmin, item.vmax);
    const BRepAdaptor_Surface adaptor(face, false);
    switch (adaptor.GetType()) {
    case GeomAbs_Plane:
        item.surface = Surface::Plane;
        item.axes = adaptor.Plane().Position();
        break;
    case GeomAbs_Cylinder:
        item.surface = Surface::Cylinder;
        item.axes = adaptor.Cylinder().Position();
        item.radius = adaptor.Cylinder().Radius();
        break;
    case GeomAbs_Cone:
        item.surface = Surface::Cone;
        item.axes = adaptor.Cone().Position();
        item.radius = adaptor.Cone().RefRadius();
        item.angle = adaptor.Cone().SemiAngle();
        break;
    case GeomAbs_Sphere:
        item.surface = Surface::Sphere;
        item.axes = adaptor.Sphere().Position();
        item.radius = adaptor.Sphere().Radius();
        break;
    default:
        for (int a = 0; a < kSamples; ++a)
            for (int b = 0; b < kSamples; ++b) {
                const double u = item.umin + (item.umax - item.umin) * (a + 0.5) / kSamples;
                const double v = item.vmin + (item.vmax - item.vmin) * (b + 0.5) / kSamples;
                item.samples.push_back({item.geometry->Value(u, v), gp_Pnt2d(u, v)});
            }
        break;
    }
}

// An edge's range and its curve, in closed form when a line or a circle.
void DescribeEdge(ShapeClosest::Item& item)
{
    const TopoDS_Edge& edge = TopoDS::Edge(item.shape);
    BRep_Tool::Range(edge, item.first, item.last);
    const BRepAdaptor_Curve adaptor(edge);
    item.resolution = adaptor.Resolution(kEqual);
    switch (adaptor.GetType()) {
    case GeomAbs_Line:
        item.curve = ShapeClosest::Item::Curve::Line;
        item.line = adaptor.Line();
        break;
    case GeomAbs_Circle:
        item.curve = ShapeClosest::Item::Curve::Circle;
        item.circle = adaptor.Circle();
        break;
    default:
        break;
    }
}
} // namespace

ShapeClosest::ShapeClosest(const TopoDS_Shape& shape)
{
    TopTools_IndexedMapOfShape vertices, edges, faces;
    TopExp::MapShapes(shape, TopAbs_VERTEX, vertices);
    TopExp::MapShapes(shape, TopAbs_EDGE, edges);
    TopExp::MapShapes(shape, TopAbs_FACE, faces);
    auto add = [&](Support support, const TopoDS_Shape& s, int order) -> Item& {
        Item& item = m_items.emplace_back();
        item.index = int(m_items.size()) - 1;
        item.support = support;
        item.shape = s;
        item.order = order;
        return item;
    };
    for (int i = 1; i <= vertices.Extent(); ++i)
        add(Support::Vertex, vertices(i), i).point = BRep_Tool::Pnt(TopoDS::Vertex(vertices(i)));
    for (int i = 1; i <= edges.Extent(); ++i)
        if (!BRep_Tool::Degenerated(TopoDS::Edge(edges(i))))
            add(Support::Edge, edges(i), i);
    for (int i = 1; i <= faces.Extent(); ++i)
        if (!BRep_Tool::Surface(TopoDS::Face(faces(i))).IsNull())
            add(Support::Face, faces(i), i);
    // The boxes and the faces' surfaces, each item on its own.
    std::vector<IwBoxTree::Box> boxes(m_items.size());
    OSD_Parallel::For(0, int(m_items.size()), [&](int i) {
        Item& item = m_items[size_t(i)];
        boxes[size_t(i)] = BoxOf(item.shape);
        if (item.support == Support::Face)
            Describe(item);
        else if (item.support == Support::Edge)
            DescribeEdge(item);
    });
    m_trims = std::make_unique<Trims>(m_items.size());
    if (!m_items.empty())
        m_tree = std::make_unique<IwBoxTree>(std::move(boxes));
}

ShapeClosest::~ShapeClosest() = default;

bool ShapeClosest::Measure(const Item& item, Query& query, double bound, Candidate& c) const
{
    const gp_Pnt& p = query.p;
    c.item = &item;
    switch (item.support) {
    case Support::Vertex:
        c.point = item.point;
        c.distance = p.Distance(item.point);
        return true;
    case Support::Edge: {
        // As Open CASCADE does: the nearest extrema inside the edge's range, its ends left to the vertices.
        Extremum closed[2];
        const int count = item.curve == Item::Curve::Other ? -1 : CurveExtrema(item, p, closed);
        std::vector<Extremum> exact;
        if (count < 0) {
            BRepExtrema_ExtPC extrema(query.Vertex(), TopoDS::Edge(item.shape));
            if (!extrema.IsDone())
                return false;
            for (int i = 1; i <= extrema.NbExt(); ++i)
                exact.push_back({extrema.Parameter(i), extrema.Point(i), extrema.SquareDistance(i)});
        }
        const std::span<const Extremum> found = count < 0 ? std::span<const Extremum>(exact)
                                                          : std::span<const Extremum>(closed, size_t(count));
        if (found.empty())
            return false;
        double least = found[0].distance2;
        for (const Extremum& e : found)
            least = std::min(least, e.distance2);
        least = std::sqrt(least);
        for (const Extremum& e : found) {
            if (std::abs(least - std::sqrt(e.distance2)) >= kEqual ||
                std::abs(e.t - item.first) <= Precision::PConfusion() ||
                std::abs(e.t - item.last) <= Precision::PConfusion())
                continue;
            c.point = e.point;
            c.distance = std::sqrt(e.distance2);
            c.t = e.t;
            return true;
        }
        return false;
    }
    case Support::Face:
        break;
    }
    double u = 0.0, v = 0.0;
    if (item.surface == Surface::Other) {
        const auto nearest = std::min_element(item.samples.begin(), item.samples.end(), [&](auto& a, auto& b) {
            return p.SquareDistance(a.first) < p.SquareDistance(b.first);
        });
        const GeomAdaptor_Surface adaptor(item.geometry, item.umin, item.umax, item.vmin, item.vmax);
        Extrema_GenLocateExtPS local(adaptor);
        local.Perform(p, nearest->second.X(), nearest->second.Y());
        if (!local.IsDone())
            return MeasureFaceFully(c, query);
        local.Point().Parameter(u, v);
        c.point = local.Point().Value();
        if (p.Distance(c.point) > bound || !Inside(c, query, u, v))
            return false;
    } else {
        gp_Pnt2d feet[2];
        const int count = Feet(item, p, feet);
        if (count == 0)
            return MeasureFaceFully(c, query);
        gp_Pnt points[2];
        for (int k = 0; k < count; ++k) {
            if (item.surface != Surface::Plane) {
                // Into the face's turn of the periodic parameter.
                double turned = ElCLib::InPeriod(feet[k].X(), item.umin, item.umin + kTwoPi);
                if (turned > item.umax + Precision::PConfusion())
                    turned -= kTwoPi;
                feet[k].SetX(turned);
            }
            points[k] = SurfacePoint(item, feet[k].X(), feet[k].Y());
        }
        // The first foot inside the trim answers; none is classified once every foot left is beyond the bound.
        int inside = 0;
        for (; inside < count; ++inside) {
            bool reachable = false;
            for (int k = inside; k < count; ++k)
                reachable = reachable || p.Distance(points[k]) <= bound;
            if (!reachable)
                return false;
            if (Inside(c, query, feet[inside].X(), feet[inside].Y()))
                break;
        }
        if (inside == count)
            return false;
        u = feet[inside].X();
        v = feet[inside].Y();
        c.point = points[inside];
    }
    c.distance = p.Distance(c.point);
    c.u = u;
    c.v = v;
    return true;
}

bool ShapeClosest::Find(const gp_Pnt& p, Hit& hit, int* hint) const
{
    if (!m_tree)
        return false;
    Query query{p, *m_trims, {}};
    double best = std::numeric_limits<double>::infinity();
    // Kept from one query of the thread to the next, so that a query allocates nothing once they have grown.
    thread_local IwBoxTree::Heap heap;
    thread_local std::vector<Candidate> candidates;
    candidates.clear();
    const std::array<double, 3> at{p.X(), p.Y(), p.Z()};
    auto consider = [&](int index, double boxDistance) {
        Candidate c;
        if (!Measure(m_items[size_t(index)], query, best + kEqual, c) || c.distance > best + kEqual)
            return;
        c.boxDistance = boxDistance;
        best = std::min(best, c.distance);
        candidates.push_back(c);
    };
    const int first = hint && *hint >= 0 && size_t(*hint) < m_items.size() ? *hint : -1;
    if (first >= 0)
        consider(first, m_tree->Distance(first, at));
    m_tree->VisitNearest(at, [&] { return best + kEqual; }, [&](int index, double boxDistance) {
        if (index != first)
            consider(index, boxDistance);
    }, heap);
    // Every item within the equality distance of the nearest is among the candidates whatever was
    // measured first; the farther ones that an earlier, looser bound let in are dropped, so that the
    // answer does not depend on the order of the search.
    std::erase_if(candidates, [&](const Candidate& c) { return c.distance > best + kEqual; });
    // Open CASCADE's order: vertices, edges, faces, each kind nearest box first; a later answer
    // replaces the first only when it is nearer by more than the equality distance.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.item->support != b.item->support)
            return a.item->support < b.item->support;
        const bool byBox = a.item->support != Support::Vertex && a.boxDistance != b.boxDistance;
        return byBox ? a.boxDistance < b.boxDistance : a.item->order < b.item->order;
    });
    const Candidate* winner = nullptr;
    for (const Candidate& c : candidates)
        if (!winner || c.distance < winner->distance - kEqual)
            winner = &c;
    if (!winner)
        return false;
    if (hint)
        *hint = winner->item->index;
    hit.support = winner->item->support;
    hit.shape = &winner->item->shape;
    hit.point = winner->point;
    hit.u = winner->u;
    hit.v = winner->v;
    hit.t = winner->t;
    hit.order = winner->item->order;
    hit.item = winner->item->index;
    return true;
}

IwVector3d ShapeClosest::FaceNormal(const Hit& hit) const
{
    const Item& item = m_items[size_t(hit.item)];
    gp_Pnt p;
    gp_Vec du, dv;
    switch (item.surface) {
    case Surface::Plane:
        ElSLib::PlaneD1(hit.u, hit.v, item.axes, p, du, dv);
        break;
    case Surface::Cylinder:
        ElSLib::CylinderD1(hit.u, hit.v, item.axes, item.radius, p, du, dv);
        break;
    case Surface::Cone:
        ElSLib::ConeD1(hit.u, hit.v, item.axes, item.radius, item.angle, p, du, dv);
        break;
    case Surface::Sphere:
        ElSLib::SphereD1(hit.u, hit.v, item.axes, item.radius, p, du, dv);
        break;
    case Surface::Other:
        return kernel::FaceNormal(TopoDS::Face(item.shape), hit.u, hit.v);
    }
    gp_Vec n = du.Crossed(dv);
    if (item.shape.Orientation() == TopAbs_REVERSED)
        n.Reverse();
    const double length = n.Magnitude();
    if (length < 1e-300)
        return {0, 0, 1};
    n /= length;
    return {n.X(), n.Y(), n.Z()};
}

} // namespace kernel
