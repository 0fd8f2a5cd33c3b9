#pragma once

#include "gdtengine/evaluation/DatumMotionObjective.h"
#include "gdtengine/model/MeasuredPoints.h"
#include "gdtengine/model/Plane.h"

#include <vector>

namespace GDTAnalysis
{

// How a runout measures a point: radially from the datum axis, or along the nominal normal
// (a face square to the axis, or any other surface).
enum RunoutSurface { RadialSurface = 0, FaceSurface = 1, NormalSurface = 2 };

// The surface kind the first comparison point's nominal normal gives against the axis, else
// `fallback`.
int RunoutSurfaceOf(const std::vector<CCompPt>& points, const CLine& axis, int fallback);
// Largest minus smallest deviation of the points, the nominal side and the axis moved by the
// inverse of the transform.
double RunoutSpread(const std::vector<CCompPt>& points, const CLine& axis, int surface, const CTransform& transform);

// A runout over comparison points in the datum system, the nominal side moved by a candidate
// motion; turning about the datum axis (and about X) is never a freedom.
class CTotalRunoutObjectiveFunction : public CDatumMotionObjective<CTotalRunoutObjectiveFunction>
{
public:
    CTotalRunoutObjectiveFunction(CDatumEvaluator* evaluator, const std::vector<CCompPt>& points, const CLine& axis,
                                  double tolerance);

    double EvaluateAtTransform(const CTransform& transform) override
    {
        return RunoutSpread(m_points, m_axis, m_surface, transform);
    }
    // The transform of the solution and the runout under it.
    void FillResults(const std::vector<double>& solution, CTransform& fit, double& runout);
    int GetSurfaceKind() const { return m_surface; }

private:
    friend class CDatumMotionObjective<CTotalRunoutObjectiveFunction>;
    double PenaltyTolerance() const { return m_tolerance; }
    void DropAfterProbe(FreedomFlags& free) const { free[3] = free[5] = false; }

    CDatumEvaluator* m_evaluator;
    CLine m_axis;
    std::vector<CCompPt> m_points;
    FreedomFlags m_free = {true, true, true, true, true, true};
    int m_count = 6;
    int m_surface;
    double m_tolerance;
};

// Each circular element judged by itself; the value is the worst element's spread.
class CCircularRunoutObjectiveFunction : public CDatumMotionObjective<CCircularRunoutObjectiveFunction>
{
public:
    // `radial` measures an inclined surface radially.
    CCircularRunoutObjectiveFunction(CDatumEvaluator* evaluator, const std::vector<std::vector<CCompPt>>& elements,
                                     const CLine& axis, bool radial, double tolerance);

    double EvaluateAtTransform(const CTransform& transform) override;
    // The transform of the solution and each element's runout under it.
    void FillResults(const std::vector<double>& solution, CTransform& fit, std::vector<double>& runouts);
    // Each element's runout under a given transform.
    void ElementRunouts(const CTransform& transform, std::vector<double>& runouts) const;
    int GetSurfaceKind() const { return m_surface; }

private:
    friend class CDatumMotionObjective<CCircularRunoutObjectiveFunction>;
    double PenaltyTolerance() const { return m_tolerance; }
    void DropAfterProbe(FreedomFlags& free) const { free[3] = free[5] = false; }

    CDatumEvaluator* m_evaluator;
    CLine m_axis;
    std::vector<std::vector<CCompPt>> m_elements;
    FreedomFlags m_free = {true, true, true, true, true, true};
    int m_count = 6;
    int m_surface;
    double m_tolerance;
};
} // namespace GDTAnalysis
