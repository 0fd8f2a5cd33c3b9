/*
 * Keeps an arm's chain of links in step with the joint values that arrive with its readings and
 * poses the 3-D model from them. Packets, live readings and live records write joint values into
 * the links; UpdateModelPose and GetHeadTransform then multiply the link transforms onto the
 * placement. ForwardKinematics borrows the same links for other joint values and puts the current
 * ones back. Calibration runs from reported or stored poses through SolveJointOffsets, whose
 * corrections are added to the links only after its limits are met, with the outcome written to
 * the log. Since the links are shared by all of these, a method that changes them temporarily must
 * restore them before it returns.
 */
#include "instruments/devices/arm/CMM.h"

#include "document/CTDoc.h"
#include "document/ProgramServices.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/InstrumentListWrapper.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/InstrumentType.h"
#include "instruments/devices/arm/CMMJointOffsetSolver.h"
#include "instruments/devices/arm/CMMShot.h"
#include "instruments/devices/arm/DArmSimulation.h"
#include "instruments/devices/arm/DCMMUncertainty.h"
#include "objects/Container.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/BKWSerialize.h"
#include "olmarek/MonitorDuration.h"
#include "olmarek/OptimizationParameters.h"
#include "olmarek/packets/VXIPJointOffsetData.h"
#include "olmarek/packets/VXIPMeasDataCMM.h"
#include "olmarek/packets/VXIPMeasurement.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/CWinApp.h"

#include <cmath>
#include <ctime>

// The runtime class registered here is what DYNAMIC_DOWNCAST(CMM, ...) tests in
// CopyParametersFrom, and it lets an archive create an arm through the default constructor.
IMPLEMENT_SERIAL(CMM, XYZDevice, 0)

namespace
{
// Calibration acceptance, in inches (times the unit factor) and degrees.
constexpr double kMaxPositionRmsInches = 0.25;
constexpr double kMaxPositionErrorInches = 12.0;
constexpr double kMaxOrientationRms = 5.0;
constexpr double kMaxOrientationError = 20.0;

// Without a document the factor is 1.0, so lengths stay in inches.
double InchesToUnitsOf(const CTDoc* document)
{
    return document ? document->InchesToUnitsFactor() : 1.0;
}
} // namespace

CMM::CMM() = default;

CMM::~CMM()
{
    // The simulation dialog was opened on this arm, so it is closed before the arm's members go
    // away.
    m_simulationTracker.CloseDialog();
}

void CMM::Serialize(CArchive& ar)
{
    Instrument::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        // No branch depends on the version, but the byte has to be consumed because the link array
        // follows it in the stream.
        ar >> version;
    }
    m_links.SerializeObArray(ar);
    // Links read from the archive get their pointer to this arm here, as AddLink does for links
    // added at run time.
    if (ar.IsLoading())
        for (unsigned long i = 0; i < m_links.GetSize(); ++i)
            m_links[i].SetArm(this);
}

void CMM::AddLink(Link* link)
{
    link->SetArm(this);
    m_links.Add(link);
}

const InstrumentType* CMM::FindModelRow() const
{
    const ProgramServices* program = ProgramServices::Get();
    if (!program)
        return nullptr;
    // Row 0 is a valid row, so only a negative result means that the type is not in the list.
    const int row = program->GetInstrumentList().FindType(m_typeCode);
    return row >= 0 ? program->GetInstrumentList().GetAt(static_cast<unsigned long>(row)) : nullptr;
}

void CMM::SetLinksFromModel(const InstrumentType& row)
{
    const double inchesToUnits = InchesToUnitsOf(GetDocument());
    // With 8 parts in the row and 6 links in the chain, positions 0 to 5 are refreshed and 6 and 7
    // are created. Links beyond the row's part count are left as they are.
    for (int position = 0; position < int(row.m_partCount); ++position) {
        if (position < int(m_links.GetSize())) {
            m_links[static_cast<unsigned long>(position)].SetFromModel(row, position, false, inchesToUnits);
        } else {
            auto* link = new Link;
            link->SetFromModel(row, position, true, inchesToUnits);
            AddLink(link);
        }
    }
}

void CMM::RestoreDefaultModel()
{
    const ProgramServices* program = ProgramServices::Get();
    const int index = program ? program->GetInstrumentList().FindType(m_typeCode) : -1;
    // A missing program gives index -1, so the first test ends the condition before the null
    // pointer could be used.
    if (index < 0 || index >= int(program->GetInstrumentList().GetSize())) {
        CString message;
        message.Format(BKWLang.Get("Invalid instrument type index encountered.  (model = %d)\n"), index);
        AfxMessageBox(message);
        return;
    }
    TakeLinksFromModelRow(*program->GetInstrumentList().GetAt(static_cast<unsigned long>(index)));
}

