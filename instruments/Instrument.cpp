/*
 * Keeps an instrument's placement, its measurement records and a set of helper objects together,
 * and stores and loads them with the job. Position 0 of the record list is the live record, so
 * loops over stored measurements start at 1, while unit scaling and ownership start at 0. New
 * records enter through AddMeasurement, which binds them to a target; the active flags are managed
 * separately per point. Changes to references elsewhere in the database arrive as notifications
 * and are passed to the helpers that hold such references. Device-specific operations have base
 * answers here that report failure or do nothing, for the device classes to replace.
 */
#include "instruments/Instrument.h"

#include "document/CTDoc.h"
#include "document/ProgramServices.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/AutoCorrProxTriggerWrapper.h"
#include "instruments/CTESettings.h"
#include "instruments/ContextSensitiveMeasurementWrapper.h"
#include "instruments/InstCaptureMeasWrapper.h"
#include "instruments/InstConnectionListeningSocket.h"
#include "instruments/InstHeartbeatSocket.h"
#include "instruments/InstQuickSock.h"
#include "instruments/InstrumentGraphics.h"
#include "instruments/InstrumentListWrapper.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/InstrumentRef.h"
#include "instruments/InstrumentResponseWrapper.h"
#include "instruments/InstrumentType.h"
#include "instruments/MeasurementRef.h"
#include "instruments/TrapMeasurementsWrapper.h"
#include "instruments/WatchItemList.h"
#include "instruments/devices/arm/CMM.h"
#include "instruments/devices/projector/PaintMeasurementsWithLaserProjectorWrapper.h"
#include "instruments/devices/theo/EDMShot.h"
#include "instruments/devices/theo/EDMTheodolite.h"
#include "instruments/devices/theo/TheoShot.h"
#include "instruments/devices/xyz/XyzShot.h"
#include "instruments/dialogs/DAutoCorrespondClosest.h"
#include "instruments/dialogs/DDriftCheck.h"
#include "instruments/dialogs/DLocateInstMeasNominals.h"
#include "instruments/modes/DMonitorTwoPointAxis.h"
#include "instruments/modes/DSlaveObjsToInst.h"
#include "instruments/modes/DSlaveObjsToInstPoints.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/editor/DMPBuildPoint.h"
#include "olmarek/packets/VXIPWeatherWrap.h"
#include "platform/archive/CArchive.h"
#include "platform/archive/OwnedObjects.h"
#include "platform/core/CTime.h"
#include "platform/ui/CWinApp.h"
#include "reports/ReportOptionsInstrument.h"

#include <memory>

IMPLEMENT_SERIAL(Instrument, DatabaseItem, 0)

namespace
{

// Returns 0 so that a base slot can show the message and report failure in one statement.
int ShowProgrammingError(const char* text)
{
    AfxMessageBox(BKWLang.Get(text));
    return 0;
}

} // namespace

// The helpers receive this object while it is still being built. Their constructors may keep the
// reference, but cannot count on other members being ready or on the overrides of a device class.
Instrument::Instrument()
    : m_measurements(std::make_unique<InstrumentMeasurementArray>()),
      m_graphics(std::make_unique<InstrumentGraphics>(*this)),
      m_contextMeasurement(std::make_unique<ContextSensitiveMeasurementWrapper>(*this)),
      m_trap(std::make_unique<TrapMeasurementsWrapper>(this)),
      m_painter(std::make_unique<PaintMeasurementsWithLaserProjectorWrapper>(*this)),
      m_responseWrapper(std::make_unique<InstrumentResponseWrapper>(*this)), m_log(std::make_unique<LogWrapper>()),
      m_proximityTrigger(std::make_unique<AutoCorrProxTriggerWrapper>(*this)),
      m_watchItems(std::make_unique<WatchItemList>()), m_quickSock(std::make_unique<InstQuickSock>(*this)),
      m_listeningSocket(std::make_unique<InstConnectionListeningSocket>(*this)),
      m_heartbeat(std::make_unique<InstHeartbeatSocket>(*this)),
      m_reportOptions(std::make_unique<ReportOptionsInstrument>()), m_thermalExpansion(std::make_unique<CTESettings>()),
      m_captureWrapper(std::make_unique<InstCaptureMeasWrapper>(*this)), m_index(std::make_unique<InstrumentIndex>())
{
    m_measurements->SetOwner(this);
}

