// Instrument: 6-D frames from the interface program, and removal of its last measurement on request.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/InstrumentRef.h"
#include "instruments/Measurement.h"
#include "instruments/MeasurementRef.h"
#include "instruments/modes/DSlaveObjsToInst.h"
#include "objects/Blob.h"
#include "objects/Frame.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/packets/VXIPGeomFrame.h"

#include <chrono>
#include <memory>

void Instrument::OnGeomFramePacket(const VXIPGeomFrame& packet)
{
    CTDoc* document = GetDocument();
    if (!packet.m_valid) {
        m_6DFrameValid = 0;
        UpdateModelPose();
        if (document)
            document->DeferViewUpdate();
        return;
    }
    const double inchesToUnits = document ? document->InchesToUnitsFactor() : 1.0;
    Transform scaled = packet.m_transform;
    scaled.Scale(inchesToUnits * m_scaleFactor);
    const Transform world = m_placement * scaled;

    if (!packet.IsLiveOnly() && document) {
        CollectionArray& database = document->GetDatabase();
        CollectionRef target = StringHelper::IsBlank(packet.m_collection)
                                   ? database.GetActiveCollectionRef()
                                   : database.FindOrCreateCollection(packet.m_collection);
        database.SetActiveCollection(target);
        CollectionBlobs& objects = database.GetActiveCollection()->GetBlobs();
        CString name = objects.MakeUniqueName(packet.m_name, RUNTIME_CLASS(Frame), TRUE);
        BlobRef added;
        document->AddNamedFrame(added, world, name);
        database.GetBlob(added)->GetNoteLines().Append(packet.m_notes);
        document->SetModifiedFlag(TRUE);
        document->DeferTreeUpdate();
    }

    m_live6DTransform = world;
    m_livePoint = world.GetTranslation();
    m_lastReadingTime = DWORD(std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::steady_clock::now().time_since_epoch())
                                  .count());
    m_currentPlanarOffset = packet.m_uncertainty * inchesToUnits;
    m_currentRadialOffset = packet.m_radialUncertainty * inchesToUnits;
    if (std::unique_ptr<Measurement> live{MakeMeasurementToPoint(m_livePoint)}) {
        m_measurements->EnsureLiveRecord();
        UpdateLiveRecord(*live);
    }
    m_6DFrameValid = 1;
    m_readingArrived = 1;
    UpdateModelPose();
    // The frame's own followers first, then everything that follows the live point.
    RefreshLiveDialog();
    UpdateWatchWindows();
    if (document)
        document->DeferViewUpdate();
    NotifyLiveReading();
}

void Instrument::OnRemoveMeasurementPacket(const VXIPRemoveMeasurement&)
{
    CTDoc* document = GetDocument();
    const unsigned long count = m_measurements->GetSize();
    // Record 0 is the live reading.
    if (!document || count < 2)
        return;
    const MeasurementIndex last(int(count - 1));
    const TargetRef point = m_measurements->GetAt(last)->GetTargetRef();
    CollectionArray& database = document->GetDatabase();
    const bool pointKnown = database.IsValidTargetRef(point);
    const CString pointName =
        pointKnown ? document->GetTargetName(point) : m_measurements->GetAt(last)->GetTargetName();
    database.RemoveMeasurement(MeasurementRef(GetRef(), last));
    const char* kind = "MEASUREMENT";
    if (pointKnown && database.IsValidTargetRef(point)) {
        if (database.GetTarget(point)->HasMeasurements()) {
            NotifyTargetMeasured(point, true);
        } else {
            database.RemoveTarget(point);
            kind = "POINT";
        }
    }
    CString text;
    text.Format(BKWLang.Get("Instrument removed %s:  %s"), kind, pointName);
    m_log->AddEntry(text, LogEntry::eDataChange);
    document->AddLogEntry(text, LogEntry::eDataChange);
    document->SetModifiedFlag(TRUE);
    document->DeferUpdateAll();
}

void Instrument::RefreshLiveDialog()
{
    if (m_slaveObjectsDialog)
        m_slaveObjectsDialog->OnFrameUpdate();
}
