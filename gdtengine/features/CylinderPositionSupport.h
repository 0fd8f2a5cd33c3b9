#pragma once

#include "gdtengine/tolerances/PositionSupport.h"

namespace GDTAnalysis
{

class CGDTCylinder;

// Position of the cylinder's axis: the zone data are its measured axis segment (or the
// projected segment) against its nominal axis, with the tolerance plus the size bonus.
class CCylinderPositionSupport : public ISupportGDTPosition
{
public:
    explicit CCylinderPositionSupport(CGDTCylinder& owner) : m_owner(owner) {}
    CCylinderPositionSupport(const CCylinderPositionSupport&) = delete;
    CCylinderPositionSupport& operator=(const CCylinderPositionSupport&) = delete;

    bool QueryInterface(int id, void** out) override;
    int GetTypeId() override;
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    bool Evaluate(IGDTAnnotation* tolerance) override;

    bool GetCylindricalZoneData(IGDTPosition* tolerance, CDatumEvaluator* evaluator, std::vector<IGDTFeature*>& features,
                                std::vector<CPoint>& axisPoints, std::vector<CVector>& directions,
                                std::vector<CPoint>& firstEnds, std::vector<CPoint>& secondEnds,
                                std::vector<double>& tolerances) override;
    // A cylinder has no spherical zone.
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
    // The measured axis segment; with a projected zone it starts at the first end and runs the
    // projection height beyond it.
    bool AxisSegment(IGDTPosition& tolerance, CPoint& first, CPoint& second);

    CGDTCylinder& m_owner;
};
} // namespace GDTAnalysis
