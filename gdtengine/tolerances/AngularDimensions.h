#pragma once
// The cone angle and chamfer dimension tolerances: their nominal value and the length that
// chooses their angular general tolerance come from the feature's support of the kind. The
// program creates none.

#include "gdtengine/tolerances/DimensionKinds.h"

#include <vector>

namespace GDTAnalysis
{

class CConeAngleResult : public CDimensionResult
{
public:
    using CDimensionResult::CDimensionResult;
};

class CChamferDimensionResult : public CDimensionResult
{
public:
    using CDimensionResult::CDimensionResult;
};

class IGDTConeAngle : public IGDTDimensionKind<CConeAngleResult, GDTIds::ConeAngleType, 93>
{
public:
    virtual void SetResults(const std::vector<CConeAngleResult>& results) { m_results = results; }
    virtual std::vector<CConeAngleResult> GetResults() { return m_results; }
    // The dimensioned length of the cone; a one-type pattern's first member gives it.
    virtual bool GetNominalLegLength(double& length);

    // The included angle from the feature's cone-angle support, or the common one of a pattern's
    // members.
    bool ComputeNominal(double* nominal) override;
};

class IGDTChamferDimension : public IGDTDimensionKind<CChamferDimensionResult, GDTIds::ChamferDimensionType, 107>
{
public:
    virtual void SetResults(const std::vector<CChamferDimensionResult>& results) { m_results = results; }
    // 1: the dimension is the chamfer angle; any other value: a chamfer length.
    virtual void SetChamferKind(int kind) { m_kind = kind; }
    virtual std::vector<CChamferDimensionResult> GetResults() { return m_results; }
    virtual int GetChamferKind() { return m_kind; }
    virtual bool GetNominalLegLength(double& length);

    bool ComputeNominal(double* nominal) override;

private:
    int m_kind = 0;
};

class CGDTConeAngle final
    : public CGDTToleranceKind<IGDTConeAngle, GDTIds::ConeAngleType, GDTIds::DimensionTolerance>
{
};
class CGDTChamferDimension final
    : public CGDTToleranceKind<IGDTChamferDimension, GDTIds::ChamferDimensionType, GDTIds::DimensionTolerance>
{
};
} // namespace GDTAnalysis
