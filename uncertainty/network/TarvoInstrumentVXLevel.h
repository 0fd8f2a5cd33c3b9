#pragma once
// A digital level in the network: its observations are elevations, so it gives no point positions; it
// is free only along the vertical axis and starts fixed.
#include "uncertainty/network/TarvoInstrumentVX.h"

class TarvoInstrumentVXLevel : public TarvoInstrumentVX
{
    DECLARE_DYNAMIC(TarvoInstrumentVXLevel)
public:
    TarvoInstrumentVXLevel(Tarvo* network, Instrument* instrument);

    bool IsPositionInstrument() const override { return false; }
    // One component: the point's height in the level's frame less the reading.
    bool ComputeResidual(const Vector& position, TarvoObservationReference& observation) const override;
    bool HasComponentUncertainties() const override { return true; }
    bool GetObservationUncertainty(int i, Vector& uncertainty) const override;
    bool GetComponentNames(CStringArray& names, CStringArray& units) const override;
    int BuildResidualList() override;
};
