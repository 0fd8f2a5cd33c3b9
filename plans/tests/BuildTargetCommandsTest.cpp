// Plan steps that build a target onto a nominal point with the XYZ simulator as the tracker's interface
// program: the prompt's read-outs follow live readings fed to the tracker, "Record and Exit" measures
// the target, and the step reports how the measured deviation compares with the tolerance.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionMode.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "olmarek/packets/VXIPMeasDataUncertXYZ.h"
#include "olmarek/packets/VXIPUpdate.h"
#include "olmarek/ui/NewColorStatic.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPVectorToleranceArgument.h"
#include "plans/editor/DMPAskUserPointName.h"
#include "plans/editor/DMPBuildPoint.h"
#include "plans/editor/DMPLargePointBuild.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WinStyles.h"
#include "res/resource.h"
#include "testsupport/app/AddedInstrument.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace BuildTargetCommandsTest
{

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kGrey = RGB(200, 200, 200);
constexpr UINT kReadouts[3] = {IDC_BUILD_X, IDC_BUILD_Y, IDC_BUILD_Z};

// The working frame is turned 90 degrees about Z and moved to (10, 20, 30): world = (-y, x, z) + shift.
Vector WorkingToWorld(const Vector& working)
{
    return Vector(-working.y + 10, working.x + 20, working.z + 30);
}

// A working position from range and angles in degrees (theta from +X towards +Y, phi from +Z).
Vector Spherical(double range, double thetaDegrees, double phiDegrees)
{
    const double theta = thetaDegrees * std::numbers::pi / 180.0, phi = phiDegrees * std::numbers::pi / 180.0;
    return Vector(range * std::sin(phi) * std::cos(theta), range * std::sin(phi) * std::sin(theta),
                  range * std::cos(phi));
}

struct Readout {
    std::string text;
    COLORREF background;
};

class BuildTargetCommands : public CommandRun
{
protected:
    BuildTargetCommands()
    {
        Collection& active = *document.GetDatabase().GetActiveCollection();
        auto* frame = new Frame;
        frame->SetName("W");
        Transform placement;
        placement.SetAxes(Vector(0, 1, 0), Vector(-1, 0, 0), Vector(0, 0, 1));
        placement.SetTranslation(Vector(10, 20, 30));
        frame->SetTransform(placement);
        active.GetBlobs().Add(frame);
        BlobRef ref;
        EXPECT_TRUE(document.FindObject("", "W", RUNTIME_CLASS(Frame), ref));
        EXPECT_TRUE(document.SetWorkingFrame(ref));
        CollectionBlobs& blobs = active.GetBlobs();
        auto* nominals = dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup("Nominal", true)));
        nominals->AddTarget(kLinearNominal, "N1", 0.0);
        nominals->AddTarget(WorkingToWorld(kPolarNominalWorking), "N2", 0.0);
        AddInstrumentOptions options;
        options.m_typeCode = 6;
        tracker = AddedInstrument(document, options, nullptr, nullptr, false);
    }

    // The simulator measures each named target at the world position given, and fails "Bad".
    void StartWith(MPWrapper& plan, const std::vector<std::pair<const char*, Vector>>& targets)
    {
        std::string lines;
        const Transform toInstrument = tracker->GetPlacement().GetInverse();
        for (const auto& [name, world] : targets) {
            const Vector at = toInstrument * world;
            lines += std::string(name) + " " + std::to_string(at.x) + " " + std::to_string(at.y) + " " +
                     std::to_string(at.z) + "\n";
        }
        SetSimulatorTargets(lines);
        const auto simulator = program / "VX Laser Trackers.exe";
        std::filesystem::remove(simulator);
        std::ofstream(simulator) << "#!/bin/sh\nexec \"" << BuiltSimulator() << "\" \"$@\" --fail Bad\n";
        std::filesystem::permissions(simulator, std::filesystem::perms::owner_all);
        SetText(AddCommandStep(plan, 2602), 0, "0");
    }

    // The angular build is a command of the job's "QOLA" plan mode, which plans made from now on offer.
    void EnableQolaMode()
    {
        document.m_nPlanDialogOption = 1;
        document.m_strPlanDialogText = "QOLA";
    }

    std::string NominalName(const char* point)
    {
        TargetRef ref;
        EXPECT_TRUE(document.FindTarget("", "Nominal", point, nullptr, &ref));
        CString name;
        document.FormatTargetName(ref, name);
        return name.GetString();
    }

    MPStep& BuildStep(MPWrapper& plan, int command, const char* output, const char* nominal)
    {
        MPStep& step = AddCommandStep(plan, command);
        SetText(step, 0, "0");
        SetText(step, 1, output);
        SetText(step, 2, nominal);
        return step;
    }

    static VectorTolerance& ToleranceOf(MPStep& step)
    {
        return dynamic_cast<MPVectorToleranceArguement&>(*step.GetArgumentAt(3)).Own().m_value;
    }

    // A valid live reading of the tracker at the world position, delivered to the open windows.
    void LiveAt(const Vector& world)
    {
        VXIPUpdate update;
        auto* data = new VXIPMeasDataUncertXYZ;
        data->m_point = tracker->GetPlacement().GetInverse() * world;
        data->m_valid = 1;
        update.m_data.Add(data);
        tracker->OnUpdatePacket(update);
        platform::EventLoop::Get().PumpWaiting();
        EXPECT_LT(tracker->GetLivePoint().Distance(world), 1e-9);
    }

    static Readout Shown(CDialog& dialog, UINT id)
    {
        auto* field = dynamic_cast<NewColorStatic*>(dialog.GetDlgItem(int(id)));
        EXPECT_NE(field, nullptr);
        if (!field)
            return {};
        CString text;
        field->GetWindowText(text);
        return {text.GetString(), field->GetBkColor()};
    }

    static std::string Text(CDialog& dialog, UINT id)
    {
        CString text;
        dialog.GetDlgItemText(int(id), text);
        return text.GetString();
    }

    static inline const Vector kLinearNominal{40, 50, 60};
    static inline const Vector kPolarNominalWorking{100, 0, 0};
    Instrument* tracker = nullptr;
};

