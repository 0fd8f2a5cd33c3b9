#pragma once
// One point query against the kernel shape of a surface analysis shape, pass by pass over the shape's vertices, edges
// and faces with the kernel's topology solver.
#include "kernel/IwTopologySolver.h"

#include <vector>

class IwShape;
class Vector;

class BKWTopologySolver : public IwTopologySolver
{
public:
    BKWTopologySolver(int operation, int solutionType, double tolerance, double maxDistance,
                      const IwVector3d* direction, std::vector<IwShapeSolution>& solutions)
        : IwTopologySolver(operation, solutionType, tolerance, maxDistance, direction, solutions)
    {
    }
    ~BKWTopologySolver() override;

    static constexpr const char* kSource = "BKWTopologySolver";
    // The operation types the solver takes.
    static bool IsKnownOperation(int operation);

    // Empties the list and fills it pass by pass: vertices and edges unless the operation is 5, faces
    // unless edgesOnly. A kernel status: 1000, 1007 for an operation it does not take, 1001 for a
    // shape without edges, or the status of the pass that failed (the solutions found before it
    // stay). Each failure is reported once.
    static long SolvePointQuery(const IwShape& shape, const Vector& point, int operation, int solutionType,
                                double tolerance, double maxDistance, const Vector* direction,
                                std::vector<IwShapeSolution>& solutions, bool edgesOnly);
};
