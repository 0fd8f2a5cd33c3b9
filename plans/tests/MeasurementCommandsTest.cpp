// Plan steps that point at and measure single points with the XYZ simulator, and a whole plan that
// adds the simulated instrument, measures a part, fits it and best fits it to its nominals.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/Instrument.h"
#include "objects/Container.h"
#include "objects/Cylinder.h"
#include "objects/Plane.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/editor/DMPMeasSingleDiag.h"
#include "plans/editor/DMPPointAtDiag.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WinStyles.h"
#include "res/resource.h"
#include "testsupport/app/AddedInstrument.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace MeasurementCommandsTest
{

// The name is not copied, so it must point to text that outlives the struct. The tests use string
// literals.
struct NamedPoint {
    const char* name;
    Vector position;
};

// Fixture for plans that measure against simulated targets. The simulator gives its targets in the
// instrument's frame while the job holds points in its own, so expected positions go through the
// tracker's placement.
class MeasurementCommands : public CommandRun
{
protected:
    Collection& Active() { return *document.GetDatabase().GetActiveCollection(); }

    void AddGroup(const char* name, const std::vector<NamedPoint>& points)
    {
        CollectionBlobs& blobs = Active().GetBlobs();
        // A group that already has this name is used again, and the points are then added to those
        // it holds.
        auto* group = dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(name, true)));
        for (const NamedPoint& point : points)
            group->AddTarget(point.position, point.name, 0.0);
    }

    // Writes one line of name, x, y and z for each point. std::to_string keeps six decimals, so a
    // coordinate such as 20 + 5 * cos(30 degrees) goes out as 24.330127. Results computed from
    // these targets can be off by that rounding, and the tolerances of the tests have to allow for
    // it.
    static std::string TargetLines(const std::vector<NamedPoint>& points)
    {
        std::string lines;
        for (const NamedPoint& p : points)
            lines += std::string(p.name) + " " + std::to_string(p.position.x) + " " + std::to_string(p.position.y) +
                     " " + std::to_string(p.position.z) + "\n";
        return lines;
    }

    // A tracker of the job from the start, and the plan's first step starting its interface program.
    Instrument& AddTrackerAndStart(MPWrapper& plan)
    {
        AddInstrumentOptions options;
        options.m_typeCode = 6;
        Instrument* tracker = AddedInstrument(document, options, nullptr, nullptr, false);
        EXPECT_NE(tracker, nullptr);
        // This becomes step 0, so the steps a test adds afterwards start at index 1. The text "0"
        // is the index of the tracker just added.
        SetText(AddCommandStep(plan, 2602), 0, "0");
        return *tracker;
    }

    // Adds a step that measures an existing nominal: argument 0 is the instrument, 1 the nominal,
    // 2 the group for the result and 3 whether to measure at once. Without a group, argument 2
    // stays as the command created it. The step is returned so that a caller can set further
    // arguments, such as the tolerance in argument 5.
    MPStep& ExistingStep(MPWrapper& plan, int command, const char* nominal, const char* group, bool now)
    {
        MPStep& step = AddCommandStep(plan, command);
        SetText(step, 0, "0");
        SetText(step, 1, nominal);
        if (group)
            SetText(step, 2, group);
        SetText(step, 3, now ? "TRUE" : "FALSE");
        return step;
    }

    Vector Position(const char* group, const char* point)
    {
        Vector position;
        // The expectation names the point that is missing, as the comparison that follows would
        // only show a wrong distance.
        EXPECT_TRUE(document.FindTarget("", group, point, &position)) << group << "::" << point;
        return position;
    }
};

