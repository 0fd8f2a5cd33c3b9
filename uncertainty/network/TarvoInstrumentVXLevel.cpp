/*
 * Turns a digital level's elevation readings into one-component residuals for the network. The
 * constructor leaves z as the one freedom set, and ComputeResidual compares a point's height in
 * the level's frame with the stored reading. TarvoPoint gathers these residuals when it solves,
 * while BuildResidualList recomputes them at the points' current positions for the instrument's
 * own list.
 */
#include "uncertainty/network/TarvoInstrumentVXLevel.h"

#include "document/CTDoc.h"
#include "instruments/devices/level/DigitalLevel.h"
#include "uncertainty/network/Tarvo.h"

#include <memory>

IMPLEMENT_DYNAMIC(TarvoInstrumentVXLevel, TarvoInstrumentVX)

TarvoInstrumentVXLevel::TarvoInstrumentVXLevel(Tarvo* network, Instrument* instrument)
    : TarvoInstrumentVX(network, instrument)
{
    useInstrumentComponents = 1;
    mobility->ClearAll();
    mobility->z = 1;
}

// The reading needs no observed point: a level gives none.
bool TarvoInstrumentVXLevel::ComputeResidual(const Vector& position, TarvoObservationReference& observation) const
{
    // Both vectors are emptied before any test, because TarvoPoint::ComputeResiduals ignores the
    // return value and counts the length left here; an old value would otherwise enter the solve.
    observation.residual = GenVec();
    observation.weightedResidual = GenVec();
    const auto* level = DYNAMIC_DOWNCAST(DigitalLevel, instrument);
    double elevation = 0.0;
    if (!ObservationCounts(observation) || !level ||
        !level->GetElevation(MeasurementIndex(observation.observationIndex + 1), elevation))
        return false;
    // The inverse placement takes the point into the level's frame. A local z of 1.250 against a
    // reading of 1.248 gives 0.002; with weight 0.5 and weightFactor 3 the weighted value is
    // 0.003.
    const Vector local = instrument->GetPlacement().GetInverse() * position;
    observation.residual.Create(1);
    observation.weightedResidual.Create(1);
    observation.residual[0] = local.z - elevation;
    observation.weightedResidual[0] = observation.residual[0] * observation.weight * weightFactor;
    return true;
}

bool TarvoInstrumentVXLevel::GetObservationUncertainty(int i, Vector& uncertainty) const
{
    return instrument->GetMeasurementUncertainty(MeasurementIndex(i + 1), uncertainty);
}

bool TarvoInstrumentVXLevel::GetComponentNames(CStringArray& names, CStringArray& units) const
{
    const CString unit = network->document->GetUnitsLabel();
    // Two placeholders keep Elevation in third place, matching the z slot that BuildResidualList
    // fills.
    for (const char* name : {"---", "---", "Elevation"}) {
        names.Add(name);
        units.Add(unit);
    }
    return true;
}

int TarvoInstrumentVXLevel::BuildResidualList()
{
    residuals.DeleteAll();
    if (weightFactor == 0.0)
        return 0;
    for (int p = 0; p < network->points.GetSize(); ++p) {
        TarvoPoint& point = *network->points.GetAt(p);
        if (!point.IsRedundant())
            continue;
        for (unsigned long o = 0; o < point.observations.GetSize(); ++o) {
            TarvoObservationReference& observation = *point.observations.GetAt(o);
            if (observation.instrument != this || observation.weight == 0.0 ||
                !ComputeResidual(point.position, observation))
                continue;
            auto item = std::make_unique<VectorNamedColGrpTgt>();
            network->document->GetTargetNameParts(observation.targetRef, item->m_collection, item->m_group,
                                                  item->m_target);
            item->m_label.Format("%d", id);
            item->Set(0.0, 0.0, observation.residual[0]);
            residuals.Add(item.release());
        }
    }
    return 0;
}
