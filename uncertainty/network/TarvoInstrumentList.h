#pragma once
// The network's instruments in network order, owned. Instrument 0 is the datum instrument.
#include "olmarek/BKWObArray.h"
#include "uncertainty/network/TarvoInstrument.h"


class TarvoInstrumentList : public CObject
{
    DECLARE_DYNAMIC(TarvoInstrumentList)
public:
    void DeleteAll() { instruments.DeleteAll(); }
    // Throws CInvalidArgException outside the list.
    TarvoInstrument* GetAt(int i) const { return instruments.GetAt(unsigned(i)); }
    int GetCount() const { return int(instruments.GetSize()); }
    void Add(TarvoInstrument* instrument) { instruments.Add(instrument); }

    int CaptureInitialAll();
    int RestoreInitialAll();
    int LogScalingAll();
    void BeginSimulationAll();
    void PerturbObservationsAll();
    void EndSimulationAll();
    void SetAllMoving(bool moving);
    bool AreAllMoving() const;
    void FixFirstIfAllMoving();
    void SetMobility(const Mobility& mobility, bool levels);
    void SetWeightFactor(double weight, bool levels);
    // Fixes instrument 0 for one solve when every instrument moves; true when it did.
    bool FixFirstForSolve();
    // Undoes FixFirstForSolve; true when it had fixed the first.
    bool ReleaseFirstAfterSolve();
    bool WasFirstFixedForSolve() const { return firstFixedForSolve != 0; }
    void GetFixedThenMovingOrder(CDWordArray& order) const;

    BKWObArray<TarvoInstrument> instruments;
    BYTE firstFixedForSolve = 0;
};
