/*
 * Finds the points of several breps nearest to a given point and keeps near ties in a list the
 * caller owns. BuildShapeTrees flattens breps into boxed vertex, edge and face elements; SolvePass
 * walks one kind of them in order of LowerDistance, measures each exactly and hands the result to
 * Offer. Offer and Best share m_distances, which runs parallel to m_solutions, so a near answer
 * from one pass shortens the next.
 */
#include "kernel/IwTopologySolver.h"

#include "kernel/BrepData.h"
#include "kernel/IwShapeTrees.h"

#include <BRepBndLib.hxx>

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

IwTopologySolver::IwTopologySolver(int operation, int solutionType, double tolerance, double maxDistance,
                                   const IwVector3d* direction, std::vector<IwShapeSolution>& solutions)
    : m_operation(operation), m_solutionType(solutionType), m_tolerance(tolerance), m_maxDistance(maxDistance),
      m_direction(direction ? *direction : IwVector3d()), m_solutions(solutions)
{
}

IwTopologySolver::~IwTopologySolver() = default;

void IwTopologySolver::Offer(const IwShapeSolution& solution, double distance)
{
    // Written as a negated comparison so that a NaN distance is turned away too.
    if (!(distance <= m_maxDistance))
        return;
    // Distances of solutions that were in the list before this solver are measured again here.
    if (m_distances.size() != m_solutions.size())
        m_distances.assign(m_solutions.size(), HUGE_VAL);
    double best = HUGE_VAL;
    for (double d : m_distances)
        best = std::fmin(best, d);
    // With tolerance 0.01 and a best of 5.0, a distance of 4.98 replaces the whole list, 5.005
    // joins it and 5.02 is dropped. An infinite best lets a finite distance replace unmeasured
    // older solutions.
    if (m_solutions.empty() || distance < best - m_tolerance) {
        m_solutions.assign(1, solution);
        m_distances.assign(1, distance);
    } else if (distance <= best + m_tolerance && m_solutions.size() < m_capacity) {
        m_solutions.push_back(solution);
        m_distances.push_back(distance);
    }
}

namespace topology_solver
{
// The face of the model, its parameters and normal at the solution's point on a vertex or an edge.
void OnFace(const kernel::BrepData& data, int face, IwShapeSolution& s, double u, double v)
{
    s.face = face;
    s.u = u;
    s.v = v;
    s.normal = kernel::FaceNormal(data.Face(face), u, v);
}

// Projects onto the face's whole surface, ignoring its trimming, for nearest points that lie on
// the face's boundary.
gp_Pnt2d SurfaceUV(const TopoDS_Face& face, const gp_Pnt& point)
{
    GeomAPI_ProjectPointOnSurf projector(point, BRep_Tool::Surface(face));
    double u = 0, v = 0;
    if (projector.NbPoints() > 0)
        projector.LowerDistanceParameters(u, v);
    return gp_Pnt2d(u, v);
}
} // namespace topology_solver

namespace kernel
{
ShapeTrees BuildShapeTrees(const std::vector<const IwBrep*>& breps)
{
    ShapeTrees trees;
    for (int b = 0; b < int(breps.size()); ++b) {
        const IwBrep* brep = breps[size_t(b)];
        // Skipped breps still use up their b, so element.brep stays an index into the vector as
        // passed in.
        if (!brep || brep->IsEmpty())
            continue;
        const BrepData& data = brep->Data();
        TopTools_IndexedMapOfShape faces;
        for (int f = 0; f < brep->GetFaceCount(); ++f) {
            faces.Add(data.Face(f));
            ShapeElement element;
            element.shape = data.Face(f);
            element.face = data.Face(f);
            element.brep = b;
            element.faceIndex = f;
            BRepBndLib::Add(element.shape, element.box);
            trees.faces.push_back(element);
        }
        for (const TopAbs_ShapeEnum kind : {TopAbs_VERTEX, TopAbs_EDGE}) {
            // Keyed by shape, so one shared by several faces becomes one element: a plain cube
            // gives 12 edges and 8 vertices, not the 24 of each that its six faces list.
            TopTools_IndexedDataMapOfShapeListOfShape owners;
            for (int f = 1; f <= faces.Extent(); ++f)
                TopExp::MapShapesAndAncestors(faces(f), kind, TopAbs_FACE, owners);
            for (int e = 1; e <= owners.Extent(); ++e) {
                const TopTools_ListOfShape& around = owners(e);
                if (around.IsEmpty())
                    continue;
                ShapeElement element;
                element.shape = owners.FindKey(e);
                // Faces are mapped in ascending order, so a shared edge or vertex is credited to
                // its lowest-numbered face. The map counts from 1 and gives 0 for a missing key,
                // hence the shift and test below.
                element.face = TopoDS::Face(around.First());
                element.faceIndex = faces.FindIndex(element.face) - 1;
                if (element.faceIndex < 0)
                    continue;
                element.brep = b;
                if (kind == TopAbs_EDGE) {
                    // A seam occurs twice in its face and so lists that face twice; the owners are
                    // therefore compared, not counted.
                    bool oneFace = true;
                    for (const TopoDS_Shape& other : around)
                        oneFace = oneFace && other.IsSame(element.face);
                    element.seam = oneFace && BRep_Tool::IsClosed(TopoDS::Edge(element.shape), element.face);
                }
                BRepBndLib::Add(element.shape, element.box);
                (kind == TopAbs_EDGE ? trees.edges : trees.vertices).push_back(element);
            }
        }
    }
    return trees;
}

// A lower bound for the distance from the point to whatever the box encloses, 0 for a point
// inside. A void box has no corners to read and gives infinity; an open one gives 0 so that it
// sorts first.
double LowerDistance(const Bnd_Box& box, const gp_Pnt& point)
{
    if (box.IsVoid())
        return HUGE_VAL;
    if (box.IsOpen())
        return 0.0;
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    // On each axis the gap to the nearer side, 0 between the sides. For a box from (0, 0, 0) to
    // (2, 1, 1) and the point (5, 5, 0.5) the gaps are 3, 4 and 0, giving 5.
    const double dx = std::fmax(0.0, std::fmax(x0 - point.X(), point.X() - x1));
    const double dy = std::fmax(0.0, std::fmax(y0 - point.Y(), point.Y() - y1));
    const double dz = std::fmax(0.0, std::fmax(z0 - point.Z(), point.Z() - z1));
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}
} // namespace kernel

