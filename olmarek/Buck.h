#pragma once
// Point-set best fits over paired lists: Buck weighs every pair alike, BuckWW takes a weight vector per
// pair (per-axis weights; 0 leaves that axis free). Both find the rigid motion that carries the moving
// points, first multiplied by a known scale, onto the fixed points (PointBestFitMatrix does the work).
#include "olmarek/OptimizationParameters.h"
#include "olmarek/VectorArray.h"

class Transform;

class Buck
{
public:
    Buck(const VectorArray& fixedPoints, const VectorArray& movingPoints, const OptimizationParameters& parameters);
    virtual ~Buck() = default;

    // True on success: motion carries scale x moving point onto its fixed point, and residuals holds
    // fixed - motion x (scale x moving) per pair in pair order. Lists of unequal length are refused.
    bool Compute(Transform& motion, VectorArray& residuals, double scale);
    // Why the last fit failed.
    const CString& GetError() const { return m_error; }

protected:
    virtual Vector WeightOf(INT_PTR) const { return {1.0, 1.0, 1.0}; }
    // The fit of the moving points, scaled and then carried by start, with the pairs' weights or all
    // alike; motion includes start.
    bool Fit(Transform& motion, VectorArray& residuals, double scale, const Transform& start, bool weighted);

private:
    const VectorArray& m_fixed;
    const VectorArray& m_moving;
    OptimizationParameters m_parameters;
    CString m_error;
};

class BuckWW : public Buck
{
public:
    BuckWW(const VectorArray& fixedPoints, const VectorArray& movingPoints, const OptimizationParameters& parameters,
           const VectorArray& weights);

    // As Compute, but the weighted fit starts from the motion of a fit that weighs every pair alike
    // (from no motion when that one fails). False when no motion could be fitted.
    bool ComputeWOWeightsFirst(Transform& motion, VectorArray& residuals, double scale);

protected:
    // Pairs without a weight entry weigh (1, 1, 1).
    Vector WeightOf(INT_PTR index) const override;

private:
    const VectorArray& m_weights;
};
