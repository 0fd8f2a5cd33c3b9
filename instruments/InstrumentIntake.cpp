// Instrument: the measurement intake. Measurements from the interface program become stored records
// bound to the points they name (found or created), live readings update the live record and point.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/guide/Guide.h"
#include "instruments/AutoCorrProxTriggerWrapper.h"
#include "instruments/AuxiliaryDataWrapper.h"
#include "instruments/BuildWrapper.h"
#include "instruments/InstCaptureMeasWrapper.h"
#include "instruments/InstQuickSock.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/InstrumentRef.h"
#include "instruments/MeasurementRef.h"
#include "instruments/TrapMeasurementsWrapper.h"
#include "instruments/WatchItemList.h"
#include "instruments/cluster/DMCF.h"
#include "instruments/devices/projector/PaintMeasurementsWithLaserProjectorWrapper.h"
#include "instruments/dialogs/DAutoCorrespondClosest.h"
#include "instruments/dialogs/DDriftCheck.h"
#include "instruments/dialogs/DLocateInstMeasNominals.h"
#include "instruments/dialogs/DMultiMeasure.h"
#include "instruments/dialogs/DServoView.h"
#include "instruments/dialogs/DSyncMeas.h"
#include "instruments/dialogs/DSyncMeasPoll.h"
#include "instruments/dialogs/StreamAutoMeasDialog.h"
#include "instruments/modes/DMonitorTwoPointAxis.h"
#include "instruments/modes/DSlaveObjsToInst.h"
#include "instruments/modes/DSlaveObjsToInstPoints.h"
#include "instruments/modes/DSlaveObjsToMultInstUpdates.h"
#include "instruments/wizards/IMeasWrap.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/StringHelper.h"
#include "olmarek/packets/VXIPAuxDataWhammy.h"
#include "olmarek/packets/VXIPFlags.h"
#include "olmarek/packets/VXIPInstReportItem.h"
#include "olmarek/packets/VXIPMeasurement.h"
#include "olmarek/packets/VXIPUpdate.h"
#include "plans/editor/DMPBuildPoint.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace
{

// The system's millisecond tick count.
DWORD TickCount()
{
    using namespace std::chrono;
    // The cast keeps the low 32 bits, so the count wraps to 0 after about 49.7 days. Unsigned
    // subtraction of two counts still gives the right interval across one wrap.
    return DWORD(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// The point group of that name in the collection, made in the current working colour when there
// is none.
Container& FindOrCreateGroup(Collection& collection, const CString& name)
{
    // FindOrCreateGroup returns an index into the blobs, and the static_cast relies on that entry
    // being a Container.
    CollectionBlobs& blobs = collection.GetBlobs();
    return *static_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(name, false)));
}

// The collection of the name, found or created; a blank name takes the active collection and gets its
// name.
Collection& FindOrCreateCollection(CollectionArray& database, CString& name)
{
    // The name is a reference so that a blank one comes back filled in; BindMeasurementToTarget
    // writes it into the record.
    if (!StringHelper::IsBlank(name))
        return *database.GetCollection(database.FindOrCreateCollection(name));
    Collection& active = *database.GetCollection(database.GetActiveCollectionRef());
    name = active.GetName();
    return active;
}

} // namespace

// Stores every reading of the packet as a record and also shows the newest as the live reading.
// Records are made first, each affected point is announced once after that, and the live windows
// are refreshed last. The packet's target name is changed along the way.
void Instrument::OnMeasurementPacket(VXIPMeasurement& packet)
{
    if (packet.m_data.GetSize() == 0)
        return;
    CTDoc* document = GetDocument();
    double inchesToUnits = document ? document->InchesToUnitsFactor() : 1.0;
    m_measurements->EnsureLiveRecord();
    // Record 0 is the live record, overwritten by each reading. Of several readings the last is
    // the newest, so a packet of five uses index 4.
    if (m_measurements->GetSize() != 0)
        m_measurements->GetAt(0ul)->SetFromMeasData(*packet.m_data.GetAt(packet.m_data.GetSize() - 1));
    m_lastReadingTime = TickCount();
    m_currentPlanarOffset = packet.m_planarOffset * inchesToUnits;
    m_currentRadialOffset = packet.m_radialOffset * inchesToUnits;

    // Collects each point once, so three readings on one target lead to one recompute rather than
    // three.
    std::vector<TargetRef> touched;
    for (unsigned long i = 0; i < packet.m_data.GetSize(); ++i) {
        // Without a new record the loop stops, but the points of records already stored are still
        // announced below.
        Measurement* record = NewMeasurement();
        if (!record)
            break;
        // The packet's shared fields, including the current target name, go in before the name is
        // incremented for the next reading.
        record->SetFromPacket(packet);
        record->SetFromMeasData(*packet.m_data.GetAt(i));
        AddMeasurement(record, false);
        const TargetRef& point = record->GetTargetRef();
        if (std::find(touched.begin(), touched.end(), point) == touched.end())
            touched.push_back(point);
        // With an increment of 1, three readings starting at P1 go to P1, P2 and P3, and the
        // packet is left with P4. With 0 they all keep the same name.
        if (packet.m_targetIncrement != 0)
            StringHelper::IncrementName(packet.m_target, packet.m_targetIncrement);
    }
    // Announcing only after the loop lets the recompute of a point see all its new records.
    for (const TargetRef& point : touched)
        NotifyTargetMeasured(point, true);

    // The flag and the model pose are brought up to date before the windows and listeners hear of
    // the reading.
    m_readingArrived = 1;
    UpdateModelPose();
    if (document)
        document->DeferUpdateAll();
    UpdateWatchWindows();
    NotifyLiveReading();
    // The other instruments that capture this one's measurements get the packet with the name left over.
    m_captureWrapper->OnMeasurement(packet);
}

