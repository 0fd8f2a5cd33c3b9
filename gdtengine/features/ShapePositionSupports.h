#pragma once
// Position and orientation of the centre plane of a notch or slot. The owner gives its nominal
// and fitted shape (GetNominalGeometry, GetFittedGeometry: a CNotch or a CClosedSlot),
// HasNominalShape(), HasActualShape(), GetAxisEndPoints(shape, usePlanes, p1, p2),
// GetNominalPlane (its centre plane), ConstructPoints, Solve and its size operations.

#include "gdtengine/features/FeatureSupport.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/PositionSupport.h"
#include "gdtengine/tolerances/PositionTolerance.h"

namespace GDTAnalysis
{

// The position zones a feature accepts: between planes only (a notch: diameter 48, radial 49),
// or any but the spherical one. A spherical zone is always refused (26).
enum class ShapePositionZones { PlanarOnly, AllButSpherical };

inline constexpr int ShapeSphericalPositionZone = 26;

// A position or composite position on a feature of size that takes any zone but the spherical
// one: usable datums, the feature not among them, and the material condition's size.
template <class Owner> bool CheckPositionOnShape(Owner& owner, IGDTPosition& tolerance)
{
    bool ok = tolerance.CheckDatums(false);
    if (!tolerance.CheckNotDatum(&owner))
        ok = false;
    if (tolerance.GetZoneType() == 2)
        ok = Refuse(ShapeSphericalPositionZone, owner);
    double size = 0.0;
    if (tolerance.GetMaterialCondition() == 1 && !owner.GetMMCSize(&size, 0, 0.0))
        ok = false;
    if (tolerance.GetMaterialCondition() == 2 && !owner.GetLMCSize(&size, 0, 0.0))
        ok = false;
    return ok;
}

template <class Owner, ShapePositionZones Zones = ShapePositionZones::PlanarOnly>
class CShapePositionSupport : public CFeatureSupport<Owner, GDTIds::PositionType, ISupportGDTPosition>
{
public:
    using CFeatureSupport<Owner, GDTIds::PositionType, ISupportGDTPosition>::CFeatureSupport;
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    // Needs the nominal and the actual shape (error 27); status 3 on failure.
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

// Angularity, perpendicularity and parallelism of the centre plane: the actual centre plane's
// four constructed points in a zone across the nominal centre-plane normal. Only the zone
// between two planes is accepted (52). Perpendicularity and parallelism check the nominal
// centre plane against the primary datum within 1 degree when asked to (`b`).
template <class Owner, int ToleranceType> class CShapeOrientationSupport : public CFeatureSupport<Owner, ToleranceType>
{
public:
    using CFeatureSupport<Owner, ToleranceType>::CFeatureSupport;
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation* tolerance, int a, int b) override;
    // Errors 53, 57 or 59 without both shapes; status 3 on failure.
    bool Evaluate(IGDTAnnotation* tolerance) override;
};
} // namespace GDTAnalysis
