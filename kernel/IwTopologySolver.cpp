#include "kernel/IwTopologySolver.h"

#include "kernel/BrepData.h"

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

#include <cmath>

IwTopologySolver::IwTopologySolver(int operation, int solutionType, double tolerance, double maxDistance,
                                   const IwVector3d* direction, std::vector<IwShapeSolution>& solutions)
    : m_operation(operation), m_solutionType(solutionType), m_tolerance(tolerance), m_maxDistance(maxDistance),
      m_direction(direction ? *direction : IwVector3d()), m_solutions(solutions)
{
}

IwTopologySolver::~IwTopologySolver() = default;

void IwTopologySolver::Offer(const IwShapeSolution& solution, double distance)
{
    if (!(distance <= m_maxDistance))
        return;
    // Distances of solutions that were in the list before this solver are measured again here.
    if (m_distances.size() != m_solutions.size())
        m_distances.assign(m_solutions.size(), HUGE_VAL);
    double best = HUGE_VAL;
    for (double d : m_distances)
        best = std::fmin(best, d);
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

gp_Pnt2d SurfaceUV(const TopoDS_Face& face, const gp_Pnt& point)
{
    GeomAPI_ProjectPointOnSurf projector(point, BRep_Tool::Surface(face));
    double u = 0, v = 0;
    if (projector.NbPoints() > 0)
        projector.LowerDistanceParameters(u, v);
    return gp_Pnt2d(u, v);
}
} // namespace topology_solver

IwStatus IwTopologySolver::SolvePass(const std::vector<const IwBrep*>& breps, const IwVector3d& point, Pass pass)
{
    try {
        const TopoDS_Vertex probe = BRepBuilderAPI_MakeVertex(kernel::ToPnt(point)).Vertex();
        for (int b = 0; b < int(breps.size()); ++b) {
            const IwBrep* brep = breps[size_t(b)];
            if (!brep || brep->IsEmpty())
                continue;
            const kernel::BrepData& data = brep->Data();
            TopTools_IndexedMapOfShape faces;
            for (int f = 0; f < brep->GetFaceCount(); ++f)
                faces.Add(data.Face(f));
            if (pass == Pass::faces) {
                for (int f = 0; f < brep->GetFaceCount(); ++f) {
                    BRepExtrema_DistShapeShape distance(probe, data.Face(f));
                    if (!distance.IsDone() || distance.NbSolution() < 1)
                        return IW_ERR_GENERAL;
                    IwShapeSolution s;
                    s.brep = b;
                    s.point = kernel::FromXYZ(distance.PointOnShape2(1).XYZ());
                    s.onEdge = distance.SupportTypeShape2(1) == BRepExtrema_IsInFace ? 0 : 1;
                    double u = 0, v = 0;
                    if (distance.SupportTypeShape2(1) == BRepExtrema_IsInFace)
                        distance.ParOnFaceS2(1, u, v);
                    else {
                        const gp_Pnt2d uv = topology_solver::SurfaceUV(data.Face(f), distance.PointOnShape2(1));
                        u = uv.X();
                        v = uv.Y();
                    }
                    topology_solver::OnFace(data, f, s, u, v);
                    Offer(s, distance.Value());
                }
                continue;
            }
            const TopAbs_ShapeEnum kind = pass == Pass::edges ? TopAbs_EDGE : TopAbs_VERTEX;
            TopTools_IndexedDataMapOfShapeListOfShape owners;
            for (int f = 1; f <= faces.Extent(); ++f)
                TopExp::MapShapesAndAncestors(faces(f), kind, TopAbs_FACE, owners);
            for (int e = 1; e <= owners.Extent(); ++e) {
                const TopoDS_Shape& element = owners.FindKey(e);
                const TopTools_ListOfShape& around = owners(e);
                if (around.IsEmpty())
                    continue;
                const TopoDS_Face& face = TopoDS::Face(around.First());
                const int f = faces.FindIndex(face) - 1;
                if (f < 0)
                    continue;
                BRepExtrema_DistShapeShape distance(probe, element);
                if (!distance.IsDone() || distance.NbSolution() < 1)
                    return IW_ERR_GENERAL;
                IwShapeSolution s;
                s.brep = b;
                s.onEdge = 1;
                s.point = kernel::FromXYZ(distance.PointOnShape2(1).XYZ());
                gp_Pnt2d uv(0, 0);
                if (kind == TopAbs_VERTEX) {
                    uv = BRep_Tool::Parameters(TopoDS::Vertex(element), face);
                } else {
                    double first, last, t = 0;
                    if (distance.SupportTypeShape2(1) == BRepExtrema_IsOnEdge)
                        distance.ParOnEdgeS2(1, t);
                    else
                        t = BRep_Tool::Parameter(TopoDS::Vertex(distance.SupportOnShape2(1)), TopoDS::Edge(element));
                    // The seam of a closed surface lies inside its face.
                    bool oneFace = true;
                    for (const TopoDS_Shape& other : around)
                        oneFace = oneFace && other.IsSame(face);
                    if (oneFace && BRep_Tool::IsClosed(TopoDS::Edge(element), face))
                        s.onEdge = 0;
                    Handle(Geom2d_Curve) pcurve = BRep_Tool::CurveOnSurface(TopoDS::Edge(element), face, first, last);
                    if (!pcurve.IsNull())
                        uv = pcurve->Value(t);
                }
                topology_solver::OnFace(data, f, s, uv.X(), uv.Y());
                Offer(s, distance.Value());
            }
        }
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
    return IW_SUCCESS;
}
