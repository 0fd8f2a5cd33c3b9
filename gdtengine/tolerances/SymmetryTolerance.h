#pragma once

#include "gdtengine/model/Vector.h"
#include "gdtengine/tolerances/Results.h"
#include "gdtengine/tolerances/ToleranceKind.h"
#include "gdtengine/tolerances/WithDatums.h"

#include <vector>

namespace GDTAnalysis
{

// The symmetry of one feature: twice its largest deviation along the zone direction, its
// excess over half the zone and the zone that applied to it.
class CSymmetryResult : public CFeatureResult
{
public:
    CSymmetryResult() = default;
    CSymmetryResult(IGDTFeature* feature, double width, double excess, double tolerance)
        : CFeatureResult(feature), m_width(width), m_excess(excess), m_tolerance(tolerance)
    {
    }
    double GetWidth() const { return m_width; }
    double GetExcess() const { return m_excess; }
    double GetTolerance() const { return m_tolerance; }

private:
    double m_width = 0.0;
    double m_excess = 0.0;
    double m_tolerance = 0.0;
};

// The feature's points within a zone of the tolerance's width centred on the nominal, measured
// along the zone direction in the datum reference frame.
class IGDTSymmetry : public IGDTWithDatums
{
public:
    virtual void SetTolerance(double tolerance) { m_tolerance = tolerance; }
    virtual void SetMaterialCondition(int condition) { m_materialCondition = condition; }
    virtual void SetResults(const std::vector<CSymmetryResult>& results) { m_results = results; }
    virtual void SetSecondaryValue(double value) { m_secondaryValue = value; }
    virtual void SetDatumFrame(const CTransform& frame) { m_datumFrame = frame; }
    virtual void SetSecondDatumFrame(const CTransform& frame) { m_actualFrame = frame; }
    virtual void SetFitTransform(const CTransform& fit) { m_fit = fit; }
    virtual void SetZoneDirection(const CUnitVector& direction) { m_direction = direction; }
    virtual void SetEvaluationFlag(bool flag) { m_evaluationFlag = flag; }
    virtual void SetUseMaximumTolerance(bool flag) { m_useMaximum = flag; }
    virtual void SetMaximumTolerance(double tolerance) { m_maximum = tolerance; }
    virtual double GetTolerance() { return m_tolerance; }
    virtual int GetMaterialCondition() { return m_materialCondition; }
    virtual std::vector<CSymmetryResult> GetResults() { return m_results; }
    virtual double GetSecondaryValue() { return m_secondaryValue; }
    virtual CTransform GetDatumFrame() { return m_datumFrame; }
    virtual CTransform GetSecondDatumFrame() { return m_actualFrame; }
    virtual CTransform GetFitTransform() { return m_fit; }
    virtual CUnitVector GetZoneDirection() { return m_direction; }
    virtual double GetMaximumTolerance() { return m_maximum; }

    bool GetEvaluationFlag() const { return m_evaluationFlag; }
    bool UsesMaximumTolerance() const { return m_useMaximum; }

    bool Evaluate() override;
    // The feature's symmetry support checks; a maximum tolerance needs MMC or LMC (error 111).
    bool Validate() override;
    bool Prepare(int a, int b) override;

protected:
    void ClearEvaluation();

private:
    double m_tolerance = 0.0;
    int m_materialCondition = 0;
    std::vector<CSymmetryResult> m_results;
    double m_secondaryValue = 1.0;
    CTransform m_datumFrame;
    CTransform m_actualFrame;
    CTransform m_fit;
    CUnitVector m_direction;
    bool m_evaluationFlag = false;
    bool m_useMaximum = false;
    double m_maximum = 0.0;
};

class CGDTSymmetry : public CGDTToleranceKind<IGDTSymmetry, GDTIds::SymmetryType, GDTIds::WithDatums>
{
};
} // namespace GDTAnalysis