TEST_F(BuildTargetCommands, StepsThatCannotBuildFailBeforeThePromptOpens)
{
    EnableQolaMode();
    MPWrapper& plan = NewCurrentPlan();
    StartWith(plan, {{"B1", kLinearNominal}});
    SetText(BuildStep(plan, 2662, "::Built::B1", "::Nominal::N1"), 0, "4"); // 1
    BuildStep(plan, 2662, "::Built::B1", "::Nominal::N1");                                // 2: no point name
    BuildStep(plan, 10210, "::Built::B1", "::Nominal::N9");                               // 3
    OwnValue<MPArgReturnPointName>(plan, 2, 1).m_value.m_target.Empty();
    ASSERT_TRUE(RunPlan(plan));
    for (int step = 1; step <= 3; ++step)
        EXPECT_EQ(Status(plan, step), MPResult::kFailure) << "step " << step;
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Unable to locate Inst 4", "Blank Group or Target Names Not Allowed!",
                                                  "Nominal::N9 - Nominal Target Not Found!"}));
    EXPECT_FALSE(document.FindTarget("", "Built", "B1"));
}

// The interactive build takes the picked instrument and point, asks for the output name and builds
// without tolerance; cancelling the name leaves the selection mode running and opens no prompt.
TEST_F(BuildTargetCommands, TheInteractiveBuildAsksTheOutputNameAndBuildsTowardsThePickedPoint)
{
    TargetRef nominal;
    ASSERT_TRUE(document.FindTarget("", "Nominal", "N1", nullptr, &nominal));
    SelectionWrapper& selection = *document.m_pSelection;
    selection.picks.Add(new InstrumentRef(tracker->GetRef()));
    selection.picks.Add(new TargetRef(nominal));
    selection.mode = SelectionMode::ShowObjectProperties;

    ui.AnswerModal<DMPAskUserPointName>(
        [](DMPAskUserPointName& ask) { ASSERT_TRUE(platform::UserActions::Click(ask, IDCANCEL)); });
    document.BuildPointInteractive();
    EXPECT_EQ(selection.mode, SelectionMode::ShowObjectProperties);

    ui.AnswerModal<DMPAskUserPointName>([](DMPAskUserPointName& ask) {
        EXPECT_EQ(Text(ask, IDC_ASK_POINT_QUESTION), "Name for Output Point");
        platform::UserActions::Type(ask, IDC_ASK_POINT_GROUP, "Built");
        platform::UserActions::Type(ask, IDC_ASK_POINT_TARGET, "B9");
        ASSERT_TRUE(platform::UserActions::Click(ask, IDOK));
    });
    ui.AnswerModal<DMPBuildPoint>([&](DMPBuildPoint& prompt) {
        EXPECT_EQ(tracker->GetBuildDialog(), &prompt);
        EXPECT_EQ(Text(prompt, IDC_BUILD_OUTPUT_NAME), "Built::B9");
        EXPECT_EQ(Text(prompt, IDC_BUILD_NOMINAL_NAME), NominalName("N1"));
        EXPECT_EQ(Text(prompt, IDC_BUILD_LABEL_X), "X");
        ASSERT_TRUE(platform::UserActions::Click(prompt, IDC_BUILD_CANCEL));
    });
    document.BuildPointInteractive();
    EXPECT_EQ(selection.mode, SelectionMode::None);
    EXPECT_EQ(tracker->GetBuildDialog(), nullptr);
}

