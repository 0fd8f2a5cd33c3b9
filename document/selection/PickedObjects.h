#pragma once
// The objects a finished selection picked, taken out of it for a command.
#include "document/database/BlobRef.h"
#include "olmarek/BKWObArray.h"

class CTDoc;

// The picked objects, each no longer highlighted; the selection is emptied and the job's tree and
// view are refreshed.
BKWObArray<BlobRef> TakePickedObjects(CTDoc& doc);

// The objects of the job whose nodes are selected in the job tree, in the tree's order; none without a
// tree.
BKWObArray<BlobRef> ObjectsSelectedInJobTree(CTDoc& doc);
