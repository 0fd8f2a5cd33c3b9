// Plan steps that start a tape or edge scan on the simulated tracker: the positions go out in the
// instrument's frame and inches, the group and point names are made unique, and the step's outcome is
// the one the interface program reports.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/Instrument.h"
#include "objects/Container.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "platform/ui/MessageBoxTypes.h"
#include "testsupport/app/AddedInstrument.h"

#include <gtest/gtest.h>

namespace TapeEdgeScanCommandsTest
{

class TapeEdgeScanCommands : public CommandRun
{
protected:
    TapeEdgeScanCommands()
    {
        document.m_nUnits = 2; // millimetres: positions reach the simulator in inches
        AddPoints("Nominals", {{"Tape", {100, 20, 5}}, {"Part", {120, -40, 30}}, {"Ahead", {300, 0, 0}},
                               {"End", {500, 10, -20}}});
        AddPoints("Scan", {});
        AddPoints("Edges", {{"E1", {1, 2, 3}}});
        AddInstrumentOptions options;
        options.m_typeCode = 6;
        tracker = AddedInstrument(document, options, nullptr, nullptr, false);
        Transform placement;
        placement.SetTranslationRotation(Vector(250, -125, 40), Vector(0.3, -0.2, 1.1));
        tracker->SetPlacement(placement);
    }

    Collection& Active() { return *document.GetDatabase().GetActiveCollection(); }

    void AddPoints(const char* group, std::initializer_list<std::pair<const char*, Vector>> points)
    {
        CollectionBlobs& blobs = Active().GetBlobs();
        auto* container = static_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(group, true)));
        for (const auto& [name, position] : points)
            container->AddTarget(position, name, 0.0);
    }

    // Where the job holds a point, or false.
    bool PointAt(const char* group, const char* name, Vector& position)
    {
        return document.FindTarget(Active().GetName(), group, name, &position);
    }

    MPStep& Start(MPWrapper& plan)
    {
        MPStep& start = AddCommandStep(plan, 2602);
        SetText(start, 0, "0");
        SetText(start, 1, "FALSE");
        return start;
    }

    MPStep& TapeScan(MPWrapper& plan, const char* termination = "Nominals::End")
    {
        MPStep& step = AddCommandStep(plan, 2622);
        SetText(step, 0, "0");
        SetText(step, 1, "Nominals::Tape");
        SetText(step, 2, "Nominals::Part");
        SetText(step, 3, "Nominals::Ahead");
        SetText(step, 4, termination);
        SetText(step, 5, "Tape Standard");
        SetText(step, 6, "::Scan");
        SetText(step, 7, "Start");
        return step;
    }

    MPStep& EdgeScan(MPWrapper& plan, const char* nearEdge = "Nominals::Part")
    {
        MPStep& step = AddCommandStep(plan, 2623);
        SetText(step, 0, "0");
        SetText(step, 1, nearEdge);
        SetText(step, 2, "Nominals::Ahead");
        SetText(step, 3, "Edge Fine");
        SetText(step, 4, "::Edges");
        SetText(step, 5, "E1");
        return step;
    }

    static void ExpectNear(const Vector& actual, const Vector& expected)
    {
        EXPECT_NEAR(actual.x, expected.x, 1e-6);
        EXPECT_NEAR(actual.y, expected.y, 1e-6);
        EXPECT_NEAR(actual.z, expected.z, 1e-6);
    }

    Instrument* tracker = nullptr;
};

TEST_F(TapeEdgeScanCommands, ScansRunOnTheInterfaceProgramUnderUniqueNames)
{
    ASSERT_NE(tracker, nullptr);
    MPWrapper& plan = NewCurrentPlan();
    Start(plan);
    TapeScan(plan);
    EdgeScan(plan);
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Status(plan, i), 2) << "step " << i;

    // The tape scan's group is named anew; the edge scan keeps its group and renames its point.
    const MPObjectName& group = OwnValue<MPArgReturnCollectionObjectName>(plan, 1, 6).m_value;
    EXPECT_EQ(group.m_object, CString("Scan*"));
    EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 2, 5).m_value, CString("E1*"));
    Vector kept;
    ASSERT_TRUE(PointAt("Edges", "E1", kept));
    ExpectNear(kept, Vector(1, 2, 3));

    // The simulator measures where it was sent: in the instrument's frame and inches, the points come
    // back to where the job holds them.
    Vector measured;
    ASSERT_TRUE(PointAt("Scan*", "Start", measured));
    ExpectNear(measured, Vector(120, -40, 30));
    ASSERT_TRUE(PointAt("Edges", "E1*", measured));
    ExpectNear(measured, Vector(120, -40, 30));
}

TEST_F(TapeEdgeScanCommands, StepsFailWithTheirTextsAndWhenTheLinkIsDown)
{
    struct Case {
        int command;
        const char* instrument;
        const char* point;
        const char* logged;
    };
    const Case cases[] = {
        {2622, "4", "Nominals::End", "Unable to locate Inst 4"},
        {2622, "0", "Nominals::Nowhere", "Unable to locate Target Nominals::Nowhere"},
        {2623, "0", "Nominals::Gone", "Unable to locate Target Nominals::Gone"},
    };
    for (const Case& c : cases) {
        MPWrapper& plan = NewCurrentPlan();
        MPStep& step = c.command == 2622 ? TapeScan(plan, c.point) : EdgeScan(plan, c.point);
        SetText(step, 0, c.instrument);
        ASSERT_TRUE(RunPlan(plan)) << c.logged;
        EXPECT_EQ(Status(plan, 0), 3) << c.logged;
        ASSERT_FALSE(Log(150).empty());
        EXPECT_EQ(Log(150).back(), c.logged);
        plan.Finish();
    }

    // No interface program runs: the operator is told and the step fails at once.
    MPWrapper& plan = NewCurrentPlan();
    EdgeScan(plan);
    ui.AnswerMessageBox(IDOK, "QuickSocket is not active.");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), 3);
}

} // namespace TapeEdgeScanCommandsTest
