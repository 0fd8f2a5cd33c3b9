#pragma once
// The joint values that put an arm's probe at a target pose (job coordinates), by least squares over
// the translation and the rotation left between the reached and the wanted pose.
#include "olmarek/GenVec.h"
#include "olmarek/SystemSolver.h"
#include "olmarek/Transform.h"

class CMM;

class CMMInverseKinematics : public SystemSolver
{
public:
    // Accepted remaining errors: one inch (in job units by the factor) and two degrees.
    static constexpr double kMaxPositionErrorInches = 1.0;
    static constexpr double kMaxRotationErrorDegrees = 2.0;

    CMMInverseKinematics(CMM& arm, double inchesToUnits);

    // Starts from the arm's current joints; false when the iteration fails or ends outside the limits.
    bool Solve(const Transform& target, GenVec& joints);
    void ComputeResiduals(double* residuals) override;

    double GetLastPositionError() const { return m_lastPositionError; }
    double GetLastRotationError() const { return m_lastRotationError; }

private:
    using SystemSolver::Solve;

    GenVec m_joints;
    double m_rotationWeight = 0.1;
    double m_unitFactor;
    CMM& m_arm;
    Transform m_target;
    double m_lastPositionError = 0.0;
    double m_lastRotationError = 0.0;
};
