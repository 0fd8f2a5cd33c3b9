// VXInstBase: the main program's packets, each to its operation, and what the base does with them.
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/inst/VXInstBase.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/packets/VXIPAlignmentProjector.h"
#include "olmarek/packets/VXIPBeamRecovery.h"
#include "olmarek/packets/VXIPCloudViewControl.h"
#include "olmarek/packets/VXIPContainerList.h"
#include "olmarek/packets/VXIPContextSensitiveMeasurement.h"
#include "olmarek/packets/VXIPCribSheet.h"
#include "olmarek/packets/VXIPFlags.h"
#include "olmarek/packets/VXIPGeom.h"
#include "olmarek/packets/VXIPGroupTarget.h"
#include "olmarek/packets/VXIPHitMeasureButton.h"
#include "olmarek/packets/VXIPInfo.h"
#include "olmarek/packets/VXIPInstBaseAndWorking.h"
#include "olmarek/packets/VXIPInstConfigurationControl.h"
#include "olmarek/packets/VXIPKLXMeasure.h"
#include "olmarek/packets/VXIPMeasBatchVectors.h"
#include "olmarek/packets/VXIPMeasData.h"
#include "olmarek/packets/VXIPMeasGroup.h"
#include "olmarek/packets/VXIPMeasRequest.h"
#include "olmarek/packets/VXIPMeasureCompositeCore.h"
#include "olmarek/packets/VXIPMeasureSinglePointHere.h"
#include "olmarek/packets/VXIPMeasureSinglePointThere.h"
#include "olmarek/packets/VXIPMeasurement.h"
#include "olmarek/packets/VXIPOffsetAzimuthMeasurements.h"
#include "olmarek/packets/VXIPOpCheck.h"
#include "olmarek/packets/VXIPPointGroup.h"
#include "olmarek/packets/VXIPProjector.h"
#include "olmarek/packets/VXIPProjectorCAL.h"
#include "olmarek/packets/VXIPRequestPoint.h"
#include "olmarek/packets/VXIPScanPerimeter.h"
#include "olmarek/packets/VXIPSetMeasMode.h"
#include "olmarek/packets/VXIPSignOn.h"
#include "olmarek/packets/VXIPWeatherWrap.h"
#include "olmarek/packets/VXIPWindowPos.h"
#include "olmarek/packets/VXIPWindowState.h"
#include "olmarek/packets/VXPPMachineCommand.h"
#include "platform/ui/CWinApp.h"

namespace
{

// One row of the packet table: the packet's class and the call of its operation.
struct PacketRow {
    const CRuntimeClass* kind;
    void (*call)(VXInstBase&, CObject&);
};

template <class Packet, void (VXInstBase::*Operation)(Packet&)> constexpr PacketRow Row(const CRuntimeClass* kind)
{
    return {kind, [](VXInstBase& owner, CObject& packet) { (owner.*Operation)(static_cast<Packet&>(packet)); }};
}

} // namespace

