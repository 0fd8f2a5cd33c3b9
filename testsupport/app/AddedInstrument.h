#pragma once
// Adds an instrument through CTDoc::AddInstrument and gives the object it added.
#include "instruments/AddInstrumentOptions.h"

class Collection;
class CTDoc;
class Instrument;
class Transform;

// The instrument the document added, or null when it refused.
Instrument* AddedInstrument(CTDoc& document, const AddInstrumentOptions& options, Collection* collection = nullptr,
                            const Transform* placement = nullptr, bool refresh = false);
