#pragma once

#include "gdtengine/model/Vector.h"
#include "gdtengine/tolerances/Results.h"
#include "gdtengine/tolerances/ToleranceKind.h"
#include "gdtengine/tolerances/WithDatums.h"

#include <vector>

namespace GDTAnalysis
{

// The value of the record with the largest excess (the first of equal ones); false and -1.0
// without records.
bool WorstValue(const std::vector<CPositionResult>& results, double& value);

// The location of a feature, or of every member of a pattern, against its true position in the
// datum reference frame. Zone kinds: 0 cylindrical, 1 planar along the zone direction, 2
// spherical, 3 radial arc, 4 radial planar, 5 boundary (accepted, not evaluated).
class IGDTPosition : public IGDTWithDatums
{
public:
    virtual void SetZoneType(int kind) { m_zoneType = kind; }
    virtual void SetTolerance(double tolerance) { m_tolerance = tolerance; }
    virtual void SetMaterialCondition(int condition) { m_materialCondition = condition; }
    virtual void SetProjectedZone(bool flag, double height);
    virtual void SetResults(const std::vector<CPositionResult>& results) { m_results = results; }
    virtual void SetNominalDatumFrame(const CTransform& frame) { m_nominalFrame = frame; }
    virtual void SetActualDatumFrame(const CTransform& frame) { m_actualFrame = frame; }
    virtual void SetBestFitTransform(const CTransform& fit) { m_bestFit = fit; }
    // Normalised; a zero vector leaves the direction invalid.
    virtual void SetZoneDirection(const CVector& direction) { m_zoneDirection = CUnitVector(direction); }
    virtual void SetHasMaxTolerance(bool flag) { m_hasMaxTolerance = flag; }
    virtual void SetMaxTolerance(double tolerance) { m_maxTolerance = tolerance; }
    virtual int GetZoneType() { return m_zoneType; }
    virtual double GetTolerance() { return m_tolerance; }
    virtual int GetMaterialCondition() { return m_materialCondition; }
    virtual double GetProjectedZoneHeight() { return m_projectionHeight; }
    virtual std::vector<CPositionResult> GetResults() { return m_results; }
    // The nominal datum frame.
    virtual CTransform GetDatumFrame() { return m_nominalFrame; }
    virtual CTransform GetActualDatumFrame() { return m_actualFrame; }
    virtual CTransform GetBestFitTransform() { return m_bestFit; }
    // Zero while the direction is invalid.
    virtual CVector GetZoneDirection();
    virtual double GetMaxTolerance() { return m_maxTolerance; }

    bool IsProjectedZone() const { return m_projected; }
    bool HasMaxTolerance() const { return m_hasMaxTolerance; }
    // The value of the record with the largest excess (the first of equal ones); false and -1.0
    // without records.
    bool GetUpperTierValue(double& value);

    bool Evaluate() override;
    // The feature's position support checks; a maximum tolerance needs MMC or LMC (error 111).
    bool Validate() override;
    bool Prepare(int a, int b) override;

protected:
    void ClearEvaluation();

private:
    int m_zoneType = 0;
    double m_tolerance = 0.0;
    int m_materialCondition = 0;
    bool m_projected = false;
    double m_projectionHeight = 0.0;
    CUnitVector m_zoneDirection;
    std::vector<CPositionResult> m_results;
    CTransform m_nominalFrame;
    CTransform m_actualFrame;
    CTransform m_bestFit;
    bool m_hasMaxTolerance = false;
    double m_maxTolerance = 0.0;
};

class CGDTPosition
    : public CGDTToleranceKind<IGDTPosition, GDTIds::PositionType, GDTIds::WithDatums, GDTIds::SimultaneousEvaluation>
{
};

// Position with a lower tier: a smaller zone relating the features to each other and to the
// datums whose flags are set.
class IGDTCompositePosition : public IGDTPosition
{
public:
    virtual void SetLowerTierTolerance(double tolerance) { m_lowerTolerance = tolerance; }
    virtual void SetLowerTierMaterialCondition(int condition) { m_lowerCondition = condition; }
    virtual void SetLowerTierResults(const std::vector<CPositionResult>& results) { m_lowerResults = results; }
    virtual void SetLowerTierBestFitTransform(const CTransform& fit) { m_lowerBestFit = fit; }
    virtual void SetLowerTierUsesPrimaryDatum(bool uses) { m_lowerUses[0] = uses; }
    virtual void SetLowerTierUsesSecondaryDatum(bool uses) { m_lowerUses[1] = uses; }
    virtual void SetLowerTierUsesTertiaryDatum(bool uses) { m_lowerUses[2] = uses; }
    virtual void SetLowerTierHasMaxTolerance(bool flag) { m_lowerHasMax = flag; }
    virtual void SetLowerTierMaxTolerance(double tolerance) { m_lowerMax = tolerance; }
    virtual std::vector<CPositionResult> GetLowerTierResults() { return m_lowerResults; }
    virtual double GetLowerTierTolerance() { return m_lowerTolerance; }
    virtual int GetLowerTierMaterialCondition() { return m_lowerCondition; }
    virtual CTransform GetLowerTierBestFitTransform() { return m_lowerBestFit; }
    virtual double GetLowerTierMaxTolerance() { return m_lowerMax; }

    bool LowerTierUsesPrimaryDatum() const { return m_lowerUses[0]; }
    bool LowerTierUsesSecondaryDatum() const { return m_lowerUses[1]; }
    bool LowerTierUsesTertiaryDatum() const { return m_lowerUses[2]; }
    bool LowerTierHasMaxTolerance() const { return m_lowerHasMax; }
    // The value of the lower-tier record with the largest excess; false and -1.0 without records.
    bool GetLowerTierValue(double& value) { return WorstValue(GetLowerTierResults(), value); }

    bool Evaluate() override { return EvaluateWith(GDTIds::SupportFor(GDTIds::CompositePositionType)); }
    bool Validate() override;
    bool Prepare(int a, int b) override { return PrepareWith(GDTIds::SupportFor(GDTIds::CompositePositionType), a, b); }

protected:
    void ClearEvaluation();

private:
    double m_lowerTolerance = 0.0;
    int m_lowerCondition = 0;
    std::vector<CPositionResult> m_lowerResults;
    CTransform m_lowerBestFit;
    bool m_lowerUses[3] = {false, false, false};
    bool m_lowerHasMax = false;
    double m_lowerMax = 0.0;
};

class CGDTCompositePosition
    : public CGDTToleranceKind<IGDTCompositePosition, GDTIds::CompositePositionType, GDTIds::WithDatums,
                               GDTIds::PositionType, GDTIds::SimultaneousEvaluation>
{
};
} // namespace GDTAnalysis
