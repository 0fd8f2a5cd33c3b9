/*
 * Keeps a polygon mesh as vertices, faces and shells owned by the mesh, with each face's loop
 * owning one directed edge per side. Everything else is a raw pointer: a vertex lists the edges
 * that start at it, and an edge points to its opposite in a neighbouring face. Those two links
 * must agree with the loops, so code that adds, reverses, merges or deletes faces updates the
 * vertex lists first and then pairs the edges again. Files and records hold only points and loops,
 * and reading them rebuilds the links through AddFace.
 */
#include "kernel/IwPolyBrep.h"

#include "kernel/IwBrep.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

namespace
{
IwVector3d Unit(const IwVector3d& v)
{
    // A zero vector comes back unchanged, which avoids a division by zero.
    const double length = v.Length();
    return length > 0.0 ? v * (1.0 / length) : v;
}

// The placement as an orthonormal frame: X along its X axis, Y in the plane of its X and Y axes.
struct Frame {
    IwVector3d origin, x, y, z;
    explicit Frame(const IwAxis2Placement& p) : origin(p.GetOrigin())
    {
        x = Unit(p.GetXAxis());
        // The given Y axis need not be perpendicular to X. With X (1,0,0) and Y (1,1,0), Z becomes
        // (0,0,1) and Y is recomputed as (0,1,0), already of unit length because Z and X are
        // perpendicular units.
        z = Unit(x.Cross(p.GetYAxis()));
        y = z.Cross(x);
    }
    IwVector3d Apply(const IwVector3d& local) const { return origin + x * local.x + y * local.y + z * local.z; }
    IwVector3d Rotate(const IwVector3d& local) const { return x * local.x + y * local.y + z * local.z; }
};

// The closest point of triangle abc to p (Ericson, Real-Time Collision Detection 5.1.5), with the
// barycentric weights of a, b and c.
IwVector3d ClosestOnTriangle(const IwVector3d& p, const IwVector3d& a, const IwVector3d& b, const IwVector3d& c,
                             std::array<double, 3>& w)
{
    const IwVector3d ab = b - a, ac = c - a, ap = p - a;
    const double d1 = ab.Dot(ap), d2 = ac.Dot(ap);
    // The comma expression sets the weights and then returns the point. Weights of corners that
    // play no part are literal zeros, because ClosestPoint compares them with 0.0 exactly to
    // recognise sides.
    if (d1 <= 0.0 && d2 <= 0.0)
        return w = {1, 0, 0}, a;
    const IwVector3d bp = p - b;
    const double d3 = ab.Dot(bp), d4 = ac.Dot(bp);
    if (d3 >= 0.0 && d4 <= d3)
        return w = {0, 1, 0}, b;
    const double vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0 && d1 >= 0.0 && d3 <= 0.0) {
        // For a (0,0,0), b (4,0,0), c (0,4,0) and p (1,-2,0), d1 is 4 and d3 is -12, so v = 4 / 16
        // = 0.25 and the closest point is (1,0,0).
        const double v = d1 / (d1 - d3);
        return w = {1 - v, v, 0}, a + ab * v;
    }
    const IwVector3d cp = p - c;
    const double d5 = ab.Dot(cp), d6 = ac.Dot(cp);
    if (d6 >= 0.0 && d5 <= d6)
        return w = {0, 0, 1}, c;
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0 && d2 >= 0.0 && d6 <= 0.0) {
        const double t = d2 / (d2 - d6);
        return w = {1 - t, 0, t}, a + ac * t;
    }
    const double va = d3 * d6 - d5 * d4;
    if (va <= 0.0 && (d4 - d3) >= 0.0 && (d5 - d6) >= 0.0) {
        const double t = (d4 - d3) / ((d4 - d3) + (d5 - d6));
        return w = {0, 1 - t, t}, b + (c - b) * t;
    }
    // Reached only when no corner or side claimed the point. In the same triangle p (1,1,5) gives
    // va 128, vb 64 and vc 64, so the weights are 0.5, 0.25, 0.25 and the point is (1,1,0).
    const double denominator = 1.0 / (va + vb + vc);
    const double v = vb * denominator, t = vc * denominator;
    w = {1 - v - t, v, t};
    return a + ab * v + ac * t;
}

