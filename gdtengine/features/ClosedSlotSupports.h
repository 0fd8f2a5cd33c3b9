#pragma once
// The closed slot's position support.

#include "gdtengine/features/FeatureSupport.h"
#include "gdtengine/tolerances/ConcentricitySupport.h"
#include "gdtengine/tolerances/PositionSupport.h"

namespace GDTAnalysis
{

class CGDTClosedSlot;

// Position of a closed slot by its centre: a spherical zone is refused (26), a planar zone needs
// a direction (109).
class CClosedSlotPositionSupport : public CFeatureSupport<CGDTClosedSlot, GDTIds::PositionType, ISupportGDTPosition>
{
public:
    using CFeatureSupport::CFeatureSupport;
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    // Needs the nominal and the actual slot (error 27); status 3 on failure.
    bool Evaluate(IGDTAnnotation* tolerance) override;

    // One entry: the nominal centre and normal, the actual centre twice (or the projected zone).
    bool GetCylindricalZoneData(IGDTPosition* tolerance, CDatumEvaluator* evaluator,
                                std::vector<IGDTFeature*>& features, std::vector<CPoint>& axisPoints,
                                std::vector<CVector>& directions, std::vector<CPoint>& firstEnds,
                                std::vector<CPoint>& secondEnds, std::vector<double>& tolerances) override;
    bool GetSphericalZoneData(IGDTPosition*, CDatumEvaluator*, std::vector<IGDTFeature*>&, std::vector<CPoint>&,
                              std::vector<CPoint>&, std::vector<double>&) override
    {
        return false;
    }
    // One entry along the zone direction at the actual centre.
    bool GetPlanarZoneData(IGDTPosition* tolerance, CDatumEvaluator* evaluator, const CVector& direction,
                           std::vector<IGDTFeature*>& features, std::vector<CPoint>& points,
                           std::vector<CVector>& directions, std::vector<CPoint>& pointsA,
                           std::vector<CPoint>& pointsB, std::vector<CPoint>& pointsC,
                           std::vector<CPoint>& pointsD, std::vector<double>& tolerances) override;

private:
    bool ZoneEnds(IGDTPosition& tolerance, CPoint& first, CPoint& second);
};
// Concentricity of the slot's centre to the primary datum axis.
class CClosedSlotConcentricitySupport
    : public CFeatureSupport<CGDTClosedSlot, GDTIds::ConcentricityType, ISupportGDTConcentricity>
{
public:
    using CFeatureSupport::CFeatureSupport;
    // Datums with a primary, not a datum itself, and the material condition's size.
    bool Check(IGDTAnnotation* tolerance) override;
    // Without `a`: no material condition (126) nor MMC/LMC on the datums (70). With `b`: the
    // slot's axis on the primary datum axis within 1 degree and 0.001 (140; 141 without a nominal).
    bool Prepare(IGDTAnnotation* tolerance, int a, int b) override;
    // Error 4 without comparison points; status 3 on failure.
    bool Evaluate(IGDTAnnotation* tolerance) override;
    // The actual centre in the measured datum frame, with the tolerance and the bonus.
    bool GetEvaluationPoints(IGDTConcentricity* tolerance, CDatumEvaluator* evaluator, std::vector<CPoint>& points,
                             std::vector<double>& values) override;
};
} // namespace GDTAnalysis
