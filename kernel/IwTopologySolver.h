#pragma once
// Point queries against several models, pass by pass over their vertices, their edges and their
// faces. A minimum-distance solver keeps in its solution list the nearest elements found so far
// (ties within the tolerance side by side), so that the passes refine one answer.
#include "kernel/IwShape.h"

#include <vector>

class IwTopologySolver
{
public:
    enum class Pass { vertices, edges, faces };

    // The operation and solution types are kept for the caller; the list receives the solutions
    // and is not owned. At most capacity solutions are kept.
    IwTopologySolver(int operation, int solutionType, double tolerance, double maxDistance, const IwVector3d* direction,
                     std::vector<IwShapeSolution>& solutions);
    virtual ~IwTopologySolver();
    IwTopologySolver(const IwTopologySolver&) = delete;
    IwTopologySolver& operator=(const IwTopologySolver&) = delete;

    // Offers the elements of the pass's kind of the shape to the solution list, nearest boxes first;
    // elements farther than the maximum distance, or than the best answer so far by more than the
    // tolerance, are left out. IW_ERR_GENERAL when the kernel cannot measure one.
    IwStatus SolvePass(const IwShape& shape, const IwVector3d& point, Pass pass);

    int GetOperation() const { return m_operation; }
    int GetSolutionType() const { return m_solutionType; }
    std::size_t m_capacity = 10;

private:
    void Offer(const IwShapeSolution& solution, double distance);
    // The distance of the nearest solution kept; infinity for none or for solutions this solver did
    // not measure.
    double Best() const;

    int m_operation;
    int m_solutionType;
    double m_tolerance;
    double m_maxDistance;
    IwVector3d m_direction;
    std::vector<IwShapeSolution>& m_solutions;
    std::vector<double> m_distances;
};
