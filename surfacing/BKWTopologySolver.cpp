#include "surfacing/BKWTopologySolver.h"

#include "kernel/IwBrep.h"
#include "kernel/IwError.h"
#include "surfacing/KernelValues.h"
#include "surfacing/SurfAnalysisShape.h"

#include <algorithm>

namespace
{
constexpr const char* kSolverSource = "BKWTopologySolver";
// Where each failure is reported.
constexpr int kOperationLine = 93, kNoEdgesLine = 101, kEdgeLine = 136, kFaceLine = 145;

bool IsKnownOperation(int type)
{
    constexpr int known[] = {0, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14};
    return std::find(std::begin(known), std::end(known), type) != std::end(known);
}

long Fail(long status, int line)
{
    iwos_ErrorMessage(IwStatus(status), kSolverSource, line);
    return status;
}

class Pass
{
public:
    Pass(const Vector& point, double maxDistance) : m_point(point), m_maxDistance(maxDistance) {}

    void Offer(const TopologySolution& candidate)
    {
        const double distance = candidate.point.Distance(m_point);
        if (distance <= m_maxDistance && (!m_best || distance < m_bestDistance)) {
            m_best = true;
            m_bestDistance = distance;
            m_candidate = candidate;
        }
    }
    // The model's answer, if any, joins the pass's list; the next model starts afresh.
    void EndModel()
    {
        if (m_best)
            m_found.push_back({m_bestDistance, m_candidate});
        m_best = false;
    }
    void AppendTo(std::vector<TopologySolution>& solutions)
    {
        std::stable_sort(m_found.begin(), m_found.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [distance, solution] : m_found)
            if (solutions.size() < BKWTopologySolver::kMaxSolutions)
                solutions.push_back(solution);
    }

private:
    Vector m_point;
    double m_maxDistance;
    bool m_best = false;
    double m_bestDistance = 0.0;
    TopologySolution m_candidate;
    std::vector<std::pair<double, TopologySolution>> m_found;
};

void VertexPass(const SurfAnalysisShape& shape, Pass& pass)
{
    for (int b = 0; b < shape.GetSize(); ++b) {
        for (const IwVector3d& vertex : shape.GetBrep(b).GetVertices())
            pass.Offer({FromIw(vertex), Vector(), b, -1, 1});
        pass.EndModel();
    }
}

IwStatus EdgePass(const SurfAnalysisShape& shape, const Vector& point, Pass& pass)
{
    for (int b = 0; b < shape.GetSize(); ++b) {
        const IwBrep& brep = shape.GetBrep(b);
        for (int edge = 0; edge < brep.GetEdgeCount(); ++edge) {
            IwVector3d foot;
            const IwStatus status = brep.ClosestPointOnEdge(edge, ToIw(point), foot);
            if (status == IW_ERR_NOT_SUPPORTED) // a degenerate edge has no curve
                continue;
            if (status != IW_SUCCESS)
                return status;
            pass.Offer({FromIw(foot), Vector(), b, -1, 1});
        }
        pass.EndModel();
    }
    return IW_SUCCESS;
}

IwStatus FacePass(const SurfAnalysisShape& shape, const Vector& point, Pass& pass)
{
    for (int b = 0; b < shape.GetSize(); ++b) {
        const IwBrep& brep = shape.GetBrep(b);
        if (brep.GetFaceCount() == 0)
            continue;
        IwPointSolution s;
        if (const IwStatus status = brep.ClosestPoint(ToIw(point), s); status != IW_SUCCESS)
            return status;
        Vector normal = FromIw(s.normal);
        normal.Normalize();
        pass.Offer({FromIw(s.point), normal, b, s.face, s.onEdge});
        pass.EndModel();
    }
    return IW_SUCCESS;
}
} // namespace

long BKWTopologySolver::SolvePointQuery(SurfAnalysisShape& shape, const Vector& point, int operationType,
                                        double maxDistance, std::vector<TopologySolution>& solutions, bool edgesOnly)
{
    if (!IsKnownOperation(operationType))
        return Fail(1007, kOperationLine);
    int edges = 0;
    for (int b = 0; b < shape.GetSize(); ++b)
        edges += shape.GetBrep(b).GetEdgeCount();
    if (edges == 0)
        return Fail(IW_ERR_GENERAL, kNoEdgesLine);
    solutions.clear();
    if (operationType != 5) {
        Pass vertices(point, maxDistance);
        VertexPass(shape, vertices);
        vertices.AppendTo(solutions);
        Pass onEdges(point, maxDistance);
        if (const IwStatus status = EdgePass(shape, point, onEdges); status != IW_SUCCESS)
            return Fail(status, kEdgeLine);
        onEdges.AppendTo(solutions);
    }
    if (!edgesOnly) {
        Pass faces(point, maxDistance);
        if (const IwStatus status = FacePass(shape, point, faces); status != IW_SUCCESS)
            return Fail(status, kFaceLine);
        faces.AppendTo(solutions);
    }
    return IW_SUCCESS;
}