// An instrument taken out of the job while its build prompt runs ends the prompt as cancelled.
TEST_F(BuildTargetCommands, ThePromptOfAnInstrumentThatGoesEndsAsCancelled)
{
    TargetRef nominal;
    ASSERT_TRUE(document.FindTarget("", "Nominal", "N1", nullptr, &nominal));
    MPPointName output;
    output.m_group = "Built";
    output.m_target = "B1";
    const InstrumentRef reference = tracker->GetRef();
    bool ended = false;
    ui.AnswerModal<DMPBuildPoint>([&](DMPBuildPoint& prompt) {
        ASSERT_EQ(tracker->GetBuildDialog(), &prompt);
        document.GetDatabase().RemoveInstrument(reference);
        tracker = nullptr;
        ended = prompt.HasEnded();
    });
    EXPECT_EQ(document.BuildPointWithInstrument(reference, nominal, output, nullptr, nullptr, false), 3);
    EXPECT_TRUE(ended);
}

TEST_F(BuildTargetCommands, ReadoutsShowTheMotionAlongTheWorkingAxesAndTheRecordedDeviationDecides)
{
    // Measured 0.2 off the nominal along world X, which is working -Y.
    const Vector measured = kLinearNominal + Vector(0.2, 0, 0);
    MPWrapper& plan = NewCurrentPlan();
    StartWith(plan, {{"B1", measured}, {"B2", measured}});
    MPStep& within = BuildStep(plan, 2662, "::Built::B1", "::Nominal::N1"); // 1
    VectorTolerance& tolerance = ToleranceOf(within);
    tolerance.m_tolerance[VectorTolerance::y].Set(-1.0, 1.0);
    tolerance.m_tolerance[VectorTolerance::z].m_bHighOn = 1;
    tolerance.m_tolerance[VectorTolerance::z].m_dHigh = 1.0;
    MPStep& outside = BuildStep(plan, 2662, "::Built::B2", "::Nominal::N1"); // 2: y limits of 0.1
    ToleranceOf(outside).m_tolerance[VectorTolerance::y].Set(-0.1, 0.1);
    BuildStep(plan, 2662, "::Built::Bad", "::Nominal::N1"); // 3: the measurement fails, then Cancel

    DMPBuildPoint* open = nullptr;
    ui.AnswerModal<DMPBuildPoint>([&](DMPBuildPoint& prompt) {
        open = &prompt;
        EXPECT_EQ(tracker->GetBuildDialog(), &prompt);
        EXPECT_EQ(Text(prompt, IDC_BUILD_OUTPUT_NAME), "Built::B1");
        EXPECT_EQ(Text(prompt, IDC_BUILD_NOMINAL_NAME), NominalName("N1"));
        EXPECT_NE(prompt.GetStyle() & WS_CAPTION, 0u);
        for (UINT id : kReadouts) // blank and grey until the first reading
            EXPECT_EQ(Shown(prompt, id).text, "") << id;
        EXPECT_EQ(Shown(prompt, IDC_BUILD_X).background, kGrey);

        // The target 1.5 along world -X and 0.5 below: it must move working (0, -1.5, 0.5).
        LiveAt(kLinearNominal + Vector(-1.5, 0, -0.5));
        const std::vector<std::pair<std::string, COLORREF>> expected = {
            {"0.0000", kGrey}, {"-1.5000", kYellow}, {"0.5000", kWhite}};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(Shown(prompt, kReadouts[k]).text, expected[size_t(k)].first) << k;
            EXPECT_EQ(Shown(prompt, kReadouts[k]).background, expected[size_t(k)].second) << k;
        }

        // One large view however often it is asked for; it repeats the read-outs from then on.
        ASSERT_TRUE(platform::UserActions::Click(prompt, IDC_BUILD_LARGE_TEXT));
        CDialog* large = prompt.GetLargeView();
        ASSERT_NE(large, nullptr);
        ASSERT_TRUE(platform::UserActions::Click(prompt, IDC_BUILD_LARGE_TEXT));
        EXPECT_EQ(prompt.GetLargeView(), large);
        platform::UserActions::PressKey(*large, VK_RETURN);
        EXPECT_EQ(prompt.GetLargeView(), large);
        LiveAt(kLinearNominal + Vector(0, 0, 3));
        EXPECT_EQ(Shown(*large, IDC_LARGE_BUILD_Z).text, "-3.0000");
        EXPECT_EQ(Shown(*large, IDC_LARGE_BUILD_Z).background, kWhite);
        EXPECT_EQ(Shown(*large, IDC_LARGE_BUILD_Y).text, "0.0000");

        ASSERT_TRUE(platform::UserActions::Click(prompt, IDC_BUILD_RECORD));
        // The deviation replaces the motion, with the opposite sense: the instrument's current point
        // (where the record measured the target) minus the nominal.
        EXPECT_LT(tracker->GetLivePoint().Distance(measured), 1e-5);
        EXPECT_LT(prompt.GetRequiredMotion().Distance(Vector(0, -0.2, 0)), 1e-5);
    });
    ui.AnswerModal<DMPBuildPoint>(
        [](DMPBuildPoint& prompt) { ASSERT_TRUE(platform::UserActions::Click(prompt, IDC_BUILD_RECORD)); });
    ui.AnswerModal<DMPBuildPoint>([&](DMPBuildPoint& prompt) {
        ASSERT_TRUE(platform::UserActions::Click(prompt, IDC_BUILD_RECORD));
        EXPECT_FALSE(prompt.HasEnded()); // the failed measurement leaves the prompt open
        EXPECT_TRUE(prompt.GetDlgItem(int(IDC_BUILD_CANCEL))->IsWindowEnabled());
        ASSERT_TRUE(platform::UserActions::Click(prompt, IDC_BUILD_CANCEL));
    });

    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(tracker->GetBuildDialog(), nullptr);
    EXPECT_EQ(Status(plan, 1), MPResult::kSuccessful);
    EXPECT_EQ(Status(plan, 2), MPResult::kFailure);
    EXPECT_EQ(Status(plan, 3), MPResult::kFailure);
    Vector recorded;
    ASSERT_TRUE(document.FindTarget("", "Built", "B1", &recorded));
    EXPECT_LT(recorded.Distance(measured), 1e-4);
    EXPECT_FALSE(document.FindTarget("", "Built", "Bad"));
    EXPECT_TRUE(Log(150).empty());
}