Instrument::~Instrument()
{
    // The link is closed first, while the sockets, the log and the records that closing may reach
    // still exist.
    if (IsInterfaceConnected())
        CloseInterfaceLink();
    // Each live dialog forgets itself here as it closes.
    if (m_locateDialog)
        m_locateDialog->DestroyWindow();
    if (m_driftCheckDialog)
        m_driftCheckDialog->DestroyWindow();
    if (m_autoCorrespondDialog)
        m_autoCorrespondDialog->DestroyWindow();
    if (m_pointGuideDialog)
        m_pointGuideDialog->DestroyWindow();
    if (m_slaveObjectsDialog)
        m_slaveObjectsDialog->DestroyWindow();
    if (m_axisMonitor)
        m_axisMonitor->DestroyWindow();
    // The build prompt runs modally: it ends as cancelled.
    if (m_buildDialog)
        m_buildDialog->EndDialog(IDCANCEL);
    // The explicit order replaces the one the language would use, the reverse of declaration. The
    // sockets go first, so that no packet is dispatched to a log, response wrapper or record list
    // that has already been released.
    m_quickSock.reset();
    m_listeningSocket.reset();
    m_heartbeat.reset();
    m_log.reset();
    m_responseWrapper.reset();
    m_measurements.reset();
    // GetRef and the label methods dereference m_index, so the helpers released after this point
    // must not ask for the instrument's reference or name while they are destroyed.
    m_index.reset();
    m_graphics.reset();
    m_captureWrapper.reset();
    m_proximityTrigger.reset();
    m_painter.reset();
    m_reportOptions.reset();
    m_contextMeasurement.reset();
    m_trap.reset();
    m_thermalExpansion.reset();
}

void Instrument::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Storing uses the newest layout only. The stream carries no field names, so this sequence
        // must match the loading branch for the newest version item by item. A new field needs a
        // higher kVersion and its own version test below.
        ar << kVersion << m_typeCode << m_name << m_shown << m_reservedFlag << m_scaleFactor << m_modelCode
           << m_measurementsUsed << m_inCompositeReports;
        m_log->Serialize(ar);
        m_reportOptions->Serialize(ar);
        ar << m_responseTimeout;
        m_thermalExpansion->Serialize(ar);
        m_placement.Serialize(ar);
        m_measurements->Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version >> m_typeCode >> m_name >> m_shown >> m_reservedFlag;
    // Each test names the first version that holds the field; in an older job the member keeps the
    // value it had before loading. A version 4 stream, for instance, gives the scale factor, model
    // code and used flag, then goes straight to the placement.
    if (version >= 1)
        ar >> m_scaleFactor;
    if (version >= 3)
        ar >> m_modelCode;
    if (version >= 4)
        ar >> m_measurementsUsed;
    if (version >= 9)
        ar >> m_inCompositeReports;
    // Tested for equality because these items are read from version 5 streams alone. They must be
    // consumed although nothing is kept, or the placement and all that follows would be read from
    // the wrong position.
    if (version == 5) {
        // Retired report items stand before the log.
        DropOwnedObjects(ar);
    }
    if (version >= 6)
        m_log->Serialize(ar);
    if (version >= 10)
        m_reportOptions->Serialize(ar);
    if (version >= 11)
        ar >> m_responseTimeout;
    if (version >= 12)
        m_thermalExpansion->Serialize(ar);
    m_placement.Serialize(ar);
    if (version >= 7) {
        m_measurements->Serialize(ar);
    } else {
        // Older jobs keep the records as a plain object array.
        m_measurements->DeleteAll();
        // Each record is released from its smart pointer into the list, which owns it from then
        // on.
        DWORD count = ar.ReadCount(2);
        for (DWORD i = 0; i < count; ++i)
            m_measurements->Add(ReadOwned<Measurement>(ar).release());
    }
    // The arrays are read and discarded to leave the archive at the start of the next object.
    // Versions 0 and 1 have five of them, version 2 has ten.
    if (version < 3) {
        // Retired word arrays follow the records.
        for (int i = 0, count = version <= 1 ? 5 : 10; i < count; ++i) {
            CWordArray retired;
            retired.Serialize(ar);
        }
    }
    m_placement.Normalize();
}

bool Instrument::IsHidden()
{
    CTDoc* document = GetDocument();
    // Either switch hides the instrument: its own, or the document's for all instruments. Without
    // a document only its own counts.
    return !m_shown || (document && !document->m_bShowInstruments);
}