void VXInstBase::OnPacket(CObject& packet)
{
    static const PacketRow table[] = {
        Row<VXIPMeasurement, &VXInstBase::OnVXIPMeasurement>(RUNTIME_CLASS(VXIPMeasurement)),
        Row<VXIPMeasData, &VXInstBase::OnVXIPMeasData>(RUNTIME_CLASS(VXIPMeasData)),
        Row<VXIPFlags, &VXInstBase::OnVXIPFlags>(RUNTIME_CLASS(VXIPFlags)),
        Row<VXIPGroupTarget, &VXInstBase::OnVXIPGroupTarget>(RUNTIME_CLASS(VXIPGroupTarget)),
        Row<VXIPInstConfigurationControl, &VXInstBase::OnVXIPInstConfigurationControl>(
            RUNTIME_CLASS(VXIPInstConfigurationControl)),
        Row<VXIPKLXMeasure, &VXInstBase::OnVXIPKLXMeasure>(RUNTIME_CLASS(VXIPKLXMeasure)),
        Row<VXIPWindowPos, &VXInstBase::OnVXIPWindowPos>(RUNTIME_CLASS(VXIPWindowPos)),
        Row<VXIPWindowState, &VXInstBase::OnVXIPWindowState>(RUNTIME_CLASS(VXIPWindowState)),
        Row<VXIPMeasRequest, &VXInstBase::OnVXIPMeasRequest>(RUNTIME_CLASS(VXIPMeasRequest)),
        Row<VXIPGeom, &VXInstBase::OnVXIPGeom>(RUNTIME_CLASS(VXIPGeom)),
        Row<VXIPScanPerimeter, &VXInstBase::OnVXIPScanPerimeter>(RUNTIME_CLASS(VXIPScanPerimeter)),
        Row<VXIPRequestPoint, &VXInstBase::OnVXIPRequestPoint>(RUNTIME_CLASS(VXIPRequestPoint)),
        Row<VXIPMeasGroup, &VXInstBase::OnVXIPMeasGroup>(RUNTIME_CLASS(VXIPMeasGroup)),
        Row<VXIPCloudViewControl, &VXInstBase::OnVXIPCloudViewControl>(RUNTIME_CLASS(VXIPCloudViewControl)),
        Row<VXPPMachineCommand, &VXInstBase::OnVXPPMachineCommand>(RUNTIME_CLASS(VXPPMachineCommand)),
        Row<VXIPAlignmentProjector, &VXInstBase::OnVXIPAlignmentProjector>(RUNTIME_CLASS(VXIPAlignmentProjector)),
        Row<VXIPMeasureCompositeCore, &VXInstBase::OnVXIPMeasureCompositeCore>(
            RUNTIME_CLASS(VXIPMeasureCompositeCore)),
        Row<VXIPBeamRecovery, &VXInstBase::OnVXIPBeamRecovery>(RUNTIME_CLASS(VXIPBeamRecovery)),
        Row<VXIPHitMeasureButton, &VXInstBase::OnVXIPHitMeasureButton>(RUNTIME_CLASS(VXIPHitMeasureButton)),
        Row<VXIPMeasureSinglePointHere, &VXInstBase::OnVXIPMeasureSinglePointHere>(
            RUNTIME_CLASS(VXIPMeasureSinglePointHere)),
        Row<VXIPMeasureSinglePointThere, &VXInstBase::OnVXIPMeasureSinglePointThere>(
            RUNTIME_CLASS(VXIPMeasureSinglePointThere)),
        Row<VXIPWeatherWrap, &VXInstBase::OnVXIPWeatherWrap>(RUNTIME_CLASS(VXIPWeatherWrap)),
        Row<VXIPPointGroup, &VXInstBase::OnVXIPPointGroup>(RUNTIME_CLASS(VXIPPointGroup)),
        Row<VXIPMeasBatchVectors, &VXInstBase::OnVXIPMeasBatchVectors>(RUNTIME_CLASS(VXIPMeasBatchVectors)),
        Row<VXIPProjector, &VXInstBase::OnVXIPProjector>(RUNTIME_CLASS(VXIPProjector)),
        Row<VXIPProjectorCAL, &VXInstBase::OnVXIPProjectorCAL>(RUNTIME_CLASS(VXIPProjectorCAL)),
        Row<VXIPInfo, &VXInstBase::OnVXIPInfo>(RUNTIME_CLASS(VXIPInfo)),
        Row<VXIPContextSensitiveMeasurement, &VXInstBase::OnVXIPContextSensitiveMeasurement>(
            RUNTIME_CLASS(VXIPContextSensitiveMeasurement)),
        Row<VXIPOffsetAzimuthMeasurements, &VXInstBase::OnVXIPOffsetAzimuthMeasurements>(
            RUNTIME_CLASS(VXIPOffsetAzimuthMeasurements)),
        Row<VXIPInstBaseAndWorking, &VXInstBase::OnVXIPInstBaseAndWorking>(RUNTIME_CLASS(VXIPInstBaseAndWorking)),
        Row<VXIPSignOn, &VXInstBase::OnVXIPSignOn>(RUNTIME_CLASS(VXIPSignOn)),
        Row<VXIPContainerList, &VXInstBase::OnVXIPContainerList>(RUNTIME_CLASS(VXIPContainerList)),
        Row<VXIPSetMeasMode, &VXInstBase::OnVXIPSetMeasMode>(RUNTIME_CLASS(VXIPSetMeasMode)),
        Row<MPResult, &VXInstBase::OnMPResult>(RUNTIME_CLASS(MPResult)),
        Row<VXIPOpCheck, &VXInstBase::OnVXIPOpCheck>(RUNTIME_CLASS(VXIPOpCheck)),
        Row<VXIPCribSheet, &VXInstBase::ApplyCribSheet>(RUNTIME_CLASS(VXIPCribSheet)),
    };
    for (const PacketRow& row : table)
        if (packet.IsKindOf(row.kind)) {
            row.call(*this, packet);
            return;
        }
    OnNonStandardPacket(packet);
}

