#include "testsupport/app/AddedInstrument.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "instruments/InstrumentRef.h"

Instrument* AddedInstrument(CTDoc& document, const AddInstrumentOptions& options, Collection* collection,
                            const Transform* placement, bool refresh)
{
    InstrumentRef added;
    if (!document.AddInstrument(options, added, collection, placement, refresh))
        return nullptr;
    return document.GetDatabase().GetInstrument(added);
}
