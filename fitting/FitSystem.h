#pragma once
// The solver system of a Pt2SurfFit: parameters translation X, Y, Z, the fixed X, Y, Z rotation angles in
// degrees and, when the scale is fitted, the scale; one residual per fit point.
#include "olmarek/SystemWithHookeJeeves.h"
#include "olmarek/Transform.h"
#include "platform/core/Arrays.h"

#include <vector>

class Pt2SurfFit;

class FitSystem : public SystemWithHookeJeeves
{
public:
    explicit FitSystem(Pt2SurfFit& problem);
    ~FitSystem() override;

    // The centroid of the points moved by the start transform becomes the pivot of the rotation.
    void ComputeCentroid(const Transform& start);
    void ComputeResiduals(double* residuals) override;
    // The motion of the current parameters: a point q goes to R (q - c) + c + t (c the pivot).
    Transform MotionOf() const;
    // The parameters' motion whose MotionOf is the given motion.
    Transform AboutPivot(const Transform& motion) const { return motion.GetMotionInAltFrame(m_centroidFrame); }

    // Receives the lines of the next evaluation when attached.
    CStringArray* m_report = nullptr;
    Vector m_centroid;
    double m_scale = 1.0;
    bool m_fitScale = false;

private:
    struct Projection
    {
        double distance = 0.0;
        int side = 1, edge = 0;
    };
    bool Stopped() const;
    // The projections of every point moved by the motion; false when a stop request cut them short.
    bool Project(const Transform& motion, std::vector<Projection>& projections) const;

    Pt2SurfFit& m_problem;
    Transform m_centroidFrame;
    Transform m_rotationFrame;
};
