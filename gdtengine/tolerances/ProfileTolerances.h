#pragma once

#include "gdtengine/tolerances/Results.h"
#include "gdtengine/tolerances/ToleranceKind.h"
#include "gdtengine/tolerances/WithDatums.h"

#include <vector>

namespace GDTAnalysis
{

// The largest width among profile records; false and -1.0 without records.
bool LargestProfileWidth(const std::vector<CProfileResult>& results, double& value);

// A zone about the nominal surface at each comparison point: from U - t to U along the nominal
// normal, t the tolerance and U the upper boundary.
class IGDTProfile : public IGDTWithDatums
{
public:
    virtual void SetTolerance(double tolerance) { m_tolerance = tolerance; }
    virtual void SetResults(const std::vector<CProfileResult>& results) { m_results = results; }
    virtual void SetNominalDatumFrame(const CTransform& frame) { m_nominalFrame = frame; }
    virtual void SetActualDatumFrame(const CTransform& frame) { m_actualFrame = frame; }
    virtual void SetBestFitTransform(const CTransform& fit) { m_bestFit = fit; }
    virtual void SetUpperBoundary(double boundary) { m_upperBoundary = boundary; }
    virtual void SetOption(int option) { m_option = option; }
    // 0 minimum-zone fit, 1 least-squares fit.
    virtual void SetFitMode(int mode) { m_fitMode = mode; }
    // 0 deviation along the nominal normal, 1 point mode.
    virtual void SetDeviationMode(int mode) { m_deviationMode = mode; }
    virtual double GetTolerance() { return m_tolerance; }
    virtual std::vector<CProfileResult> GetResults() { return m_results; }
    // The nominal datum frame.
    virtual CTransform GetDatumFrame() { return m_nominalFrame; }
    virtual CTransform GetActualDatumFrame() { return m_actualFrame; }
    virtual CTransform GetBestFitTransform() { return m_bestFit; }
    virtual double GetUpperBoundary() { return m_upperBoundary; }
    virtual int GetOption() { return m_option; }
    virtual int GetFitMode() { return m_fitMode; }
    virtual int GetDeviationMode() { return m_deviationMode; }

    // The zone offsets along the nominal normal: U - t and U.
    double GetLowerOffset() { return GetUpperBoundary() - GetTolerance(); }
    double GetUpperOffset() { return GetUpperBoundary(); }

    // Forgets the evaluation: results, measured value, status, frames and the datum-shift flag.
    bool Reset() override;

private:
    double m_tolerance = 0.0;
    double m_upperBoundary = 0.0;
    std::vector<CProfileResult> m_results;
    CTransform m_nominalFrame;
    CTransform m_actualFrame;
    CTransform m_bestFit;
    int m_option = 0;
    int m_fitMode = 0;
    int m_deviationMode = 0;
};

class IGDTSurfaceProfile : public IGDTProfile
{
public:
    bool Evaluate() override;
    bool Validate() override;
    bool Prepare(int a, int b) override;
};

// A surface profile with a lower tier: a second, smaller zone that relates the feature to the
// datums whose flags are set.
class IGDTCompositeSurfaceProfile : public IGDTSurfaceProfile
{
public:
    virtual void SetLowerTierTolerance(double tolerance) { m_lowerTolerance = tolerance; }
    virtual void SetLowerTierUpperBoundary(double boundary) { m_lowerBoundary = boundary; }
    virtual void SetLowerTierResults(const std::vector<CProfileResult>& results) { m_lowerResults = results; }
    virtual void SetLowerTierBestFitTransform(const CTransform& fit) { m_lowerBestFit = fit; }
    virtual void SetLowerTierUsesPrimaryDatum(bool uses) { m_lowerUses[0] = uses; }
    virtual void SetLowerTierUsesSecondaryDatum(bool uses) { m_lowerUses[1] = uses; }
    virtual void SetLowerTierUsesTertiaryDatum(bool uses) { m_lowerUses[2] = uses; }
    virtual std::vector<CProfileResult> GetLowerTierResults() { return m_lowerResults; }
    virtual double GetLowerTierTolerance() { return m_lowerTolerance; }
    virtual double GetLowerTierUpperBoundary() { return m_lowerBoundary; }
    virtual CTransform GetLowerTierBestFitTransform() { return m_lowerBestFit; }

    bool LowerTierUsesPrimaryDatum() const { return m_lowerUses[0]; }
    bool LowerTierUsesSecondaryDatum() const { return m_lowerUses[1]; }
    bool LowerTierUsesTertiaryDatum() const { return m_lowerUses[2]; }
    // The largest measured width of the tier's records; false and -1.0 without records.
    bool GetUpperTierValue(double& value) { return LargestProfileWidth(GetResults(), value); }
    bool GetLowerTierValue(double& value) { return LargestProfileWidth(GetLowerTierResults(), value); }

    bool Evaluate() override;
    bool Validate() override;
    bool Prepare(int a, int b) override;
    // The profile's reset, then the lower tier's results and fit.
    bool Reset() override;

private:
    double m_lowerTolerance = 0.0;
    double m_lowerBoundary = 0.0;
    std::vector<CProfileResult> m_lowerResults;
    CTransform m_lowerBestFit;
    bool m_lowerUses[3] = {false, false, false};
};

class CGDTSurfaceProfile : public CGDTToleranceKind<IGDTSurfaceProfile, GDTIds::SurfaceProfileType,
                                                    GDTIds::SimultaneousEvaluation, GDTIds::WithDatums, GDTIds::Profile>
{
};

class CGDTCompositeSurfaceProfile
    : public CGDTToleranceKind<IGDTCompositeSurfaceProfile, GDTIds::CompositeSurfaceProfileType,
                               GDTIds::SimultaneousEvaluation, GDTIds::WithDatums, GDTIds::SurfaceProfileType>
{
};
} // namespace GDTAnalysis
