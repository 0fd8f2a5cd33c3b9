// The bridge's packet table from the main program's side: the job's indoor GPS instrument sends each
// kind to a Surveylink object linked in the test (no main dialog), and whatever waits on the bridge is
// answered.
#include "instruments/CribItem.h"
#include "instruments/InstQuickSock.h"
#include "instruments/InstrumentResponseWrapper.h"
#include "instruments/devices/xyz/XYZNetworkDevice.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "instruments/tests/RunUntil.h"
#include "olmarek/StopNow.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/packets/VXIPAlignmentProjector.h"
#include "olmarek/packets/VXIPBeamRecovery.h"
#include "olmarek/packets/VXIPCloudViewControl.h"
#include "olmarek/packets/VXIPContextSensitiveMeasurement.h"
#include "olmarek/packets/VXIPCribSheet.h"
#include "olmarek/packets/VXIPHitMeasureButton.h"
#include "olmarek/packets/VXIPInstConfigurationControl.h"
#include "olmarek/packets/VXIPKLXMeasure.h"
#include "olmarek/packets/VXIPMeasBatchVectors.h"
#include "olmarek/packets/VXIPMeasDataXYZ.h"
#include "olmarek/packets/VXIPMeasGroup.h"
#include "olmarek/packets/VXIPMeasRequest.h"
#include "olmarek/packets/VXIPMeasureCompositeCore.h"
#include "olmarek/packets/VXIPMeasureSinglePointHere.h"
#include "olmarek/packets/VXIPMeasureSinglePointThere.h"
#include "olmarek/packets/VXIPMeasureTrackTape.h"
#include "olmarek/packets/VXIPMeasurement.h"
#include "olmarek/packets/VXIPOffsetAzimuthMeasurements.h"
#include "olmarek/packets/VXIPOpCheck.h"
#include "olmarek/packets/VXIPProjector.h"
#include "olmarek/packets/VXIPProjectorCAL.h"
#include "olmarek/packets/VXIPScanPerimeter.h"
#include "olmarek/packets/VXIPWeatherWrap.h"
#include "olmarek/packets/VXIPWindowState.h"
#include "olmarek/packets/VXPPMachineCommand.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/WinStyles.h"
#include "surveylink/Surveylink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace SurveylinkPacketsTest
{

// The bridge, noting which of the base's operations each packet reached.
class RecordingBridge : public Surveylink
{
public:
    std::vector<std::string> calls;

#define RECORD(Operation, Packet)                                                                                      \
    void Operation(Packet& packet) override                                                                           \
    {                                                                                                                  \
        calls.push_back(#Operation);                                                                                   \
        Surveylink::Operation(packet);                                                                                 \
    }
    RECORD(OnVXIPMeasRequest, VXIPMeasRequest)
    RECORD(OnVXIPCloudViewControl, VXIPCloudViewControl)
    RECORD(OnVXIPMeasureCompositeCore, VXIPMeasureCompositeCore)
    RECORD(OnVXIPBeamRecovery, VXIPBeamRecovery)
    RECORD(OnVXIPWeatherWrap, VXIPWeatherWrap)
    RECORD(OnVXIPMeasBatchVectors, VXIPMeasBatchVectors)
    RECORD(OnVXIPProjector, VXIPProjector)
    RECORD(OnVXIPProjectorCAL, VXIPProjectorCAL)
    RECORD(OnVXIPContextSensitiveMeasurement, VXIPContextSensitiveMeasurement)
    RECORD(ApplyCribSheet, VXIPCribSheet)
    RECORD(OnNonStandardPacket, CObject)
    RECORD(OnMPResult, MPResult)
#undef RECORD
    void OnInstToWorkingChanged() override { calls.push_back("OnInstToWorkingChanged"); }
    void DisconnectFromHardware() override { calls.push_back("DisconnectFromHardware"); }
};

class SurveylinkPackets : public testing::Test
{
protected:
    void SetUp() override
    {
        network = &job.AddSurveyNetwork();
        bridge.m_host = network->GetListeningHost();
        bridge.m_port = network->GetListeningPort();
        network->ExpectInterface([] { return true; }); // the bridge runs inside the test
        const BOOL connected = bridge.ConnectToVX();
        ASSERT_TRUE(connected && bridge.ActivateInstQuickSock());
        bridge.SignalInterfaceReady();
        ASSERT_TRUE(RunUntil([this] {
            return network->IsInterfaceConnected() && network->GetQuickSock().GetDestinationAddress().IsSet();
        }));
    }

    // The step marker, then the packet, as a plan step sends them; the bridge's outcome of the step, or
    // nullptr when none came.
    std::unique_ptr<MPResult> StepOutcome(LONG stepIndex, VXPacket& packet)
    {
        InstQuickSock& link = network->GetQuickSock();
        if (!link.SendPendingStep(stepIndex) || !link.SendPacket(packet))
            return nullptr;
        return std::unique_ptr<MPResult>(
            static_cast<MPResult*>(link.WaitForQuickSockPacket(RUNTIME_CLASS(MPResult), 10.0, 0)));
    }

    InstrumentTestJob job;
    XYZNetworkDevice* network = nullptr;
    RecordingBridge bridge;
};

struct RefusedKind {
    const char* name;
    std::function<std::unique_ptr<VXPacket>()> make;
    // The base's operation the kind reaches, where the test notes it.
    const char* operation = nullptr;
};

template <class Packet> RefusedKind Kind(const char* name, const char* operation = nullptr)
{
    return {name, [] { return std::make_unique<Packet>(); }, operation};
}

} // namespace SurveylinkPacketsTest

using namespace SurveylinkPacketsTest;

TEST_F(SurveylinkPackets, APlanStepTheBridgeCannotCarryOutFailsAtOnceInsteadOfWaiting)
{
    // The bridge measures only through its frames: none of these is work it does.
    const RefusedKind kinds[] = {
        Kind<VXIPMeasurement>("measurement request"),
        Kind<VXIPMeasDataXYZ>("aim"),
        Kind<VXIPInstConfigurationControl>("configuration"),
        Kind<VXIPKLXMeasure>("KLX measurement"),
        Kind<VXIPScanPerimeter>("scan perimeter"),
        Kind<VXIPMeasGroup>("group measurement"),
        Kind<VXIPAlignmentProjector>("projector alignment"),
        Kind<VXIPMeasureSinglePointHere>("measure here"),
        Kind<VXIPMeasureSinglePointThere>("measure there"),
        Kind<VXIPOffsetAzimuthMeasurements>("offset azimuth"),
        Kind<VXIPOpCheck>("operational check"),
        Kind<VXIPMeasRequest>("readings request", "OnVXIPMeasRequest"),
        Kind<VXIPCloudViewControl>("cloud viewer command", "OnVXIPCloudViewControl"),
        Kind<VXIPMeasureCompositeCore>("composite core", "OnVXIPMeasureCompositeCore"),
        Kind<VXIPBeamRecovery>("beam recovery", "OnVXIPBeamRecovery"),
        Kind<VXIPWeatherWrap>("weather", "OnVXIPWeatherWrap"),
        Kind<VXIPMeasBatchVectors>("batch of vectors", "OnVXIPMeasBatchVectors"),
        Kind<VXIPProjector>("projection", "OnVXIPProjector"),
        Kind<VXIPProjectorCAL>("projector calibration", "OnVXIPProjectorCAL"),
        Kind<VXIPContextSensitiveMeasurement>("context measurement", "OnVXIPContextSensitiveMeasurement"),
        Kind<VXIPMeasureTrackTape>("a kind outside the table", "OnNonStandardPacket"),
    };
    LONG step = 10;
    for (const RefusedKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        std::unique_ptr<VXPacket> packet = kind.make();
        std::unique_ptr<MPResult> outcome = StepOutcome(++step, *packet);
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->GetStepIndex(), step);
        EXPECT_EQ(outcome->GetStatus(), MPResult::kFailure);
        if (kind.operation) {
            ASSERT_FALSE(bridge.calls.empty());
            EXPECT_EQ(bridge.calls.back(), kind.operation);
        }
    }
}

