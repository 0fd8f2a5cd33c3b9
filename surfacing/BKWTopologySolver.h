#pragma once
// One point query against a built surface analysis shape, pass by pass: the models' vertices, then
// their edges, then their faces. Each pass adds, for every model, its nearest answer within the
// maximum distance, nearest first; the array keeps the first kMaxSolutions answers.
#include "olmarek/Vector.h"

#include <vector>

class SurfAnalysisShape;

struct TopologySolution
{
    Vector point;
    Vector normal;   // unit; zero where a vertex or edge has none
    int brep = -1;   // index of the model in the shape
    int face = -1;   // face of the model touched, -1 for a vertex or edge answer
    int onEdge = 0;  // 1 on an edge or vertex
};

class BKWTopologySolver
{
public:
    static constexpr size_t kMaxSolutions = 10;
    // Operation type 5 runs only the face pass; edgesOnly leaves the face pass out. The array is
    // emptied first. 1000 on success; 1007 for an operation type the solver does not know, 1001 for
    // a shape without edges or a pass the kernel cannot answer, each reported to the kernel's error
    // reporter; the answers of the passes before a failure stay.
    static long SolvePointQuery(SurfAnalysisShape& shape, const Vector& point, int operationType, double maxDistance,
                                std::vector<TopologySolution>& solutions, bool edgesOnly);
};