void CMM::ReloadLinksFromDatabase()
{
    const InstrumentType* row = FindModelRow();
    if (!row) {
        CString message;
        message.Format(BKWLang.Get("Invalid instrument type index encountered.  (model = %d)\n"), int(m_typeCode));
        AfxMessageBox(message);
        return;
    }
    TakeLinksFromModelRow(*row);
}

void CMM::TakeLinksFromModelRow(const InstrumentType& row)
{
    // The joint values are read before the links take the row's data and written back afterwards,
    // so the arm keeps its pose whatever the row does to a link. The loop stops at the shorter of
    // row and chain; no link is added or removed.
    GenVec joints;
    GetJointValues(joints);
    const double inchesToUnits = InchesToUnitsOf(GetDocument());
    for (int position = 0; position < int(row.m_partCount) && position < int(m_links.GetSize()); ++position)
        m_links[static_cast<unsigned long>(position)].SetFromModel(row, position, true, inchesToUnits);
    SetJointValues(joints);
    UpdateModelPose();
}

void CMM::SimulateMotion()
{
    if (m_simulationTracker.IsAlreadyPopped(true))
        return;
    DArmSimulation::Open(*this);
}

DArmSimulation* CMM::GetSimulationDialog() const
{
    // Null both when no dialog is open and when the tracked one is of another class, so callers
    // need a single test.
    return m_simulationTracker.IsPopped() ? dynamic_cast<DArmSimulation*>(m_simulationTracker.GetDlg()) : nullptr;
}

void CMM::UpdateLiveRecord(const Measurement& record)
{
    // A record that is not a CMMShot still updates the live record but leaves the joint values
    // alone.
    Instrument::UpdateLiveRecord(record);
    if (auto* shot = DYNAMIC_DOWNCAST(CMMShot, &record))
        SetJointValues(shot->GetJoints());
}

int CMM::CopyParametersFrom(const Instrument& other)
{
    auto* arm = DYNAMIC_DOWNCAST(CMM, &other);
    if (!arm)
        return 0;
    // Only joint uncertainties are copied, position by position up to the shorter chain: from 7
    // links to 6, positions 0 to 5 are taken.
    for (unsigned long i = 0; i < m_links.GetSize() && i < arm->m_links.GetSize(); ++i)
        m_links[i].m_jointUncertainty = arm->m_links[i].m_jointUncertainty;
    return 1;
}

Measurement* CMM::NewMeasurement()
{
    auto* record = new CMMShot;
    record->SetInstrument(this);
    return record;
}

VXIPMeasData* CMM::NewMeasData()
{
    return new VXIPMeasDataCMM;
}

void CMM::OnMeasurementPacket(VXIPMeasurement& packet)
{
    // A packet may carry several readings; the last one sets the joints. This comes before the
    // base handling, so that code already finds the arm in its newest pose. An empty packet is
    // simply passed on.
    if (packet.m_data.GetSize() != 0)
        if (auto* last = DYNAMIC_DOWNCAST(VXIPMeasDataCMM, packet.m_data.GetAt(packet.m_data.GetSize() - 1)))
            SetJointValues(last->m_joints);
    Instrument::OnMeasurementPacket(packet);
}

void CMM::OnLiveReading(const VXIPMeasData& data, double planarOffset, double radialOffset)
{
    if (auto* arm = DYNAMIC_DOWNCAST(VXIPMeasDataCMM, &data))
        SetJointValues(arm->m_joints);
    Instrument::OnLiveReading(data, planarOffset, radialOffset);
}

bool CMM::StoreCurrentReading(const CString& collection, const CString& group, const CString& target)
{
    // Index 0 holds the live record, which must exist before it is copied. The names are set after
    // the copy so that the given ones stand.
    m_measurements->EnsureLiveRecord();
    auto* record = new CMMShot;
    record->SetInstrument(this);
    record->CopyFrom(*m_measurements->GetAt(0ul));
    record->SetNames(collection, group, target);
    AddMeasurement(record, true);
    return true;
}

bool CMM::UpdateMotionSimulation(bool translate, const Vector& delta, bool rotate, const Vector& axis, double angle)
{
    DArmSimulation* dialog = GetSimulationDialog();
    return dialog ? dialog->MoveProbeBy(translate, delta, rotate, axis, angle) : false;
}

void CMM::EditUncertaintyParameters()
{
    DCMMUncertainty dialog(*this);
    dialog.DoModal();
}

