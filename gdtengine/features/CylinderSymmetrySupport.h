#pragma once

#include "gdtengine/tolerances/SymmetrySupport.h"

namespace GDTAnalysis
{

class CGDTCylinder;

// Symmetry of a cylinder's axis about a datum plane: the two ends of its measured axis against
// the nominal axis, in a zone of the tolerance plus the size bonus.
class CCylinderSymmetrySupport : public ISupportGDTSymmetry
{
public:
    explicit CCylinderSymmetrySupport(CGDTCylinder& owner) : m_owner(owner) {}
    CCylinderSymmetrySupport(const CCylinderSymmetrySupport&) = delete;
    CCylinderSymmetrySupport& operator=(const CCylinderSymmetrySupport&) = delete;

    bool QueryInterface(int id, void** out) override;
    int GetTypeId() override;
    // A primary datum (22), the cylinder not among the datums (28) and a zone direction (85).
    bool Check(IGDTAnnotation* tolerance) override;
    // With `b`: a complete cylinder (143) whose nominal axis lies on the datum plane (142).
    bool Prepare(IGDTAnnotation* tolerance, int a, int b) override;
    bool Evaluate(IGDTAnnotation* tolerance) override;
    // The ends of the actual axis segment paired with those of the nominal one; the zone is the tolerance plus
    // the bonus, capped by the maximum tolerance when one is set.
    bool GetEvaluationPoints(IGDTSymmetry* tolerance, std::vector<std::vector<CCompPt>>& lists,
                             std::vector<double>& zones) override;

private:
    CGDTCylinder& m_owner;
};
} // namespace GDTAnalysis