bool Instrument::NewRef(CollectionRef*& ref)
{
    // The new reference passes to the caller. Whatever ref pointed to before is overwritten and
    // not freed here.
    ref = new InstrumentRef(GetRef());
    return true;
}

CTDoc* Instrument::GetDocument() const
{
    // Climbs from the owning list to the collection, the database and the document, and gives null
    // when a link is missing, as for an instrument not yet placed in a job. Callers therefore test
    // the result.
    if (!m_ownerList || !m_ownerList->GetCollection())
        return nullptr;
    CollectionArray* database = m_ownerList->GetCollection()->GetCollectionArray();
    return database ? database->GetDocument() : nullptr;
}

InstrumentRef Instrument::GetRef() const
{
    // Without an owning collection this part stays default constructed, and only the index says
    // anything about the instrument.
    CollectionRef collection;
    if (m_ownerList && m_ownerList->GetCollection())
        collection = m_ownerList->GetCollection()->GetRef();
    return InstrumentRef(collection, *m_index);
}

CString Instrument::GetFullName() const
{
    // Instrument 2 of collection A, named Tracker, gives "A::2 - Tracker"; GetIndexLabel gives
    // "2-Tracker".
    return GetShortName() + " - " + m_name;
}

CString Instrument::GetShortName() const
{
    CString collectionName;
    if (m_ownerList && m_ownerList->GetCollection())
        collectionName = m_ownerList->GetCollection()->GetName();
    CString label;
    label.Format("%s::%d", collectionName.GetString(), m_index->GetIndex());
    return label;
}

CString Instrument::GetIndexLabel() const
{
    CString label;
    label.Format("%d-%s", m_index->GetIndex(), m_name);
    return label;
}

bool Instrument::SetResponseTimeout(double seconds)
{
    // Written as a negated range so that NaN is refused too, since both comparisons are false for
    // it. Zero and kMaxResponseTimeout themselves are accepted. A refused value leaves the old
    // timeout in force.
    if (!(seconds >= 0.0 && seconds <= kMaxResponseTimeout))
        return false;
    m_responseTimeout = seconds;
    return true;
}

void Instrument::SetContainerLock(bool locked, const CString& group)
{
    m_containerLock = locked ? 1 : 0;
    // Unlocking clears the name whatever group is passed, so no old name stays behind an open
    // lock.
    m_lockedGroupName = locked ? group : CString();
}

// ---- Reference upkeep ----

void Instrument::OnCollectionRemoved(const CollectionRef& removed)
{
    m_captureWrapper->ClearCaptures();
    m_measurements->OnCollectionRemoved(removed);
    m_painter->OnCollectionRemoved(removed);
}

void Instrument::OnInstrumentRemoved(const InstrumentRef& removed)
{
    m_captureWrapper->ClearCaptures();
    InstrumentRef own = GetRef();
    // Instruments are numbered within their collection, so removing a lower number in the same
    // collection moves this one down: 3 becomes 2 when 1 goes, and stays 3 when 4 goes or when the
    // removal is in another collection. The qualified operator compares the collection part alone.
    // The tree label shows the number and is refreshed with it.
    if (own.CollectionRef::operator==(removed) && removed.GetInstrumentIndex() < own.GetInstrumentIndex()) {
        m_index->SetIndex(m_index->GetIndex() - 1);
        UpdateTreeLabel();
    }
    // The measurement list holds nothing to follow; the painter comes last.
    m_painter->OnInstrumentRemoved(removed);
}

void Instrument::OnMeasurementRemoved(const MeasurementRef&) {}

void Instrument::OnObjectRemoved(const BlobRef& removed)
{
    m_measurements->OnObjectRemoved(removed);
    m_painter->OnObjectRemoved(removed);
}

void Instrument::OnTargetRemoved(const TargetRemoval& removed)
{
    m_measurements->OnTargetRemoved(removed);
}

void Instrument::OnTargetIndexChanged(const TargetRef& target, const TargetIndex& other)
{
    m_measurements->OnTargetIndexChanged(target, other);
}

void Instrument::OnObjectMoved(const BlobRef& from, const BlobRef& to)
{
    m_measurements->OnObjectMoved(from, to);
    m_painter->OnObjectMoved(from, to);
}

void Instrument::OnCollectionOrderChanged(MergeHelper& tables)
{
    // The listed references would designate other instruments now.
    m_captureWrapper->ClearCaptures();
    m_measurements->OnCollectionOrderChanged(tables);
}

