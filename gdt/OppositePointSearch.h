#pragma once
// Finds, among fixed points each with a probe offset, the one whose offset-corrected distance
// from a line is smallest in magnitude, without visiting every point: the points are held in a
// tree of bounding spheres, and a subtree is skipped when its sphere cannot hold a better point.
#include "olmarek/Vector.h"

#include <vector>

class OppositePointSearch
{
public:
    OppositePointSearch(std::vector<Vector> points, std::vector<double> offsets);

    // The point with the smallest |distance from the line - offset|, the line through origin
    // along the unit direction; the lowest index among equals. -1 when there are no points.
    int FindNearestToLine(const Vector& origin, const Vector& direction) const;

private:
    struct Node {
        Vector centre;
        double radius = 0.0;
        double maxOffset = 0.0;
        int begin = 0, end = 0;   // range of m_order
        int left = -1, right = -1; // children, -1 for a leaf
    };

    int Build(int begin, int end);
    double Score(int point, const Vector& origin, const Vector& direction) const;
    void Search(int node, const Vector& origin, const Vector& direction, double& best, int& bestIndex) const;

    std::vector<Vector> m_points;
    std::vector<double> m_offsets;
    std::vector<int> m_order;
    std::vector<Node> m_nodes;
};
