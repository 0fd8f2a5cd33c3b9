#pragma once
// The notch's position and depth supports.

#include "gdtengine/features/FeatureSupport.h"
#include "gdtengine/tolerances/PositionSupport.h"

namespace GDTAnalysis
{

class CGDTNotch;

// Position of a notch or compound notch in a planar zone: its centre plane at the two ends of its axis. Diameter,
// spherical and radial zones are refused (errors 48, 26, 49).
template <class Owner>
class CNotchPositionSupport : public CFeatureSupport<Owner, GDTIds::PositionType, ISupportGDTPosition>
{
public:
    using CFeatureSupport<Owner, GDTIds::PositionType, ISupportGDTPosition>::CFeatureSupport;
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    // Needs the nominal and the actual notch (error 27); status 3 on failure.
    bool Evaluate(IGDTAnnotation* tolerance) override;

    // One entry: the nominal centre and axis, the actual axis end points.
    bool GetCylindricalZoneData(IGDTPosition* tolerance, CDatumEvaluator* evaluator,
                                std::vector<IGDTFeature*>& features, std::vector<CPoint>& axisPoints,
                                std::vector<CVector>& directions, std::vector<CPoint>& firstEnds,
                                std::vector<CPoint>& secondEnds, std::vector<double>& tolerances) override;
    bool GetSphericalZoneData(IGDTPosition*, CDatumEvaluator*, std::vector<IGDTFeature*>&, std::vector<CPoint>&,
                              std::vector<CPoint>&, std::vector<double>&) override
    {
        return false;
    }
    // Along a zone direction within 1 degree of the centre plane normal the corners of the actual
    // centre plane count, along any other the axis end points; without a direction both entries.
    bool GetPlanarZoneData(IGDTPosition* tolerance, CDatumEvaluator* evaluator, const CVector& direction,
                           std::vector<IGDTFeature*>& features, std::vector<CPoint>& points,
                           std::vector<CVector>& directions, std::vector<CPoint>& pointsA,
                           std::vector<CPoint>& pointsB, std::vector<CPoint>& pointsC,
                           std::vector<CPoint>& pointsD, std::vector<double>& tolerances) override;

private:
    // The actual axis end points, moved to the projected zone when the tolerance has one.
    bool ZoneEnds(IGDTPosition& tolerance, CPoint& first, CPoint& second);
};

// Angularity, perpendicularity and parallelism of the notch's centre plane: the actual centre
// plane's four constructed points in a zone across the nominal centre-plane normal. Only the
// zone between two planes is accepted (52). Perpendicularity and parallelism check the nominal
// centre plane against the primary datum within 1 degree when asked to (`b`).
template <class Owner, int ToleranceType> class CNotchOrientationSupport : public CFeatureSupport<Owner, ToleranceType>
{
public:
    using CFeatureSupport<Owner, ToleranceType>::CFeatureSupport;
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation* tolerance, int a, int b) override;
    // Errors 53, 57 or 59 without both notches; status 3 on failure.
    bool Evaluate(IGDTAnnotation* tolerance) override;
};

// Depth from the reference feature to the actual end plane along the actual axis.
class CNotchDepthSupport : public CFeatureSupport<CGDTNotch, GDTIds::DepthType>
{
public:
    using CFeatureSupport::CFeatureSupport;
    // Errors 9 (no nominal end plane) and 106 (no reference feature).
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    // Errors 10 and 100; no status on failure.
    bool Evaluate(IGDTAnnotation* tolerance) override;
};
} // namespace GDTAnalysis
