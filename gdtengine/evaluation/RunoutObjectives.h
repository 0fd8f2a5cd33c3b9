#pragma once

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/model/MeasuredPoints.h"
#include "gdtengine/model/Plane.h"
#include "gdtengine/numerics/ObjectiveFunction.h"

#include <vector>

namespace GDTAnalysis
{

// How a runout measures a point: radially from the datum axis, or along the nominal normal
// (a face square to the axis, or any other surface).
enum RunoutSurface { RadialSurface = 0, FaceSurface = 1, NormalSurface = 2 };

// A runout over comparison points in the datum system, the nominal side moved by a candidate
// transform within the datums' freedoms; turning about the datum axis (and about X) is never a
// freedom. A penalty keeps the motion within the datum shift.
class CRunoutObjectiveFunction : public CObjectiveFunction
{
public:
    CRunoutObjectiveFunction(CDatumEvaluator* evaluator, const CLine& axis, double tolerance)
        : m_evaluator(evaluator), m_axis(axis), m_tolerance(tolerance)
    {
    }

    double Evaluate(const double* parameters) override;
    int Initialise(std::vector<int>& kinds) override;
    int GetSurfaceKind() const { return m_surface; }

protected:
    // The surface kind the first comparison point's nominal normal gives against the axis.
    void ChooseSurface(const std::vector<CCompPt>& points, int fallback);
    CTransform MakeTransform(const double* parameters) const;
    double Deviation(const CCompPt& point, const CTransform& transform) const;
    // Largest minus smallest deviation.
    double Spread(const std::vector<CCompPt>& points, const CTransform& transform) const;

private:
    CDatumEvaluator* m_evaluator;
    CLine m_axis;
    FreedomFlags m_free = {true, true, true, true, true, true};
    int m_count = 6;
    int m_surface = NormalSurface;
    double m_tolerance;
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
