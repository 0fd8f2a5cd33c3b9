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

// The names of one trapping run of a datum or check: the point group "<lead>_Measurements<n>", n the
// first number free in the collection (made when missing), and the point prefix "<lead>_Meas<n>_",
// chosen at the run's first measurement.
class TrapRun
{
public:
    // A new run: the next measurement chooses new names.
    void Reset();
    // Files the trapped measurement in the run's group under the prefixed point name; the lead of a
    // new run's names comes from the item. Nothing is chosen without a job.
    void File(Measurement& measurement, CTDoc* doc, const std::function<CString()>& lead);

private:
    CString m_trapGroupName;
    CString m_trapPointPrefix;
};
