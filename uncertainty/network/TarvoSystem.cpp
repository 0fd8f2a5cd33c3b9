/*
 * Supplies the residuals the solvers minimise on three levels: a single point, the whole network,
 * and a first guess for the instruments. Each evaluation of the network system places the
 * instruments and has all points recomputed before it collects their residuals. Every system fills
 * exactly GetResidualCount() values, padding with zeros and cutting off any surplus.
 */
#include "uncertainty/network/TarvoSystem.h"

#include "olmarek/DoubleArray.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "uncertainty/network/Tarvo.h"

TarvoPointSystem::TarvoPointSystem(TarvoPoint* point) : point(point)
{
    // Points are solved on worker threads: no progress display of their own.
    m_showProgress = 0;
}

// Moves the point itself to the trial coordinates, so after a solve it stands wherever the last
// evaluation put it. If 9 values are expected and the point yields 6, the last 3 become 0.
void TarvoPointSystem::ComputeResiduals(double* values)
{
    point->position.Set(m_parameters[0], m_parameters[1], m_parameters[2]);
    point->ComputeResiduals(point->residuals, point->weightedResiduals);
    const int count = GetResidualCount();
    const int filled = std::min(count, point->weightedResiduals.GetSize());
    for (int i = 0; i < filled; ++i)
        values[i] = point->weightedResiduals[i];
    for (int i = filled; i < count; ++i)
        values[i] = 0.0;
}

TarvoSystem::TarvoSystem(Tarvo* network) : network(network) {}

// The order matters: point residuals are valid only after the instruments have the trial
// parameters and the points have been recomputed. A point of weight 0 still takes up its slots,
// with zeros, so the layout stays the same.
void TarvoSystem::ComputeResiduals(double* values)
{
    network->GetInstrumentParameters(*this, false);
    network->RecomputePoints();
    const int count = GetResidualCount();
    int i = 0;
    for (int p = 0; p < network->points.GetSize(); ++p) {
        const TarvoPoint& point = *network->points.GetAt(p);
        for (int k = 0; k < point.weightedResiduals.GetSize() && i < count; ++k)
            values[i++] = point.weightedResiduals[k] * point.weight;
    }
    const TarvoScaleBarList& bars = network->scaleBars;
    // Bar errors follow the point residuals and here receive the overall weight on top of their
    // own.
    if (bars.overallWeight != 0.0) {
        DoubleArray errors;
        bars.GetConstraintErrors(errors);
        for (INT_PTR e = 0; e < errors.GetSize() && i < count; ++e)
            values[i++] = errors[e] * bars.overallWeight;
    }
    // Slots of residuals that shrank since the sizing hold nothing.
    for (; i < count; ++i)
        values[i] = 0.0;
    ProcessWaitingMessages();
}

TarvoGuessSystem::TarvoGuessSystem(Tarvo* network) : network(network) {}

// Compares the observed places with each other, so unlike the network system it needs no
// recomputed points.
void TarvoGuessSystem::ComputeResiduals(double* values)
{
    network->GetInstrumentParameters(*this, true);
    const int count = GetResidualCount();
    int i = 0;
    for (int p = 0; p < network->points.GetSize(); ++p) {
        const TarvoPoint& point = *network->points.GetAt(p);
        GenVec differences;
        point.ComputePairDifferences(differences);
        for (int k = 0; k < differences.GetSize() && i < count; ++k)
            values[i++] = differences[k] * point.weight;
    }
    for (; i < count; ++i)
        values[i] = 0.0;
    ProcessWaitingMessages();
}
