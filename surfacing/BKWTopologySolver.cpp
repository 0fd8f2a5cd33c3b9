/*
 * Answers closest-point queries by running face, vertex and edge passes and merging what they find
 * into one ranked list. SolvePointQuery controls the order: the face pass runs first because its
 * distance shortens the reach of the tree searches, yet its answer is added last and its failure
 * is reported last. The candidates collect in one Answers object, which sorts them only when
 * AppendTo is called. The vertex and edge passes first reduce theirs to one per model through
 * KeepNearest.
 */
#include "surfacing/BKWTopologySolver.h"

#include "kernel/IwBrep.h"
#include "kernel/IwError.h"
#include "kernel/IwShape.h"
#include "surfacing/KernelValues.h"
#include "surfacing/ShapeTopologyTrees.h"
#include "surfacing/SurfAnalysisShape.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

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

// Reports the failure and hands the same status back, so that a caller can report and leave in one
// statement.
long Fail(long status, int line)
{
    iwos_ErrorMessage(IwStatus(status), kSolverSource, line);
    return status;
}

std::array<double, 3> At(const Vector& p)
{
    return {p.x, p.y, p.z};
}

// The answers of the passes, ranked when they are handed over.
class Answers
{
public:
    Answers(const Vector& point, double tolerance) : m_point(point), m_tolerance(tolerance) {}

    double Distance(const TopologySolution& s) const { return s.point.Distance(m_point); }
    void Add(const TopologySolution& s)
    {
        const double distance = Distance(s);
        // A face answer goes before a vertex or edge answer that is no nearer beyond the tolerance.
        const double slack = s.face >= 0 ? m_tolerance + 1e-9 * (1.0 + distance) : 0.0;
        // Only the rank carries the slack; the stored answer is unchanged. With tolerance 0.01 a
        // face answer at distance 5 ranks at about 4.99, ahead of an edge answer at 4.995 but
        // behind one at 4.98.
        m_found.push_back({distance - slack, s});
    }
    // Per model, its nearest answer of one pass.
    void AddPerModel(std::vector<std::pair<double, TopologySolution>>& nearest)
    {
        for (const auto& [distance, s] : nearest)
            Add(s);
        nearest.clear();
    }
    void AppendTo(std::vector<TopologySolution>& solutions)
    {
        // Stable, so equal ranks keep the order in which they were added: where the nearest point
        // of an edge is its end, the vertex answer stays ahead of the edge answer at the same
        // distance.
        std::stable_sort(m_found.begin(), m_found.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [rank, s] : m_found)
            if (solutions.size() < BKWTopologySolver::kMaxSolutions)
                solutions.push_back(s);
        m_found.clear();
    }

private:
    Vector m_point;
    double m_tolerance;
    std::vector<std::pair<double, TopologySolution>> m_found;
};

// Keeps the candidate when it is its model's first or nearest.
void KeepNearest(std::vector<std::pair<double, TopologySolution>>& nearest, double distance,
                 const TopologySolution& candidate)
{
    for (auto& [d, s] : nearest)
        if (s.brep == candidate.brep) {
            // Strict, so of two equally near candidates of a model the first visited stays.
            if (distance < d) {
                d = distance;
                s = candidate;
            }
            return;
        }
    nearest.push_back({distance, candidate});
}

// Gives the distance of the first vertex visited, or reach when there is none. The limit is passed
// as a callable because it drops to the found distance, which leaves nothing farther to visit.
double NearestVertex(const ShapeTopologyTrees& trees, const Vector& point, double reach)
{
    IwBoxTree::Heap heap;
    std::optional<double> nearest;
    trees.GetVertexTree().VisitNearest(
        At(point), [&] { return nearest ? std::min(*nearest, reach) : reach; },
        [&](int, double distance) {
            if (!nearest)
                nearest = distance;
        },
        heap);
    return nearest ? *nearest : reach;
}

void VertexPass(const ShapeTopologyTrees& trees, const Vector& point, double reach, Answers& answers)
{
    std::vector<std::pair<double, TopologySolution>> nearest;
    IwBoxTree::Heap heap;
    // Visited nearest first: a model's first vertex is its nearest.
    trees.GetVertexTree().VisitNearest(
        At(point), [reach] { return reach; },
        [&](int item, double distance) {
            const ShapeTopologyTrees::Vertex& vertex = trees.GetVertices()[size_t(item)];
            KeepNearest(nearest, distance, {FromIw(vertex.point), Vector(), vertex.brep, -1, 1, -1, {}});
        },
        heap);
    answers.AddPerModel(nearest);
}