void VXInstBase::ReportOutcome(bool success)
{
    const LONG status = success ? MPResult::kSuccessful : MPResult::kFailure;
    if (m_pendingRequestId) {
        MPResult answer(m_pendingRequestCode, status);
        answer.SetRequestId(m_pendingRequestId);
        SendPacket(answer);
    }
    if (m_pendingStep >= 0) {
        MPResult outcome(0, status);
        outcome.SetStepIndex(m_pendingStep);
        SendPacket(outcome);
    }
    m_pendingRequestCode = 0;
    m_pendingRequestId = 0;
    m_pendingStep = -1;
}

void VXInstBase::OnMeasurementDone(LONG status)
{
    MPResult done(kMeasureButtonCode, status);
    done.SetRequestId(m_pendingRequestId);
    done.SetStepIndex(m_pendingStep);
    SendPacket(done);
    m_pendingRequestCode = 0;
    m_pendingRequestId = 0;
    m_pendingStep = -1;
}

// Work the base cannot do: whatever waits on it fails.
void VXInstBase::OnVXIPMeasurement(VXIPMeasurement&) { ReportOutcome(false); }
void VXInstBase::OnVXIPMeasData(VXIPMeasData&) { ReportOutcome(false); }
void VXInstBase::OnVXIPInstConfigurationControl(VXIPInstConfigurationControl&) { ReportOutcome(false); }
void VXInstBase::OnVXIPKLXMeasure(VXIPKLXMeasure&) { ReportOutcome(false); }
void VXInstBase::OnVXIPScanPerimeter(VXIPScanPerimeter&) { ReportOutcome(false); }
void VXInstBase::OnVXIPMeasGroup(VXIPMeasGroup&) { ReportOutcome(false); }
void VXInstBase::OnVXIPAlignmentProjector(VXIPAlignmentProjector&) { ReportOutcome(false); }
void VXInstBase::OnVXIPHitMeasureButton(VXIPHitMeasureButton&) { ReportOutcome(false); }
void VXInstBase::OnVXIPMeasureSinglePointHere(VXIPMeasureSinglePointHere&) { ReportOutcome(false); }
void VXInstBase::OnVXIPMeasureSinglePointThere(VXIPMeasureSinglePointThere&) { ReportOutcome(false); }
void VXInstBase::OnVXIPOffsetAzimuthMeasurements(VXIPOffsetAzimuthMeasurements&) { ReportOutcome(false); }
void VXInstBase::OnVXIPOpCheck(VXIPOpCheck&) { ReportOutcome(false); }
void VXInstBase::OnVXIPMeasRequest(VXIPMeasRequest&) { ReportOutcome(false); }
void VXInstBase::OnVXIPCloudViewControl(VXIPCloudViewControl&) { ReportOutcome(false); }
void VXInstBase::OnVXIPMeasureCompositeCore(VXIPMeasureCompositeCore&) { ReportOutcome(false); }
void VXInstBase::OnVXIPBeamRecovery(VXIPBeamRecovery&) { ReportOutcome(false); }
void VXInstBase::OnVXIPTemperature(CObject&) { ReportOutcome(false); }
void VXInstBase::OnVXIPWeatherWrap(VXIPWeatherWrap&) { ReportOutcome(false); }
void VXInstBase::OnVXIPMeasBatchVectors(VXIPMeasBatchVectors&) { ReportOutcome(false); }
void VXInstBase::OnVXIPProjector(VXIPProjector&) { ReportOutcome(false); }
void VXInstBase::OnVXIPProjectorCAL(VXIPProjectorCAL&) { ReportOutcome(false); }
void VXInstBase::OnVXIPContextSensitiveMeasurement(VXIPContextSensitiveMeasurement&) { ReportOutcome(false); }
void VXInstBase::OnNonStandardPacket(CObject&) { ReportOutcome(false); }

