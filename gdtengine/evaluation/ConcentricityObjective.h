#pragma once

#include "gdtengine/evaluation/DatumMotionObjective.h"
#include "gdtengine/model/Plane.h"
#include "gdtengine/model/Point.h"

#include <vector>

namespace GDTAnalysis
{

// Median points in the datum system, each within its own zone diameter about the datum axis,
// the axis moved by a candidate motion: the largest excess over half a zone, or with every point
// inside, the largest doubled distance less the widest zone. Turning about X or Z is never a
// freedom.
class CConcentricityObjectiveFunction : public CDatumMotionObjective<CConcentricityObjectiveFunction>
{
public:
    CConcentricityObjectiveFunction(CDatumEvaluator* evaluator, const std::vector<CPoint>& points,
                                    const CLine& datumAxis, const std::vector<double>& diameters);

    double EvaluateAtTransform(const CTransform& transform) override;
    // The transform of the solution and, per point, its doubled distance from the moved axis, its
    // half excess and its zone; the measured value is the largest doubled distance.
    void FillResults(const std::vector<double>& solution, CTransform& fit, double& measured,
                     std::vector<double>& widths, std::vector<double>& halfExcesses, std::vector<double>& diameters);

private:
    friend class CDatumMotionObjective<CConcentricityObjectiveFunction>;
    double PenaltyTolerance() const { return m_largest; }
    void DropAfterProbe(FreedomFlags& free) const { free[3] = free[5] = false; }
    CLine MovedDatumAxis(const CTransform& transform) const;

    CDatumEvaluator* m_evaluator;
    CLine m_datumAxis;
    std::vector<CPoint> m_points;
    FreedomFlags m_free = {true, true, true, true, true, true};
    int m_count = 6;
    std::vector<double> m_diameters;
    double m_largest;
};
} // namespace GDTAnalysis