// The probe offset is carried through the chain into the arm's base frame, scaled, and only then
// placed, so the scale does not move the station itself. With scale 2, a chain result of (10, 0,
// 0) becomes (20, 0, 0) before the placement applies. A record of another kind, one without a
// probe offset, or one whose joint count does not fit the chain falls back to PointAtTargetXYZ.
int CMM::PointAtTargetCMM(const Measurement& record, Vector& point)
{
    auto* shot = DYNAMIC_DOWNCAST(CMMShot, &record);
    if (!shot || !shot->HasProbeOffset())
        return PointAtTargetXYZ(record, point);
    Transform forward;
    if (!ForwardKinematics(shot->GetJoints(), forward))
        return PointAtTargetXYZ(record, point);
    point = m_placement * ((forward * shot->GetProbeOffset()) * m_scaleFactor);
    return 1;
}

int CMM::PointAtTarget(const MeasurementIndex& index, Vector& point)
{
    // An invalid index returns 0 and leaves point untouched.
    if (!m_measurements->IsValidIndex(index))
        return 0;
    return PointAtTargetCMM(*m_measurements->GetAt(index), point);
}

void CMM::UpdateModelPose()
{
    // The product accumulates along the chain: part 0 gets placement x T0, part 1 gets placement x
    // T0 x T1, and so on. Matrix order matters, so each link is multiplied on the right.
    Transform pose = m_placement;
    for (unsigned long i = 0; i < m_links.GetSize(); ++i) {
        pose = pose * m_links[i].GetTransform();
        SetModelPartTransform(int(i), pose);
    }
}

bool CMM::GetHeadTransform(Transform& head)
{
    // Asking for the head also refreshes the drawn model. With no links the head is the placement
    // itself.
    UpdateModelPose();
    head = m_placement;
    for (unsigned long i = 0; i < m_links.GetSize(); ++i)
        head = head * m_links[i].GetTransform();
    return true;
}

bool CMM::ScaleLengths(double factor)
{
    // The links are scaled whatever the base class returns; that result is only passed on.
    const bool scaled = XYZDevice::ScaleLengths(factor);
    for (unsigned long i = 0; i < m_links.GetSize(); ++i)
        m_links[i].ScaleLengths(factor);
    return scaled;
}

int CMM::GetJointCount() const
{
    int count = 0;
    for (unsigned long i = 0; i < m_links.GetSize(); ++i)
        count += m_links[i].IsJoint() ? 1 : 0;
    return count;
}

void CMM::GetJointNames(CStringArray& names) const
{
    for (unsigned long i = 0; i < m_links.GetSize(); ++i) {
        if (!m_links[i].IsJoint())
            continue;
        CString name;
        // The number is the chain position less one, not the joint number, so fixed links leave
        // gaps: joints at positions 2 and 4 are named 1 and 3.
        name.Format("%s %d", BKWLang.Get("Link"), int(i) - 1);
        names.Add(name);
    }
}

int CMM::GetJointLinkIndex(int joint) const
{
    if (joint < 0)
        return -1;
    int number = 0;
    for (unsigned long i = 0; i < m_links.GetSize(); ++i)
        if (m_links[i].IsJoint() && number++ == joint)
            return int(i);
    return -1;
}

Link* CMM::GetJointLink(int joint) const
{
    const int position = GetJointLinkIndex(joint);
    return position >= 0 ? m_links.GetAt(static_cast<unsigned long>(position)) : nullptr;
}

// The inverse of GetJointLinkIndex: it counts the joints before the position, so with joints at
// positions 1 and 3, position 3 gives joint 1.
int CMM::GetLinkJointNumber(int position) const
{
    if (position < 0 || position >= int(m_links.GetSize()) || !m_links[static_cast<unsigned long>(position)].IsJoint())
        return -1;
    int number = 0;
    for (int i = 0; i < position; ++i)
        number += m_links[static_cast<unsigned long>(i)].IsJoint() ? 1 : 0;
    return number;
}

bool CMM::IsJointRotary(int joint) const
{
    const Link* link = GetJointLink(joint);
    return link && link->IsRotary();
}

// A joint number outside the chain reads as 0.0, and SetJointValue ignores it, so neither call
// reports a bad number.
double CMM::GetJointValue(int joint)
{
    const Link* link = GetJointLink(joint);
    return link ? link->m_jointValue : 0.0;
}

void CMM::SetJointValue(int joint, double value)
{
    if (Link* link = GetJointLink(joint))
        link->m_jointValue = value;
}

