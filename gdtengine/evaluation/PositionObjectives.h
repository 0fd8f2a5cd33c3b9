#pragma once

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/numerics/ObjectiveFunction.h"
#include "gdtengine/tolerances/Results.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace GDTAnalysis
{

class IGDTFeature;

// Position of features moved as one body within the freedoms their datums leave: the largest
// excess of a measured point beyond its feature's zone, or, with every point inside, the largest
// zone width used minus the largest zone; a penalty keeps the motion within the datum shift.
// Nominal geometry is in frame-0 coordinates, measured points in frame-1 coordinates. Each zone
// class measures its own geometry; the work every zone shares is here.
class CPositionObjectiveFunction : public CObjectiveFunction
{
public:
    CPositionObjectiveFunction(CDatumEvaluator* evaluator, const std::vector<double>& tolerances);

    double GetTolerance() override { return m_largest; }
    void SetTolerance(double tolerance) override { m_largest = tolerance; }

    // One result per feature at the solution, the largest zone width as the measured value and
    // the solution's transform.
    virtual void FillResults(const std::vector<double>& parameters, std::vector<CPositionResult>& results,
                             double& measured, CTransform& fit, CTransform frame1) = 0;
    // Moves the nominal geometry by the inverse of the transform, for good.
    virtual void TransformNominal(const CTransform& transform) = 0;

    std::vector<double> GetTolerances() const { return m_tolerances; }
    void SetTolerances(const std::vector<double>& tolerances);

protected:
    // What each zone class keeps beside its geometry: its features (not owned) and the freedoms
    // searched, all six until the datums say otherwise.
    struct ZoneFreedoms {
        std::vector<IGDTFeature*> features;
        FreedomFlags free = {true, true, true, true, true, true};
        int active = 6;
        // Features whose geometry every list of the zone class holds.
        size_t described = 0;
    };

    // The largest excess and zone width over the measured points scored so far.
    class ZoneScore
    {
    public:
        void Add(double distance, double tolerance);
        // The excess when a point is outside, else the largest width minus the largest zone.
        double Value(double largest) const { return m_excess > 0.0 ? m_excess : m_width - largest; }

    private:
        double m_excess = -HugeValue;
        double m_width = -HugeValue;
    };

    // Features with their geometry and a zone size; shorter lists leave the rest unjudged.
    size_t FeatureCount(const ZoneFreedoms& zone) const
    {
        return std::min({zone.features.size(), zone.described, m_tolerances.size()});
    }
    double ZoneSize(size_t k) const { return m_tolerances[k]; }

    // The motion of the searched parameters.
    static CTransform MotionOf(const ZoneFreedoms& zone, const double* parameters);
    // The datum-shift penalty of a motion, which the datum check may re-clock in place.
    double DatumShiftTerm(CTransform& motion) const;
    static void StoreDatumFrame(ZoneFreedoms& zone, int count, const bool* flags);
    // Keeps the evaluator's free motions that change the zones or the datum shift; -1 without an
    // evaluator.
    int KeepMovingFreedoms(ZoneFreedoms& zone, std::vector<int>& kinds);
    // The motion of a solution as the datum check leaves it; the measured value starts at 0.
    CTransform SolutionMotion(const ZoneFreedoms& zone, const std::vector<double>& parameters, double& measured) const;
    // Appends feature k's result from its points' distances and its measured points.
    void AppendResult(const ZoneFreedoms& zone, size_t k, std::initializer_list<double> distances,
                      std::initializer_list<CPoint> points, const CTransform& frame1,
                      std::vector<CPositionResult>& results, double& measured) const;

private:
    std::vector<double> m_tolerances;
    double m_largest = 0.0;
    CDatumEvaluator* m_evaluator;
};

// Cylinders of diameter t_k about the nominal axes; two axis end points per feature.
class CCylindricalPositionObjectiveFunction : public CPositionObjectiveFunction
{
public:
    CCylindricalPositionObjectiveFunction(CDatumEvaluator* evaluator, const std::vector<IGDTFeature*>& features,
                                          const std::vector<CPoint>& axisPoints,
                                          const std::vector<CVector>& axisDirections, const std::vector<CPoint>& endsA,
                                          const std::vector<CPoint>& endsB, const std::vector<double>& tolerances);

    double Evaluate(const double* parameters) override;
    void Initialise(int& count, std::vector<int>& kinds) override;
    void SetDatumFrame(int count, const bool* flags) override;
    double EvaluateAtTransform(const CTransform& transform) override;
    void FillResults(const std::vector<double>& parameters, std::vector<CPositionResult>& results, double& measured,
                     CTransform& fit, CTransform frame1) override;
    void TransformNominal(const CTransform& transform) override;

private:
    // Feature k's nominal axis moved by the inverse of the transform.
    CLine MovedAxis(size_t k, const CTransform& transform) const;

    std::vector<CPoint> m_points;
    std::vector<CVector> m_directions;
    std::vector<CPoint> m_endsA, m_endsB;
    ZoneFreedoms m_zone;
};

// Bands of radial width t_k about the nominal points' distances from the datum Z axis; the
// directions are kept and moved but not measured against.
class CRadialArcPositionObjectiveFunction : public CPositionObjectiveFunction
{
public:
    CRadialArcPositionObjectiveFunction(CDatumEvaluator* evaluator, const std::vector<IGDTFeature*>& features,
                                        const std::vector<CPoint>& points, const std::vector<CVector>& directions,
                                        const std::vector<CPoint>& endsA, const std::vector<CPoint>& endsB,
                                        const std::vector<double>& tolerances);

    double Evaluate(const double* parameters) override;
    void Initialise(int& count, std::vector<int>& kinds) override;
    void SetDatumFrame(int count, const bool* flags) override;
    double EvaluateAtTransform(const CTransform& transform) override;
    void FillResults(const std::vector<double>& parameters, std::vector<CPositionResult>& results, double& measured,
                     CTransform& fit, CTransform frame1) override;
    void TransformNominal(const CTransform& transform) override;

private:
    // The datum Z axis moved by the inverse of the transform.
    static CLine MovedDatumAxis(const CTransform& transform);
    // Feature k's nominal distance from the moved datum axis.
    double NominalRadius(size_t k, const CLine& datumAxis, const CTransform& transform) const;

    std::vector<CPoint> m_points;
    std::vector<CVector> m_directions;
    std::vector<CPoint> m_endsA, m_endsB;
    ZoneFreedoms m_zone;
};

// Spheres of diameter t_k about the nominal centres.
class CSphericalPositionObjectiveFunction : public CPositionObjectiveFunction
{
public:
    CSphericalPositionObjectiveFunction(CDatumEvaluator* evaluator, const std::vector<IGDTFeature*>& features,
                                        const std::vector<CPoint>& nominalCentres,
                                        const std::vector<CPoint>& measuredCentres,
                                        const std::vector<double>& tolerances);

    double Evaluate(const double* parameters) override;
    void Initialise(int& count, std::vector<int>& kinds) override;
    void SetDatumFrame(int count, const bool* flags) override;
    double EvaluateAtTransform(const CTransform& transform) override;
    void FillResults(const std::vector<double>& parameters, std::vector<CPositionResult>& results, double& measured,
                     CTransform& fit, CTransform frame1) override;
    void TransformNominal(const CTransform& transform) override;

private:
    // The distance of feature k's measured centre from its nominal centre moved by the transform.
    double CentreDistance(size_t k, const CTransform& transform) const;

    std::vector<CPoint> m_nominal, m_measured;
    ZoneFreedoms m_zone;
};

// Two planes t_k apart about the nominal planes; four measured points per feature.
class CPlanarPositionObjectiveFunction : public CPositionObjectiveFunction
{
public:
    CPlanarPositionObjectiveFunction(CDatumEvaluator* evaluator, const std::vector<IGDTFeature*>& features,
                                     const std::vector<CPoint>& planePoints, const std::vector<CVector>& planeNormals,
                                     const std::vector<CPoint>& pointsA, const std::vector<CPoint>& pointsB,
                                     const std::vector<CPoint>& pointsC, const std::vector<CPoint>& pointsD,
                                     const std::vector<double>& tolerances);

    double Evaluate(const double* parameters) override;
    void Initialise(int& count, std::vector<int>& kinds) override;
    void SetDatumFrame(int count, const bool* flags) override;
    double EvaluateAtTransform(const CTransform& transform) override;
    void FillResults(const std::vector<double>& parameters, std::vector<CPositionResult>& results, double& measured,
                     CTransform& fit, CTransform frame1) override;
    void TransformNominal(const CTransform& transform) override;

private:
    // Feature k's nominal plane moved by the inverse of the transform.
    CPlane MovedPlane(size_t k, const CTransform& transform) const;

    std::vector<CPoint> m_points;
    std::vector<CVector> m_normals;
    std::vector<CPoint> m_a, m_b, m_c, m_d;
    ZoneFreedoms m_zone;
};

} // namespace GDTAnalysis
