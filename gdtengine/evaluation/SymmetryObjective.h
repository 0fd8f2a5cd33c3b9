#pragma once

#include "gdtengine/evaluation/DatumMotionObjective.h"
#include "gdtengine/model/MeasuredPoints.h"
#include "gdtengine/model/Plane.h"

#include <vector>

namespace GDTAnalysis
{

// Groups of comparison points, each within a zone of its own width centred on the nominal, the
// deviation measured along each point's nominal normal (the zone direction): the largest excess,
// or with every point inside the largest width needed minus the widest zone. Turning about X is
// never a freedom.
class CSymmetryObjectiveFunction : public CDatumMotionObjective<CSymmetryObjectiveFunction>
{
public:
    // The datum line is kept with the zones; no value depends on it.
    CSymmetryObjectiveFunction(CDatumEvaluator* evaluator, const std::vector<std::vector<CCompPt>>& groups,
                               const CLine& datumLine, const std::vector<double>& zones);

    double EvaluateAtTransform(const CTransform& transform) override;
    // Appends per group twice its largest deviation, half its excess and its zone; the overall
    // width is the largest.
    void FillResults(const std::vector<double>& solution, CTransform& fit, double& width, std::vector<double>& widths,
                     std::vector<double>& halfExcesses, std::vector<double>& zones);

private:
    friend class CDatumMotionObjective<CSymmetryObjectiveFunction>;
    double PenaltyTolerance() const { return m_widest; }
    void DropAfterProbe(FreedomFlags& free) const { free[3] = false; }
    double LargestDeviation(const std::vector<CCompPt>& group, const CTransform& transform) const;

    CDatumEvaluator* m_evaluator;
    CLine m_datumLine;
    std::vector<std::vector<CCompPt>> m_groups;
    FreedomFlags m_free = {true, true, true, true, true, true};
    int m_count = 6;
    std::vector<double> m_zones;
    double m_widest;
};
} // namespace GDTAnalysis
