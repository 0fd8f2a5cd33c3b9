#pragma once
// One closest-point query against a built surface analysis shape, pass by pass: the models'
// vertices, then their edges, then their faces. The shape's nearest face point, found through the
// shape's face search, bounds the other passes (without the face pass its nearest vertex does):
// each of them answers, for every model that comes within that reach and the maximum distance, its
// nearest point of the kind. The answers are ranked nearest first, a face's before a vertex's or an
// edge's as near within the tolerance, since it carries the surface normal; the array keeps the
// first kMaxSolutions.
#include "olmarek/Vector.h"

#include <utility>
#include <vector>

class SurfAnalysisShape;

struct TopologySolution
{
    Vector point;
    Vector normal;   // unit; zero where a vertex or edge has none
    int brep = -1;   // index of the model in the shape
    int face = -1;   // face of the model touched, -1 for a vertex or edge answer
    int onEdge = 0;  // 1 on an edge or vertex
    int edge = -1;   // the model's edge of an edge answer, -1 otherwise
    // Of the face pass's answer on a vertex or an edge: every face it bounds, as (model, face).
    std::vector<std::pair<int, int>> boundedFaces;
};

class BKWTopologySolver
{
public:
    static constexpr size_t kMaxSolutions = 10;
    // Operation type 5 runs only the face pass; edgesOnly leaves the face pass out. The array is
    // emptied first. 1000 on success; 1007 for an operation type the solver does not know, 1001 for
    // a shape without edges or a pass the kernel cannot answer, each reported to the kernel's error
    // reporter; the answers of the passes before a failure stay. The solution type and the direction
    // (none for a closest point) are the caller's; these passes need neither. hint carries the face
    // search's start from one query of a point to its next (IwShape::ClosestPoint).
    static long SolvePointQuery(const SurfAnalysisShape& shape, const Vector& point, int operationType,
                                int solutionType, double tolerance, double maxDistance, const Vector* direction,
                                std::vector<TopologySolution>& solutions, bool edgesOnly, int* hint = nullptr);
};
