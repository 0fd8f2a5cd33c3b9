#pragma once

#include "gdtengine/model/Annotation.h"
#include "gdtengine/model/InterfaceIds.h"
#include "gdtengine/tolerances/Results.h"
#include "gdtengine/tolerances/ToleranceKind.h"

#include <vector>

namespace GDTAnalysis
{

// A surface finish judged: the finish found on the part and its excess over the maximum.
class CSurfaceFinishResult : public CFeatureResult
{
public:
    CSurfaceFinishResult() = default;
    CSurfaceFinishResult(IGDTFeature* feature, double value, double excess)
        : CFeatureResult(feature), m_value(value), m_excess(excess)
    {
    }
    double GetValue() const { return m_value; }
    double GetExcess() const { return m_excess; }

private:
    double m_value = 0.0;
    double m_excess = 0.0;
};

// A surface finish requirement (type 2032): the caller supplies the finish found on the part
// (it is not measured here); evaluating judges it against the largest allowed value. The
// program creates none.
class IGDTSurfaceFinish : public IGDTAnnotation
{
public:
    static constexpr int InvalidFeatureError = 133;

    virtual void SetMaximum(double value) { m_maximum = value; }
    virtual void SetActual(double value) { m_actual = value; }
    virtual void SetResults(const std::vector<CSurfaceFinishResult>& results) { m_results = results; }
    virtual double GetMaximum() { return m_maximum; }
    virtual double GetActual() { return m_actual; }
    virtual std::vector<CSurfaceFinishResult> GetResults() { return m_results; }

    bool Evaluate() override { return EvaluateWith(GDTIds::SupportFor(GDTIds::SurfaceFinishType)); }
    bool Validate() override
    {
        return ValidateWith(GDTIds::SupportFor(GDTIds::SurfaceFinishType), InvalidFeatureError);
    }
    bool Prepare(int a, int b) override { return PrepareWith(GDTIds::SupportFor(GDTIds::SurfaceFinishType), a, b); }

protected:
    // The finish values are the caller's: only what the evaluation wrote is forgotten.
    void ClearEvaluation()
    {
        m_results.clear();
        ResetResult();
    }

private:
    double m_maximum = 0.0;
    double m_actual = 0.0;
    std::vector<CSurfaceFinishResult> m_results;
};

class CGDTSurfaceFinish final : public CGDTToleranceKind<IGDTSurfaceFinish, GDTIds::SurfaceFinishType>
{
};
} // namespace GDTAnalysis
