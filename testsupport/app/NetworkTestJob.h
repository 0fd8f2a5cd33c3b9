#pragma once
// A job with laser trackers that measure a set of nominal points through placements the job does
// not know, with readings disturbed by a fixed pattern, for the network tests and benchmarks.
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "instruments/InstrumentRef.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/Transform.h"
#include "platform/ui/ScriptedUiHost.h"

#include <vector>

class DigitalLevel;
class XYZDevice;

class NetworkTestJob
{
public:
    NetworkTestJob();

    // A nominal point of the group "Nominals".
    void AddNominal(const CString& name, const Vector& position);
    // A tracker standing at truePlacement that measures every nominal (reading + disturbance(i));
    // the job believes it stands at believedPlacement.
    XYZDevice& AddTracker(const Transform& truePlacement, const Transform& believedPlacement, double disturbance,
                          double uncertainty);
    // A digital level at the placement that reads the height of every nominal plus the offset.
    DigitalLevel& AddLevel(const Transform& placement, double readingOffset);
    void AddScaleBar(const CString& a, const CString& b, double length, double uncertainty);
    BKWObArray<InstrumentRef> InstrumentRefs() const;

    CTApp app;
    CTDoc doc;
    platform::ScriptedUiHost host;
    std::vector<XYZDevice*> trackers;
    BKWObArray<TargetRef> nominals;
};

// A fixed, uneven disturbance pattern for reading i of tracker k.
Vector Disturbance(int tracker, int i, double size);
