#pragma once
// The solver system of a Pt2SurfFit: parameters translation X, Y, Z, the fixed X, Y, Z rotation angles in
// degrees and, when the scale is fitted, the scale; one residual per fit point. The Jacobian is analytic:
// a signed distance changes along the surface's normal at its foot (along the direction to the foot when
// the projection ended on a boundary), so no projection is repeated to differentiate. An evaluation at
// the parameters of the last complete one reuses its projections.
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
    void Jacobian() override;
    // The motion of the current parameters: a point q goes to R (q - c) + c + t (c the pivot).
    Transform MotionOf() const { return MotionOf(m_parameters); }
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
        // The derivative of the signed distance by the moved point.
        Vector gradient;
    };
    bool Stopped() const;
    Transform MotionOf(const std::vector<double>& parameters) const;
    // Fit point i moved by the parameters' motion (and scale).
    Vector Moved(const std::vector<double>& parameters, const Transform& motion, unsigned long i) const;
    // The projections of every point moved by the current parameters into m_projections; false when a
    // stop request cut them short.
    bool Project();

    Pt2SurfFit& m_problem;
    Transform m_centroidFrame;
    Transform m_rotationFrame;
    // The last complete evaluation: its parameters (empty when none) and projections.
    std::vector<double> m_projected;
    std::vector<Projection> m_projections;
};
