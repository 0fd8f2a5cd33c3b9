#include "testsupport/app/NetworkTestJob.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/InstrumentListWrapper.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/ScaleBarWrapper.h"
#include "instruments/devices/level/DigitalLevel.h"
#include "instruments/devices/level/LevelShot.h"
#include "instruments/devices/xyz/UncertXyzShot.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "testsupport/app/AddedInstrument.h"

#include <cmath>

namespace
{
// The instrument model list's form: model code 42 is a laser tracker (XYZDevice), 74 a digital level.
const char* const kTrackerModel = "10\n39\nStand\n0\n3\n"
                                  "42 (tracker.png)\n"
                                  "Laser Tracker\n"
                                  "0 0 0 0\n"
                                  "0\n"
                                  "8\n"
                                  "28\n"
                                  "Transmitter Network\n"
                                  "0 0 0 0\n"
                                  "0\n"
                                  "8\n"
                                  "87\n"
                                  "Dirazi Diderire\n"
                                  "0 0 0 0\n"
                                  "0\n"
                                  "7\n"
                                  "74\n"
                                  "Digital Network Level\n"
                                  "0 0 0 0\n"
                                  "0\n"
                                  "END\n";
} // namespace

Vector Disturbance(int tracker, int i, double size)
{
    const double a = 1.7 * i + 2.3 * tracker;
    return Vector(std::sin(a), std::cos(1.3 * a + 0.4), std::sin(0.7 * a + 1.1)) * size;
}

NetworkTestJob::NetworkTestJob()
{
    app.GetInstrumentList().LoadFromText(kTrackerModel);
    doc.GetDatabase().CreateDefaultCollection();
}

void NetworkTestJob::AddNominal(const CString& name, const Vector& position)
{
    Collection& collection = *doc.GetDatabase().GetActiveCollection();
    Container& group =
        *static_cast<Container*>(collection.GetBlobs().GetAt(collection.GetBlobs().FindOrCreateGroup("Nominals", false)));
    nominals.Add(new TargetRef(group.GetRef(), group.AddTarget(position, name, 0.0)));
}

XYZDevice& NetworkTestJob::AddTracker(const Transform& truePlacement, const Transform& believedPlacement,
                                      double disturbance, double uncertainty)
{
    AddInstrumentOptions options;
    options.m_typeCode = 42;
    doc.SetInstrumentLinksPermitted(false);
    auto* tracker = DYNAMIC_DOWNCAST(XYZDevice, AddedInstrument(doc, options, nullptr, nullptr, false));
    tracker->SetPlacement(believedPlacement);
    const Transform toTracker = truePlacement.GetInverse();
    for (unsigned long i = 0; i < nominals.GetSize(); ++i) {
        const Vector nominal = *doc.GetDatabase().GetTarget(*nominals.GetAt(i))->GetPosition();
        const unsigned long before = tracker->GetMeasurements().GetSize();
        tracker->FabricateMeasurement(*nominals.GetAt(i));
        auto* record = static_cast<UncertXyzShot*>(tracker->GetMeasurements().GetAt(before));
        record->SetReading(toTracker * nominal + Disturbance(int(trackers.size()), int(i), disturbance));
        record->SetUncertainty(Vector(uncertainty, uncertainty, uncertainty));
        // Fabricating moved the nominal to the measured place: put it back for the next tracker.
        *doc.GetDatabase().GetTarget(*nominals.GetAt(i))->GetPosition() = nominal;
    }
    trackers.push_back(tracker);
    return *tracker;
}

DigitalLevel& NetworkTestJob::AddLevel(const Transform& placement, double readingOffset)
{
    AddInstrumentOptions options;
    options.m_typeCode = 74;
    doc.SetInstrumentLinksPermitted(false);
    auto* level = DYNAMIC_DOWNCAST(DigitalLevel, AddedInstrument(doc, options, nullptr, nullptr, false));
    level->SetPlacement(placement);
    for (unsigned long i = 0; i < nominals.GetSize(); ++i) {
        const unsigned long before = level->GetMeasurements().GetSize();
        level->FabricateMeasurement(*nominals.GetAt(i));
        auto* record = static_cast<LevelShot*>(level->GetMeasurements().GetAt(before));
        record->SetElevation(record->GetElevation() + readingOffset);
    }
    return *level;
}

void NetworkTestJob::AddScaleBar(const CString& a, const CString& b, double length, double uncertainty)
{
    auto* bar = new ScaleBar;
    bar->m_strBeginPoint = a;
    bar->m_strEndPoint = b;
    bar->m_dLength = length;
    bar->m_dUncertainty = uncertainty;
    doc.m_pScaleBars->m_bars.Add(bar);
}

BKWObArray<InstrumentRef> NetworkTestJob::InstrumentRefs() const
{
    BKWObArray<InstrumentRef> refs;
    for (const XYZDevice* tracker : trackers)
        refs.Add(new InstrumentRef(tracker->GetRef()));
    return refs;
}
