#pragma once
// What the GD&T datums and checks share when they trap an instrument's measurements or take an
// associated point: the items built on the same features, and the names of a trapping run.
#include "platform/core/CString.h"

#include <vector>

class CTDoc;
class DatabaseItem;

// The other datums and checks of the job that share a feature with the item (borrowed).
std::vector<DatabaseItem*> ItemsSharingAFeature(DatabaseItem& item);
// The point group "<lead>_Measurements<n>", n the first number free in the collection (made when
// missing), and the point prefix "<lead>_Meas<n>_" of one trapping run; nothing without a job.
void ChooseTrapNames(CTDoc* doc, const CString& collectionName, const CString& lead, CString& group, CString& prefix);