// A temperature packet has no class of its own in the link: the base's operation takes the packet as
// it comes and fails the step that waits on it.
TEST_F(SurveylinkPackets, TheBaseRefusesATemperaturePacket)
{
    auto markers = [this] { return std::count(bridge.calls.begin(), bridge.calls.end(), std::string("OnMPResult")); };
    const auto before = markers();
    ASSERT_TRUE(network->GetQuickSock().SendPendingStep(30));
    ASSERT_TRUE(RunUntil([&] { return markers() == before + 1; }));
    VXIPMeasureTrackTape packet;
    bridge.OnVXIPTemperature(packet);
    std::unique_ptr<MPResult> outcome(
        static_cast<MPResult*>(network->GetQuickSock().WaitForQuickSockPacket(RUNTIME_CLASS(MPResult), 10.0, 0)));
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->GetStepIndex(), 30);
    EXPECT_EQ(outcome->GetStatus(), MPResult::kFailure);
}

TEST_F(SurveylinkPackets, ACribSheetStepToMeasureNowFailsAndOneThatOnlyBecomesCurrentIsTaken)
{
    auto applied = [this] {
        return std::count(bridge.calls.begin(), bridge.calls.end(), std::string("ApplyCribSheet"));
    };
    VXIPCribSheet measureNow;
    measureNow.m_target = "p7";
    measureNow.m_measureNow = 1;
    std::unique_ptr<MPResult> outcome = StepOutcome(21, measureNow);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->GetStepIndex(), 21);
    EXPECT_EQ(outcome->GetStatus(), MPResult::kFailure);
    EXPECT_EQ(applied(), 1);

    // The job's own sending of a current step: taken, nothing answered.
    CribItem item;
    item.target = "p8";
    ASSERT_TRUE(network->SendCribSheet(item, 0, 1, false));
    ASSERT_TRUE(RunUntil([&] { return applied() == 2; }));
    std::unique_ptr<CObject> answer(network->GetQuickSock().WaitForQuickSockPacket(RUNTIME_CLASS(MPResult), 0.5, 0));
    EXPECT_FALSE(answer);
}

