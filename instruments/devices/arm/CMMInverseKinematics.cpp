/*
 * Turns a wanted probe pose into joint values by iterating on the six errors between that pose and
 * the one the forward kinematics give. Solve loads the arm's present joints as the start point and
 * hands over to the SystemSolver iteration, which evaluates trial joints from m_parameters through
 * ComputeResiduals. That method also leaves the plain position and rotation errors in members, and
 * Solve accepts or rejects by those, not by the weighted residuals.
 */
#include "instruments/devices/arm/CMMInverseKinematics.h"

#include "document/CTDoc.h"
#include "instruments/devices/arm/CMM.h"
#include "olmarek/MonitorDuration.h"
#include "olmarek/OptimizationParameters.h"

#include <cmath>

namespace
{
constexpr double kIkDegreesToRadians = 3.14159265358979323846 / 180.0;
}

CMMInverseKinematics::CMMInverseKinematics(CMM& arm, double inchesToUnits) : m_unitFactor(inchesToUnits), m_arm(arm) {}

bool CMMInverseKinematics::Solve(const Transform& target, GenVec& joints)
{
    MonitorDuration timing("arm kinematics");
    m_target = target;
    m_arm.GetJointValues(m_joints);
    const int n = m_joints.GetSize();
    if (!Prepare(6, n))
        return false;
    if (CTDoc* document = m_arm.GetDocument())
        SetParameters(document->m_optimizationParameters, OptimizationParameters::lengthTolerance);
    for (int i = 0; i < n; ++i) {
        m_parameters[std::size_t(i)] = m_joints[i];
        m_perturbations[std::size_t(i)] = 0.01;
    }
    if (!SystemSolver::Solve())
        return false;
    // The errors of the point the solver kept.
    ComputeResiduals(m_residuals.data());
    // With a factor of 25.4 the position limit is 25.4 job units, while the two degrees do not
    // scale. Until this check passes the caller's vector is untouched, and even then Solve does
    // not set the joints into the arm.
    if (std::fabs(m_lastPositionError) > kMaxPositionErrorInches * m_unitFactor ||
        std::fabs(m_lastRotationError) > kMaxRotationErrorDegrees)
        return false;
    for (int i = 0; i < n; ++i)
        m_joints[i] = m_parameters[std::size_t(i)];
    joints = m_joints;
    return true;
}

void CMMInverseKinematics::ComputeResiduals(double* residuals)
{
    GenVec trial(int(m_parameters.size()));
    for (int i = 0; i < trial.GetSize(); ++i)
        trial[i] = m_parameters[std::size_t(i)];
    Transform forward;
    if (!m_arm.ForwardKinematics(trial, forward)) {
        // No pose for these joints: the errors are unbounded, so that no such point is accepted.
        for (int k = 0; k < 6; ++k)
            residuals[k] = 0.0;
        m_lastPositionError = m_lastRotationError = HUGE_VAL;
        return;
    }
    // Identity when the reached pose equals the target. The placement brings the arm-frame result
    // into job coordinates, where the target is given.
    Transform error = (m_arm.GetPlacement() * forward).GetInverse() * m_target;
    error.Normalize();
    const Vector translation = error.GetTranslation();
    residuals[0] = translation.x;
    residuals[1] = translation.y;
    residuals[2] = translation.z;
    m_lastPositionError = translation.Length();
    Vector axis;
    double angle = 0.0;
    error.GetRotation(axis, angle);
    // Axis times angle splits the rotation into three parts: 2 degrees about x gives sin(0.0349) *
    // 0.1 = 0.00349 here and zero in the other two.
    residuals[3] = std::sin(axis.x * angle * kIkDegreesToRadians) * m_rotationWeight;
    residuals[4] = std::sin(axis.y * angle * kIkDegreesToRadians) * m_rotationWeight;
    residuals[5] = std::sin(axis.z * angle * kIkDegreesToRadians) * m_rotationWeight;
    m_lastRotationError = angle;
}
