#pragma once

#include "gdtengine/tolerances/ProfileTolerances.h"

namespace GDTAnalysis
{

// A profile judged in line elements: the comparison points cut into slabs, `GetSectionWidth`
// wide, across the planar direction; each slab is fitted on its own.
class IGDTLineProfile : public IGDTProfile
{
public:
    virtual void SetSectionWidth(double width) { m_sectionWidth = width; }
    virtual void SetPlanarDirection(const CUnitVector& direction) { m_planarDirection = direction; }
    virtual void SetEvaluationFlag(bool flag) { m_evaluationFlag = flag; }
    virtual double GetSectionWidth() { return m_sectionWidth; }
    virtual CUnitVector GetPlanarDirection() { return m_planarDirection; }
    bool GetEvaluationFlag() const { return m_evaluationFlag; }

    bool Evaluate() override;
    bool Validate() override;
    bool Prepare(int a, int b) override;
    // The profile's reset and the evaluation flag.
    bool Reset() override;

private:
    double m_sectionWidth = 1.0;
    CUnitVector m_planarDirection;
    bool m_evaluationFlag = false;
};

// A line profile with a lower tier: a second, smaller zone per line element that relates it to
// the datums whose options are set.
class IGDTCompositeLineProfile : public IGDTLineProfile
{
public:
    virtual void SetLowerTolerance(double tolerance) { m_lowerTolerance = tolerance; }
    virtual void SetLowerZoneUpperBound(double bound) { m_lowerBound = bound; }
    virtual void SetLowerResults(const std::vector<CProfileResult>& results) { m_lowerResults = results; }
    virtual void SetLowerFitTransform(const CTransform& fit) { m_lowerFit = fit; }
    // Whether the lower tier repeats the primary, secondary and tertiary datum.
    virtual void SetLowerOption1(bool uses) { m_lowerUses[0] = uses; }
    virtual void SetLowerOption2(bool uses) { m_lowerUses[1] = uses; }
    virtual void SetLowerOption3(bool uses) { m_lowerUses[2] = uses; }
    virtual std::vector<CProfileResult> GetLowerResults() { return m_lowerResults; }
    virtual double GetLowerTolerance() { return m_lowerTolerance; }
    virtual double GetLowerZoneUpperBound() { return m_lowerBound; }
    virtual CTransform GetLowerFitTransform() { return m_lowerFit; }
    bool GetLowerOption1() const { return m_lowerUses[0]; }
    bool GetLowerOption2() const { return m_lowerUses[1]; }
    bool GetLowerOption3() const { return m_lowerUses[2]; }

    // The largest width of the tier's records; false and -1.0 without records.
    bool GetMaximumResult(double& value) { return LargestProfileWidth(GetResults(), value); }
    bool GetMaximumLowerResult(double& value) { return LargestProfileWidth(GetLowerResults(), value); }

    bool Evaluate() override;
    bool Validate() override;
    bool Prepare(int a, int b) override;
    // Both tiers' results and fits; the evaluation flag stays.
    bool Reset() override;

private:
    double m_lowerTolerance = 0.0;
    double m_lowerBound = 0.0;
    std::vector<CProfileResult> m_lowerResults;
    CTransform m_lowerFit;
    bool m_lowerUses[3] = {false, false, false};
};

class CGDTLineProfile : public CGDTToleranceKind<IGDTLineProfile, GDTIds::LineProfileType,
                                                 GDTIds::SimultaneousEvaluation, GDTIds::WithDatums, GDTIds::Profile>
{
};

class CGDTCompositeLineProfile
    : public CGDTToleranceKind<IGDTCompositeLineProfile, GDTIds::CompositeLineProfileType,
                               GDTIds::SimultaneousEvaluation, GDTIds::WithDatums, GDTIds::LineProfileType>
{
};
} // namespace GDTAnalysis