// One plan runs good and failing steps in turn. The handlers for the prompts are queued before the
// run and used up in the order of the steps, so moving a prompting step means moving its handler
// too.
TEST_F(MeasurementCommands, PointsArePointedAtMeasuredAndComparedUnderTheirPrompts)
{
    // The simulator's targets in its frame; the job's nominals stand where the tracker's placement puts
    // them, N1 off its target by a known amount.
    const Vector offset(0.0, 0.0, 0.25);
    SetSimulatorTargets("T1 10 0 0\nT2 0 20 0\nT3 5 5 30\n");
    MPWrapper& plan = NewCurrentPlan();
    Instrument& tracker = AddTrackerAndStart(plan);
    const Transform& placement = tracker.GetPlacement();
    // N2 falls exactly on T2. N1 is T1 shifted by 0.25 in the simulator's frame, and that shift is
    // the deviation the comparing steps must find.
    AddGroup("Nominal", {{"N1", placement * (Vector(10, 0, 0) + offset)}, {"N2", placement * Vector(0, 20, 0)}});

    MPStep& pointAt = AddCommandStep(plan, 2655); // 1: aimed, no prompt
    SetText(pointAt, 0, "0");
    SetText(pointAt, 1, "::Nominal::N2");
    MPStep& promptedPointAt = AddCommandStep(plan, 2655); // 2: with a page; the operator cancels
    SetText(promptedPointAt, 0, "0");
    SetText(promptedPointAt, 1, "::Nominal::N2");
    SetText(promptedPointAt, 2, "./aim here.htm");
    MPStep& here = AddCommandStep(plan, 2656); // 3: an XYZ device measures as the prompt opens
    SetText(here, 0, "0");
    SetText(here, 1, "::Here::T3");
    ExistingStep(plan, 2658, "::Nominal::N2", "::Copies", true);          // 4
    ExistingStep(plan, 2658, "::Nominal::N2", "::Cancelled", false);      // 5
    ExistingStep(plan, 2660, "::Nominal::N2", "::Guided", false);         // 6
    // N1 is 0.25 away from its target, so a tolerance of 0.3 accepts the point and the 0.2 of the
    // next step refuses it.
    SetText(ExistingStep(plan, 2659, "::Nominal::N1", "::Compared", true), 5, "0.3");  // 7
    SetText(ExistingStep(plan, 2659, "::Nominal::N1", "::Compared", true), 5, "0.2");  // 8: over tolerance
    MPStep& missing = AddCommandStep(plan, 2655); // 9
    SetText(missing, 0, "0");
    SetText(missing, 1, "::Nominal::N9");
    ExistingStep(plan, 2658, "::Nominal::N2", nullptr, true); // 10: a group name of blanks
    // The blanks are written straight into the stored name. They make a group name that is not
    // empty but must still be treated as blank.
    OwnValue<MPArgReturnCollectionObjectName>(plan, 10, 2).m_value.m_object = "   ";
    MPStep& noInstrument = AddCommandStep(plan, 2656); // 11
    // The job has one instrument, with index 0, so index 4 cannot be found.
    SetText(noInstrument, 0, "4");
    SetText(noInstrument, 1, "::Here::T1");

    // Answers step 2, the only pointing step with a page. Step 1 points at the same nominal
    // without opening a prompt.
    ui.AnswerModal<DMPPointAtDiag>([](DMPPointAtDiag& prompt) {
        EXPECT_EQ(prompt.m_message, CString("Nominal::N2"));
        EXPECT_TRUE(prompt.m_prompt);
        // Only the last twelve characters, the file name, are compared, since the folder that "./"
        // stands for depends on where the test runs.
        EXPECT_EQ(prompt.m_pagePath.Right(12), CString("aim here.htm"));
        EXPECT_TRUE(prompt.m_aimed);
        platform::UserActions::Click(prompt, IDCANCEL);
    });
    // The first measuring prompt to be answered belongs to step 5. Cancelling it makes that step
    // fail and leaves no point in the group Cancelled.
    ui.AnswerModal<DMPMeasSingleDiag>([](DMPMeasSingleDiag& prompt) {
        EXPECT_TRUE(prompt.m_compact);
        // Without a page: a small window without sizing border, measuring not yet begun.
        CRect window;
        prompt.GetWindowRect(&window);
        EXPECT_EQ(window.Size(), CSize(300, 80));
        EXPECT_EQ(prompt.GetStyle() & WS_THICKFRAME, 0u);
        EXPECT_FALSE(prompt.GetDlgItem(IDC_MP_MEAS_SINGLE_ABORT)->GetStyle() & WS_VISIBLE);
        EXPECT_FALSE(prompt.GetDlgItem(IDC_BUILD_RELEASE_MOTORS)->GetStyle() & WS_VISIBLE);
        platform::UserActions::Click(prompt, IDCANCEL);
    });
    // The second one belongs to step 6, where OK lets the measurement go through and the point is
    // stored in Guided.
    ui.AnswerModal<DMPMeasSingleDiag>([](DMPMeasSingleDiag& prompt) {
        EXPECT_EQ(prompt.m_manualGuide, 1);
        // Aimed at the nominal first, the operator may release the motors and guide by hand.
        EXPECT_TRUE(prompt.GetDlgItem(IDC_BUILD_RELEASE_MOTORS)->GetStyle() & WS_VISIBLE);
        platform::UserActions::Click(prompt, IDOK);
    });

    // The run as a whole succeeds although several steps fail, so the result of each step has to
    // be checked on its own.
    ASSERT_TRUE(RunPlan(plan));
    // Here 2 stands for a step that succeeded and 3 for one that failed. The failing ones are the
    // cancelled steps 2 and 5, step 8 over its tolerance, and steps 9 to 11 with their bad names.
    const std::vector<LONG> expected = {2, 2, 3, 2, 2, 3, 2, 2, 3, 3, 3, 3};
    for (int i = 0; i < int(expected.size()); ++i)
        EXPECT_EQ(Status(plan, i), expected[size_t(i)]) << "step " << i;
    // The lines come from steps 9, 10 and 11 in that order. The cancelled steps and the one over
    // tolerance add none here.
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Nominal::N9 - Target Not Found!",
                                                  "Blank Group or Target Names Not Allowed!",
                                                  "Unable to locate Inst 4"}));

    // T3 was measured in the simulator's frame and must be stored where the tracker's placement
    // puts it in the job.
    EXPECT_NEAR((Position("Here", "T3") - placement * Vector(5, 5, 30)).Length(), 0.0, 1e-9);
    EXPECT_NEAR((Position("Copies", "N2") - Position("Nominal", "N2")).Length(), 0.0, 1e-9);
    const MPPointName& copied = OwnValue<MPArgReturnPointName>(plan, 4, 5).m_value;
    // The step was given "::Copies" without a collection. The name it returns is complete, with
    // the active collection filled in and the nominal's own name as the target.
    EXPECT_EQ(copied.m_collection, Active().GetName());
    EXPECT_EQ(copied.m_group, CString("Copies"));
    EXPECT_EQ(copied.m_target, CString("N2"));
    Vector unused;
    EXPECT_FALSE(document.FindTarget("", "Cancelled", "N2", &unused));
    EXPECT_TRUE(document.FindTarget("", "Guided", "N2", &unused));

    // Nominal minus measured, in working axes (the working frame is the world here).
    Vector deviation = placement * (Vector(10, 0, 0) + offset) - placement * Vector(10, 0, 0);
    // The placement may turn the axes, so the shift of 0.25 along z can be spread over x, y and z
    // in the job. The vector and its z part are compared with the turned shift, while the length
    // in argument 10 stays 0.25.
    EXPECT_NEAR((OwnValue<MPArgReturnVector>(plan, 7, 6).m_value - deviation).Length(), 0.0, 1e-9);
    EXPECT_NEAR(OwnValue<MPArgReturnDouble>(plan, 7, 9).m_value, deviation.z, 1e-9);
    EXPECT_NEAR(OwnValue<MPArgReturnDouble>(plan, 7, 10).m_value, 0.25, 1e-9);
    EXPECT_NEAR(OwnValue<MPArgReturnDouble>(plan, 8, 10).m_value, 0.25, 1e-9); // stored though it failed
    EXPECT_EQ(OwnValue<MPArgReturnPointName>(plan, 7, 11).m_value.m_group, CString("Compared"));
}