bool CMM::ForwardKinematics(const GenVec& joints, Transform& forward)
{
    // The count is checked before anything is written, so a mismatch leaves both the arm and
    // forward unchanged.
    if (joints.GetSize() != GetJointCount())
        return false;
    // The link transforms depend on the joint values stored in the links, so the given values are
    // put in for the product and the current ones restored afterwards. Without that, a trial pose
    // would move the displayed arm at the next UpdateModelPose.
    GenVec saved;
    GetJointValues(saved);
    SetJointValues(joints);
    forward.SetIdentity();
    for (unsigned long i = 0; i < m_links.GetSize(); ++i)
        forward = forward * m_links[i].GetTransform();
    SetJointValues(saved);
    return true;
}

int CMM::GetLinkParameterCount() const
{
    int count = 0;
    for (unsigned long i = 0; i < m_links.GetSize(); ++i)
        count += int(m_links[i].m_parameterIds.GetSize());
    return count;
}

void CMM::SaveLinkGeometry()
{
    for (unsigned long i = 0; i < m_links.GetSize(); ++i)
        m_links[i].SaveGeometry();
}

void CMM::RestoreLinkGeometry()
{
    for (unsigned long i = 0; i < m_links.GetSize(); ++i)
        m_links[i].RestoreGeometry();
}

void CMM::ApplyJointOffsetCorrections(const GenVec& corrections)
{
    for (int i = 0; i < corrections.GetSize(); ++i)
        if (Link* link = GetJointLink(i))
            link->m_jointOffset += corrections[i];
}

// Solves twice, the second time starting from the first result. Every failure goes through fail(),
// which restores the saved link geometry, and corrections is assigned only on success. Lines may
// already hold text from the second solve when the result is then rejected.
bool CMM::SolveJointOffsets(const VXIPJointOffsetData& data, GenVec& corrections, CStringArray& lines)
{
    MonitorDuration timing("Solve joint offsets");
    CTDoc* document = GetDocument();
    const double unitFactor = InchesToUnitsOf(document);
    SaveLinkGeometry();
    auto fail = [this] {
        RestoreLinkGeometry();
        return false;
    };

    CMMJointOffsetSolver first(*this, data);
    if (document)
        first.SetParameters(document->m_optimizationParameters, OptimizationParameters::lengthTolerance);
    first.m_unitFactor = unitFactor;
    // The first solve's report is dropped; only the second one's lines reach the caller.
    CStringArray discarded;
    if (!first.Solve(false, discarded))
        return fail();

    CMMJointOffsetSolver second(*this, data);
    if (document)
        second.SetParameters(document->m_optimizationParameters, OptimizationParameters::lengthTolerance);
    second.m_unitFactor = unitFactor;
    second.m_startOffsets = first.m_offsets;
    if (!second.Solve(true, lines))
        return fail();

    double positionRms = 0.0, positionMax = 0.0, orientationRms = 0.0, orientationMax = 0.0;
    if (!second.GetErrorStatistics(positionRms, positionMax, orientationRms, orientationMax))
        return fail();
    // The limits are converted to the document's units: in millimetres, with a factor of 25.4,
    // they are 6.35 RMS and 304.8 maximum. Exceeding either one rejects the solution.
    if (positionRms > kMaxPositionRmsInches * unitFactor || positionMax > kMaxPositionErrorInches * unitFactor)
        return fail();
    // The kNoOrientation value marks a result without orientation errors, in which case position
    // alone decides.
    if (orientationMax != CMMJointOffsetSolver::kNoOrientation &&
        (orientationRms > kMaxOrientationRms || orientationMax > kMaxOrientationError))
        return fail();
    // The offsets are handed back, not applied; the caller adds them with
    // ApplyJointOffsetCorrections. The saved geometry is not restored on this path.
    corrections = second.m_offsets;
    return true;
}

