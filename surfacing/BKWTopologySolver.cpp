#include "surfacing/BKWTopologySolver.h"

#include "kernel/IwError.h"
#include "olmarek/Vector.h"
#include "kernel/IwShape.h"

#include <algorithm>

namespace bkw_topology_solver
{
constexpr long kUnknownOperation = 1007;
} // namespace bkw_topology_solver

BKWTopologySolver::~BKWTopologySolver() = default;

bool BKWTopologySolver::IsKnownOperation(int operation)
{
    static constexpr int known[] = {0, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14};
    return std::find(std::begin(known), std::end(known), operation) != std::end(known);
}

long BKWTopologySolver::SolvePointQuery(const IwShape& shape, const Vector& point, int operation,
                                        int solutionType, double tolerance, double maxDistance, const Vector* direction,
                                        std::vector<IwShapeSolution>& solutions, bool edgesOnly)
{
    if (!IsKnownOperation(operation)) {
        iwos_ErrorMessage(bkw_topology_solver::kUnknownOperation, kSource, 93);
        return bkw_topology_solver::kUnknownOperation;
    }
    const std::vector<const IwBrep*>& breps = shape.GetBreps();
    bool edges = false;
    for (const IwBrep* brep : breps)
        edges = edges || (brep && brep->GetEdgeCount() > 0);
    if (!edges) {
        iwos_ErrorMessage(IW_ERR_GENERAL, kSource, 101);
        return IW_ERR_GENERAL;
    }
    solutions.clear();
    const IwVector3d along = direction ? IwVector3d(direction->x, direction->y, direction->z) : IwVector3d();
    BKWTopologySolver solver(operation, solutionType, tolerance, maxDistance, &along, solutions);
    const IwVector3d at(point.x, point.y, point.z);
    if (operation != 5) {
        if (const IwStatus status = solver.SolvePass(shape, at, Pass::vertices); status != IW_SUCCESS) {
            iwos_ErrorMessage(status, kSource, 130);
            return status;
        }
        if (const IwStatus status = solver.SolvePass(shape, at, Pass::edges); status != IW_SUCCESS) {
            iwos_ErrorMessage(status, kSource, 136);
            return status;
        }
    }
    if (!edgesOnly) {
        if (const IwStatus status = solver.SolvePass(shape, at, Pass::faces); status != IW_SUCCESS) {
            iwos_ErrorMessage(status, kSource, 145);
            return status;
        }
    }
    return IW_SUCCESS;
}
