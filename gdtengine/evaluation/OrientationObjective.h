#pragma once

#include "gdtengine/evaluation/DatumMotionObjective.h"
#include "gdtengine/model/Point.h"
#include "gdtengine/tolerances/OrientationTolerance.h"

#include <vector>

namespace GDTAnalysis
{

// The orientation zone of measured points in the datum system, the nominal directions turned by a
// candidate motion: with zone kind 1 the spread along the zone direction (the normal of two
// parallel planes), otherwise the diagonal of the smallest rectangle across the axis direction
// that holds them (a cylindrical zone). An axis in a planar zone turns no further than the datums.
class COrientationObjectiveFunction : public CDatumMotionObjective<COrientationObjectiveFunction>
{
public:
    COrientationObjectiveFunction(CDatumEvaluator* evaluator, int zoneKind, const CUnitVector& zoneDirection,
                                  const CUnitVector& axisDirection, const std::vector<CPoint>& points);

    double EvaluateAtTransform(const CTransform& transform) override;
    // The transform of the solution and one result: the zone under it and its excess.
    void FillResults(const std::vector<double>& solution, IGDTFeature* feature, double tolerance,
                     std::vector<COrientationResult>& results, CTransform& fit);

private:
    friend class CDatumMotionObjective<COrientationObjectiveFunction>;
    // An axis in a planar zone does not turn: the rotations are dropped before the probe.
    void DropBeforeProbe(FreedomFlags& free) const;
    double PlanarZone(const CTransform& transform) const;
    double CylindricalZone(const CTransform& transform) const;

    CDatumEvaluator* m_evaluator;
    CUnitVector m_zoneDirection;
    CUnitVector m_axisDirection;
    std::vector<CPoint> m_points;
    int m_zoneKind;
    FreedomFlags m_free = {true, true, true, true, true, true};
    int m_count = 6;
};
} // namespace GDTAnalysis