// Little-endian fields of the stored form.
class RecordWriter
{
public:
    // Each field takes exactly sizeof(T) bytes with no padding, so the argument's type is part of
    // the format. Callers cast counts to int32_t; passing a size_t would shift every field after
    // it for the reader.
    template <class T> void Put(T value)
    {
        char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        m_out.append(bytes, sizeof(T));
    }
    void Put(const IwVector3d& v)
    {
        Put(v.x);
        Put(v.y);
        Put(v.z);
    }
    std::string Take() { return std::move(m_out); }

private:
    std::string m_out;
};

class RecordReader
{
public:
    // Holds a reference, so the string must outlive the reader.
    explicit RecordReader(const std::string& in) : m_in(in) {}
    template <class T> bool Get(T& value)
    {
        // m_at never passes the end, so the subtraction cannot wrap. A field that does not fit
        // leaves both the value and the position unchanged.
        if (m_in.size() - m_at < sizeof(T))
            return false;
        std::memcpy(&value, m_in.data() + m_at, sizeof(T));
        m_at += sizeof(T);
        return true;
    }
    bool Get(IwVector3d& v) { return Get(v.x) && Get(v.y) && Get(v.z); }
    std::size_t Left() const { return m_in.size() - m_at; }

private:
    const std::string& m_in;
    std::size_t m_at = 0;
};

constexpr int32_t kRecordVersion = 1;
} // namespace

