#include "olmarek/BuckComponents.h"

#include "olmarek/SystemSolver.h"

#include <cmath>

namespace
{
// Parameters: the fixed XYZ angles of the turn (degrees), then the translation.
constexpr int kParameters = 6;
constexpr double kAnglePerturbation = 1e-4;
constexpr double kLengthPerturbation = 1e-6;

Transform MotionOf(const std::vector<double>& parameters)
{
    Transform motion;
    motion.SetRotation(Vector(parameters[0], parameters[1], parameters[2]));
    motion.SetTranslation(Vector(parameters[3], parameters[4], parameters[5]));
    return motion;
}

double Component(const Vector& v, int axis)
{
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

class ComponentSystem : public SystemSolver
{
public:
    ComponentSystem(const VectorArray* const* lists, const Vector& known) : m_lists(lists), m_known(known) {}

    void ComputeResiduals(double* residuals) override
    {
        const Transform motion = MotionOf(m_parameters);
        int k = 0;
        for (int axis = 0; axis < 3; ++axis)
            for (INT_PTR i = 0; i < m_lists[axis]->GetSize(); ++i)
                residuals[k++] = Component(motion * (*m_lists[axis])[i], axis) - Component(m_known, axis);
    }

private:
    const VectorArray* const* m_lists;
    Vector m_known;
};
} // namespace

BuckComponents::BuckComponents(const VectorArray& xPoints, const VectorArray& yPoints, const VectorArray& zPoints,
                               const Vector& known, const OptimizationParameters& parameters)
    : m_lists{&xPoints, &yPoints, &zPoints}, m_known(known), m_parameters(parameters)
{
}

bool BuckComponents::Compute(Transform& toFrame, std::vector<double>& residuals) const
{
    const VectorArray* const* lists = m_lists;
    int count = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (lists[axis]->GetSize() == 0)
            return false;
        count += int(lists[axis]->GetSize());
    }
    if (count < kParameters)
        return false;
    ComponentSystem system(lists, m_known);
    if (!system.Prepare(count, kParameters))
        return false;
    system.SetParameters(m_parameters, OptimizationParameters::lengthTolerance);
    system.m_showProgress = 0;
    // Start unturned, each list's mean component moved onto its known value.
    for (int axis = 0; axis < 3; ++axis) {
        double sum = 0;
        for (INT_PTR i = 0; i < lists[axis]->GetSize(); ++i)
            sum += Component((*lists[axis])[i], axis);
        system.m_parameters[size_t(3 + axis)] = Component(m_known, axis) - sum / double(lists[axis]->GetSize());
        system.m_perturbations[size_t(axis)] = kAnglePerturbation;
        system.m_perturbations[size_t(3 + axis)] = kLengthPerturbation;
    }
    system.Solve();
    BKWMatrix covariance;
    if (system.SumRhs(1) < 0 || !system.ComputeCovariance(covariance))
        return false;
    for (double value : system.m_parameters)
        if (!std::isfinite(value))
            return false;
    toFrame = MotionOf(system.m_parameters);
    residuals = system.m_residuals;
    return true;
}
