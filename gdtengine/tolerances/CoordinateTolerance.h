#pragma once
// The coordinate tolerance: the location of a feature along one axis of a frame, judged
// against a dimension. The program creates none; the engine evaluates it on any feature
// that answers its support.

#include "gdtengine/model/DimensionTolerance.h"
#include "gdtengine/model/Transform.h"
#include "gdtengine/model/Vector.h"
#include "gdtengine/tolerances/Results.h"
#include "gdtengine/tolerances/ToleranceKind.h"

#include <vector>

namespace GDTAnalysis
{

class CCorTolResult : public CFeatureResult
{
public:
    CCorTolResult() = default;
    CCorTolResult(IGDTFeature* feature, double nominal, double actual, double excess)
        : CFeatureResult(feature), m_nominal(nominal), m_actual(actual), m_excess(excess)
    {
    }
    double GetNominal() const { return m_nominal; }
    double GetActual() const { return m_actual; }
    // How far the actual coordinate lies outside the limits; negative inside.
    double GetExcess() const { return m_excess; }

private:
    double m_nominal = 0.0;
    double m_actual = 0.0;
    double m_excess = 0.0;
};

// The nominal coordinate is measured on the nominal geometry in the nominal frame, the actual
// one on the measured geometry in the actual frame.
class IGDTCorTol : public IGDTDimensionTolerance
{
public:
    static constexpr int InvalidFeatureError = 88;

    virtual void SetResults(const std::vector<CCorTolResult>& results) { m_results = results; }
    virtual void SetNominalFrame(const CTransform& frame) { m_nominalFrame = frame; }
    virtual void SetActualFrame(const CTransform& frame) { m_actualFrame = frame; }
    // 0 X, 1 Y, any other Z.
    virtual void SetAxis(int axis) { m_axis = axis; }
    virtual std::vector<CCorTolResult> GetResults() { return m_results; }
    virtual CTransform GetNominalFrame() { return m_nominalFrame; }
    virtual CTransform GetActualFrame() { return m_actualFrame; }
    virtual int GetAxis() { return m_axis; }
    virtual CVector GetAxisDirection();

    // The limits by the dimension type (91 for an undefined one).
    bool ComputeLimits(double* lower, double* upper) override;
    // The nominal coordinate of the feature, or the common one of a pattern's members.
    bool ComputeNominal(double* nominal) override;

    bool Evaluate() override { return EvaluateWith(GDTIds::SupportFor(GDTIds::CorTolType)); }
    bool Validate() override { return ValidateWith(GDTIds::SupportFor(GDTIds::CorTolType), InvalidFeatureError); }
    bool Prepare(int a, int b) override { return PrepareWith(GDTIds::SupportFor(GDTIds::CorTolType), a, b); }

protected:
    void ClearEvaluation()
    {
        m_results.clear();
        ResetResult();
    }

private:
    std::vector<CCorTolResult> m_results;
    CTransform m_nominalFrame;
    CTransform m_actualFrame;
    int m_axis = 0;
};

class CGDTCorTol final : public CGDTToleranceKind<IGDTCorTol, GDTIds::CorTolType, GDTIds::DimensionTolerance>
{
};
} // namespace GDTAnalysis
