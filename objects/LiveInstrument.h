#pragma once
// The instrument that the job tree's "Add Watch Window" uses: the first live one of the job.
class CTDoc;
class InstrumentRef;

// False, after telling the operator "There are no live instruments!", when none is live.
bool FindLiveInstrumentForWatch(CTDoc& document, InstrumentRef& found);