IwVector3d IwPolyFace::GetNormal() const
{
    // Newell's sum over the sides, which also serves concave and slightly bent polygons. The loop
    // (0,0,0), (1,0,0), (0,1,0) adds up to (0,0,1), so a counter-clockwise loop faces the viewer.
    // A loop without area gets the fixed normal (0,0,1).
    IwVector3d sum;
    for (const auto& edge : m_loop.GetPolyEdges()) {
        const IwVector3d& a = edge->GetStartVertex()->GetPoint();
        const IwVector3d& b = edge->GetEndVertex()->GetPoint();
        sum = sum + IwVector3d((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
    }
    return sum.Length() > 0.0 ? Unit(sum) : IwVector3d(0, 0, 1);
}

IwPolyBrep::IwPolyBrep(double tolerance) : m_tolerance(tolerance) {}

IwPolyBrep::~IwPolyBrep() = default;

IwPolyBrep::IwPolyBrep(const IwPolyBrep& other) : m_tolerance(other.m_tolerance)
{
    // Maps each source vertex to its copy so that faces sharing a vertex still share one
    // afterwards. The shells need the same mapping before any face is added.
    std::unordered_map<const IwPolyVertex*, IwPolyVertex*> copies;
    for (const auto& vertex : other.m_vertices)
        copies[vertex.get()] = AddVertex(vertex->GetPoint());
    std::unordered_map<const IwPolyShell*, IwPolyShell*> shells;
    for (const auto& shell : other.m_shells) {
        m_shells.push_back(std::make_unique<IwPolyShell>());
        shells[shell.get()] = m_shells.back().get();
    }
    for (const auto& face : other.m_faces) {
        std::vector<IwPolyVertex*> loop;
        for (const auto& edge : face->GetPolyLoop().GetPolyEdges())
            loop.push_back(copies[edge->GetStartVertex()]);
        IwPolyFace* copy = AddFace(loop, face->GetPolyShell() ? shells[face->GetPolyShell()] : nullptr);
        const auto& from = face->GetPolyLoop().GetPolyEdges();
        const auto& to = copy->GetPolyLoop().GetPolyEdges();
        // AddFace makes one edge per corner in loop order, so index i means the same corner in
        // both loops. The records are cloned, so later changes to one mesh's normals do not reach
        // the other.
        for (std::size_t i = 0; i < from.size(); ++i)
            if (const IwPolyVertAuxData* aux = from[i]->GetAuxData())
                to[i]->SetAuxData(std::make_shared<IwPolyVertAuxData>(*aux));
    }
}

IwPolyVertex* IwPolyBrep::AddVertex(const IwVector3d& point)
{
    // The returned pointer stays valid while the vector grows, since only the owning pointers move
    // and not the vertex itself.
    m_vertices.push_back(std::make_unique<IwPolyVertex>(point));
    return m_vertices.back().get();
}

IwPolyFace* IwPolyBrep::NewFace(IwPolyShell* shell)
{
    auto face = std::make_unique<IwPolyFace>();
    face->m_brep = this;
    face->m_shell = shell;
    // The loop lives inside the face, so its back pointer holds only because the face stays at one
    // heap address.
    face->m_loop.m_face = face.get();
    if (shell)
        shell->m_faces.push_back(face.get());
    m_faces.push_back(std::move(face));
    return m_faces.back().get();
}

IwPolyFace* IwPolyBrep::AddFace(const std::vector<IwPolyVertex*>& loop, IwPolyShell* shell)
{
    // Callers must expect null for fewer than three corners. The vertices must already belong to
    // this mesh, because the edges keep plain pointers to them.
    if (loop.size() < 3)
        return nullptr;
    IwPolyFace* face = NewFace(shell);
    for (std::size_t i = 0; i < loop.size(); ++i) {
        auto edge = std::make_unique<IwPolyEdge>();
        edge->m_start = loop[i];
        // The modulo closes the loop: with three corners, the edge at index 2 ends at corner 0.
        edge->m_end = loop[(i + 1) % loop.size()];
        edge->m_loop = &face->m_loop;
        loop[i]->m_edges.push_back(edge.get());
        face->m_loop.m_edges.push_back(std::move(edge));
    }
    // Runs after the whole loop is registered with its vertices, since pairing finds candidates
    // through those lists.
    LinkEdges(*face);
    return face;
}

IwPolyFace* IwPolyBrep::CreatePolyFace(IwPolyShell* shell)
{
    // Unlike AddFace, which leaves a face without a shell when given null, this makes a new shell
    // for it. The face starts with an empty loop.
    if (!shell) {
        m_shells.push_back(std::make_unique<IwPolyShell>());
        shell = m_shells.back().get();
    }
    return NewFace(shell);
}

void IwPolyBrep::LinkEdges(IwPolyFace& face)
{
    for (const auto& edge : face.m_loop.m_edges) {
        if (edge->m_symmetric)
            continue;
        // The opposite of A to B must start at B, so only B's list is searched for an edge ending
        // at A. The first unpaired one in another loop wins; where three faces meet, the one left
        // over stays without an opposite.
        for (IwPolyEdge* other : edge->m_end->m_edges)
            if (other->m_end == edge->m_start && !other->m_symmetric && other->m_loop != edge->m_loop) {
                edge->m_symmetric = other;
                other->m_symmetric = edge.get();
                break;
            }
    }
}

void IwPolyBrep::RelinkEdges()
{
    // All pairs are cleared before any is made. Clearing face by face would wipe links just set
    // from an earlier face, and LinkEdges skips edges that still hold an old one.
    for (const auto& face : m_faces)
        for (const auto& edge : face->m_loop.m_edges)
            edge->m_symmetric = nullptr;
    for (const auto& face : m_faces)
        LinkEdges(*face);
}

void IwPolyBrep::DeletePolyFace(IwPolyFace* face)
{
    // The pointer is only compared until it is found, so null or a face of another mesh does
    // nothing.
    const auto found = std::find_if(m_faces.begin(), m_faces.end(), [face](const auto& f) { return f.get() == face; });
    if (found == m_faces.end())
        return;
    // The links from outside are undone while the edges still exist; erasing the face first would
    // leave vertices and neighbours pointing at freed edges. The vertices stay in the mesh even if
    // no face uses them any more.
    for (const auto& edge : face->m_loop.m_edges) {
        std::erase(edge->m_start->m_edges, edge.get());
        if (edge->m_symmetric)
            edge->m_symmetric->m_symmetric = nullptr;
    }
    if (face->m_shell)
        std::erase(face->m_shell->m_faces, face);
    m_faces.erase(found);
}

void IwPolyBrep::MoveFaces(IwPolyBrep& source)
{
    // Only ownership moves, so pointers among the moved parts stay valid and pairs within the
    // source survive. No pairs are made between the two sets of faces; Sew does that once their
    // vertices coincide. The source must be a different mesh, as the loops append while walking
    // its vectors.
    for (auto& vertex : source.m_vertices)
        m_vertices.push_back(std::move(vertex));
    for (auto& face : source.m_faces) {
        face->m_brep = this;
        m_faces.push_back(std::move(face));
    }
    for (auto& shell : source.m_shells)
        m_shells.push_back(std::move(shell));
    source.m_vertices.clear();
    source.m_faces.clear();
    source.m_shells.clear();
}

IwExtent3d IwPolyBrep::CalculateBoundingBox() const
{
    IwExtent3d box;
    // Vertices that no face uses count too, such as those left behind by DeletePolyFace.
    for (const auto& vertex : m_vertices)
        box.Add(vertex->GetPoint());
    return box;
}

void IwPolyBrep::Transform(const IwAxis2Placement& placement, double scale)
{
    const Frame frame(placement);
    // Scaling happens about the local origin before the placement is applied. Stored normals are
    // only rotated, so they keep their length.
    for (auto& vertex : m_vertices)
        vertex->SetPoint(frame.Apply(vertex->GetPoint() * scale));
    for (const auto& face : m_faces)
        for (const auto& edge : face->m_loop.m_edges)
            if (IwPolyVertAuxData* aux = edge->GetAuxData())
                aux->normal = frame.Rotate(aux->normal);
}

void IwPolyBrep::Mirror(const IwAxis2Placement& plane)
{
    const Frame frame(plane);
    // Reflects a direction across the plane through the origin that is perpendicular to the
    // frame's Z. Points are first taken relative to the frame's origin, while normals need no such
    // shift.
    auto reflect = [&](const IwVector3d& v) { return v - frame.z * (2.0 * frame.z.Dot(v)); };
    for (auto& vertex : m_vertices)
        vertex->SetPoint(frame.origin + reflect(vertex->GetPoint() - frame.origin));
    for (const auto& face : m_faces) {
        auto& edges = face->m_loop.m_edges;
        for (const auto& edge : edges)
            if (IwPolyVertAuxData* aux = edge->GetAuxData())
                aux->normal = reflect(aux->normal);
        // Reversed loops: each edge now runs from its old end to its old start; the vertex uses keep
        // their records by taking over the edge that now starts at their vertex.
        std::vector<IwPolyVertex*> starts;
        // A reflection turns a loop's sense around, so without the reversal GetNormal would point
        // to the wrong side.
        std::vector<std::shared_ptr<IwPolyVertAuxData>> records;
        for (const auto& edge : edges) {
            starts.push_back(edge->m_start);
            records.push_back(edge->m_aux);
            auto& uses = edge->m_start->m_edges;
            // Every use is withdrawn before any edge is reassigned, because the next loop
            // overwrites m_start, the only way back to the list that holds the edge.
            uses.erase(std::remove(uses.begin(), uses.end(), edge.get()), uses.end());
        }
        const std::size_t n = edges.size();
        for (std::size_t i = 0; i < n; ++i) {
            // For corners A, B, C the edges become C to B, B to A and A to C. Edge 0 reads
            // starts[2] and starts[1], and takes C's record along with C.
            const std::size_t from = n - 1 - i;
            IwPolyEdge& edge = *edges[i];
            edge.m_start = starts[from];
            edge.m_end = starts[(from + n - 1) % n];
            edge.m_aux = records[from];
            edge.m_start->m_edges.push_back(&edge);
        }
    }
    // Each edge object may now lie on another side of its polygon, so the old pairs no longer
    // match.
    RelinkEdges();
}

IwStatus IwPolyBrep::Sew(double tolerance)
{
    // The tolerance is also the cell size divided by below; the negated test refuses NaN as well
    // as zero and negative values.
    if (!(tolerance > 0.0))
        return IW_ERR_GENERAL;
    // Each vertex's representative, found among the vertices kept so far in its cell and the cells
    // around it.
    using Cell = std::array<long long, 3>;
    auto cellOf = [tolerance](const IwVector3d& p) {
        return Cell{std::llround(std::floor(p.x / tolerance)), std::llround(std::floor(p.y / tolerance)),
                    std::llround(std::floor(p.z / tolerance))};
    };
    std::multimap<Cell, IwPolyVertex*> kept;
    std::unordered_map<const IwPolyVertex*, IwPolyVertex*> into;
    for (const auto& vertex : m_vertices) {
        const IwVector3d& p = vertex->GetPoint();
        const Cell home = cellOf(p);
        IwPolyVertex* found = nullptr;
        // Points closer than the tolerance differ by less than one cell on each axis, so the 27
        // cells around suffice. With tolerance 0.1, x values 0.19 and 0.21 fall in cells 1 and 2
        // and are still compared.
        for (long long dx = -1; dx <= 1 && !found; ++dx)
            for (long long dy = -1; dy <= 1 && !found; ++dy)
                for (long long dz = -1; dz <= 1 && !found; ++dz) {
                    const auto [first, last] = kept.equal_range({home[0] + dx, home[1] + dy, home[2] + dz});
                    for (auto it = first; it != last && !found; ++it)
                        if ((it->second->GetPoint() - p).Length() < tolerance)
                            found = it->second;
                }
        if (!found) {
            // Only kept vertices are compared against, so merging does not chain. On a line with
            // tolerance 0.1, 0.08 joins 0, but 0.16 is measured from 0 and is kept. The result
            // depends on vertex order.
            found = vertex.get();
            kept.emplace(home, found);
        }
        into[vertex.get()] = found;
    }
    // The loops on the representatives; an edge whose ends became one is dropped with its record.
    for (const auto& vertex : m_vertices)
        vertex->m_edges.clear();
    std::vector<IwPolyFace*> collapsed;
    for (const auto& face : m_faces) {
        auto& edges = face->m_loop.m_edges;
        for (auto& edge : edges)
            edge->m_start = into[edge->m_start];
        std::vector<bool> keep(edges.size());
        // With B and B' merged, the loop A, B, B', C loses the edge from B to B' and becomes A, B,
        // C. The corner keeps the record of B', whose edge survives.
        for (std::size_t i = 0; i < edges.size(); ++i)
            keep[i] = edges[i]->m_start != edges[(i + 1) % edges.size()]->m_start;
        std::vector<std::unique_ptr<IwPolyEdge>> remaining;
        for (std::size_t i = 0; i < edges.size(); ++i)
            if (keep[i])
                remaining.push_back(std::move(edges[i]));
        edges = std::move(remaining);
        // Ends are derived again from the next start, since they still name the vertices from
        // before the merge.
        for (std::size_t i = 0; i < edges.size(); ++i)
            edges[i]->m_end = edges[(i + 1) % edges.size()]->m_start;
        std::vector<const IwPolyVertex*> corners;
        // Counts distinct corners and not edges: a loop A, B, A, B has four edges but encloses
        // nothing, so it is removed.
        for (const auto& edge : edges)
            if (std::find(corners.begin(), corners.end(), edge->m_start) == corners.end())
                corners.push_back(edge->m_start);
        if (corners.size() < 3)
            collapsed.push_back(face.get());
        else
            for (const auto& edge : edges)
                edge->m_start->m_edges.push_back(edge.get());
    }
    for (IwPolyFace* face : collapsed)
        if (face->m_shell)
            std::erase(face->m_shell->m_faces, face);
    std::erase_if(m_faces, [&collapsed](const auto& face) {
        return std::find(collapsed.begin(), collapsed.end(), face.get()) != collapsed.end();
    });
    // Opposites may still point at edges that were just destroyed. They are overwritten here
    // without being followed, and the new pairs come from the vertex lists filled above.
    RelinkEdges();
    // Merged vertices can go only now that no loop refers to them.
    std::erase_if(m_vertices, [&into](const auto& vertex) { return into[vertex.get()] != vertex.get(); });

    // Neighbouring facets use a shared edge once each, in opposite directions; a third face on the
    // edge must repeat a direction.
    std::set<std::pair<const IwPolyVertex*, const IwPolyVertex*>> directed;
    // Two neighbours turned the same way fail too: loops A, B, C and A, B, D both run from A to B.
    // The merge has already been made when this error is returned.
    for (const auto& face : m_faces)
        for (const auto& edge : face->m_loop.m_edges)
            if (!directed.insert({edge->m_start, edge->m_end}).second)
                return IW_ERR_GENERAL;
    return IW_SUCCESS;
}

IwStatus IwPolyBrep::ClosestPoint(const IwVector3d& point, IwPointSolution& solution) const
{
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t f = 0; f < m_faces.size(); ++f) {
        const auto& edges = m_faces[f]->GetPolyLoop().GetPolyEdges();
        const std::size_t n = edges.size();
        const IwVector3d& a = edges[0]->GetStartVertex()->GetPoint();
        // A fan of triangles; only sides that are edges of the polygon count as its boundary.
        for (std::size_t i = 1; i + 1 < n; ++i) {
            std::array<double, 3> w;
            const IwVector3d q = ClosestOnTriangle(point, a, edges[i]->GetStartVertex()->GetPoint(),
                                                   edges[i + 1]->GetStartVertex()->GetPoint(), w);
            // Only a strictly smaller distance replaces the answer, so of equally near faces the
            // first one wins.
            const double d = (q - point).Length();
            if (!(d < best))
                continue;
            best = d;
            const bool onSideBC = w[0] == 0.0;
            // In a quad the fan gives triangles 0, 1, 2 and 0, 2, 3. Side 2-0 of the first and
            // side 0-2 of the second are the inner diagonal, so AB counts only in the first
            // triangle and CA only in the last.
            const bool onSideAB = w[2] == 0.0 && i == 1;
            const bool onSideCA = w[1] == 0.0 && i + 2 == n;
            solution.point = q;
            solution.normal = m_faces[f]->GetNormal();
            solution.onEdge = onSideBC || onSideAB || onSideCA ? 1 : 0;
            solution.face = int(f);
        }
    }
    // The distance is still infinite when no triangle gave a finite one; the solution is then left
    // untouched.
    return best < std::numeric_limits<double>::infinity() ? IW_SUCCESS : IW_ERR_GENERAL;
}

IwStatus IwPolyBrep::WriteToSTLFile(const std::string& path, IwFileType type) const
{
    std::ofstream out(path, std::ios::binary);
    if (!out)
        return IW_ERR_FILE;
    // Faces of more than three corners go out as fans.
    std::vector<std::array<IwVector3d, 4>> triangles; // normal, then the corners
    for (const auto& face : m_faces) {
        const auto& edges = face->GetPolyLoop().GetPolyEdges();
        const IwVector3d normal = face->GetNormal();
        for (std::size_t i = 1; i + 1 < edges.size(); ++i)
            triangles.push_back({normal, edges[0]->GetStartVertex()->GetPoint(),
                                 edges[i]->GetStartVertex()->GetPoint(), edges[i + 1]->GetStartVertex()->GetPoint()});
    }
    if (type == IwFileType::StlAscii) {
        // Nine significant digits are enough to bring back any float exactly.
        out.precision(9);
        out << "solid mesh\n";
        for (const auto& t : triangles) {
            out << "facet normal " << t[0].x << ' ' << t[0].y << ' ' << t[0].z << "\nouter loop\n";
            for (int k = 1; k < 4; ++k)
                out << "vertex " << t[k].x << ' ' << t[k].y << ' ' << t[k].z << '\n';
            out << "endloop\nendfacet\n";
        }
        out << "endsolid mesh\n";
    } else {
        char header[80] = {};
        out.write(header, sizeof header);
        const uint32_t count = uint32_t(triangles.size());
        out.write(reinterpret_cast<const char*>(&count), sizeof count);
        for (const auto& t : triangles) {
            for (const IwVector3d& v : t) {
                // Binary STL stores floats, so coordinates are rounded from double here. Normal
                // and corners take 48 bytes and the attribute field 2, the 50 that the reader
                // counts on.
                const float xyz[3] = {float(v.x), float(v.y), float(v.z)};
                out.write(reinterpret_cast<const char*>(xyz), sizeof xyz);
            }
            const uint16_t attributes = 0;
            out.write(reinterpret_cast<const char*>(&attributes), sizeof attributes);
        }
    }
    return out ? IW_SUCCESS : IW_ERR_FILE;
}

IwStatus IwPolyBrep::ReadFromSTLFile(const std::string& path, IwFileType type, std::unique_ptr<IwPolyBrep>& mesh)
{
    // The caller's mesh is emptied first and set only at the end, so a failed read leaves null.
    mesh.reset();
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return IW_ERR_FILE;
    std::vector<IwVector3d> corners;
    if (type == IwFileType::StlAscii) {
        std::string word;
        // Only the word "vertex" and its three numbers matter; facet normals and other words are
        // passed over, since GetNormal works from the corners.
        while (in >> word) {
            if (word != "vertex")
                continue;
            IwVector3d v;
            if (!(in >> v.x >> v.y >> v.z))
                return IW_ERR_BAD_TEXT;
            corners.push_back(v);
        }
        if (corners.size() % 3 != 0)
            return IW_ERR_BAD_TEXT;
    } else {
        char header[80];
        uint32_t count = 0;
        if (!in.read(header, sizeof header) || !in.read(reinterpret_cast<char*>(&count), sizeof count))
            return IW_ERR_FILE;
        // Each triangle takes 50 bytes; a count the file cannot hold is refused before reading.
        const auto start = in.tellg();
        in.seekg(0, std::ios::end);
        const auto size = in.tellg() - start;
        // The product is taken in 64 bits: 100,000,000 triangles need 5,000,000,000 bytes, which
        // would wrap in 32. Extra bytes after the triangles are accepted.
        if (size < 0 || uint64_t(size) < uint64_t(count) * 50u)
            return IW_ERR_FILE;
        in.seekg(start);
        for (uint32_t i = 0; i < count; ++i) {
            float values[12];
            uint16_t attributes;
            if (!in.read(reinterpret_cast<char*>(values), sizeof values) ||
                !in.read(reinterpret_cast<char*>(&attributes), sizeof attributes))
                return IW_ERR_FILE;
            // Values 0 to 2 are the stored normal and are skipped; the corners are values 3 to 11.
            for (int k = 1; k < 4; ++k)
                corners.emplace_back(values[3 * k], values[3 * k + 1], values[3 * k + 2]);
        }
    }
    // A corner that is no number cannot be a vertex (nor a key of the shared corners).
    for (const IwVector3d& corner : corners)
        if (!std::isfinite(corner.x) || !std::isfinite(corner.y) || !std::isfinite(corner.z))
            return type == IwFileType::StlAscii ? IW_ERR_BAD_TEXT : IW_ERR_FILE;
    auto made = std::make_unique<IwPolyBrep>();
    std::map<std::array<double, 3>, IwPolyVertex*> shared;
    auto vertexAt = [&](const IwVector3d& p) {
        // Corners share a vertex only when their coordinates are equal, which lets AddFace pair
        // neighbouring facets. Nearly equal ones stay apart until Sew.
        IwPolyVertex*& vertex = shared[{p.x, p.y, p.z}];
        if (!vertex)
            vertex = made->AddVertex(p);
        return vertex;
    };
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
        made->AddFace({vertexAt(corners[i]), vertexAt(corners[i + 1]), vertexAt(corners[i + 2])});
    mesh = std::move(made);
    return IW_SUCCESS;
}

std::string IwPolyBrep::WriteRecord() const
{
    RecordWriter out;
    // The order of fields is the format, and ReadRecord mirrors it step by step, so a change has
    // to be made in both. Shells and edge pairs are not written.
    out.Put(kRecordVersion);
    out.Put(m_tolerance);
    std::unordered_map<const IwPolyVertex*, int32_t> numbers;
    out.Put(int32_t(m_vertices.size()));
    for (const auto& vertex : m_vertices) {
        // The right side is evaluated before the map gains the entry, so the numbers run from 0
        // and match positions in m_vertices.
        numbers[vertex.get()] = int32_t(numbers.size());
        out.Put(vertex->GetPoint());
    }
    out.Put(int32_t(m_faces.size()));
    for (const auto& face : m_faces) {
        const auto& edges = face->GetPolyLoop().GetPolyEdges();
        out.Put(int32_t(edges.size()));
        for (const auto& edge : edges) {
            out.Put(numbers[edge->GetStartVertex()]);
            const IwPolyVertAuxData* aux = edge->GetAuxData();
            out.Put(uint8_t(aux ? 1 : 0));
            if (aux) {
                out.Put(aux->value);
                out.Put(aux->normal);
            }
        }
    }
    return out.Take();
}

IwStatus IwPolyBrep::ReadRecord(const std::string& record)
{
    RecordReader in(record);
    int32_t version = 0, vertexCount = 0, faceCount = 0;
    // A point takes 24 bytes. Dividing what is left avoids an overflowing product: with 239 bytes
    // left, 9 points fit and a count of 10 is refused before the current geometry is cleared.
    if (!in.Get(version) || version != kRecordVersion || !in.Get(m_tolerance) || !in.Get(vertexCount) ||
        vertexCount < 0 || in.Left() / 24 < std::size_t(vertexCount))
        return IW_ERR_BAD_TEXT;
    m_vertices.clear();
    m_faces.clear();
    m_shells.clear();
    for (int32_t i = 0; i < vertexCount; ++i) {
        IwVector3d p;
        in.Get(p);
        AddVertex(p);
    }
    if (!in.Get(faceCount) || faceCount < 0)
        return IW_ERR_BAD_TEXT;
    for (int32_t f = 0; f < faceCount; ++f) {
        int32_t corners = 0;
        // A corner needs at least 5 bytes, its number and its flag. Refusing fewer than 3 corners
        // also ensures that AddFace below does not return null.
        if (!in.Get(corners) || corners < 3 || in.Left() / 5 < std::size_t(corners))
            return IW_ERR_BAD_TEXT;
        std::vector<IwPolyVertex*> loop;
        std::vector<std::shared_ptr<IwPolyVertAuxData>> records;
        for (int32_t k = 0; k < corners; ++k) {
            // The number becomes an index into m_vertices, so it must lie from 0 to vertexCount -
            // 1.
            int32_t number = 0;
            uint8_t hasAux = 0;
            if (!in.Get(number) || number < 0 || number >= vertexCount || !in.Get(hasAux))
                return IW_ERR_BAD_TEXT;
            loop.push_back(m_vertices[std::size_t(number)].get());
            std::shared_ptr<IwPolyVertAuxData> aux;
            if (hasAux) {
                aux = std::make_shared<IwPolyVertAuxData>();
                if (!in.Get(aux->value) || !in.Get(aux->normal))
                    return IW_ERR_BAD_TEXT;
            }
            records.push_back(std::move(aux));
        }
        const auto& edges = AddFace(loop)->GetPolyLoop().GetPolyEdges();
        for (std::size_t k = 0; k < edges.size(); ++k)
            edges[k]->SetAuxData(records[k]);
    }
    // Bytes left over mean the record does not match this layout, so it is refused even though
    // every field could be read.
    return in.Left() == 0 ? IW_SUCCESS : IW_ERR_BAD_TEXT;
}
