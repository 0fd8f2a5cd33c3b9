#pragma once
// Removing, relocating and disconnecting the job's instruments on behalf of callers that name them
// by reference (plan steps).
class CollectionArray;
class CollectionRef;
class CTDoc;
class InstrumentRef;

// Logs the question whether to remove the instrument with all its measurements, asks it unless told
// not to, and on Yes logs the confirmation, removes the instrument and redraws; true when removed.
bool RemoveInstrument(CTDoc& doc, const InstrumentRef& instrument, bool doNotAsk);
// Closes the instrument's interface link when it is open; redraws the view.
void DisconnectInterface(CTDoc& doc, const InstrumentRef& instrument);
bool IsInstrumentConnected(CTDoc& doc, const InstrumentRef& instrument);
// Appends the instrument to the destination's instrument list and takes it out of its own, the
// references following it; false, nothing changed, when the destination is its own collection.
bool MoveInstrumentToCollection(CollectionArray& database, const InstrumentRef& instrument,
                                const CollectionRef& destination);
