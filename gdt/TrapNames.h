#pragma once
// What the GD&T datums and checks share when they trap an instrument's measurements or take an
// associated point: the items built on the same features, and the names of a trapping run.
#include "platform/core/CString.h"

#include <functional>
#include <vector>

class CTDoc;
class DatabaseItem;
class Measurement;

// The other datums and checks of the job that share a feature with the item (borrowed).
std::vector<DatabaseItem*> ItemsSharingAFeature(DatabaseItem& item);

// Files a trapped measurement of a datum's or check's trapping run: the first measurement of a run
// (either name empty) chooses the point group "<lead>_Measurements<n>", n the first number free in
// the collection (made when missing), and the point prefix "<lead>_Meas<n>_"; the lead comes from
// the item. Nothing is chosen without a job.
void FileTrappedMeasurement(Measurement& measurement, CTDoc* doc, const std::function<CString()>& lead,
                            CString& trapGroupName, CString& trapPointPrefix);
