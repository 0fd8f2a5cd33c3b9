#pragma once
// Corrections to an arm's joint offsets, and optionally to its adjustable link parameters, so that the
// arm's link chain reproduces measured poses: a point per pose, and the probe's orientation where the
// pose carries a measured transform.
#include "olmarek/DoubleArray.h"
#include "olmarek/GenVec.h"
#include "olmarek/SystemSolver.h"
#include "platform/core/Arrays.h"

class CMM;
class VXIPJointOffsetData;

class CMMJointOffsetSolver : public SystemSolver
{
public:
    // The orientation maximum that stands for "no pose had a transform".
    static constexpr double kNoOrientation = 1000000.0;

    CMMJointOffsetSolver(CMM& arm, const VXIPJointOffsetData& data);

    // One stage: false when a pose's joints do not fit the arm or the iteration fails; else the offsets and
    // the report lines (poses and time, position and orientation errors).
    bool Solve(bool includeLinkParameters, CStringArray& lines);
    void ComputeResiduals(double* residuals) override;
    void CountUnknowns(int& parameters, int& residuals);
    // RMS and largest absolute value of the position and of the orientation errors; kNoOrientation as the
    // orientation maximum when the list is empty. False when there is no position error.
    bool GetErrorStatistics(double& positionRms, double& positionMax, double& orientationRms,
                            double& orientationMax) const;

    GenVec m_offsets;
    GenVec m_startOffsets;
    double m_rotationWeight = 0.1;
    double m_unitFactor = 1.0;

private:
    using SystemSolver::Solve;

    CMM& m_arm;
    const VXIPJointOffsetData& m_data;
    DoubleArray m_positionErrors;
    DoubleArray m_orientationErrors;
    int m_jointCount = 0;
    bool m_includeLinkParameters = true;
    // The last evaluation met a pose without forward kinematics.
    bool m_forwardFailed = false;
};