// Notices, and answers that came after their wait ended.
void VXInstBase::OnVXIPFlags(VXIPFlags&) {}
void VXInstBase::OnVXIPGroupTarget(VXIPGroupTarget&) {}
void VXInstBase::OnVXIPGeom(VXIPGeom&) {}
void VXInstBase::OnVXIPRequestPoint(VXIPRequestPoint&) {}
void VXInstBase::OnVXIPPointGroup(VXIPPointGroup&) {}
void VXInstBase::OnVXIPInfo(VXIPInfo&) {}
void VXInstBase::OnVXIPContainerList(VXIPContainerList&) {}

void VXInstBase::ApplyCribSheet(VXIPCribSheet& packet)
{
    if (packet.m_measureNow)
        ReportOutcome(false);
}

void VXInstBase::OnVXIPInstBaseAndWorking(VXIPInstBaseAndWorking& packet)
{
    m_workingFrameName = packet.m_workingFrameName;
    m_working = packet.m_working;
    m_placement = packet.m_placement;
    OnInstToWorkingChanged();
}

void VXInstBase::OnVXIPWindowPos(VXIPWindowPos& packet)
{
    m_dockWrapper.OnWindowPos(packet, AfxGetMainWnd());
}

void VXInstBase::OnVXIPWindowState(VXIPWindowState& packet)
{
    m_dockWrapper.OnWindowState(packet, AfxGetMainWnd());
    ReportOutcome(true);
}

void VXInstBase::OnVXIPSignOn(VXIPSignOn& packet)
{
    m_instrumentIndex = packet.m_instrumentIndex;
}

void VXInstBase::OnVXPPMachineCommand(VXPPMachineCommand& packet)
{
    VXPPMachineCommand answer;
    answer.m_command = packet.m_command;
    answer.m_success = ExecuteCommand(packet.m_command) ? 1 : 0;
    SendPacket(answer);
    ReportOutcome(answer.m_success != 0);
}

void VXInstBase::OnVXIPSetMeasMode(VXIPSetMeasMode& packet)
{
    VXIPSetMeasMode answer;
    answer.m_mode = packet.m_mode;
    answer.m_request = 0;
    answer.m_success = SetMeasurementMode(packet.m_mode) ? 1 : 0;
    answer.m_answer = answer.m_success ? BKWLang.Get("Measurement mode set.")
                                       : BKWLang.Get("Unknown measurement mode: ") + packet.m_mode;
    SendPacket(answer);
}

void VXInstBase::OnMPResult(MPResult& packet)
{
    if (packet.GetRequestId()) {
        m_pendingRequestCode = packet.GetCode();
        m_pendingRequestId = packet.GetRequestId();
    }
    if (packet.GetStepIndex() >= 0)
        m_pendingStep = packet.GetStepIndex();
}