void Instrument::OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to)
{
    m_captureWrapper->ClearCaptures();
    m_painter->OnInstrumentMoved(from, to);
}

void Instrument::OnProjectorPacket(const VXIPProjector&) {}

void Instrument::NotifyProjectorAnswered(const InstrumentRef& projector)
{
    m_painter->OnProjectorAnswered(projector);
}

void Instrument::OnItemDeleting(DatabaseItem* item)
{
    m_contextMeasurement->OnItemDeleting(item);
    m_trap->OnItemRemoved(item);
}

// ---- Base behaviour of the device slots ----

void Instrument::SetNetworkElements(const VXIPNetworkElementList&) {}

bool Instrument::GetMeasurementUncertainty(const MeasurementIndex&, Vector&)
{
    // The vector is left untouched, so a caller has to test the result before using it.
    return false;
}

void Instrument::UpdateLiveRecord(const Measurement& record)
{
    // The live record must exist before it can be overwritten, and the size test covers a list
    // that is still empty afterwards. The values are copied into the existing record, and the
    // caller keeps its own.
    m_measurements->EnsureLiveRecord();
    // The ul suffix selects the overload of GetAt that takes a position; another one takes a
    // MeasurementIndex.
    if (m_measurements->GetSize() != 0)
        m_measurements->GetAt(0ul)->CopyFrom(record);
}

Measurement* Instrument::MakeMeasurementToPoint(const Vector&)
{
    // Null means that the device cannot make such a record; FabricateMeasurement then stops
    // without adding anything.
    return nullptr;
}

Measurement* Instrument::NewMeasurement()
{
    return nullptr;
}

VXIPMeasData* Instrument::NewMeasData()
{
    return nullptr;
}

bool Instrument::StoreCurrentReading(const CString&, const CString&, const CString&)
{
    return false;
}

void Instrument::EditUncertaintyParameters()
{
    AfxMessageBox(BKWLang.Get("Uncertainty analysis information is not available for this type of instrument."));
}

bool Instrument::LoadDefaultUncertainties()
{
    ProgramServices* program = ProgramServices::Get();
    // The row is negative both when the type is not listed and when there are no program services;
    // either way nothing is changed.
    const int row = program ? program->GetInstrumentList().FindType(m_typeCode) : -1;
    if (row < 0)
        return false;
    const InstrumentType& type = *program->GetInstrumentList().GetAt(static_cast<unsigned long>(row));
    const double* defaults = type.m_uncertainty;
    const CTDoc* document = GetDocument();
    // Lengths in the type table are in inches, while the instrument works in job units.
    const double inchesToUnits = document ? document->InchesToUnitsFactor() : 1.0;
    switch (type.m_classKind) {
    case 1:
    case 2:
        if (auto* theodolite = DYNAMIC_DOWNCAST(Theodolite, this))
            theodolite->SetAngleUncertainties(defaults[0], defaults[1]);
        // Kinds 1 and 2 both take the angle values, but only kind 2 goes on to the distance
        // errors. defaults[2] is a length, so 0.001 inch becomes 0.0254 in a millimetre job.
        // defaults[3] takes no length factor and is divided by a million: 5 is stored as 0.000005.
        if (auto* edm = DYNAMIC_DOWNCAST(EDMTheodolite, this); edm && type.m_classKind == 2)
            edm->SetDistanceErrors(defaults[2] * inchesToUnits, defaults[3] / 1000000.0);
        return true;
    case InstrumentType::kArmKind:
        if (auto* arm = DYNAMIC_DOWNCAST(CMM, this)) {
            BKWObArray<Link>& links = arm->GetLinks();
            // Each link picks its own values from the type by its position in the arm.
            for (unsigned long i = 0; i < links.GetSize(); ++i)
                links[i].SetUncertaintyFromModel(type, int(i), inchesToUnits);
        }
        return true;
    default:
        return false;
    }
}

int Instrument::CopyParametersFrom(const Instrument&)
{
    return 0;
}

void Instrument::GetLiveReadingText(CString&) {}

void Instrument::ShowModel(bool highlighted)
{
    m_graphics->SetHighlighted(highlighted);
    m_highlighted = highlighted ? 1 : 0;
}