// Expects lengths already in the document's units: OnJointOffsetData scales its data first, while
// CalibrateFromStoredMeasurements passes stored readings as they are. A failure is logged with the
// lines gathered so far.
bool CMM::CalibrateFromJointOffsetData(const VXIPJointOffsetData& data)
{
    GenVec corrections;
    CStringArray lines;
    if (!SolveJointOffsets(data, corrections, lines)) {
        m_log->AddEntry(BKWLang.Get("Graphical model offset optimization attempted. FAILED."), lines, LogEntry::eStep);
        return false;
    }
    ApplyJointOffsetCorrections(corrections);
    // The offsets change the link transforms, so the model parts are posed again before the view
    // is redrawn below.
    UpdateModelPose();
    lines.Add("");
    CString line;
    for (int joint = 0; joint < GetJointCount(); ++joint) {
        // GetJointLink cannot return null here because the loop stays below GetJointCount. Joints
        // are numbered from 1 in the log, links from 0.
        line.Format("Joint %d, Joint Offset = %f deg.", joint + 1, GetJointLink(joint)->m_jointOffset);
        lines.Add(line);
    }
    for (unsigned long i = 0; i < m_links.GetSize(); ++i) {
        const Link& link = m_links[i];
        if (link.m_parameterIds.GetSize() == 0)
            continue;
        line.Format("Link %d kinematic parameters:", int(i));
        lines.Add(line);
        for (INT_PTR k = 0; k < link.m_parameterIds.GetSize(); ++k) {
            CString name;
            // A parameter id without a name is left out of the report.
            if (!Link::GetParameterName(link.m_parameterIds[k], name))
                continue;
            line.Format("   %s  =  %f", name.GetString(), link.GetParameter(link.m_parameterIds[k]));
            lines.Add(line);
        }
    }
    m_log->AddEntry(BKWLang.Get("Graphical model offsets optimized."), lines, LogEntry::eStep);
    if (CTDoc* document = GetDocument())
        document->UpdateView();
    return true;
}

void CMM::OnJointOffsetData(const VXIPJointOffsetData& data)
{
    // Calibration works on a scaled copy, so the data as received is still available for the
    // diagnostic file.
    VXIPJointOffsetData scaled(data);
    scaled.Scale(InchesToUnitsOf(GetDocument()));
    const bool passed = CalibrateFromJointOffsetData(scaled);

    CString unused;
    const ProgramServices* program = ProgramServices::Get();
    // The diagnostic file is written only when this option is present; its value is not used.
    // Failed calibrations are written too, marked in the file name.
    if (!program || !program->GetDevOption("ARMCALLOG", unused))
        return;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    CString name; // the job's title; one holding a folder separator names no other folder
    if (const CTDoc* document = GetDocument())
        name = document->GetTitle();
    StringHelper::PurifyPathname(name);
    CString path;
    // The backup folder is put directly before the name, so it has to end with a separator. Years
    // count from 1900 and months from 0, hence the additions. The fields are not zero-padded, so
    // sorting by name does not give time order.
    path.Format("%sARM_CAL (%s) %s %1d-%1d-%1d_%1d.%1d.%1d.armcaldat", program->GetBackupDir().GetString(),
                passed ? "pass" : "fail", name.GetString(), local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    VXIPJointOffsetData received(data);
    if (BKWSerialize::WriteUsingSerialize(path, &received) == 1) {
        CString entry;
        entry.Format(BKWLang.Get("Diagnostic file written: %s"), path.GetString());
        m_log->AddEntry(entry, LogEntry::eFileEvent);
    }
}

bool CMM::CalibrateFromStoredMeasurements()
{
    VXIPJointOffsetData data;
    // Starts at 1 to pass over the live record at index 0. Shots without joint values cannot
    // constrain the chain and are skipped.
    for (unsigned long i = 1; i < m_measurements->GetSize(); ++i) {
        auto* shot = DYNAMIC_DOWNCAST(CMMShot, m_measurements->GetAt(i));
        if (!shot || shot->GetJoints().GetSize() == 0)
            continue;
        auto* pose = new JointOffsetCalItem;
        pose->m_joints = shot->GetJoints();
        pose->m_point = shot->GetReading();
        data.m_items.Add(pose);
    }
    return CalibrateFromJointOffsetData(data);
}

void CMM::CreateCalibrationPoints(const VXIPJointOffsetData& data)
{
    CTDoc* document = GetDocument();
    Collection* collection = document ? document->GetDatabase().GetActiveCollection() : nullptr;
    // A collection exists only if there is a document, so this test also covers the uses of
    // document below.
    if (!collection)
        return;
    CString groupName = "armcaldata";
    Container* group = static_cast<Container*>(collection->GetBlobs().CreateGroup(groupName));
    if (!group)
        return;
    for (unsigned long i = 0; i < data.m_items.GetSize(); ++i) {
        const JointOffsetCalItem& pose = data.m_items[i];
        CString name;
        name.Format("obs %d", int(i));
        // Pose points are relative to the arm, and the placement brings them into job coordinates.
        // Names start at "obs 0".
        group->AddTarget(m_placement * pose.m_point, name, 0.0);
        Transform measured;
        // Only poses that yield a full transform get a frame, under the same name as their point.
        if (pose.GetTransform(measured)) {
            BlobRef added;
            document->AddNamedFrame(added, m_placement * measured, name);
        }
    }
    // Tree and view are refreshed once, after all points and frames are in.
    document->UpdateTreeAndView();
}
