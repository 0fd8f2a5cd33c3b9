/*
 * Refines the triangulation already stored on a set of faces and appends the result to a mesh.
 * Load turns the faces' triangles into one structure in which positions are shared across faces
 * (vertices) while parameters belong to one face (nodes). Splitting and flipping then work on
 * edges named by their vertex pair, and Write copies out what is left. AddFacet and RemoveFacet
 * keep the edge-to-facet map in step with the facets, and the other methods rely on that map.
 * Facets created on the way collect in m_made, which the refining loops empty before each
 * operation to learn what it produced. With both limits off, none of this runs and the triangles
 * are copied face by face.
 */
#include "kernel/IwFacetRefiner.h"

#include "kernel/BrepData.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
#include <queue>
#include <unordered_map>
#include <utility>

namespace kernel
{
namespace
{
// The most facets a mesh may grow to.
constexpr size_t kMaxFacets = 1'000'000;
// Steps along a longest-edge path before its last edge is taken.
constexpr int kPathSteps = 256;
// Splits a bad facet and its descendants may take without bettering their best aspect ratio by the
// factor: near a model corner bisection can repeat the same shapes at ever smaller sizes.
constexpr int kLineageSplits = 6;
// From a best ratio of 10, a facet of 8.9 counts as progress and starts its count of splits
// afresh; one of 9.2 does not.
constexpr double kBetter = 0.9;
// Edges shorter than this part of the model's size are not split for the aspect ratio.
constexpr double kFinestSplit = 1e-6;

// The name of an undirected edge: the lower vertex id in the upper 32 bits, the higher one in the
// lower. EdgeKey(7, 3) and EdgeKey(3, 7) both give 3 << 32 | 7. Length and SplitEdge take the two
// ids out again, and spans rely on the order.
uint64_t EdgeKey(int a, int b)
{
    if (a > b)
        std::swap(a, b);
    return (uint64_t(uint32_t(a)) << 32) | uint32_t(b);
}

IwVector3d Cross(const IwVector3d& a, const IwVector3d& b)
{
    return IwVector3d(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

// The longest edge over the height onto it, written as longest squared over twice the area. Sides
// 3, 4, 5 give 25 / 12, about 2.08; the equilateral triangle has the least value, about 1.155, so
// no limit below that can be met. A triangle without area gives infinity, which CannotImprove
// tests for.
double Aspect(const IwVector3d& a, const IwVector3d& b, const IwVector3d& c)
{
    const double longest = std::max({(b - a).Length(), (c - b).Length(), (a - c).Length()});
    const double twiceArea = Cross(b - a, c - a).Length();
    return twiceArea > 0.0 ? longest * longest / twiceArea : std::numeric_limits<double>::infinity();
}

// The angle at a between the directions to b and c.
double Angle(const IwVector3d& a, const IwVector3d& b, const IwVector3d& c)
{
    const IwVector3d u = b - a, v = c - a;
    // atan2 of the sine and cosine parts needs no division by the lengths and stays accurate near
    // 0 and a half turn, where acos loses digits. The result lies in 0 to pi.
    return std::atan2(Cross(u, v).Length(), u.Dot(v));
}

// The faces' triangles without refinement, each face with nodes of its own.
void AppendFaceMesh(const TopoDS_Face& face, IwMesh& mesh)
{
    TopLoc_Location location;
    Handle(Poly_Triangulation) triangulation = BRep_Tool::Triangulation(face, location);
    if (triangulation.IsNull())
        return;
    // The triangulation is stored in the face's local coordinates, so each node has to be moved by
    // the location.
    const gp_Trsf& trsf = location.Transformation();
    const int base = int(mesh.nodes.size());
    for (int n = 1; n <= triangulation->NbNodes(); ++n) {
        mesh.nodes.push_back(FromXYZ(triangulation->Node(n).Transformed(trsf).XYZ()));
        IwVector3d normal(0, 0, 1);
        if (triangulation->HasUVNodes()) {
            const gp_Pnt2d uv = triangulation->UVNode(n);
            normal = FaceNormal(face, uv.X(), uv.Y());
        }
        mesh.normals.push_back(normal);
    }
    const bool reversed = face.Orientation() == TopAbs_REVERSED;
    for (int t = 1; t <= triangulation->NbTriangles(); ++t) {
        int a, b, c;
        triangulation->Triangle(t).Get(a, b, c);
        // The triangulation follows the surface, not the face: on a reversed face two corners are
        // exchanged so that the winding agrees with the face's orientation.
        if (reversed)
            std::swap(b, c);
        // The triangulation counts its nodes from 1, the mesh from 0, and the mesh may already
        // hold nodes of earlier faces.
        mesh.triangles.push_back({base + a - 1, base + b - 1, base + c - 1});
    }
}

class Refiner
{
public:
    explicit Refiner(const IwTessLimits& limits) : m_limits(limits) {}
    void Load(const std::vector<TopoDS_Face>& faces);
    bool SplitToLength();
    void ImproveAspect();
    void Write(IwMesh& mesh) const;

private:
    // A corner as one face sees it: the shared vertex gives the position, u and v the place on
    // this face's surface. Nodes of neighbouring faces on a common edge differ but name the same
    // vertex.
    struct Node {
        int face, vertex;
        double u, v;
    };
    struct Facet {
        std::array<int, 3> nodes;
        // A removed facet keeps its slot with this flag down, so facet ids stay valid in m_edges,
        // m_made and the queues.
        bool alive = true;
    };
    // A piece of a model edge between two mesh vertices: the edge and its parameters at the lower
    // and the higher vertex id (NaN when the mesher gave none).
    struct Span {
        int edge;
        // Parameters are kept per piece and not per vertex, because the vertex where a closed edge
        // begins and ends has a different parameter at each end.
        double atLow, atHigh;
    };
    struct Face {
        TopoDS_Face shape;
        std::unique_ptr<BRepAdaptor_Surface> surface; // null without parameters
        // 1 or -1 for the sign of the facets' total area in (u, v); 0 without parameters or when
        // the areas cancel, and then TryFlip turns nothing in the face.
        int uvSign = 0;                               // orientation of the facets in parameter space
    };

    int Vertex(int node) const { return m_nodes[size_t(node)].vertex; }
    const IwVector3d& Point(int node) const { return m_points[size_t(Vertex(node))]; }
    double Length(uint64_t key) const
    {
        return (m_points[size_t(key >> 32)] - m_points[size_t(key & 0xffffffffu)]).Length();
    }
    double Aspect(const Facet& f) const
    {
        return kernel::Aspect(Point(f.nodes[0]), Point(f.nodes[1]), Point(f.nodes[2]));
    }
    int MergedVertex(const IwVector3d& p);
    int AddFacet(const std::array<int, 3>& nodes);
    void RemoveFacet(int facet);
    uint64_t LongestEdge(const Facet& f) const;
    gp_Pnt2d MiddleUv(int a, int b) const;
    double Deviation(int a, int b) const;
    double UvArea(int a, int b, int c) const;
    int SplitEdge(uint64_t key);
    bool TryFlip(uint64_t key);
    void Legalize(int vertex);
    uint64_t PathEnd(int facet) const;
    bool CannotImprove(const Facet& f) const;

    IwTessLimits m_limits;
    std::vector<Face> m_faces;
    std::vector<IwVector3d> m_points; // per mesh vertex
    std::vector<Node> m_nodes;        // per face and vertex (a seam's vertex has two in its face)
    std::vector<Facet> m_facets;
    size_t m_alive = 0;
    // An entry goes when its last facet does, so finding a key here means that the edge exists
    // now.
    std::unordered_map<uint64_t, std::vector<int>> m_edges; // facets on each vertex pair
    // An edge listed here lies on a model edge: it is split along that curve and is not flipped.
    std::unordered_map<uint64_t, Span> m_spans;
    // Indexed by Span::edge; null for an edge without geometry, which is then split on its chord.
    std::vector<std::unique_ptr<BRepAdaptor_Curve>> m_curves;
    std::unordered_map<uint64_t, std::vector<int>> m_cells; // vertices by position, for merging
    double m_mergeDistance = 0.0;
    double m_finest = 0.0;
    std::vector<int> m_made; // facets made since it was last emptied
};

// Returns the first known vertex within the merge distance of p, or adds p as a new one. This is
// what joins the faces, since each brings its own copy of the boundary points.
int Refiner::MergedVertex(const IwVector3d& p)
{
    // A cell is four merge distances wide, so a vertex close enough to match lies in the point's
    // own cell or one next to it. Looking only in the own cell would miss a match just across a
    // cell border.
    const auto cell = [this](double x) { return int64_t(std::floor(x / (4.0 * m_mergeDistance))); };
    const int64_t cx = cell(p.x), cy = cell(p.y), cz = cell(p.z);
    const auto key = [](int64_t x, int64_t y, int64_t z) {
        // Different cells may hash to the same key. That only lengthens the list to look through,
        // as the distance is still compared.
        return uint64_t(x) * 73856093u ^ uint64_t(y) * 19349663u ^ uint64_t(z) * 83492791u;
    };
    for (int64_t dx = -1; dx <= 1; ++dx)
        for (int64_t dy = -1; dy <= 1; ++dy)
            for (int64_t dz = -1; dz <= 1; ++dz) {
                auto found = m_cells.find(key(cx + dx, cy + dy, cz + dz));
                if (found == m_cells.end())
                    continue;
                for (int v : found->second)
                    if ((m_points[size_t(v)] - p).Length() <= m_mergeDistance)
                        return v;
            }
    m_points.push_back(p);
    m_cells[key(cx, cy, cz)].push_back(int(m_points.size() - 1));
    return int(m_points.size() - 1);
}

// Enters the facet under its three vertex pairs and notes it in m_made. The order of the nodes is
// the facet's winding and is kept as given.
int Refiner::AddFacet(const std::array<int, 3>& nodes)
{
    const int id = int(m_facets.size());
    m_facets.push_back({nodes, true});
    for (int i = 0; i < 3; ++i)
        m_edges[EdgeKey(Vertex(nodes[size_t(i)]), Vertex(nodes[size_t((i + 1) % 3)]))].push_back(id);
    ++m_alive;
    m_made.push_back(id);
    return id;
}

// Takes the facet out of the edge map, which may erase whole entries: iterators and references to
// an entry of m_edges must not be used after this call.
void Refiner::RemoveFacet(int facet)
{
    Facet& f = m_facets[size_t(facet)];
    f.alive = false;
    --m_alive;
    for (int i = 0; i < 3; ++i) {
        const uint64_t key = EdgeKey(Vertex(f.nodes[size_t(i)]), Vertex(f.nodes[size_t((i + 1) % 3)]));
        auto found = m_edges.find(key);
        if (found == m_edges.end())
            continue;
        std::erase(found->second, facet);
        if (found->second.empty())
            m_edges.erase(found);
    }
}

void Refiner::Load(const std::vector<TopoDS_Face>& faces)
{
    // This map identifies an edge regardless of its orientation, so two faces sharing an edge get
    // the same index and therefore the same curve.
    TopTools_IndexedMapOfShape edges;
    Bnd_Box box;
    std::vector<std::pair<Handle(Poly_Triangulation), TopLoc_Location>> meshes;
    // A first pass only measures the model, because the merge distance must be known before the
    // first vertex is looked up.
    for (const TopoDS_Face& face : faces) {
        TopLoc_Location location;
        meshes.emplace_back(BRep_Tool::Triangulation(face, location), location);
        if (!meshes.back().first.IsNull())
            for (int n = 1; n <= meshes.back().first->NbNodes(); ++n)
                box.Add(meshes.back().first->Node(n).Transformed(location.Transformation()));
    }
    const double size = box.IsVoid() ? 1.0 : std::sqrt(box.SquareExtent());
    // Relative to the model's diagonal, with a floor for tiny models: a diagonal of 100 gives
    // about 1e-7. It is never zero, which the cell computation divides by.
    m_mergeDistance = 1e-9 * (1.0 + size);
    m_finest = kFinestSplit * size;
    for (size_t f = 0; f < faces.size(); ++f) {
        const auto& [triangulation, location] = meshes[f];
        const gp_Trsf& trsf = location.Transformation();
        Face& face = m_faces.emplace_back();
        face.shape = faces[f];
        if (triangulation.IsNull())
            continue;
        const bool uv = triangulation->HasUVNodes();
        if (uv)
            face.surface = std::make_unique<BRepAdaptor_Surface>(faces[f]);
        const int base = int(m_nodes.size());
        for (int n = 1; n <= triangulation->NbNodes(); ++n) {
            const gp_Pnt2d at = uv ? triangulation->UVNode(n) : gp_Pnt2d(0, 0);
            m_nodes.push_back(
                {int(f), MergedVertex(FromXYZ(triangulation->Node(n).Transformed(trsf).XYZ())), at.X(), at.Y()});
        }
        const bool reversed = faces[f].Orientation() == TopAbs_REVERSED;
        double turning = 0.0;
        for (int t = 1; t <= triangulation->NbTriangles(); ++t) {
            int a, b, c;
            triangulation->Triangle(t).Get(a, b, c);
            if (reversed)
                std::swap(b, c);
            const std::array<int, 3> nodes{base + a - 1, base + b - 1, base + c - 1};
            // The sum is taken over the collapsed facets too; they are left out only from the
            // facet list below.
            turning += UvArea(nodes[0], nodes[1], nodes[2]);
            // A facet collapsed at a pole or a degenerate edge covers nothing.
            if (Vertex(nodes[0]) != Vertex(nodes[1]) && Vertex(nodes[1]) != Vertex(nodes[2]) &&
                Vertex(nodes[2]) != Vertex(nodes[0]))
                AddFacet(nodes);
        }
        // The winding was already adjusted for reversed faces, so this sign tells how the facets
        // as stored here run in parameter space.
        face.uvSign = !uv || turning == 0.0 ? 0 : turning > 0.0 ? 1 : -1;
        for (TopExp_Explorer ex(faces[f], TopAbs_EDGE); ex.More(); ex.Next()) {
            const TopoDS_Edge& edge = TopoDS::Edge(ex.Current());
            // A degenerated edge is a single point in space and has no curve to split along.
            if (BRep_Tool::Degenerated(edge))
                continue;
            const Handle(Poly_PolygonOnTriangulation)& polygon =
                BRep_Tool::PolygonOnTriangulation(edge, triangulation, location);
            if (polygon.IsNull())
                continue;
            const int index = edges.Add(edge) - 1;
            // Indices are handed out in sequence, so an index equal to the size means an edge not
            // met before, and m_curves stays aligned with them.
            if (size_t(index) == m_curves.size())
                m_curves.push_back(BRep_Tool::IsGeometric(edge) ? std::make_unique<BRepAdaptor_Curve>(edge) : nullptr);
            for (int k = 1; k < polygon->NbNodes(); ++k) {
                const int a = Vertex(base + polygon->Node(k) - 1), b = Vertex(base + polygon->Node(k + 1) - 1);
                if (a == b)
                    continue;
                double ta = std::nan(""), tb = std::nan("");
                if (polygon->HasParameters())
                    ta = polygon->Parameter(k), tb = polygon->Parameter(k + 1);
                // The parameters are put in the order of the vertex ids: a piece from vertex 9 at
                // 0.2 to vertex 4 at 0.3 is stored with atLow 0.3 and atHigh 0.2. When the edge is
                // met again from another face or the seam's other side, emplace keeps the first
                // entry.
                m_spans.emplace(EdgeKey(a, b), Span{index, a < b ? ta : tb, a < b ? tb : ta});
            }
        }
    }
    // The facets loaded are the starting state, not the product of a split.
    m_made.clear();
}

// Of edges of equal length the first in the facet's node order wins, so two neighbours may choose
// differently; PathEnd therefore goes on only to a strictly longer edge.
uint64_t Refiner::LongestEdge(const Facet& f) const
{
    uint64_t best = 0;
    double longest = -1.0;
    for (int i = 0; i < 3; ++i) {
        const uint64_t key = EdgeKey(Vertex(f.nodes[size_t(i)]), Vertex(f.nodes[size_t((i + 1) % 3)]));
        if (Length(key) > longest)
            longest = Length(key), best = key;
    }
    return best;
}

// The parameters halfway between two nodes of a face. A node at a pole, where the surface does not
// move along one parameter, takes the other node's value of that parameter.
gp_Pnt2d Refiner::MiddleUv(int a, int b) const
{
    const Node &na = m_nodes[size_t(a)], &nb = m_nodes[size_t(b)];
    double ua = na.u, va = na.v, ub = nb.u, vb = nb.v;
    if (const BRepAdaptor_Surface* surface = m_faces[size_t(na.face)].surface.get()) {
        const auto still = [surface](double u, double v, bool alongU) {
            gp_Pnt p;
            gp_Vec du, dv;
            surface->D1(u, v, p, du, dv);
            // The speed along one parameter is judged against both together, which makes the test
            // independent of the model's size.
            return (alongU ? du : dv).Magnitude() <= 1e-9 * (du.Magnitude() + dv.Magnitude());
        };
        // At a sphere's pole u is arbitrary. With u = 0 stored at the pole and u = 90 degrees at
        // the other node, plain averaging would give 45 degrees and a point off to the side;
        // taking over the 90 keeps the middle on the meridian.
        if (still(ua, va, true))
            ua = ub;
        else if (still(ub, vb, true))
            ub = ua;
        if (still(ua, va, false))
            va = vb;
        else if (still(ub, vb, false))
            vb = va;
    }
    return gp_Pnt2d((ua + ub) / 2, (va + vb) / 2);
}

// How far the chord between two nodes of a face passes from the surface at its middle.
double Refiner::Deviation(int a, int b) const
{
    const Face& face = m_faces[size_t(m_nodes[size_t(a)].face)];
    const IwVector3d middle = (Point(a) + Point(b)) * 0.5;
    const gp_Pnt2d uv = MiddleUv(a, b);
    const gp_Pnt on = face.surface->Value(uv.X(), uv.Y());
    return (FromXYZ(on.XYZ()) - middle).Length();
}

// Signed: positive when a, b, c run counterclockwise in the (u, v) plane.
double Refiner::UvArea(int a, int b, int c) const
{
    const Node &na = m_nodes[size_t(a)], &nb = m_nodes[size_t(b)], &nc = m_nodes[size_t(c)];
    return ((nb.u - na.u) * (nc.v - na.v) - (nb.v - na.v) * (nc.u - na.u)) / 2;
}

// Splits the edge in every facet holding it at one new vertex; its id, -1 when there is no such edge.
int Refiner::SplitEdge(uint64_t key)
{
    auto found = m_edges.find(key);
    if (found == m_edges.end())
        return -1;
    // A copy, because RemoveFacet below shrinks and finally erases the list in the map.
    const std::vector<int> facets = found->second;
    const int low = int(key >> 32), high = int(key & 0xffffffffu);
    // The middle of the chord stands when there is neither a usable curve nor a surface.
    IwVector3d at = (m_points[size_t(low)] + m_points[size_t(high)]) * 0.5;
    std::optional<Span> span;
    if (auto s = m_spans.find(key); s != m_spans.end()) {
        span = s->second;
        m_spans.erase(s);
        const BRepAdaptor_Curve* curve = m_curves[size_t(span->edge)].get();
        // Halfway in parameter, not in length: on an unevenly parameterised curve one half may
        // come out longer than the other.
        if (curve && !std::isnan(span->atLow))
            at = FromXYZ(curve->Value((span->atLow + span->atHigh) / 2).XYZ());
    } else {
        // Inside a face: on its surface.
        const Facet& f = m_facets[size_t(facets.front())];
        int a = -1, b = -1;
        for (int i = 0; i < 3; ++i)
            if (Vertex(f.nodes[size_t(i)]) == low)
                a = f.nodes[size_t(i)];
            else if (Vertex(f.nodes[size_t(i)]) == high)
                b = f.nodes[size_t(i)];
        // The point is computed once, from the first facet's face, and shared by all facets on the
        // edge, so no gap can open between them.
        if (const BRepAdaptor_Surface* surface = m_faces[size_t(m_nodes[size_t(a)].face)].surface.get()) {
            const gp_Pnt2d uv = MiddleUv(a, b);
            at = FromXYZ(surface->Value(uv.X(), uv.Y()).XYZ());
        }
    }
    m_points.push_back(at);
    const int middle = int(m_points.size() - 1);
    if (span) {
        const double t = (span->atLow + span->atHigh) / 2;
        // The new vertex has the highest id so far, so in both halves the old end is the lower one
        // and its parameter goes first. A missing parameter stays NaN in the halves.
        m_spans.emplace(EdgeKey(low, middle), Span{span->edge, span->atLow, t});
        m_spans.emplace(EdgeKey(high, middle), Span{span->edge, span->atHigh, t});
    }
    // One new node per face side of the edge (a seam has two in its face).
    std::unordered_map<uint64_t, int> sideNodes;
    for (int id : facets) {
        // A copy, since AddFacet may move the facet array while these nodes are still needed.
        const std::array<int, 3> n = m_facets[size_t(id)].nodes;
        int i = 0;
        while (EdgeKey(Vertex(n[size_t(i)]), Vertex(n[size_t((i + 1) % 3)])) != key)
            ++i;
        const int x = n[size_t(i)], y = n[size_t((i + 1) % 3)], z = n[size_t((i + 2) % 3)];
        // The key here is made of node ids, not vertex ids. Two facets of one face across an inner
        // edge find the same new node; at a face boundary or seam each side gets its own node,
        // with its own parameters, on the one new vertex.
        auto [side, isNew] = sideNodes.emplace(EdgeKey(x, y), int(m_nodes.size()));
        if (isNew) {
            const gp_Pnt2d uv = MiddleUv(x, y);
            m_nodes.push_back({m_nodes[size_t(x)].face, middle, uv.X(), uv.Y()});
        }
        RemoveFacet(id);
        // Facet (x, y, z) becomes (x, m, z) and (m, y, z), both with the winding of the old one.
        AddFacet({x, side->second, z});
        AddFacet({side->second, y, z});
    }
    return middle;
}

bool Refiner::SplitToLength()
{
    const double limit = m_limits.maxEdgeLength;
    // No facet with edges within the limit is larger than the equilateral one.
    double area = 0.0;
    for (const Facet& f : m_facets)
        if (f.alive)
            area += Cross(Point(f.nodes[1]) - Point(f.nodes[0]), Point(f.nodes[2]) - Point(f.nodes[0])).Length() / 2;
    // A lower bound on the facets needed, checked before any work: with a limit of 1 a facet
    // covers at most 0.433, so an area above about 433,000 cannot be met by a million facets. The
    // mesh is then left unsplit.
    if (area / (std::sqrt(3.0) / 4 * limit * limit) > double(kMaxFacets))
        return false;
    std::priority_queue<std::pair<double, uint64_t>> longest;
    for (const auto& [key, facets] : m_edges)
        if (Length(key) > limit)
            longest.emplace(Length(key), key);
    while (!longest.empty()) {
        const uint64_t key = longest.top().second;
        longest.pop();
        // The longest edge left is the longest of every facet holding it: splitting it halves them.
        if (!m_edges.contains(key))
            continue;
        if (m_alive + 8 > kMaxFacets)
            return false;
        m_made.clear();
        SplitEdge(key);
        // Edges of the new facets go back in when still too long: the halves, which on a curve can
        // exceed half the chord, and the new edges to the opposite corners.
        for (int id : m_made)
            for (int i = 0; i < 3; ++i) {
                const std::array<int, 3>& n = m_facets[size_t(id)].nodes;
                const uint64_t edge = EdgeKey(Vertex(n[size_t(i)]), Vertex(n[size_t((i + 1) % 3)]));
                if (Length(edge) > limit)
                    longest.emplace(Length(edge), edge);
            }
    }
    return true;
}

// Turns the edge between two facets of one face into the quad's other diagonal when the pair is not
// Delaunay and the new facets stay unfolded, on the surface and within the length.
bool Refiner::TryFlip(uint64_t key)
{
    auto found = m_edges.find(key);
    // A flip needs one facet on each side, and turning a piece of a model edge would cut across
    // the face's boundary.
    if (found == m_edges.end() || found->second.size() != 2 || m_spans.contains(key))
        return false;
    const int first = found->second[0], second = found->second[1];
    const Facet &f1 = m_facets[size_t(first)], &f2 = m_facets[size_t(second)];
    int i = 0;
    while (EdgeKey(Vertex(f1.nodes[size_t(i)]), Vertex(f1.nodes[size_t((i + 1) % 3)])) != key)
        ++i;
    const int a = f1.nodes[size_t(i)], b = f1.nodes[size_t((i + 1) % 3)], c = f1.nodes[size_t((i + 2) % 3)];
    int k = 0;
    // With matching windings the second facet runs from b to a. Node ids are compared, not
    // vertices, so the two sides of a seam do not match although their positions coincide.
    while (f2.nodes[size_t(k)] != b)
        if (++k == 3)
            return false; // the other side holds other nodes: a seam
    if (f2.nodes[size_t((k + 1) % 3)] != a)
        return false;
    const int d = f2.nodes[size_t((k + 2) % 3)];
    const Face& face = m_faces[size_t(m_nodes[size_t(a)].face)];
    if (face.uvSign == 0 || m_nodes[size_t(d)].face != m_nodes[size_t(a)].face || Vertex(c) == Vertex(d))
        return false;
    // A squared distance, as the areas compared with it are; this makes the threshold relative to
    // the size of the quad.
    const double uvScale = std::pow(m_nodes[size_t(c)].u - m_nodes[size_t(d)].u, 2) +
                           std::pow(m_nodes[size_t(c)].v - m_nodes[size_t(d)].v, 2);
    // Both new facets must keep the face's turning direction in parameter space. This rejects
    // quads that are not convex there, where the other diagonal would run outside.
    if (face.uvSign * UvArea(c, a, d) <= 1e-9 * uvScale || face.uvSign * UvArea(d, b, c) <= 1e-9 * uvScale)
        return false;
    const IwVector3d &pa = Point(a), &pb = Point(b), &pc = Point(c), &pd = Point(d);
    if (m_limits.maxEdgeLength > 0.0 && (pc - pd).Length() > m_limits.maxEdgeLength)
        return false;
    // Delaunay: the angles facing the edge add up to more than a half turn.
    if (Angle(pc, pa, pb) + Angle(pd, pa, pb) <= std::numbers::pi * (1.0 + 1e-9))
        return false;
    // The summed normal of the two old facets; each new facet must face to the same side of it in
    // space, which the test in parameter space alone does not guarantee.
    const IwVector3d up = Cross(pb - pa, pc - pa) + Cross(pa - pb, pd - pb);
    if (Cross(pa - pc, pd - pc).Dot(up) <= 0.0 || Cross(pb - pd, pc - pd).Dot(up) <= 0.0)
        return false;
    // The new diagonal may leave the surface by the chordal tolerance, or by as much as the old
    // one did if that was more.
    if (Deviation(c, d) > std::max(m_limits.chordal, Deviation(a, b)))
        return false;
    // From here on f1, f2 and found are no longer valid; only the node ids copied out of them are
    // used.
    RemoveFacet(first);
    RemoveFacet(second);
    AddFacet({c, a, d});
    AddFacet({d, b, c});
    return true;
}

// Flips the edges facing the new vertex while that improves its facets.
void Refiner::Legalize(int vertex)
{
    std::vector<uint64_t> pending;
    const auto facing = [&](int id) {
        const std::array<int, 3>& n = m_facets[size_t(id)].nodes;
        for (int i = 0; i < 3; ++i)
            if (Vertex(n[size_t(i)]) == vertex)
                pending.push_back(EdgeKey(Vertex(n[size_t((i + 1) % 3)]), Vertex(n[size_t((i + 2) % 3)])));
    };
    for (int id : std::vector<int>(m_made))
        facing(id);
    for (int steps = 0; !pending.empty() && steps < 1000; ++steps) {
        const uint64_t key = pending.back();
        pending.pop_back();
        const size_t made = m_made.size();
        // Edges that have vanished meanwhile are harmless here: TryFlip finds no entry and returns
        // false.
        if (TryFlip(key))
            for (size_t m = made; m < m_made.size(); ++m)
                facing(m_made[m]);
    }
}

// The last edge of the path of longest edges from the facet: one no neighbour across it has longer.
uint64_t Refiner::PathEnd(int facet) const
{
    uint64_t key = LongestEdge(m_facets[size_t(facet)]);
    for (int step = 0; step < kPathSteps; ++step) {
        const auto found = m_edges.find(key);
        if (found == m_edges.end() || found->second.size() != 2 || m_spans.contains(key))
            return key;
        const int next = found->second[0] == facet ? found->second[1] : found->second[0];
        const uint64_t further = LongestEdge(m_facets[size_t(next)]);
        if (further == key || Length(further) <= Length(key))
            return key;
        facet = next, key = further;
    }
    return key;
}

// A facet no split can mend: degenerate (a pole's or a folded corner's), or wedged into a corner of
// two model edges that meet at its smallest angle.
bool Refiner::CannotImprove(const Facet& f) const
{
    const IwVector3d p[3] = {Point(f.nodes[0]), Point(f.nodes[1]), Point(f.nodes[2])};
    if (!std::isfinite(kernel::Aspect(p[0], p[1], p[2])))
        return true;
    int sharpest = 0;
    // More than pi, so the first angle always replaces it.
    double smallest = 4.0;
    for (int i = 0; i < 3; ++i) {
        const IwVector3d u = p[(i + 1) % 3] - p[i], v = p[(i + 2) % 3] - p[i];
        // Rounding can carry the cosine just past 1, for which acos would give NaN.
        const double angle = std::acos(std::clamp(u.Dot(v) / (u.Length() * v.Length()), -1.0, 1.0));
        if (angle < smallest)
            smallest = angle, sharpest = i;
    }
    // A side is fixed when it lies on a model edge or has no facet beyond it. Between two such
    // sides the angle is given by the model, and splitting cannot widen it.
    const auto bounds = [&](int i, int j) {
        const uint64_t key = EdgeKey(Vertex(f.nodes[size_t(i)]), Vertex(f.nodes[size_t(j)]));
        const auto found = m_edges.find(key);
        return m_spans.contains(key) || (found != m_edges.end() && found->second.size() < 2);
    };
    return bounds(sharpest, (sharpest + 1) % 3) && bounds(sharpest, (sharpest + 2) % 3);
}

// First turns edges over the whole mesh, which costs no facets, then splits what is still too
// thin. The length limit stays respected in the turning, as TryFlip checks it.
void Refiner::ImproveAspect()
{
    const double limit = m_limits.maxAspectRatio;
    std::vector<uint64_t> edges;
    // The keys are copied because flips change the map during the loop.
    for (const auto& [key, facets] : m_edges)
        edges.push_back(key);
    for (size_t steps = 0; !edges.empty() && steps < 20 * m_facets.size(); ++steps) {
        const uint64_t key = edges.back();
        edges.pop_back();
        m_made.clear();
        if (TryFlip(key))
            for (int id : m_made)
                for (int i = 0; i < 3; ++i)
                    edges.push_back(EdgeKey(Vertex(m_facets[size_t(id)].nodes[size_t(i)]),
                                            Vertex(m_facets[size_t(id)].nodes[size_t((i + 1) % 3)])));
    }
    // Each facet's lineage: the best aspect ratio reached and the splits made since.
    struct Lineage {
        double best;
        int splits;
    };
    std::vector<Lineage> lineage;
    std::queue<int> bad;
    // Facets removed by the flips are entered too, so that an id is the index into both m_facets
    // and lineage; the loop below passes over them.
    for (size_t id = 0; id < m_facets.size(); ++id) {
        lineage.push_back({Aspect(m_facets[id]), 0});
        bad.push(int(id));
    }
    while (!bad.empty() && m_alive + 8 < kMaxFacets) {
        const int id = bad.front();
        bad.pop();
        // This reference does not survive SplitEdge, which may move the array, so everything
        // needed from the facet is read before.
        const Facet& f = m_facets[size_t(id)];
        if (!f.alive || lineage[size_t(id)].splits >= kLineageSplits || Aspect(f) <= limit || CannotImprove(f))
            continue;
        const uint64_t key = PathEnd(id);
        if (Length(key) < m_finest)
            continue;
        m_made.clear();
        const int vertex = SplitEdge(key);
        Legalize(vertex);
        const Lineage parent{lineage[size_t(id)].best, lineage[size_t(id)].splits + 1};
        lineage[size_t(id)].splits = parent.splits;
        // Every facet made in this step starts with the parent's record, including those that a
        // flip has already replaced, which keeps lineage as long as m_facets.
        lineage.resize(m_facets.size(), parent);
        for (int made : m_made) {
            // With a best of 10 after 3 splits, a new facet of 8.5 starts over at {8.5, 0}, while
            // one of 9.5 carries {10, 4} and is given up once its count reaches 6.
            if (const double aspect = Aspect(m_facets[size_t(made)]); aspect < kBetter * parent.best)
                lineage[size_t(made)] = {aspect, 0};
            bad.push(made);
        }
        bad.push(id); // when the split was along its path, it is still there
    }
}

// Writes all nodes, so a facet's node ids need only the base added. Nodes of different faces at
// one vertex share the position exactly but have their own normals, which keeps creases sharp.
void Refiner::Write(IwMesh& mesh) const
{
    const int base = int(mesh.nodes.size());
    for (const Node& node : m_nodes) {
        mesh.nodes.push_back(m_points[size_t(node.vertex)]);
        const Face& face = m_faces[size_t(node.face)];
        mesh.normals.push_back(face.surface ? FaceNormal(face.shape, node.u, node.v) : IwVector3d(0, 0, 1));
    }
    for (const Facet& f : m_facets)
        if (f.alive)
            mesh.triangles.push_back({base + f.nodes[0], base + f.nodes[1], base + f.nodes[2]});
}
} // namespace

// A limit of zero or less is switched off.
IwStatus MeshFacesWithLimits(const std::vector<TopoDS_Face>& faces, const IwTessLimits& limits, IwMesh& mesh)
{
    if (limits.maxEdgeLength <= 0.0 && limits.maxAspectRatio <= 0.0) {
        for (const TopoDS_Face& face : faces)
            AppendFaceMesh(face, mesh);
        return IW_SUCCESS;
    }
    try {
        Refiner refiner(limits);
        refiner.Load(faces);
        // The shape is improved only once the length limit holds, so a mesh that used up its
        // budget is not refined further but still written.
        const bool lengthMet = limits.maxEdgeLength <= 0.0 || refiner.SplitToLength();
        if (lengthMet && limits.maxAspectRatio > 0.0)
            refiner.ImproveAspect();
        // The mesh is first touched here, so a failure while loading or splitting leaves it as it
        // was passed in.
        refiner.Write(mesh);
        return lengthMet ? IW_SUCCESS : IW_ERR_GENERAL;
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
}

} // namespace kernel