// A device must override the slots it is used with. This base answer shows a message, leaves the
// ray unchanged and returns 0, and the other slots below that call ShowProgrammingError behave
// alike.
int Instrument::RayToTarget(const MeasurementIndex&, Ray&)
{
    return ShowProgrammingError("base class raytotarget function called!");
}

int Instrument::RayToTargetTheo(const Measurement&, Ray&)
{
    return ShowProgrammingError("base class raytotarget-shot function called!");
}

int Instrument::RayToTargetEDM(const Measurement&, Ray&)
{
    return ShowProgrammingError("base class raytotarget-shot function called!");
}

// Records of the polar and Cartesian kinds; an arm's record is Cartesian and takes the Cartesian answer.
int Instrument::PointAtTargetShot(const Measurement& record, Vector& point)
{
    // The record's class decides, and derived classes count with their base. A record of neither
    // class returns 0 without a message and leaves the point unchanged.
    if (record.IsKindOf(RUNTIME_CLASS(EDMShot)))
        return PointAtTargetEDM(record, point);
    if (record.IsKindOf(RUNTIME_CLASS(XyzShot)))
        return PointAtTargetXYZ(record, point);
    return 0;
}

int Instrument::PointAtTargetCMM(const Measurement&, Vector&)
{
    return ShowProgrammingError("base class pointattarget-CMM function called!");
}

int Instrument::PointAtTargetXYZ(const Measurement&, Vector&)
{
    return ShowProgrammingError("base class pointattarget-XYZ function called!");
}

int Instrument::PointAtTargetEDM(const Measurement&, Vector&)
{
    return ShowProgrammingError("base class pointattarget-edm function called!");
}

int Instrument::PointAtTarget(const MeasurementIndex&, Vector&)
{
    return ShowProgrammingError("base class pointattarget function called!");
}

void Instrument::UpdateModelPose() {}

bool Instrument::ScaleLengths(double factor)
{
    // Only the translation is a length; the rotation stays as it is. With a factor of 25.4, an
    // instrument at x = 10 moves to x = 254.
    Vector translation = m_placement.GetTranslation();
    m_placement.SetTranslation(translation * factor);
    // Starts at 0 because the live record holds lengths in the same unit as the stored ones.
    for (unsigned long i = 0; i < m_measurements->GetSize(); ++i)
        m_measurements->GetAt(i)->ScaleLengths(factor);
    m_graphics->Scale(factor);
    return true;
}

// ---- Records ----

MeasurementIndex Instrument::AddMeasurement(Measurement* record, bool notify)
{
    // The instrument takes the record over, and the time of adding replaces any time the record
    // brought along.
    record->SetTime(CTime::GetCurrentTime().GetTime());
    // The open auto-correspond window names the record before it finds its point.
    if (m_autoCorrespondDialog)
        m_autoCorrespondDialog->CorrespondToClosest(*record);
    // The index exists only once the list has the record, and the binding needs it. The
    // notification reads the record's target reference, so it has to follow the binding.
    MeasurementIndex index(int(m_measurements->Add(record)));
    BindMeasurementToTarget(*record, index);
    if (notify)
        NotifyTargetMeasured(record->GetTargetRef(), true);
    return index;
}

void Instrument::FabricateMeasurement(const TargetRef& point)
{
    CTDoc* document = GetDocument();
    if (!document)
        return;
    CollectionArray& database = document->GetDatabase();
    Target* target = database.GetTarget(point);
    // The smart pointer owns the record until it is released into AddMeasurement.
    std::unique_ptr<Measurement> record(MakeMeasurementToPoint(*target->GetPosition()));
    if (!record)
        return;
    // The names must be set before AddMeasurement, which binds the record to its target. An open
    // auto-correspond window still gets its turn there, as with a real measurement.
    record->SetNames(database.GetCollection(point)->GetName(), database.GetTargetGroup(point)->GetName(),
                     target->GetName());
    record->SetUser("Fabricated");
    AddMeasurement(record.release(), true);
}

void Instrument::SetMeasurementsActive(bool active)
{
    CTDoc* document = GetDocument();
    // The live record at 0 keeps its flag.
    for (unsigned long i = 1; i < m_measurements->GetSize(); ++i) {
        Measurement* record = m_measurements->GetAt(i);
        record->SetActive(active);
        // The flag is already set at this point; only the update of the target is skipped when
        // there is no document or the record has no valid target.
        if (!document || !document->GetDatabase().IsValidTargetRef(record->GetTargetRef()))
            continue;
        // The target is recomputed before the views and the tree label are told, so that both show
        // the new state. When records 1 and 4 share a point, it is computed at 1 with the old flag
        // of 4 and again at 4 with both set, and that last pass gives the final result.
        document->RecomputeTarget(record->GetTargetRef());
        document->GetDatabase().NotifyBlobChanged(record->GetTargetRef());
        document->GetDatabase().GetTarget(record->GetTargetRef())->UpdateTreeLabel();
    }
}