// Attaches auxiliary readings to points without making measurement records. Each item belongs to
// one target name, its readings are set or added on that point, and the name then moves on by the
// increment if there is one.
void Instrument::OnAuxDataPacket(VXIPAuxDataWhammy& packet)
{
    CTDoc* document = GetDocument();
    if (packet.m_items.GetSize() == 0 || !document)
        return;
    Collection& collection = FindOrCreateCollection(document->GetDatabase(), packet.m_collection);
    Container& group = FindOrCreateGroup(collection, packet.m_group);
    for (unsigned long i = 0; i < packet.m_items.GetSize(); ++i) {
        // The point is looked up on each pass because the name may have been incremented at the
        // end of the one before.
        TargetIndex pointIndex = group.GetTargets().FindOrAddTarget(packet.m_target);
        AuxiliaryDataWrapper& readings = group.GetTargets().GetTarget(pointIndex)->GetAuxiliaryData();
        const BKWObArray<AuxiliaryDataItem>& items = packet.m_items.GetAt(i)->m_readings;
        for (unsigned long j = 0; j < items.GetSize(); ++j) {
            AuxiliaryShotData reading;
            reading.SetFromItem(*items.GetAt(j));
            readings.SetOrAdd(reading);
        }
        if (packet.m_targetIncrement != 0)
            StringHelper::IncrementName(packet.m_target, packet.m_targetIncrement);
        // With recompute false, DeliverTargetMeasured skips RecomputeTarget and the readout boxes,
        // while the other listeners are still told.
        NotifyTargetMeasured(TargetRef(group.GetRef(), pointIndex), false);
    }
    document->DeferUpdateAll();
}

// Overwrites the live record and stores nothing new. The pose and offsets are updated for every
// reading, but only a valid one reaches the watch windows and the live listeners.
void Instrument::OnLiveReading(const VXIPMeasData& data, double planarOffset, double radialOffset)
{
    m_lastReadingTime = TickCount();
    m_measurements->EnsureLiveRecord();
    if (m_measurements->GetSize() != 0)
        m_measurements->GetAt(0ul)->SetFromMeasData(data);
    CTDoc* document = GetDocument();
    double inchesToUnits = document ? document->InchesToUnitsFactor() : 1.0;
    m_currentPlanarOffset = planarOffset * inchesToUnits;
    m_currentRadialOffset = radialOffset * inchesToUnits;
    m_readingArrived = 1;
    UpdateModelPose();
    // Any reading, valid or not, ends the wait that SendFlags started.
    m_flagsAwaited = 0;
    m_lastReadingInvalid = data.m_valid ? 0 : 1;
    // Both branches refresh m_livePoint from the live record. UpdateWatchWindows does it on its
    // way to the windows; for an invalid reading the windows are left out and keep showing the
    // last valid one.
    if (data.m_valid)
        UpdateWatchWindows();
    else
        PointAtTarget(MeasurementIndex(0), m_livePoint);
    if (document)
        document->DeferViewUpdate();
    if (data.m_valid)
        NotifyLiveReading();
}

void Instrument::OnUpdatePacket(const VXIPUpdate& packet)
{
    // Only the newest reading in the packet matters here, since each would overwrite the one
    // before in the live record.
    if (packet.m_data.GetSize() != 0)
        OnLiveReading(*packet.m_data.GetAt(packet.m_data.GetSize() - 1), packet.m_planarOffset, packet.m_radialOffset);
}

