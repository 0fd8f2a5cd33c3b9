#pragma once
// The frame shared by the dimension kinds that judge one value of a feature (cone angle,
// counterbore, countersink angle and diameter, chamfer, length, width): their result record,
// results, limits and evaluation through the feature's support of the kind.

#include "gdtengine/model/DimensionTolerance.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/tolerances/Results.h"
#include "gdtengine/tolerances/ToleranceKind.h"

#include <optional>
#include <vector>

namespace GDTAnalysis
{

// One evaluated feature: its actual value and how far it lies outside the limits (negative
// inside).
class CDimensionResult : public CFeatureResult
{
public:
    CDimensionResult() = default;
    CDimensionResult(IGDTFeature* feature, double value, double excess)
        : CFeatureResult(feature), m_value(value), m_excess(excess)
    {
    }
    double GetValue() const { return m_value; }
    double GetExcess() const { return m_excess; }

private:
    double m_value = 0.0;
    double m_excess = 0.0;
};

// `Result` is the kind's record; `InvalidFeatureCode` names a feature without the kind's support.
// Each kind declares its result accessors where its own operations put them.
template <class ResultT, int TypeId, int InvalidFeatureCode> class IGDTDimensionKind : public IGDTDimensionTolerance
{
public:
    using Result = ResultT;
    static constexpr int InvalidFeatureError = InvalidFeatureCode;

    // The limits by the dimension type (91 for one outside 1 to 9).
    bool ComputeLimits(double* lower, double* upper) override
    {
        const int type = GetDimensionType();
        if (type < 1 || type > 9)
            return Refuse(ErrorCodes::NoToleranceValues, *this);
        return ComputeLimitsByType(lower, upper);
    }

    bool Evaluate() override { return EvaluateWith(GDTIds::SupportFor(TypeId)); }
    bool Validate() override { return ValidateWith(GDTIds::SupportFor(TypeId), InvalidFeatureCode); }
    bool Prepare(int a, int b) override { return PrepareWith(GDTIds::SupportFor(TypeId), a, b); }

protected:
    void ClearEvaluation()
    {
        m_results.clear();
        ResetResult();
    }
    // The attached feature, or error 121 and null.
    IGDTFeature* ToleranceFeature()
    {
        IGDTFeature* feature = GetFeature();
        if (!feature)
            Refuse(ErrorCodes::NoToleranceFeature, *this);
        return feature;
    }

    std::vector<Result> m_results;
};

// A kind that names one component of a compound feature (not owned, not linked); copies name the
// same one.
template <class Kind> class IGDTWithReference : public Kind
{
public:
    virtual void SetResults(const std::vector<typename Kind::Result>& results) { this->m_results = results; }
    virtual void SetReferenceFeature(IGDTFeature* feature) { m_reference = feature; }
    virtual std::vector<typename Kind::Result> GetResults() { return this->m_results; }
    virtual IGDTFeature* GetReferenceFeature() { return m_reference; }

private:
    IGDTFeature* m_reference = nullptr;
};

// A linear kind whose limits the features also ask for about a size of their own (interface
// 501): with `useSize`, `size` stands in for the nominal the geometry would give. `Derived`
// gives that nominal through its ComputeFeatureNominal.
template <class Kind, class Derived> class IGDTWithSizeLimits : public Kind
{
public:
    bool ComputeLimits(double* lower, double* upper) override { return GetSizeLimits(*lower, *upper, false, 0.0); }
    bool GetSizeLimits(double& lower, double& upper, bool useSize, double size)
    {
        const int type = this->GetDimensionType();
        if (type < 1 || type > 9)
            return Refuse(ErrorCodes::NoToleranceValues, *this);
        m_givenSize = useSize ? std::optional<double>(size) : std::nullopt;
        const bool found = this->ComputeLimitsByType(&lower, &upper);
        m_givenSize.reset();
        return found;
    }
    bool ComputeNominal(double* nominal) final
    {
        if (const auto stated = this->StatedNominal(nominal))
            return *stated;
        if (m_givenSize) {
            *nominal = *m_givenSize;
            return true;
        }
        return static_cast<Derived&>(*this).ComputeFeatureNominal(nominal);
    }

private:
    std::optional<double> m_givenSize;
};
} // namespace GDTAnalysis