double IwTopologySolver::Best() const
{
    // Solutions that were in the list before this solver count as unmeasured, as in Offer.
    if (m_distances.size() != m_solutions.size())
        return HUGE_VAL;
    double best = HUGE_VAL;
    for (double d : m_distances)
        best = std::fmin(best, d);
    return best;
}

IwStatus IwTopologySolver::SolvePass(const IwShape& shape, const IwVector3d& point, Pass pass)
{
    try {
        const kernel::ShapeTrees& trees = shape.GetTrees();
        const std::vector<kernel::ShapeElement>& elements =
            pass == Pass::faces ? trees.faces : pass == Pass::edges ? trees.edges : trees.vertices;
        const gp_Pnt at = kernel::ToPnt(point);
        // Nearest boxes first; an element whose box lies farther than the best answer so far (or the
        // maximum distance) cannot join the answer, and neither can any after it.
        std::vector<std::pair<double, size_t>> order;
        order.reserve(elements.size());
        for (size_t i = 0; i < elements.size(); ++i)
            order.emplace_back(kernel::LowerDistance(elements[i].box, at), i);
        // Stable, so elements with equal box distances keep their tree order and the choice of
        // ties under the capacity is repeatable.
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::optional<TopoDS_Vertex> probe;
        for (const auto& [lower, index] : order) {
            // Best is asked anew each round because Offer may just have lowered it. With best 3.0
            // and tolerance 0.01 a box at 3.005 is still tried as a possible tie, while one at
            // 3.02 ends the pass.
            if (lower > m_maxDistance || lower > Best() + m_tolerance)
                break;
            const kernel::ShapeElement& element = elements[index];
            const kernel::BrepData& data = shape.GetBreps()[size_t(element.brep)]->Data();
            IwShapeSolution s;
            s.brep = element.brep;
            if (pass == Pass::vertices) {
                const TopoDS_Vertex& vertex = TopoDS::Vertex(element.shape);
                const gp_Pnt p = BRep_Tool::Pnt(vertex);
                s.onEdge = 1;
                s.point = kernel::FromXYZ(p.XYZ());
                const gp_Pnt2d uv = BRep_Tool::Parameters(vertex, element.face);
                topology_solver::OnFace(data, element.faceIndex, s, uv.X(), uv.Y());
                Offer(s, p.Distance(at));
                continue;
            }
            if (!probe)
                probe = BRepBuilderAPI_MakeVertex(at).Vertex();
            BRepExtrema_DistShapeShape distance(*probe, element.shape);
            if (!distance.IsDone() || distance.NbSolution() < 1)
                return IW_ERR_GENERAL;
            s.point = kernel::FromXYZ(distance.PointOnShape2(1).XYZ());
            double u = 0, v = 0;
            if (pass == Pass::faces) {
                s.onEdge = distance.SupportTypeShape2(1) == BRepExtrema_IsInFace ? 0 : 1;
                // ParOnFaceS2 applies only to a point inside the face; on a bounding edge or
                // vertex the parameters come from a projection.
                if (distance.SupportTypeShape2(1) == BRepExtrema_IsInFace)
                    distance.ParOnFaceS2(1, u, v);
                else {
                    const gp_Pnt2d uv = topology_solver::SurfaceUV(element.face, distance.PointOnShape2(1));
                    u = uv.X();
                    v = uv.Y();
                }
            } else {
                // The seam of a closed surface lies inside its face.
                s.onEdge = element.seam ? 0 : 1;
                const TopoDS_Edge& edge = TopoDS::Edge(element.shape);
                double first, last, t = 0;
                // The nearest point is either within the edge, with a parameter of its own, or at
                // an end, where the vertex supplies it.
                if (distance.SupportTypeShape2(1) == BRepExtrema_IsOnEdge)
                    distance.ParOnEdgeS2(1, t);
                else
                    t = BRep_Tool::Parameter(TopoDS::Vertex(distance.SupportOnShape2(1)), edge);
                // The parameter curve runs with the same parameter as the edge, so t leads
                // straight to the face's u and v. Without such a curve both stay 0.
                Handle(Geom2d_Curve) pcurve = BRep_Tool::CurveOnSurface(edge, element.face, first, last);
                if (!pcurve.IsNull()) {
                    const gp_Pnt2d uv = pcurve->Value(t);
                    u = uv.X();
                    v = uv.Y();
                }
            }
            topology_solver::OnFace(data, element.faceIndex, s, u, v);
            Offer(s, distance.Value());
        }
    } catch (const Standard_Failure&) {
        // Solutions offered before the failure stay in the list.
        return IW_ERR_GENERAL;
    }
    return IW_SUCCESS;
}
