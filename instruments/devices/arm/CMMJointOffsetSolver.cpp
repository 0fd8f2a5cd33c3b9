/*
 * Fits one set of joint corrections to many recorded arm poses at once. Solve sizes the system
 * through CountUnknowns, fills the start values and lets SystemSolver iterate over
 * ComputeResiduals, which adds the trial offsets to each pose's joints and compares the forward
 * kinematics with the measurement. The parameter vector holds the joint offsets first, then the
 * link parameters in link order, and both methods must walk it the same way. Link parameters are
 * written into the arm's own links, so solving for them changes its model.
 */
#include "instruments/devices/arm/CMMJointOffsetSolver.h"

#include "instruments/devices/arm/CMM.h"
#include "olmarek/MonitorDuration.h"
#include "olmarek/packets/VXIPJointOffsetData.h"

#include <chrono>
#include <cmath>

namespace
{
constexpr double kOffsetDegreesToRadians = 3.14159265358979323846 / 180.0;
}

CMMJointOffsetSolver::CMMJointOffsetSolver(CMM& arm, const VXIPJointOffsetData& data) : m_arm(arm), m_data(data) {}

// Has to run before Prepare, because it also sets m_jointCount and sizes m_offsets for the
// evaluation. With 6 joints, no link parameters and 10 poses of which 4 carry a transform, it
// yields 6 parameters and 4 * 6 + 6 * 3 = 42 residuals.
void CMMJointOffsetSolver::CountUnknowns(int& parameters, int& residuals)
{
    m_jointCount = m_arm.GetJointCount();
    m_offsets.Create(m_jointCount);
    parameters = m_jointCount + (m_includeLinkParameters ? m_arm.GetLinkParameterCount() : 0);
    residuals = 0;
    Transform measured;
    for (unsigned long i = 0; i < m_data.m_items.GetSize(); ++i)
        residuals += m_data.m_items[i].GetTransform(measured) ? 6 : 3;
}

bool CMMJointOffsetSolver::Solve(bool includeLinkParameters, CStringArray& lines)
{
    MonitorDuration timing("arm offsets");
    const auto start = std::chrono::steady_clock::now();
    m_includeLinkParameters = includeLinkParameters;
    int parameters = 0, residuals = 0;
    CountUnknowns(parameters, residuals);
    for (unsigned long i = 0; i < m_data.m_items.GetSize(); ++i)
        if (m_data.m_items[i].m_joints.GetSize() != m_jointCount)
            return false;
    if (!Prepare(residuals, parameters))
        return false;
    for (int i = 0; i < m_jointCount; ++i) {
        // The start offsets may be fewer than the joints, or none at all; joints beyond them begin
        // at zero.
        m_parameters[std::size_t(i)] = i < m_startOffsets.GetSize() ? m_startOffsets[i] : 0.0;
        m_perturbations[std::size_t(i)] = 0.01;
    }
    if (m_includeLinkParameters) {
        // One slot is filled per adjustable parameter, so the id lists together must be as long as
        // GetLinkParameterCount, which sized the vector.
        std::size_t next = std::size_t(m_jointCount);
        const BKWObArray<Link>& links = m_arm.GetLinks();
        for (unsigned long l = 0; l < links.GetSize(); ++l)
            for (INT_PTR k = 0; k < links[l].m_parameterIds.GetSize(); ++k, ++next) {
                m_parameters[next] = links[l].GetParameter(links[l].m_parameterIds[k]);
                m_perturbations[next] = 0.01 * m_unitFactor;
            }
    }
    if (!SystemSolver::Solve())
        return false;
    // The offsets, the links and the error lists at the point the solver kept; a pose the arm
    // cannot compute there leaves no solution.
    ComputeResiduals(m_residuals.data());
    if (m_forwardFailed)
        return false;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    CString line;
    line.Format("%d arm poses used.  Solution time: %f sec.", int(m_data.m_items.GetSize()), seconds);
    lines.Add(line);
    line.Format("Position error: MAX %f,  RMS %f", m_positionErrors.AbsMax(), m_positionErrors.RMS());
    lines.Add(line);
    line.Format("Orientation error (deg): MAX %f,  RMS %f", m_orientationErrors.AbsMax(), m_orientationErrors.RMS());
    lines.Add(line);
    return true;
}