TEST_F(SurveylinkPackets, WhenTheMainProgramGoesTheInstrumentIsLetGoAndTheLoopEnds)
{
    job.app.m_pMainWnd = nullptr; // a bridge run on its own
    network->CloseInterfaceLink();
    ASSERT_TRUE(RunUntil([this] {
        return std::find(bridge.calls.begin(), bridge.calls.end(), "DisconnectFromHardware") != bridge.calls.end();
    }));
    platform::EventLoop& loop = platform::EventLoop::Get();
    EXPECT_TRUE(loop.IsQuitting()) << "no main window: the loop ends";
    loop.Run();
}

TEST_F(SurveylinkPackets, TheInstrumentsPlacementInTheWorkingFrameFollowsTheJob)
{
    Transform placement;
    placement.SetTranslationRotation(Vector(254.0, 0.0, 25.4), Vector(0.0, 0.0, 30.0));
    network->SetPlacement(placement);
    bridge.calls.clear();
    ASSERT_NE(network->SendBaseAndWorking(), 0);
    // The main program tells lengths in inches.
    const double toInches = network->GetDocument()->UnitsToInchesFactor();
    const Vector inInches = placement.GetTranslation() * toInches;
    ASSERT_TRUE(RunUntil([&] { return (bridge.GetInstToWorking().GetTranslation() - inInches).Length() < 1e-9; }));
    EXPECT_EQ(bridge.calls.back(), "OnInstToWorkingChanged");
    const Vector axis(1.0, 0.0, 0.0);
    EXPECT_NEAR((bridge.GetInstToWorking().MultiplyRot(axis) - placement.MultiplyRot(axis)).Length(), 0.0, 1e-12);
}

TEST_F(SurveylinkPackets, StepsTheBridgeCarriesOutReportTheirOwnOutcome)
{
    // The measure button is always answered as done, and the answer ends the plan's step.
    VXIPHitMeasureButton press;
    press.m_value = 1;
    std::unique_ptr<MPResult> measured = StepOutcome(3, press);
    ASSERT_TRUE(measured);
    EXPECT_EQ(measured->GetStepIndex(), 3);
    EXPECT_EQ(measured->GetCode(), VXInstBase::kMeasureButtonCode);
    EXPECT_EQ(measured->GetStatus(), MPResult::kSuccessful);

    // Showing or hiding the window succeeds.
    VXIPWindowState hide(SW_HIDE);
    std::unique_ptr<MPResult> shown = StepOutcome(4, hide);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->GetStepIndex(), 4);
    EXPECT_EQ(shown->GetStatus(), MPResult::kSuccessful);

    // A command is answered with its success, and its step has the same outcome: without a main dialog
    // no frame is known, so naming one fails.
    VXPPMachineCommand command;
    command.m_command = "F1";
    InstQuickSock& link = network->GetQuickSock();
    ASSERT_TRUE(link.SendPendingStep(5) && link.SendPacket(command));
    std::unique_ptr<CObject> answer(link.WaitForQuickSockPacket(RUNTIME_CLASS(VXPPMachineCommand), 10.0, 0));
    ASSERT_TRUE(answer);
    EXPECT_EQ(static_cast<VXPPMachineCommand&>(*answer).m_success, 0);
    std::unique_ptr<MPResult> commanded(
        static_cast<MPResult*>(link.WaitForQuickSockPacket(RUNTIME_CLASS(MPResult), 10.0, 0)));
    ASSERT_TRUE(commanded);
    EXPECT_EQ(commanded->GetStepIndex(), 5);
    EXPECT_EQ(commanded->GetStatus(), MPResult::kFailure);

    // Each outcome is given once: a later measure button outside a plan carries no step.
    std::unique_ptr<CObject> pressed;
    ASSERT_TRUE(link.SendPacket(press));
    pressed.reset(link.WaitForQuickSockPacket(RUNTIME_CLASS(MPResult), 10.0, 0));
    ASSERT_TRUE(pressed);
    EXPECT_EQ(static_cast<MPResult&>(*pressed).GetStepIndex(), -1);
}

TEST_F(SurveylinkPackets, AWaitingMeasureRequestIsAnsweredAsFailedWithItsCodeAndId)
{
    // Without an answer the wait would last until the operator stops it; the guard stops it should the
    // bridge stay silent.
    UINT_PTR guard = platform::EventLoop::Get().SetTimer(nullptr, 0, 20000, [] { StopNow = 1; });
    const int status = network->MeasureHereAndWait("", "Main", "p1");
    platform::EventLoop::Get().KillTimer(nullptr, guard);
    StopNow = 0;
    EXPECT_EQ(status, MPResult::kFailure);
    const MPResult& answer = network->GetResponseWrapper().GetAnswer();
    EXPECT_EQ(answer.GetCode(), 8002);
    EXPECT_EQ(answer.GetStatus(), MPResult::kFailure);
    EXPECT_NE(answer.GetRequestId(), 0u);
}
