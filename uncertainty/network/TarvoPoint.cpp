/*
 * Places one network point where its observations agree best and keeps the residuals that belong
 * to that position. ComputeInitialPosition supplies a start, PrepareSystem sizes the solver from
 * the current residuals, and Solve then moves the position and refreshes them. Sigmas and
 * component weights are filled per observation from the instruments' uncertainties.
 */
#include "uncertainty/network/TarvoPoint.h"

#include "olmarek/VectorArray.h"
#include "uncertainty/network/Tarvo.h"

TarvoPoint::TarvoPoint(Tarvo* network, const CString& name)
    : name(name), system(std::make_unique<TarvoPointSystem>(this)), network(network)
{
}

TarvoPoint::~TarvoPoint() = default;

bool TarvoPoint::ObservedPoint(const TarvoObservationReference& observation, Vector& point) const
{
    return observation.weight != 0.0 && observation.instrument->ComputeObservedPoint(observation.observationIndex, point);
}

// Takes the plain mean of the observed points: observation weights 1 and 0.2 count alike, and 0
// excludes. With nothing to average, the position stays as it was.
bool TarvoPoint::ComputeInitialPosition()
{
    if (weight == 0.0)
        return false;
    VectorArray observed;
    for (unsigned long o = 0; o < observations.GetSize(); ++o) {
        Vector point;
        if (ObservedPoint(*observations.GetAt(o), point))
            observed.Add(point);
    }
    if (observed.GetSize() == 0)
        return false;
    position = observed.Average();
    return true;
}

// Runs in two passes, since residual lengths differ by instrument: a three-component observation
// and a level's single one make four rows. The point's weight is tested for 0 but not multiplied
// in here.
bool TarvoPoint::ComputeResiduals(GenVec& unweighted, GenVec& weighted)
{
    int total = 0;
    if (IsRedundant() && weight != 0.0) {
        for (unsigned long o = 0; o < observations.GetSize(); ++o) {
            TarvoObservationReference& observation = *observations.GetAt(o);
            observation.instrument->ComputeResidual(position, observation);
            total += observation.residual.GetSize();
        }
    }
    if (total == 0) {
        ClearResiduals();
        return false;
    }
    unweighted.Create(total);
    weighted.Create(total);
    int i = 0;
    for (unsigned long o = 0; o < observations.GetSize(); ++o) {
        const TarvoObservationReference& observation = *observations.GetAt(o);
        for (int k = 0; k < observation.residual.GetSize(); ++k, ++i) {
            unweighted[i] = observation.residual[k];
            weighted[i] = observation.weightedResidual[k];
        }
    }
    return true;
}

void TarvoPoint::ClearResiduals()
{
    residuals = GenVec();
    weightedResiduals = GenVec();
    for (unsigned long o = 0; o < observations.GetSize(); ++o)
        observations.GetAt(o)->ClearResiduals();
}

bool TarvoPoint::ComputePairDifferences(GenVec& out) const
{
    out = GenVec();
    if (!IsRedundant() || weight == 0.0)
        return false;
    std::vector<std::pair<Vector, double>> observed;
    for (unsigned long o = 0; o < observations.GetSize(); ++o) {
        Vector point;
        if (ObservedPoint(*observations.GetAt(o), point))
            observed.emplace_back(point, observations.GetAt(o)->weight);
    }
    // n points give n(n-1)/2 pairs: 4 points make 6 pairs and 18 numbers. An x difference of 0.2
    // between weights 0.5 and 1 is stored as 0.1.
    const int pairs = int(observed.size() * (observed.size() - (observed.empty() ? 0 : 1)) / 2);
    if (pairs == 0)
        return false;
    out.Create(3 * pairs);
    int n = 0;
    for (std::size_t i = 0; i < observed.size(); ++i)
        for (std::size_t j = i + 1; j < observed.size(); ++j)
            for (int k = 0; k < 3; ++k)
                out[n++] = Component(observed[j].first - observed[i].first, k) * observed[i].second * observed[j].second;
    return true;
}