void Instrument::UpdateWatchWindows()
{
    WatchItemList& items = *m_watchItems;
    // The index advances only past an item that stays. If the second of three windows is closed,
    // deleting it moves the third to index 1, which is tested next; a plain increment would skip
    // it.
    for (unsigned long i = 0; i < items.GetSize();) {
        if (items[i].GetWindow().Exists())
            ++i;
        else
            items.DeleteAt(i);
    }
    // Without a live point the open windows keep their last values. Closed ones have already been
    // dropped by then.
    if (!PointAtTarget(MeasurementIndex(0), m_livePoint))
        return;
    if (DServoView* servo = GetServoView())
        servo->Update(m_livePoint, m_currentPlanarOffset);
    for (unsigned long i = 0; i < items.GetSize(); ++i) {
        items[i].TakeLiveReading(*this);
        items[i].Refresh();
    }
}

// Ties a stored record to the point it names, creating collection, group and point as needed.
// Afterwards the point lists the measurement and the record holds the point's reference, and the
// two have to stay in step.
void Instrument::BindMeasurementToTarget(Measurement& record, const MeasurementIndex& index)
{
    // The trap is given the record before its names are read below, and also when there is no
    // document.
    m_trap->OnNewMeasurement(&record);
    CTDoc* document = GetDocument();
    if (!document)
        return;
    CollectionArray& database = document->GetDatabase();
    bool locked = m_containerLock && StringHelper::NameCompare(m_lockedGroupName, record.GetGroupName());

    CString collectionName = record.GetCollectionName();
    Collection& collection = FindOrCreateCollection(database, collectionName);
    // Writes back the active collection's name when the record's own was blank.
    record.SetCollectionName(collectionName);
    Container& group = FindOrCreateGroup(collection, record.GetGroupName());
    ContainerTargetArray& targets = group.GetTargets();

    int mode = document->GetMeasurementUseMode();
    TargetIndex pointIndex;
    // An unlocked group in any mode but 3 gathers repeated measurements of one name on the same
    // point. A locked group, or mode 3, gets a new point for every measurement.
    if (!locked && mode != 3) {
        pointIndex = targets.FindOrAddTarget(record.GetTargetName());
    } else {
        if (!locked) {
            // In mode 3 the name is made free by adding stars: with P1 and P1* present, another P1
            // becomes P1**. The record is renamed too, so that it matches its point.
            CString name = record.GetTargetName();
            while (targets.HasTarget(name))
                name += "*";
            record.SetTargetName(name);
        }
        // The new point starts with an empty position; the recompute in DeliverTargetMeasured
        // works from the measurement linked below.
        pointIndex = group.AddTarget(Vector(), record.GetTargetName(), 0.0);
    }
    TargetRef point(group.GetRef(), pointIndex);
    Target* target = targets.GetTarget(pointIndex);
    // The point refers to the measurement by instrument reference and index, not by a pointer to
    // the record.
    target->GetMeasurementList().Add(new MeasurementRef(GetRef(), index));
    target->SetMeasured(true);
    record.SetTargetRef(point);
    UpdateActiveMeasurements(point);
    document->SetModifiedFlag(TRUE);
}

// Hands the news to the document, which may run it now or later. The lambda therefore copies the
// references and captures neither this nor the caller's point by reference, as both could be gone
// by then.
void Instrument::NotifyTargetMeasured(const TargetRef& point, bool recompute)
{
    CTDoc* document = GetDocument();
    if (!document)
        return;
    // The instrument and the point are looked up again when the notice runs: a notice that waited
    // may find them gone.
    document->RunMeasurementNotice([document, instrument = GetRef(), point, recompute] {
        CollectionArray& database = document->GetDatabase();
        if (database.IsValidInstrumentRef(instrument) && database.IsValidTargetRef(point))
            database.GetInstrument(instrument)->DeliverTargetMeasured(point, recompute);
    });
}