TEST_F(BuildTargetCommands, AngularBuildShowsSignedAngleDifferencesAndCancelOrEscapeFails)
{
    // Live at theta -0.5, phi 90.25, range 99 about the working origin; the nominal lies at theta 0,
    // phi 90, range 100: the read-outs are A = -0.5, E = 0.25 degrees and D = 1.
    const Vector live = WorkingToWorld(Spherical(99, -0.5, 90.25));
    const Vector measured = WorkingToWorld(Spherical(100, 0.01, 90));
    EnableQolaMode();
    MPWrapper& plan = NewCurrentPlan();
    StartWith(plan, {{"A1", measured}});
    MPStep& angular = BuildStep(plan, 10210, "::Built::A1", "::Nominal::N2"); // 1: recorded
    // Only high limits on A and D: the signed -0.5 lies within its limit, the live D = 1 does not.
    ToleranceOf(angular).m_tolerance[VectorTolerance::x].m_bHighOn = 1;
    ToleranceOf(angular).m_tolerance[VectorTolerance::x].m_dHigh = 0.1;
    ToleranceOf(angular).m_tolerance[VectorTolerance::z].m_bHighOn = 1;
    ToleranceOf(angular).m_tolerance[VectorTolerance::z].m_dHigh = 0.5;
    BuildStep(plan, 10210, "::Built::A2", "::Nominal::N2"); // 2: cancelled
    BuildStep(plan, 10210, "::Built::A3", "::Nominal::N2"); // 3: closed by Escape

    ui.AnswerModal<DMPBuildPoint>([&](DMPBuildPoint& prompt) {
        EXPECT_EQ(prompt.GetStyle() & (WS_CAPTION | WS_THICKFRAME), 0u); // none in the QOLA mode
        EXPECT_EQ(Text(prompt, IDC_BUILD_LABEL_X) + Text(prompt, IDC_BUILD_LABEL_Y) + Text(prompt, IDC_BUILD_LABEL_Z),
                  "AED");
        LiveAt(live);
        EXPECT_EQ(Shown(prompt, IDC_BUILD_X).text, "-0\u00B0 30.0'");
        EXPECT_EQ(Shown(prompt, IDC_BUILD_X).background, kWhite);
        EXPECT_EQ(Shown(prompt, IDC_BUILD_Y).text, "0\u00B0 15.0'");
        EXPECT_EQ(Shown(prompt, IDC_BUILD_Y).background, kGrey);
        EXPECT_EQ(Shown(prompt, IDC_BUILD_Z).text, "1.0000");
        EXPECT_EQ(Shown(prompt, IDC_BUILD_Z).background, kYellow);
        ASSERT_TRUE(platform::UserActions::Click(prompt, IDC_BUILD_RECORD));
        // Recorded 0.01 degrees further round on the nominal's range: the deviation is A = -0.01, D = 0.
        EXPECT_LT(prompt.GetRequiredMotion().Distance(Vector(-0.01, 0, 0)), 1e-5);
    });
    ui.AnswerModal<DMPBuildPoint>(
        [](DMPBuildPoint& prompt) { ASSERT_TRUE(platform::UserActions::Click(prompt, IDC_BUILD_CANCEL)); });
    ui.AnswerModal<DMPBuildPoint>([](DMPBuildPoint& prompt) { platform::UserActions::PressKey(prompt, VK_ESCAPE); });

    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 1), MPResult::kSuccessful);
    EXPECT_EQ(Status(plan, 2), MPResult::kFailure);
    EXPECT_EQ(Status(plan, 3), MPResult::kFailure);
    EXPECT_TRUE(document.FindTarget("", "Built", "A1"));
    EXPECT_FALSE(document.FindTarget("", "Built", "A2"));
}

TEST_F(BuildTargetCommands, AHeadlessRunRecordsWithTheDefaultButtonOrFailsTheStep)
{
    MPWrapper& plan = NewCurrentPlan();
    StartWith(plan, {{"B1", kLinearNominal}});
    BuildStep(plan, 2662, "::Built::B1", "::Nominal::N1");  // 1: recorded on the nominal
    BuildStep(plan, 2662, "::Built::Bad", "::Nominal::N1"); // 2: not measured, the prompt is closed
    std::string console;
    const bool stopped = AnsweringByDefault([&] { return RunPlan(plan); }, &console);
    ASSERT_TRUE(stopped);
    EXPECT_EQ(Status(plan, 1), MPResult::kSuccessful);
    EXPECT_EQ(Status(plan, 2), MPResult::kFailure);
    EXPECT_NE(console.find("Build Target"), std::string::npos);
    EXPECT_TRUE(document.FindTarget("", "Built", "B1"));
}

} // namespace BuildTargetCommandsTest
