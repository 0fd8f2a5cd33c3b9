/*
 * Translates one instrument's rigid adjustment into solver parameters and back, and holds the
 * residual rule shared by the kinds of instrument. StoreParameters and LoadParameters walk the
 * same freedoms in the same order, translations, rotations, then scale, and advance a shared
 * index. The kinds supply the adjustment itself through GetAdjustment and SetAdjustment.
 */
#include "uncertainty/network/TarvoInstrument.h"

#include "olmarek/SystemSolver.h"
#include "uncertainty/network/Tarvo.h"

IMPLEMENT_DYNAMIC(Mobility, CObject)
IMPLEMENT_DYNAMIC(TarvoInstrument, CObject)

namespace
{
// The datum instrument's scale moves in steps of this fraction of the translation step.
constexpr double kScaleStepFactor = 0.01;
} // namespace

int TarvoInstrument::GetParameterCount() const
{
    return moving ? mobility->CountFree() : 0;
}

void TarvoInstrument::StoreParameters(SystemSolver& solver, int& index) const
{
    // The step is the solver's perturbation for that parameter. With a length perturbation of
    // 0.001 a translation moves by 0.001 and a scale by 0.00001.
    const double translationStep = network->parameters.m_lengthPerturbation;
    const double rotationStep = network->parameters.m_angularPerturbation;
    auto put = [&](double value, double step) {
        solver.m_parameters[std::size_t(index)] = value;
        solver.m_perturbations[std::size_t(index)] = step;
        ++index;
    };
    Transform adjustment;
    double scale = 1.0;
    GetAdjustment(adjustment, scale);
    // A fixed instrument writes nothing, except that the first one may still give its scale.
    if (!moving) {
        if (id == 0 && mobility->scale)
            put(scale, kScaleStepFactor * translationStep);
        return;
    }
    Vector t, r;
    adjustment.GetTranslationRotation(t, r);
    const BYTE flags[6] = {mobility->x, mobility->y, mobility->z, mobility->rx, mobility->ry, mobility->rz};
    const double values[6] = {t.x, t.y, t.z, r.x, r.y, r.z};
    for (int k = 0; k < 6; ++k)
        if (flags[k])
            put(values[k], k < 3 ? translationStep : rotationStep);
    if (mobility->scale)
        put(scale, kScaleStepFactor * translationStep);
}

void TarvoInstrument::LoadParameters(const SystemSolver& solver, int& index)
{
    // Each call consumes one value, so the calls must follow the order in which StoreParameters
    // wrote them.
    auto next = [&] { return solver.m_parameters[std::size_t(index++)]; };
    if (!moving) {
        if (id == 0 && mobility->scale)
            SetAdjustment(Transform(), next());
        return;
    }
    double values[6] = {0, 0, 0, 0, 0, 0};
    const BYTE flags[6] = {mobility->x, mobility->y, mobility->z, mobility->rx, mobility->ry, mobility->rz};
    for (int k = 0; k < 6; ++k)
        if (flags[k])
            values[k] = next();
    // A locked freedom takes no value from the solver: it enters the adjustment as 0, or as 1.0
    // for the scale.
    const double scale = mobility->scale ? next() : 1.0;
    Transform adjustment;
    adjustment.SetTranslationRotation(Vector(values[0], values[1], values[2]), Vector(values[3], values[4], values[5]));
    SetAdjustment(adjustment, scale);
}

int TarvoInstrument::BuildResidualList()
{
    // Kinds without a list of their own, such as the point group, end up with an empty one.
    residuals.DeleteAll();
    return 0;
}

bool TarvoInstrument::ObservationCounts(const TarvoObservationReference& observation) const
{
    // One zero among the instrument, observation and point weights is enough to drop the
    // observation.
    return weightFactor != 0.0 && observation.weight != 0.0 && observation.point->weight != 0.0;
}

bool TarvoInstrument::WorkingFrameResidual(const Vector& observed, const Vector& position,
                                           TarvoObservationReference& observation) const
{
    // The difference is a direction, so only the rotation of the inverse frame applies, not its
    // translation.
    const Vector r = network->workingFrameInverse.MultiplyRot(observed - position);
    observation.residual.Create(3);
    observation.weightedResidual.Create(3);
    // The point's weight does not scale the residual. A component of 0.3 with observation weight 2
    // and instrument factor 4 is weighted to 2.4.
    const double factor = observation.weight * weightFactor;
    for (int k = 0; k < 3; ++k) {
        observation.residual[k] = Component(r, k);
        observation.weightedResidual[k] = Component(r, k) * factor;
    }
    return true;
}
