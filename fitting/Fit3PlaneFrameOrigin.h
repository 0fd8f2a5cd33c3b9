#pragma once
// The origin of a frame whose axes are known, placed so that along each axis the line through the origin
// meets that axis's plane at a given signed distance. Parameters: the origin's coordinates along the frame's
// axes; one residual per axis: the distance found minus the one asked for.
#include "olmarek/SystemSolver.h"
#include "olmarek/Transform.h"
#include "olmarek/Vector.h"

class Plane;

class Fit3PlaneFrameOrigin : public SystemSolver
{
public:
    Fit3PlaneFrameOrigin();
    ~Fit3PlaneFrameOrigin() override;

    void ComputeResiduals(double* residuals) override;
    // Whether the line along the axis never meets its plane (as the residual sees it): that axis's distance
    // is then 0 wherever the origin is, and its coordinate is not determined by the planes.
    bool IsAxisParallelToPlane(int axis) const;

    // The planes met along X, Y and Z.
    Plane* m_planes[3] = {nullptr, nullptr, nullptr};
    // The axes (a transform without translation).
    const Transform* m_frame = nullptr;
    // The signed distances asked for along X, Y and Z.
    Vector m_targets;
    // The parameters of the last evaluation, and the origin they give in world coordinates.
    Vector m_localOrigin;
    Vector m_worldOrigin;
};