void CMMJointOffsetSolver::ComputeResiduals(double* residuals)
{
    for (int i = 0; i < m_jointCount; ++i)
        m_offsets[i] = m_parameters[std::size_t(i)];
    if (m_includeLinkParameters) {
        std::size_t next = std::size_t(m_jointCount);
        BKWObArray<Link>& links = m_arm.GetLinks();
        for (unsigned long l = 0; l < links.GetSize(); ++l)
            for (INT_PTR k = 0; k < links[l].m_parameterIds.GetSize(); ++k, ++next)
                links[l].SetParameter(links[l].m_parameterIds[k], m_parameters[next]);
    }
    // Rebuilt on each evaluation, so the error lists describe the latest parameter set and do not
    // grow with the iterations.
    m_positionErrors.RemoveAll();
    m_orientationErrors.RemoveAll();
    m_forwardFailed = false;
    std::size_t r = 0;
    for (unsigned long p = 0; p < m_data.m_items.GetSize(); ++p) {
        const JointOffsetCalItem& pose = m_data.m_items[p];
        GenVec joints = pose.m_joints;
        for (int i = 0; i < joints.GetSize() && i < m_offsets.GetSize(); ++i)
            joints[i] += m_offsets[i];
        Transform forward;
        Transform measured;
        const bool oriented = pose.GetTransform(measured);
        if (!m_arm.ForwardKinematics(joints, forward)) {
            // The pose still takes its 6 or 3 slots, so that r stays in step with the count made
            // in CountUnknowns.
            for (int k = 0; k < (oriented ? 6 : 3); ++k)
                residuals[r++] = 0.0;
            m_forwardFailed = true;
            continue;
        }
        if (oriented) {
            Transform error = forward.GetInverse() * measured;
            error.Normalize();
            // The error translation is expressed in the probe's frame; turning it by the forward
            // pose gives measured minus computed position along the axes of the arm's frame.
            const Vector position = forward.MultiplyRot(error.GetTranslation());
            for (double value : {position.x, position.y, position.z}) {
                residuals[r++] = value;
                // Components are listed singly, not as a distance: an error of (3, 4, 0) gives a
                // maximum of 4 and an RMS of sqrt(25 / 3) = 2.89, not 5.
                m_positionErrors.Add(value);
            }
            Vector axis;
            double angle = 0.0;
            error.GetRotation(axis, angle);
            const Vector turned = forward.MultiplyRot(axis);
            for (double component : {turned.x, turned.y, turned.z})
                residuals[r++] = std::sin(component * angle * kOffsetDegreesToRadians) * m_rotationWeight;
            // One unweighted angle per oriented pose, so the orientation statistics are in degrees
            // while the residuals above are weighted sines.
            m_orientationErrors.Add(angle);
        } else {
            // Computed minus measured, the reverse of the oriented case; squares and absolute
            // values do not depend on the sign.
            const Vector position = forward.GetTranslation() - pose.m_point;
            for (double value : {position.x, position.y, position.z}) {
                residuals[r++] = value;
                m_positionErrors.Add(value);
            }
        }
    }
}

// On false the four outputs keep their old values. Without oriented poses the RMS is 0, as it
// would be for a perfect fit, so a caller has to tell the two apart by the maximum.
bool CMMJointOffsetSolver::GetErrorStatistics(double& positionRms, double& positionMax, double& orientationRms,
                                              double& orientationMax) const
{
    if (m_positionErrors.GetSize() == 0)
        return false;
    positionRms = m_positionErrors.RMS();
    positionMax = m_positionErrors.AbsMax();
    orientationRms = m_orientationErrors.GetSize() ? m_orientationErrors.RMS() : 0.0;
    orientationMax = m_orientationErrors.GetSize() ? m_orientationErrors.AbsMax() : kNoOrientation;
    return true;
}
