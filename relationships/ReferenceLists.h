#pragma once
// Copies of reference lists whose entries may be of a more specific kind (a point among objects).
#include "document/database/BlobRef.h"
#include "olmarek/BKWObArray.h"

// Replaces the target's entries by copies of the source's, each of its own kind.
void CopyReferenceList(const BKWObArray<BlobRef>& source, BKWObArray<BlobRef>& target);
