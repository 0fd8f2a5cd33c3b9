/*
 * Supplies the solver with three residuals that place a frame's origin against three planes. The
 * frame and the planes must be set before evaluation, as they are dereferenced directly.
 */
#include "fitting/Fit3PlaneFrameOrigin.h"

#include "objects/Plane.h"
#include "olmarek/MathHelpers.h"

Fit3PlaneFrameOrigin::Fit3PlaneFrameOrigin() = default;

Fit3PlaneFrameOrigin::~Fit3PlaneFrameOrigin() = default;

void Fit3PlaneFrameOrigin::ComputeResiduals(double* residuals)
{
    m_localOrigin.Set(m_parameters[0], m_parameters[1], m_parameters[2]);
    m_worldOrigin = *m_frame * m_localOrigin;
    Vector axes[3];
    m_frame->GetAxes(axes[0], axes[1], axes[2]);
    const double targets[3] = {m_targets.x, m_targets.y, m_targets.z};
    for (int k = 0; k < 3; ++k) {
        // A plane parallel to its axis gives the origin itself, so a distance of 0.
        const Vector hit = m_planes[k]->IntersectSegment(m_worldOrigin, m_worldOrigin + axes[k] * 100.0);
        const Vector along = hit - m_worldOrigin;
        // Length has no sign, so the axis direction supplies it: a hit 10 behind the origin counts
        // as -10, and with a target of 5 the residual is -15.
        const double distance = along.Dot(axes[k]) < 0.0 ? -along.Length() : along.Length();
        residuals[k] = distance - targets[k];
    }
}

bool Fit3PlaneFrameOrigin::IsAxisParallelToPlane(int axis) const
{
    Vector axes[3];
    m_frame->GetAxes(axes[0], axes[1], axes[2]);
    const Plane& plane = *m_planes[axis];
    // Subtracting the distance at zero cancels the plane's position and leaves only the change
    // over 100 units along the axis.
    return prec(plane.SignedDistance(axes[axis] * 100.0) - plane.SignedDistance(Vector()), 8) == 0.0;
}
