#pragma once

#include "gdtengine/tolerances/Results.h"
#include "gdtengine/tolerances/ToleranceKind.h"
#include "gdtengine/tolerances/WithDatums.h"

#include <vector>

namespace GDTAnalysis
{

// The median points of the feature's cross-sections within a cylindrical zone about the datum
// axis.
class IGDTConcentricity : public IGDTWithDatums
{
public:
    virtual void SetTolerance(double tolerance) { m_tolerance = tolerance; }
    // 0 none, 1 MMC, 2 LMC, 3 RFS; the features accept none.
    virtual void SetMaterialCondition(int condition) { m_materialCondition = condition; }
    virtual void SetResults(const std::vector<CConcentricityResult>& results) { m_results = results; }
    // Spacing of the cross-sections.
    virtual void SetSectionWidth(double width) { m_sectionWidth = width; }
    virtual void SetNominalDatumFrame(const CTransform& frame) { m_nominalFrame = frame; }
    virtual void SetActualDatumFrame(const CTransform& frame) { m_actualFrame = frame; }
    virtual void SetBestFitTransform(const CTransform& fit) { m_fit = fit; }
    // Some cross-section had too few points for its centre.
    virtual void SetTooFewPoints(bool flag) { m_tooFewPoints = flag; }
    virtual void SetHasMaxTolerance(bool flag) { m_hasMaxTolerance = flag; }
    virtual void SetMaxTolerance(double tolerance) { m_maxTolerance = tolerance; }
    virtual double GetTolerance() { return m_tolerance; }
    virtual int GetMaterialCondition() { return m_materialCondition; }
    virtual std::vector<CConcentricityResult> GetResults() { return m_results; }
    virtual double GetSectionWidth() { return m_sectionWidth; }
    // The nominal datum frame.
    virtual CTransform GetDatumFrame() { return m_nominalFrame; }
    virtual CTransform GetActualDatumFrame() { return m_actualFrame; }
    virtual CTransform GetBestFitTransform() { return m_fit; }
    virtual double GetMaxTolerance() { return m_maxTolerance; }

    bool HasTooFewPoints() const { return m_tooFewPoints; }
    bool HasMaxTolerance() const { return m_hasMaxTolerance; }

    bool Evaluate() override;
    // The feature's concentricity support checks; a maximum tolerance needs MMC or LMC (111).
    bool Validate() override;
    bool Prepare(int a, int b) override;

protected:
    void ClearEvaluation();

private:
    double m_tolerance = 0.0;
    int m_materialCondition = 0;
    std::vector<CConcentricityResult> m_results;
    double m_sectionWidth = 1.0;
    CTransform m_nominalFrame;
    CTransform m_actualFrame;
    CTransform m_fit;
    bool m_tooFewPoints = false;
    bool m_hasMaxTolerance = false;
    double m_maxTolerance = 0.0;
};

class CGDTConcentricity
    : public CGDTToleranceKind<IGDTConcentricity, GDTIds::ConcentricityType, GDTIds::WithDatums>
{
};
} // namespace GDTAnalysis