bool TarvoPoint::PrepareSystem()
{
    // The residuals must come first, because their count is the number of rows given to Prepare;
    // the 3 stands for x, y and z.
    if (!ComputeResiduals(residuals, weightedResiduals)) {
        system->prepared = 0;
        return false;
    }
    system->SetParameters(network->parameters, 0);
    if (!system->Prepare(residuals.GetSize(), 3))
        return false;
    system->prepared = 1;
    return true;
}

bool TarvoPoint::Solve(bool computeCovariance)
{
    // Cleared on entry so that a failed solve, or one without covariance, cannot leave an older
    // matrix in place.
    covariance.Clear();
    if (IsRedundant()) {
        if (!system->prepared)
            return false;
        const double values[3] = {position.x, position.y, position.z};
        for (std::size_t k = 0; k < 3; ++k) {
            system->m_parameters[k] = values[k];
            system->m_perturbations[k] = network->parameters.m_lengthPerturbation;
        }
        const bool solved = system->Solve() != 0;
        // The last evaluation may have been a rejected trial: the point goes to the kept parameters.
        position.Set(system->m_parameters[0], system->m_parameters[1], system->m_parameters[2]);
        // Evaluated again because the position has just been set. This precedes the test of
        // solved, so a failed solve also leaves residuals that match the position.
        ComputeResiduals(residuals, weightedResiduals);
        if (!solved)
            return false;
        if (computeCovariance)
            system->ComputeCovariance(covariance);
        return true;
    }
    // A lone observation leaves nothing to balance, so the point simply follows it; if no point
    // can be computed, the position stays and the result is still true.
    if (observations.GetSize() == 1) {
        Vector point;
        if (observations.GetAt(0)->instrument->ComputeObservedPoint(observations.GetAt(0)->observationIndex, point))
            position = point;
    }
    return true;
}

// Writes one entry per network instrument in list order: with ids 1, 2 and 5 and observations from
// 1 and 5 the text is "1 _ 5". It has to be rebuilt when the observations change.
void TarvoPoint::BuildInstrumentPattern()
{
    instrumentPattern.Empty();
    const TarvoInstrumentList& instruments = network->instruments;
    for (int i = 0; i < instruments.GetCount(); ++i) {
        const int id = instruments.GetAt(i)->id;
        bool seen = false;
        for (unsigned long o = 0; o < observations.GetSize() && !seen; ++o)
            seen = observations.GetAt(o)->instrument->id == id;
        CString entry;
        if (seen)
            entry.Format("%d", id);
        else
            entry = "_";
        instrumentPattern += (i > 0 ? " " : "") + entry;
    }
}

void TarvoPoint::CollectComponentUncertainties(VectorArray* out)
{
    for (unsigned long o = 0; o < observations.GetSize(); ++o) {
        TarvoObservationReference& observation = *observations.GetAt(o);
        observation.componentSigma = Vector();
        Vector sigma;
        if (observation.instrument->HasComponentUncertainties() &&
            observation.instrument->GetObservationUncertainty(observation.observationIndex, sigma)) {
            observation.componentSigma = sigma;
            if (out)
                out->Add(sigma);
        }
    }
}

// Weights are relative to network->averageSigma, which has to be set beforehand: with 0.02, a
// sigma of 0.01 gives 2 and one of 0.04 gives 0.5. A component without a positive sigma keeps 1,
// which also avoids dividing by 0.
void TarvoPoint::ComputeComponentWeights()
{
    const double average = network->averageSigma;
    for (unsigned long o = 0; o < observations.GetSize(); ++o) {
        TarvoObservationReference& observation = *observations.GetAt(o);
        observation.componentWeight.Set(1.0, 1.0, 1.0);
        Vector sigma;
        if (!observation.instrument->HasComponentUncertainties() ||
            !observation.instrument->GetObservationUncertainty(observation.observationIndex, sigma) || average <= 0.0)
            continue;
        if (sigma.x > 0.0)
            observation.componentWeight.x = average / sigma.x;
        if (sigma.y > 0.0)
            observation.componentWeight.y = average / sigma.y;
        if (sigma.z > 0.0)
            observation.componentWeight.z = average / sigma.z;
    }
}
