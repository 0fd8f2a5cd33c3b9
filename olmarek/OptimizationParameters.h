#pragma once
// The settings of the iterative solvers, kept with the job. Lengths are in the job's length unit,
// angles in degrees.
#include "platform/core/CObject.h"

class OptimizationParameters : public CObject
{
    DECLARE_SERIAL(OptimizationParameters)
public:
    enum ToleranceKind { lengthTolerance = 0, angularTolerance = 1 };

    OptimizationParameters() { SetDefaults(); }
    OptimizationParameters(const OptimizationParameters&) = default;
    OptimizationParameters& operator=(const OptimizationParameters&) = default;

    void SetDefaults();
    // Scales the length-valued settings after a change of length unit.
    void Scale(double factor);
    // The convergence tolerance of a kind (ToleranceKind); any other kind gives the length tolerance.
    double GetTolerance(int kind) const;
    // The settings on the debug trace, when it is on.
    void Debug(const char* label = nullptr) const;

    // The record: version BYTE 0, the seven doubles in the order below, the iteration limit (32-bit).
    // Loading brings the damping and the iteration limit into their ranges.
    void Serialize(CArchive& ar) override;

    // An iteration stops when the RMS of the residuals changes by less than the tolerance.
    double m_lengthTolerance;
    double m_angularTolerance;
    // Steps of the numeric derivatives, and the first steps of searches.
    double m_lengthPerturbation;
    double m_angularPerturbation;
    // Damping of the first step (0.1 to 3): larger starts more cautiously.
    double m_damping;
    // Weights of distance and angle residuals where a system mixes both.
    double m_distanceWeight;
    double m_angleWeight;
    LONG m_maxIterations;

    static constexpr double kMinDamping = 0.1;
    static constexpr double kMaxDamping = 3.0;
    static constexpr LONG kIterationLimit = 10000;
};
