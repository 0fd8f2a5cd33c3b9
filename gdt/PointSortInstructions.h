#pragma once
// How the points of a group are to be sorted: by name or by one coordinate of their working-frame
// position, ascending or descending.
#include "platform/core/CObject.h"

class PointSortInstructions : public CObject
{
public:
    enum Criterion { byName = 0, byCoordinate = 1 };
    // Cartesian X, Y, Z; cylindrical R, Theta, Z; polar R, Theta, Phi.
    enum Coordinate { cartesianX, cartesianY, cartesianZ, cylR, cylTheta, cylZ, polarR, polarTheta, polarPhi };

    PointSortInstructions() = default;
    PointSortInstructions(const PointSortInstructions&) = default;
    PointSortInstructions& operator=(const PointSortInstructions&) = default;

    // 1 ascending, 0 descending.
    int m_ascending = 1;
    int m_criterion = byName;
    // Used with byCoordinate.
    int m_coordinate = cartesianX;
};
