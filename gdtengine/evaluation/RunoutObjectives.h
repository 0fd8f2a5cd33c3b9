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

// A runout over comparison points in the datum system, the nominal side moved by a candidate
// motion; turning about the datum axis (and about X) is never a freedom.
class CRunoutObjectiveFunction : public CDatumMotionObjective
{
public:
    CRunoutObjectiveFunction(CDatumEvaluator* evaluator, const CLine& axis, double tolerance)
        : CDatumMotionObjective(evaluator, tolerance, {3, 5}), m_axis(axis)
    {
    }

    int GetSurfaceKind() const { return m_surface; }

protected:
    // The surface kind the first comparison point's nominal normal gives against the axis.
    void ChooseSurface(const std::vector<CCompPt>& points, int fallback);
    double Deviation(const CCompPt& point, const CTransform& transform) const;
    // Largest minus smallest deviation.
    double Spread(const std::vector<CCompPt>& points, const CTransform& transform) const;

private:
    CLine m_axis;
    int m_surface = NormalSurface;
};

class CTotalRunoutObjectiveFunction : public CRunoutObjectiveFunction
{
public:
    CTotalRunoutObjectiveFunction(CDatumEvaluator* evaluator, const std::vector<CCompPt>& points, const CLine& axis,
                                  double tolerance);
    double EvaluateAtTransform(const CTransform& transform) override { return Spread(m_points, transform); }
    // The transform of the solution and the runout under it.
    void FillResults(const std::vector<double>& solution, CTransform& fit, double& runout);

private:
    std::vector<CCompPt> m_points;
};

// Each circular element judged by itself; the value is the worst element's spread.
class CCircularRunoutObjectiveFunction : public CRunoutObjectiveFunction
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

private:
    std::vector<std::vector<CCompPt>> m_elements;
};
} // namespace GDTAnalysis