// A part of a face and a bore: the simulator measures it where it stands in its frame, the job knows
// its nominals in the part's frame.
const std::vector<NamedPoint> kFace = {{"A1", {-10, -10, -5}}, {"A2", {10, -10, -5}}, {"A3", {10, 10, -5}},
                                       {"A4", {-10, 10, -5}}};

// Two rings of six points each, turned against each other, so that one cylinder alone passes through.
std::vector<NamedPoint> BorePoints()
{
    static const char* const names[] = {"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9", "C10", "C11", "C12"};
    std::vector<NamedPoint> points;
    for (int k = 0; k < 12; ++k) {
        // The first six points stand at 0, 60 up to 300 degrees on z = 0, the other six 30 degrees
        // further on z = 10. For k = 7 the angle is 420 + 30 = 450 degrees, the same as 90, which
        // gives the point (20, 5, 10).
        const double angle = (k * 60.0 + (k < 6 ? 0.0 : 30.0)) * M_PI / 180.0;
        points.push_back({names[k], Vector(20 + 5 * std::cos(angle), 5 * std::sin(angle), k < 6 ? 0.0 : 10.0)});
    }
    return points;
}

// The plan carries results from step to step by reference, with no prompt answered by the test.
// Its steps are 0 to add the instrument, 1 to start it, 2 to 5 for the face, 6 to 17 for the bore,
// 18 and 19 for the fits, 20 for the best fit and 21 to stop. Adding a step before the best fit
// shifts the 20 used in the checks below.
TEST_F(MeasurementCommands, APlanAddsTheInstrumentMeasuresFitsAndBestFitsThePartUnattended)
{
    std::vector<NamedPoint> part = kFace;
    for (const NamedPoint& point : BorePoints())
        part.push_back(point);
    SetSimulatorTargets(TargetLines(part));
    // Only the bore gets nominals in the job, as the best fit uses no others. The simulator knows
    // the face and the bore.
    AddGroup("Nominal Bore", BorePoints());

    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 2601, {"Laser Tracker"});
    MPStep& start = AddCommandStep(plan, 2602);
    // The instrument comes from argument 1 of step 0. It does not exist yet while the plan is
    // being built, so the later steps refer to that result and do not name an index.
    ASSERT_TRUE(start.GetArgumentAt(0)->SetReference(0, 1));
    auto measure = [&](const char* group, const NamedPoint& point) {
        MPStep& step = AddCommandStep(plan, 2656);
        ASSERT_TRUE(step.GetArgumentAt(0)->SetReference(0, 1));
        // The point is stored under the name of its simulator target, so nominal and measured
        // points of the bore share their names and can be matched below.
        SetText(step, 1, (CString("::") + group + "::" + point.name).GetString());
        SetText(step, 2, "TRUE");
    };
    for (const NamedPoint& point : kFace)
        measure("Face Points", point);
    for (const NamedPoint& point : BorePoints())
        measure("Bore Points", point);
    auto fit = [&](const char* type, const char* group, const char* name) {
        MPStep& step = AddCommandStep(plan, 2838);
        EXPECT_TRUE(step.GetArgumentAt(0)->SetChoice(type)) << type;
        SetText(step, 1, group);
        SetText(step, 2, name);
        SetText(step, 5, "-1");
    };
    fit("Plane", "::Face Points", "::Face");
    fit("Cylinder", "::Bore Points", "::Bore");
    // The nominals are argument 0 and the measured points argument 1. The motion checked below
    // takes the measured points to the nominals, so swapping the two would turn it round.
    MPStep& bestFit = AddCommandStep(plan, 2842);
    SetText(bestFit, 0, "::Nominal Bore");
    SetText(bestFit, 1, "::Bore Points");
    SetText(bestFit, 3, "0.001");
    MPStep& stop = AddCommandStep(plan, 2603);
    ASSERT_TRUE(stop.GetArgumentAt(0)->SetReference(0, 1));

    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < plan.GetStepCount() - 1; ++i)
        EXPECT_EQ(Status(plan, i), 2) << "step " << i;

    // The qualified call picks the GetAt of the underlying array, which is given a plain position.
    Instrument* tracker = Active().GetInstruments().BKWObArray<Instrument>::GetAt(0ul);
    const Transform& placement = tracker->GetPlacement();
    BlobRef found;
    ASSERT_TRUE(document.FindObjectInActiveCollection("Face", RUNTIME_CLASS(Plane), found));
    Vector normal;
    ASSERT_TRUE(document.GetDatabase().GetBlob(found)->GetDirection(normal));
    // Subtracting the placed origin takes the shift out of the placement and leaves only its
    // turning, which is all that acts on a direction.
    Vector expectedNormal = placement * Vector(0, 0, 1) - placement * Vector(0, 0, 0);
    // The fitted normal may point to either side of the face, so the sign of the product is
    // dropped.
    EXPECT_NEAR(std::fabs(normal.Dot(expectedNormal)), 1.0, 1e-9);
    ASSERT_TRUE(document.FindObjectInActiveCollection("Bore", RUNTIME_CLASS(Cylinder), found));
    // The rings have a radius of 5, hence the diameter of 10. The tolerance is wider than for the
    // plane because the ring coordinates reached the simulator rounded to six decimals, while
    // those of the face are whole numbers.
    EXPECT_NEAR(dynamic_cast<Cylinder*>(document.GetDatabase().GetBlob(found))->m_diameter, 10.0, 1e-5);

    // The best fit carries the measured bore back onto its nominals: the placement undone.
    const ScalingTransform& motion = OwnValue<MPArgReturnWorldTransformOperator>(plan, 20, 6).m_value;
    // Each point is checked on its own and named on failure, so a motion that fits only on average
    // would not pass.
    for (const NamedPoint& point : BorePoints())
        EXPECT_NEAR((motion * Position("Bore Points", point.name) - point.position).Length(), 0.0, 1e-6)
            << point.name;
    EXPECT_LT(OwnValue<MPArgReturnDouble>(plan, 20, 7).m_value, 1e-6);
    // The last step has stopped the interface, which the plan had started in step 1.
    EXPECT_FALSE(tracker->IsInterfaceConnected());
}

} // namespace MeasurementCommandsTest
