/*
 * Runs an operation over the network's instruments in list order and manages which of them are
 * fixed. FixFirstForSolve and ReleaseFirstAfterSolve bracket a solve: the first remembers whether
 * it had to fix instrument 0, and the second undoes exactly that.
 */
#include "uncertainty/network/TarvoInstrumentList.h"

IMPLEMENT_DYNAMIC(TarvoInstrumentList, CObject)

namespace
{
// Returns the number of instruments visited, whatever the calls themselves return; LogScalingAll
// therefore counts visits, not log entries.
template <class Call> int ForEach(const BKWObArray<TarvoInstrument>& instruments, Call call)
{
    for (unsigned long i = 0; i < instruments.GetSize(); ++i)
        call(*instruments.GetAt(i));
    return int(instruments.GetSize());
}
} // namespace

int TarvoInstrumentList::CaptureInitialAll()
{
    return ForEach(instruments, [](TarvoInstrument& i) { i.CaptureInitial(); });
}

int TarvoInstrumentList::RestoreInitialAll()
{
    return ForEach(instruments, [](TarvoInstrument& i) { i.RestoreInitial(); });
}

int TarvoInstrumentList::LogScalingAll()
{
    return ForEach(instruments, [](TarvoInstrument& i) { i.LogScaling(); });
}

void TarvoInstrumentList::BeginSimulationAll()
{
    ForEach(instruments, [](TarvoInstrument& i) { i.BeginSimulation(); });
}

void TarvoInstrumentList::PerturbObservationsAll()
{
    ForEach(instruments, [](TarvoInstrument& i) { i.PerturbObservations(); });
}

void TarvoInstrumentList::EndSimulationAll()
{
    ForEach(instruments, [](TarvoInstrument& i) { i.EndSimulation(); });
}

void TarvoInstrumentList::SetAllMoving(bool moving)
{
    ForEach(instruments, [moving](TarvoInstrument& i) { i.moving = moving ? 1 : 0; });
}

// An empty list counts as all moving, which is why FixFirstIfAllMoving also tests the count.
bool TarvoInstrumentList::AreAllMoving() const
{
    for (unsigned long i = 0; i < instruments.GetSize(); ++i)
        if (!instruments.GetAt(i)->moving)
            return false;
    return true;
}

void TarvoInstrumentList::FixFirstIfAllMoving()
{
    if (AreAllMoving() && GetCount() > 0)
        GetAt(0)->moving = 0;
}

// Levels are the only instruments whose observations give no positions.
void TarvoInstrumentList::SetMobility(const Mobility& mobility, bool levels)
{
    // With levels true the test picks the instruments that give no positions, with false the
    // others. The values are copied into each instrument's own Mobility, so the argument is not
    // kept.
    ForEach(instruments, [&](TarvoInstrument& i) {
        if (i.IsPositionInstrument() != levels)
            *i.mobility = mobility;
    });
}

void TarvoInstrumentList::SetWeightFactor(double weight, bool levels)
{
    ForEach(instruments, [&](TarvoInstrument& i) {
        if (i.IsPositionInstrument() != levels)
            i.weightFactor = weight;
    });
}

bool TarvoInstrumentList::FixFirstForSolve()
{
    // Cleared first, so that a flag left from an earlier solve cannot release an instrument the
    // user fixed.
    firstFixedForSolve = 0;
    if (AreAllMoving()) {
        firstFixedForSolve = 1;
        FixFirstIfAllMoving();
    }
    return firstFixedForSolve != 0;
}

bool TarvoInstrumentList::ReleaseFirstAfterSolve()
{
    if (!firstFixedForSolve)
        return false;
    firstFixedForSolve = 0;
    // Freeing all is exact here, because the flag is set only when all were moving before.
    SetAllMoving(true);
    return true;
}

void TarvoInstrumentList::GetFixedThenMovingOrder(CDWordArray& order) const
{
    // Appends to the order without clearing it. Moving flags 1, 0, 1 give 1, 0, 2: the fixed
    // instrument first, then the moving ones in list order.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < GetCount(); ++i)
            if ((GetAt(i)->moving != 0) == (pass == 1))
                order.Add(DWORD(i));
}
