#pragma once
// Weighted best fit of point pairs: the motion (optionally scaled) that carries the moving points onto their
// goals in the least-squares sense. Each pair has per-axis weights that multiply its residual components;
// a weight of 0 leaves that axis free. The six freedoms (translation X, Y, Z and the fixed X, Y, Z rotation
// angles of the motion) can be held at zero.
//
// Unrestricted fits with the same weight on the three axes of each pair are solved in closed form (SVD of
// the weighted cross-covariance about the centroids, with the reflection case turned into the nearest
// rotation). Restricted freedoms or unequal axis weights start from that solution and are finished by the
// least-squares solver with the given optimisation parameters. Sets that leave the motion undetermined
// (too few pairs, coincident or collinear points) are refused with a message.
#include "olmarek/OptimizationParameters.h"
#include "olmarek/ScalingTransform.h"
#include "platform/core/CString.h"

#include <vector>

class VectorArray;

class PointBestFitMatrix
{
public:
    explicit PointBestFitMatrix(const OptimizationParameters& parameters);

    // Freedoms in the order X, Y, Z, Rx, Ry, Rz; nonzero allows the component to move.
    void SetFreedoms(int x, int y, int z, int rx, int ry, int rz);
    void SetAllowScale(int allow) { m_allowScale = allow != 0; }
    // Nonzero when the moving points already carry the motion accumulated so far, so that the solved motion
    // is an increment on top of it; the developer trace names the motion so.
    void SetSuccessive(int successive) { m_successive = successive != 0; }
    void Reserve(int pairCount);
    void AddPoint(const Vector& goal, const Vector& moving, const Vector& weights);
    // A pair with its name, which the developer trace shows beside the pair's residual.
    void AddPoint(const CString& name, const Vector& goal, const Vector& moving, const Vector& weights);
    int GetPointCount() const { return int(m_goals.size()); }

    // Nonzero on success; the motion is then in GetTransform, and the developer trace gets each pair's
    // residual. On failure GetError says why.
    int Solve();
    const ScalingTransform& GetTransform() const { return m_transform; }
    const CString& GetError() const { return m_error; }
    // goal - motion x moving for every pair, in the order added.
    void GetResiduals(VectorArray& residuals) const;
    // Solver steps of the last restricted fit (0 for the closed form).
    int GetIterationCount() const { return m_iterations; }

private:
    int SolveMotion();
    void TraceResiduals() const;
    bool ClosedForm(ScalingTransform& motion);
    bool Refine(const ScalingTransform& start);
    bool AllFree() const;

    OptimizationParameters m_parameters;
    bool m_free[6] = {true, true, true, true, true, true};
    bool m_allowScale = false;
    bool m_successive = false;
    bool m_equalAxisWeights = true;
    std::vector<Vector> m_goals, m_moving, m_weights;
    std::vector<CString> m_names;
    ScalingTransform m_transform;
    CString m_error;
    int m_iterations = 0;
};
