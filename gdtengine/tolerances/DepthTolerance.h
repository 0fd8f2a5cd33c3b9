#pragma once
// The depth tolerance: the length of a hole between its two end planes, or of a compound
// feature from its entry to a reference feature, judged against a dimension. The program
// creates none; the engine evaluates it on a cylinder.

#include "gdtengine/model/DimensionTolerance.h"
#include "gdtengine/tolerances/Results.h"
#include "gdtengine/tolerances/ToleranceKind.h"

#include <optional>
#include <vector>

namespace GDTAnalysis
{

class IGDTCompoundFeature;

class CDepthResult : public CFeatureResult
{
public:
    CDepthResult() = default;
    CDepthResult(IGDTFeature* feature, double value, double excess)
        : CFeatureResult(feature), m_value(value), m_excess(excess)
    {
    }
    double GetValue() const { return m_value; }
    // How far the depth lies outside the limits; negative inside.
    double GetExcess() const { return m_excess; }

private:
    double m_value = 0.0;
    double m_excess = 0.0;
};

class IGDTDepth : public IGDTDimensionTolerance
{
public:
    static constexpr int InvalidFeatureError = 104;

    virtual void SetResults(const std::vector<CDepthResult>& results) { m_results = results; }
    // Not owned and not linked: the feature a compound feature's depth runs to.
    virtual void SetReferenceFeature(IGDTFeature* feature) { m_reference = feature; }
    // A cylinder's given depth stands for the distance between its end planes.
    virtual void SetUseFeatureDepth(bool use) { m_useFeatureDepth = use; }
    virtual std::vector<CDepthResult> GetResults() { return m_results; }
    virtual IGDTFeature* GetReferenceFeature() { return m_reference; }
    bool GetUseFeatureDepth() const { return m_useFeatureDepth; }

    bool Evaluate() override { return EvaluateWith(GDTIds::SupportFor(GDTIds::DepthType)); }
    bool Validate() override { return ValidateWith(GDTIds::SupportFor(GDTIds::DepthType), InvalidFeatureError); }
    bool Prepare(int a, int b) override { return PrepareWith(GDTIds::SupportFor(GDTIds::DepthType), a, b); }

protected:
    void ClearEvaluation()
    {
        m_results.clear();
        ResetResult();
    }

    // The distance between the end planes of a cylinder's, slot's or cone's nominal axis (105
    // without them); nothing when the feature is not of `type`.
    std::optional<bool> EndPlaneDepth(IGDTObject& feature, int type, double& depth);
    // From the entry of the compound's base feature to `reference` (105 for what is missing).
    bool CompoundDepth(IGDTCompoundFeature& compound, IGDTObject* reference, double& depth);
    // The depth of one feature that is no pattern; nothing when it is none of the kinds.
    std::optional<bool> FeatureDepth(IGDTObject& feature, double& depth);

private:
    std::vector<CDepthResult> m_results;
    IGDTFeature* m_reference = nullptr;
    bool m_useFeatureDepth = false;
};

class CGDTDepth final : public CGDTToleranceKind<IGDTDepth, GDTIds::DepthType, GDTIds::DimensionTolerance>
{
public:
    // The limits by the dimension type (91 for an undefined one).
    bool ComputeLimits(double* lower, double* upper) override;
    // The nominal depth of the feature (a cylinder, slot or cone between its end planes, a
    // compound feature down to the reference feature, or a feature's own depth), or the common
    // one of a pattern's members.
    bool ComputeNominal(double* nominal) override;
};
} // namespace GDTAnalysis