IwStatus EdgePass(const SurfAnalysisShape& shape, const ShapeTopologyTrees& trees, const Vector& point, double reach,
                  Answers& answers)
{
    std::vector<std::pair<double, TopologySolution>> nearest;
    IwStatus failed = IW_SUCCESS;
    IwBoxTree::Heap heap;
    trees.GetEdgeTree().VisitNearest(
        At(point), [reach] { return reach; },
        [&](int item, double) {
            // The visitor returns nothing that could end the search, so after a failure the
            // remaining edges are passed over without work.
            if (failed != IW_SUCCESS)
                return;
            const ShapeTopologyTrees::Edge& edge = trees.GetEdges()[size_t(item)];
            IwVector3d foot;
            // The distance the tree passes in is ignored; the closest point on the edge itself is
            // computed, and its distance is checked against reach below.
            const IwStatus status = shape.GetBrep(edge.brep).ClosestPointOnEdge(edge.edge, ToIw(point), foot);
            if (status == IW_ERR_NOT_SUPPORTED) // a degenerate edge has no curve
                return;
            if (status != IW_SUCCESS) {
                failed = status;
                return;
            }
            const TopologySolution candidate{FromIw(foot), Vector(), edge.brep, -1, 1, edge.edge, {}};
            if (const double distance = answers.Distance(candidate); distance <= reach)
                KeepNearest(nearest, distance, candidate);
        },
        heap);
    // Also done after a failure, so the edges solved before it still count as answers.
    answers.AddPerModel(nearest);
    return failed;
}

// The shape's nearest face point with the face's normal.
IwStatus FacePass(const SurfAnalysisShape& shape, const Vector& point, int* hint,
                  std::optional<TopologySolution>& answer)
{
    const IwShape* faces = shape.GetKernelShape();
    IwShapeSolution s;
    const IwStatus status = faces ? faces->ClosestPoint(ToIw(point), s, hint) : IW_ERR_GENERAL;
    if (status != IW_SUCCESS)
        return status;
    Vector normal = FromIw(s.normal);
    normal.Normalize();
    answer = TopologySolution{FromIw(s.point), normal, std::max(s.brep, 0), s.face, s.onEdge, -1, s.faces};
    return IW_SUCCESS;
}
} // namespace

long BKWTopologySolver::SolvePointQuery(const SurfAnalysisShape& shape, const Vector& point, int operationType,
                                        int /*solutionType*/, double tolerance, double maxDistance,
                                        const Vector* /*direction*/, std::vector<TopologySolution>& solutions,
                                        bool edgesOnly, int* hint)
{
    if (!IsKnownOperation(operationType))
        return Fail(1007, kOperationLine);
    const ShapeTopologyTrees& trees = shape.GetTopologyTrees();
    if (trees.GetEdges().empty())
        return Fail(IW_ERR_GENERAL, kNoEdgesLine);
    solutions.clear();
    Answers answers(point, tolerance);

    std::optional<TopologySolution> onFace;
    // The status is held back until the other passes have run: when the face search fails, vertex
    // and edge answers are still collected, with the nearest vertex bounding them instead.
    const IwStatus faceStatus = edgesOnly ? IW_SUCCESS : FacePass(shape, point, hint, onFace);
    double reach = maxDistance;
    if (operationType != 5) {
        // With a face answer at distance 2, tolerance 0.01 and a maximum of 10, reach becomes 2.01
        // and a vertex at distance 3 is not considered. The added tolerance keeps a vertex or edge
        // at the face's own distance from being lost to rounding.
        reach = onFace ? std::min(reach, answers.Distance(*onFace) + tolerance)
                       : std::min(reach, NearestVertex(trees, point, reach) + tolerance);
        VertexPass(trees, point, reach, answers);
        if (const IwStatus status = EdgePass(shape, trees, point, reach, answers); status != IW_SUCCESS) {
            answers.AppendTo(solutions);
            return Fail(status, kEdgeLine);
        }
    }
    if (!edgesOnly) {
        if (faceStatus != IW_SUCCESS) {
            answers.AppendTo(solutions);
            return Fail(faceStatus, kFaceLine);
        }
        // onFace holds a value here, since a successful FacePass sets it. FacePass knows nothing
        // of the maximum distance, so the limit is applied now.
        if (answers.Distance(*onFace) <= maxDistance)
            answers.Add(*onFace);
    }
    answers.AppendTo(solutions);
    return IW_SUCCESS;
}
