#pragma once

#include "gdtengine/tolerances/PositionSupport.h"

namespace GDTAnalysis
{

class CGDTCircle;

// The datums, not a datum itself, no spherical zone, a planar zone's direction (when asked), the
// sizes of a material condition. Every finding is reported.
bool CheckCirclePosition(CGDTCircle& circle, IGDTPosition& tolerance, bool planarZoneNeedsDirection);

// Position of the circle's centre: the zone data are its measured centre (or the projected
// segment above it) against its nominal centre, with the tolerance plus the size bonus.
class CCirclePositionSupport : public ISupportGDTPosition
{
public:
    explicit CCirclePositionSupport(CGDTCircle& owner) : m_owner(owner) {}
    CCirclePositionSupport(const CCirclePositionSupport&) = delete;
    CCirclePositionSupport& operator=(const CCirclePositionSupport&) = delete;

    bool QueryInterface(int id, void** out) override;
    int GetTypeId() override;
    // Datums, not a datum itself, no spherical zone, a planar zone's direction, the sizes of a
    // material condition.
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    // Error 27 without a nominal and a measured circle.
    bool Evaluate(IGDTAnnotation* tolerance) override;

    bool GetCylindricalZoneData(IGDTPosition* tolerance, CDatumEvaluator* evaluator,
                                std::vector<IGDTFeature*>& features, std::vector<CPoint>& axisPoints,
                                std::vector<CVector>& directions, std::vector<CPoint>& firstEnds,
                                std::vector<CPoint>& secondEnds, std::vector<double>& tolerances) override;
    // A circle has no spherical zone.
    bool GetSphericalZoneData(IGDTPosition*, CDatumEvaluator*, std::vector<IGDTFeature*>&, std::vector<CPoint>&,
                              std::vector<CPoint>&, std::vector<double>&) override
    {
        return false;
    }
    bool GetPlanarZoneData(IGDTPosition* tolerance, CDatumEvaluator* evaluator, const CVector& direction,
                           std::vector<IGDTFeature*>& features, std::vector<CPoint>& points,
                           std::vector<CVector>& directions, std::vector<CPoint>& pointsA, std::vector<CPoint>& pointsB,
                           std::vector<CPoint>& pointsC, std::vector<CPoint>& pointsD,
                           std::vector<double>& tolerances) override;

private:
    // The measured centre twice; with a projected zone the point the projection height above it
    // along the measured normal, then the centre.
    bool CentreSegment(IGDTPosition& tolerance, CPoint& first, CPoint& second);

    CGDTCircle& m_owner;
};
} // namespace GDTAnalysis
