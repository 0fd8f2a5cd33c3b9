#pragma once

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/numerics/ObjectiveFunction.h"
#include "gdtengine/tolerances/Results.h"

#include <algorithm>
#include <vector>

namespace GDTAnalysis
{

class IGDTFeature;

// Position of features moved as one body within the freedoms their datums leave: the largest
// excess of a measured point beyond its feature's zone, or, with every point inside, the largest
// zone width used minus the largest zone; a penalty keeps the motion within the datum shift.
// Nominal geometry is in frame-0 coordinates, measured points in frame-1 coordinates.
class CPositionObjectiveFunction : public CObjectiveFunction
{
public:
    CPositionObjectiveFunction(CDatumEvaluator* evaluator, const std::vector<IGDTFeature*>& features,
                               const std::vector<double>& tolerances);

    double Evaluate(const double* parameters) override;
    // Keeps the evaluator's free motions that change the zones or the datum shift; -1, with an
    // error, without an evaluator.
    int Initialise(std::vector<int>& kinds) override;
    void SetDatumFrame(int count, const bool* flags) override;
    double EvaluateAtTransform(const CTransform& transform) override;
    double GetTolerance() override { return m_largest; }
    void SetTolerance(double tolerance) override { m_largest = tolerance; }

    // One result per feature at the solution, the largest zone width as the measured value and
    // the solution's transform.
    virtual void FillResults(const std::vector<double>& parameters, std::vector<CPositionResult>& results,
                             double& measured, CTransform& fit, CTransform frame1);
    // Moves the nominal geometry by the inverse of the transform, for good.
    virtual void TransformNominal(const CTransform& transform) = 0;

    std::vector<double> GetTolerances() const { return m_tolerances; }
    void SetTolerances(const std::vector<double>& tolerances);

protected:
    // The distances of feature k's measured points from its zone's centre, the nominal moved by T.
    virtual std::vector<double> Distances(size_t k, const CTransform& transform) const = 0;
    virtual std::vector<CPoint> MeasuredPoints(size_t k) const = 0;

private:
    CTransform MakeTransform(const double* parameters) const;
    // Features with a zone size; a shorter list of sizes leaves the rest unjudged.
    size_t Count() const { return std::min(m_features.size(), m_tolerances.size()); }

    std::vector<IGDTFeature*> m_features;
    std::vector<double> m_tolerances;
    double m_largest = 0.0;
    CDatumEvaluator* m_evaluator;
    FreedomFlags m_free = {true, true, true, true, true, true};
    int m_active = 6;
};

// Cylinders of diameter t_k about the nominal axes; two axis end points per feature.
class CCylindricalPositionObjectiveFunction : public CPositionObjectiveFunction
{
public:
    CCylindricalPositionObjectiveFunction(CDatumEvaluator* evaluator, const std::vector<IGDTFeature*>& features,
                                          const std::vector<CPoint>& axisPoints,
                                          const std::vector<CVector>& axisDirections, const std::vector<CPoint>& endsA,
                                          const std::vector<CPoint>& endsB, const std::vector<double>& tolerances);
    void TransformNominal(const CTransform& transform) override;

protected:
    std::vector<double> Distances(size_t k, const CTransform& transform) const override;
    std::vector<CPoint> MeasuredPoints(size_t k) const override { return {m_endsA[k], m_endsB[k]}; }

    std::vector<CPoint> m_points;
    std::vector<CVector> m_directions;
    std::vector<CPoint> m_endsA, m_endsB;
};

// Bands of radial width t_k about the nominal points' distances from the datum Z axis.
class CRadialArcPositionObjectiveFunction : public CCylindricalPositionObjectiveFunction
{
public:
    using CCylindricalPositionObjectiveFunction::CCylindricalPositionObjectiveFunction;

protected:
    std::vector<double> Distances(size_t k, const CTransform& transform) const override;
};

// Spheres of diameter t_k about the nominal centres.
class CSphericalPositionObjectiveFunction : public CPositionObjectiveFunction
{
public:
    CSphericalPositionObjectiveFunction(CDatumEvaluator* evaluator, const std::vector<IGDTFeature*>& features,
                                        const std::vector<CPoint>& nominalCentres,
                                        const std::vector<CPoint>& measuredCentres,
                                        const std::vector<double>& tolerances);
    void TransformNominal(const CTransform& transform) override;

protected:
    std::vector<double> Distances(size_t k, const CTransform& transform) const override;
    std::vector<CPoint> MeasuredPoints(size_t k) const override { return {m_measured[k]}; }

private:
    std::vector<CPoint> m_nominal, m_measured;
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
    void TransformNominal(const CTransform& transform) override;

protected:
    std::vector<double> Distances(size_t k, const CTransform& transform) const override;
    std::vector<CPoint> MeasuredPoints(size_t k) const override { return {m_a[k], m_b[k], m_c[k], m_d[k]}; }

private:
    std::vector<CPoint> m_points;
    std::vector<CVector> m_normals;
    std::vector<CPoint> m_a, m_b, m_c, m_d;
};

} // namespace GDTAnalysis