// Tells everyone interested that a point was measured. The point is recomputed before any listener
// is called, so they all work with its new position. A document must exist, which holds for the
// notice that calls this.
void Instrument::DeliverTargetMeasured(const TargetRef& point, bool recompute)
{
    CTDoc& document = *GetDocument();
    document.SetMeasurementsChanged(true);
    // The readout boxes are refreshed only when a recompute was asked for and RecomputeTarget
    // returned true.
    if (recompute && document.RecomputeTarget(point))
        document.UpdateReadoutBoxes(point);
    document.ComputeHiddenPoint(point);
    document.GetBuildWrapper().OnTargetMeasured(point);
    if (DMCF* bar = document.GetClusterBar())
        bar->OnTargetMeasured(point);
    if (DMultiMeasure* multiMeasure = document.GetMultiMeasure())
        multiMeasure->OnTargetMeasured(point);
    if (StreamAutoMeasDialog* stream = document.GetStreamAutoMeas())
        stream->OnTargetMeasured(point);
    Container::RefreshTargetDisplayByRef(point);
    if (DSyncMeas* synchronized = document.GetSyncMeas())
        synchronized->OnTargetMeasured(GetRef());
    // The instrument's own windows.
    if (m_pointGuideDialog)
        m_pointGuideDialog->OnTargetMeasured(point);
    // These dialog pointers are null while the window is not in use, hence the separate tests.
    if (m_axisMonitor)
        m_axisMonitor->OnTargetMeasured(point);
    if (m_locateDialog)
        m_locateDialog->OnTargetMeasured(point);
    if (m_driftCheckDialog)
        m_driftCheckDialog->OnTargetMeasured(point);
    if (m_autoCorrespondDialog)
        m_autoCorrespondDialog->OnTargetMeasured(point);
    if (m_buildDialog)
        m_buildDialog->OnTargetMeasured(point);
    m_proximityTrigger->OnTargetMeasured(point);
    m_painter->OnTargetMeasured(point);
    document.GetMeasWrap().NotifyTargetMeasured(GetRef(), point);
    m_trap->OnTargetMeasured(point);
    document.GetGuide().OnTargetMeasured(point);
    // A mode told before may have taken the point away.
    if (document.GetDatabase().IsValidTargetRef(point))
        document.GetDatabase().NotifyBlobChanged(point);
}

// Merges bursts of live readings: while one notice waits, further readings add none, so ten
// arriving in that time cause a single delivery. Nothing is lost that the listeners need, as the
// live record already holds the newest.
void Instrument::NotifyLiveReading()
{
    CTDoc* document = GetDocument();
    if (!document || m_liveNoticeQueued)
        return;
    // Set before the notice is handed over because it may run at once. Set afterwards, it would
    // undo the reset in DeliverLiveReading and block every later notice.
    m_liveNoticeQueued = true;
    document->RunMeasurementNotice([document, instrument = GetRef()] {
        CollectionArray& database = document->GetDatabase();
        if (database.IsValidInstrumentRef(instrument))
            database.GetInstrument(instrument)->DeliverLiveReading();
    });
}

void Instrument::DeliverLiveReading()
{
    // Cleared before the listeners run, so a reading that arrives while they work can queue the
    // next notice.
    m_liveNoticeQueued = false;
    // The tracker may hold no dialog or one of another type; the cast gives null for both.
    if (auto* mover = dynamic_cast<DSlaveObjsToMultInstUpdates*>(GetDocument()->GetMultiInstrumentTracker().GetDlg()))
        mover->OnLiveReading(GetRef());
    if (DSyncMeasPoll* polling = GetDocument()->GetSyncMeasPoll())
        polling->OnLiveReading(GetRef());
    if (m_slaveObjectsDialog)
        m_slaveObjectsDialog->OnLiveReading();
    if (m_pointGuideDialog)
        m_pointGuideDialog->OnLiveReading();
    if (m_axisMonitor)
        m_axisMonitor->OnLiveReading();
    if (m_buildDialog)
        m_buildDialog->OnLiveReading();
    GetDocument()->GetMeasWrap().NotifyLiveReading(GetRef());
}

// Records the report twice: in the document's log, with the instrument's full name put before the
// title, and in the instrument's own log under the plain title. The second entry is made even
// without a document.
void Instrument::OnInstReportItem(const VXIPInstReportItem& item)
{
    if (CTDoc* document = GetDocument()) {
        CString title;
        title.Format("Instrument %s - %s", GetFullName(), item.m_title);
        document->AddLogEntryWithLines(title, item.m_lines, LogEntry::eReferenceChange);
    }
    m_log->AddEntry(item.m_title, item.m_lines, LogEntry::eReferenceChange);
}

void Instrument::SendFlags()
{
    // Cleared even when no interface is connected, so an old invalid mark does not outlive the
    // request.
    m_lastReadingInvalid = 0;
    if (!IsInterfaceConnected())
        return;
    VXIPFlags flags;
    flags.m_code = 1;
    m_quickSock->SendPacket(flags);
    // Set only once the packet has been sent; the next call of OnLiveReading clears it.
    m_flagsAwaited = 1;
}
