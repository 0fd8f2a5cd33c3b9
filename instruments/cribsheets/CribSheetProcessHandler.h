#pragma once
// The job's crib sheet runs: starts a run with the operator's pick of an instrument, hands the
// packets of interface programs to the open sheets bound to the sending instrument, and unbinds sheets
// whose instrument goes away.
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

class Collection;
class CollectionRef;
class CribSheet;
class CribSheetRef;
class CTDoc;
class InstrumentRef;
class VXIPCribSheet;
class VXIPOnMeasDone;

class CribSheetProcessHandler
{
public:
    explicit CribSheetProcessHandler(CTDoc& doc) : m_doc(doc) {}

    // Keeps the sheet waiting for its instrument and lets the operator pick one in the view.
    void BeginRun(CribSheet& sheet);
    // The pick: the waiting sheet's window opens bound to the instrument.
    void OnInstrumentPicked(const InstrumentRef& instrument);

    // A learnt step goes to every open sheet of the instrument with the packet's sheet number (-1:
    // any); how a step went, to the first of them in job order only.
    void OnCribSheetPacket(const InstrumentRef& instrument, const VXIPCribSheet& packet);
    void OnMeasDone(const InstrumentRef& instrument, const VXIPOnMeasDone& packet);

    // The instrument's interface program went away: every sheet bound to it is unbound; whether one was.
    bool DetachInstrument(const InstrumentRef& instrument);
    // The instrument left the job: the same, and the bindings of the instruments behind it follow them.
    bool OnInstrumentRemoved(const InstrumentRef& removed);
    // The bindings follow the instruments of later collections down, and a moved instrument.
    void OnCollectionRemoved(const CollectionRef& removed);
    void OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to);

    // From the position on (collections in order, each one's sheets in order), the first open sheet bound
    // to the instrument whose number matches (-1: any); the position then designates the sheet after it.
    bool FindNext(const InstrumentRef& instrument, LONG sheetNumber, CribSheet*& sheet, CribSheetRef& position) const;
    // The first crib sheet of the collection with the name (the maker's name comparison).
    static bool FindByName(const Collection& collection, const CString& name, CribSheet*& sheet);

private:
    // Hands each bound instrument reference to the change, which answers whether the instrument is gone;
    // the sheet is then unbound (its window told), otherwise bound to the changed reference. Whether one
    // was unbound.
    template <class Change> bool UpdateBindings(Change change);
    CribSheet* FindByNumber(LONG number) const;

    CTDoc& m_doc;
    // The sheet waiting for its instrument, by number, so that a sheet deleted meanwhile is never
    // reached; 0 when none waits.
    LONG m_pendingSheet = 0;
};
