#pragma once
// The angles about the centre of a circular pattern between neighbouring members, judged against
// one dimension; the pattern measures them pair by pair. The program creates none.

#include "gdtengine/model/DimensionTolerance.h"
#include "gdtengine/tolerances/Results.h"
#include "gdtengine/tolerances/ToleranceKind.h"

#include <optional>
#include <vector>

namespace GDTAnalysis
{

class IGDTPatternAngleBetween : public IGDTDimensionTolerance
{
public:
    static constexpr int InvalidFeatureError = 135;

    IGDTPatternAngleBetween() = default;
    // A copy starts without results.
    IGDTPatternAngleBetween(const IGDTPatternAngleBetween& other) : IGDTDimensionTolerance(other) {}

    virtual void SetResults(const std::vector<CAngleBetweenResult>& results) { m_results = results; }
    virtual std::vector<CAngleBetweenResult> GetResults() { return m_results; }
    // The limits by the dimension type; with `useGivenNominal` the types that take the nominal
    // from the geometry take `givenNominal`, the nominal angle of one pair.
    virtual bool GetLimitsAbout(double& lower, double& upper, bool useGivenNominal, double givenNominal);

    bool ComputeLimits(double* lower, double* upper) override { return GetLimitsAbout(*lower, *upper, false, 0.0); }
    // The stated nominal, or the pair's nominal angle while the limits are formed about one; each
    // pair has its own, so there is none otherwise.
    bool ComputeNominal(double* nominal) override;

    bool Evaluate() override
    {
        return EvaluateWith(GDTIds::SupportFor(GDTIds::PatternAngleBetweenType));
    }
    bool Validate() override
    {
        return ValidateWith(GDTIds::SupportFor(GDTIds::PatternAngleBetweenType), InvalidFeatureError);
    }
    bool Prepare(int a, int b) override
    {
        return PrepareWith(GDTIds::SupportFor(GDTIds::PatternAngleBetweenType), a, b);
    }

protected:
    void ClearEvaluation()
    {
        m_results.clear();
        ResetResult();
    }

private:
    std::vector<CAngleBetweenResult> m_results;
    std::optional<double> m_givenNominal;
};

class CGDTPatternAngleBetween final
    : public CGDTToleranceKind<IGDTPatternAngleBetween, GDTIds::PatternAngleBetweenType, GDTIds::DimensionTolerance>
{
};
} // namespace GDTAnalysis