void Instrument::RecomputeMeasuredTargets()
{
    CTDoc* document = GetDocument();
    if (!document)
        return;
    // The flags are left alone here. A point with several records is recomputed once for each of
    // them.
    for (unsigned long i = 1; i < m_measurements->GetSize(); ++i) {
        const TargetRef& point = m_measurements->GetAt(i)->GetTargetRef();
        if (!document->GetDatabase().IsValidTargetRef(point))
            continue;
        document->RecomputeTarget(point);
        document->GetDatabase().NotifyBlobChanged(point);
    }
}

void Instrument::SetMeasurementsOwner()
{
    // Includes the live record. The records hold a plain pointer back to the instrument, which has
    // to be set again if they come under another one.
    for (unsigned long i = 0; i < m_measurements->GetSize(); ++i)
        m_measurements->GetAt(i)->SetInstrument(this);
}

// Mode 0 keeps only the newest record of the point active, mode 1 the newest of each telescope face;
// modes 2 and 3 leave the operator's choices alone. An angle record with its vertical angle in [0, 180]
// degrees is face one, any other angle record face two; records of the other kinds count as face one.
void Instrument::UpdateActiveMeasurements(const TargetRef& point)
{
    // Only the flags of this instrument's records change here. The point itself is not recomputed,
    // so that remains for the caller.
    CTDoc* document = GetDocument();
    int mode = document ? document->GetMeasurementUseMode() : 0;
    if (mode == 2 || mode == 3)
        return;
    if (!document || !document->GetDatabase().IsValidTargetRef(point))
        return;
    // The point lists its records: walking them costs the point's records, not the instrument's.
    const TargetShotList& references = document->GetDatabase().GetTarget(point)->GetMeasurementList();
    const InstrumentRef self = GetRef();
    Measurement* last = nullptr;
    Measurement* lastOfFace[2] = {nullptr, nullptr};
    int lastIndex = 0;
    int lastIndexOfFace[2] = {0, 0};
    for (unsigned long i = 0; i < references.GetSize(); ++i) {
        const MeasurementRef& reference = *references.GetAt(i);
        const int index = reference.GetMeasurementIndex().GetIndex();
        // The point's list also holds records of other instruments, which keep their flags. The
        // live record (index 0) and references outside the record list are skipped as well.
        if (!(InstrumentRef(reference) == self) || index < 1 ||
            !m_measurements->IsValidIndex(reference.GetMeasurementIndex()))
            continue;
        Measurement* record = m_measurements->GetAt(reference.GetMeasurementIndex());
        // A record that now belongs to a different point is left alone, even if this point still
        // lists it.
        if (record->GetTargetRef() != point)
            continue;
        // Every matching record is switched off first; the newest are switched on again after the
        // loop, when they are known.
        record->SetActive(false);
        // Newest means the highest index, not the latest time stamp, so the order of the list does
        // not matter: indices 5, 2 and 7 leave 7.
        if (index > lastIndex)
            last = record, lastIndex = index;
        const auto* angles = dynamic_cast<const TheoShot*>(record);
        // A vertical angle of 90 gives face index 0, while 270 or -90 gives 1. A record without
        // angles fails the cast and gets 0.
        const int face = angles && !(angles->GetVertical() >= 0.0 && angles->GetVertical() <= 180.0) ? 1 : 0;
        if (index > lastIndexOfFace[face])
            lastOfFace[face] = record, lastIndexOfFace[face] = index;
    }
    // Take records 3 at 90 degrees, 4 at 270 and 6 at 88. Mode 1 leaves 6 and 4 active, one for
    // each face, while mode 0 leaves 6 alone. A face without records has a null entry and is
    // skipped.
    if (mode == 1) {
        for (Measurement* newest : lastOfFace)
            if (newest)
                newest->SetActive(true);
    } else if (last) {
        last->SetActive(true);
    }
}

void Instrument::ShowReportOptions()
{
    m_reportOptions->ShowDialog();
}
