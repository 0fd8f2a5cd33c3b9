// Plan steps that project point groups onto objects and return the deviation statistics, checked
// against the statistics of the planted offsets.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "objects/Plane.h"
#include "objects/VectorContainer.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/arguments/MPOptionBlockArguements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace GroupQueryCommandsTest
{

// The partial status is for a step that got its result although one of the listed groups could not
// be used.
constexpr LONG kSuccess = 2, kFailure = 3, kPartial = 4;

// "Part" holds the plane "Flat" (z = 0), the point group "M" at heights 0.01, -0.02 and 0.03 above it,
// and a vector group "Dev" whose name the results must not take.
class GroupQueryCommands : public CommandRun
{
protected:
    GroupQueryCommands()
    {
        part().SetName("Part");
        auto* flat = new Plane;
        flat->SetName("Flat");
        flat->MakeSquareOutline(20.0);
        part().GetBlobs().Add(flat);
        auto* measured = new Container;
        measured->SetName("M");
        // The heights are declared further down in the class, but members are initialised before
        // the constructor's body runs, so they can be read here. The points become m0, m1 and m2,
        // one unit apart in x.
        for (size_t i = 0; i < heights.size(); ++i)
            measured->AddTarget(Vector(double(i), 1.0, heights[i]), ("m" + std::to_string(i)).c_str(), 0.0);
        part().GetBlobs().Add(measured);
        // This group stays empty, so that a test can later tell whether a query wrote into it.
        part().GetBlobs().CreateVectorGroup(taken);
    }
    Collection& part() { return *document.GetDatabase().GetAt(0); }

    // A query step: lists of names, the result name, the tolerances; no results dialog.
    MPStep& Query(MPWrapper& plan, int command, std::vector<const char*> groups, std::vector<const char*> objects,
                  const char* result, const char* rmsTolerance, const char* maxTolerance)
    {
        // 2810 is the hidden twin of 2839.
        MPStep& step = command == 2810 ? AddHiddenCommandStep(plan, command) : AddCommandStep(plan, command);
        // Arguments 0 and 1 are the lists filled below, and argument 3, the projection options,
        // keeps its defaults unless a test changes it through Options.
        SetText(step, 2, result);
        SetText(step, 4, rmsTolerance);
        SetText(step, 5, maxTolerance);
        SetText(step, 6, "FALSE");
        for (const char* name : groups)
            AddListEntry<MPCollectionObjectNameArguement>(step, 0, name);
        for (const char* name : objects)
            AddListEntry<MPCollectionObjectNameArguement>(step, 1, name);
        return step;
    }

    static SurfProjOpts& Options(MPStep& step)
    {
        // Returns a reference into the step's own value, so changes act on the step itself and
        // must be made before the plan runs.
        return static_cast<MPArgReturnProjectionOptions*>(step.GetArgumentAt(3)->GetOwnValue())->m_value;
    }
    static double Real(MPStep& step, int argument)
    {
        return static_cast<MPArgReturnDouble*>(step.GetArgumentAt(argument)->GetOwnValue())->m_value;
    }
    static std::string ResultName(MPStep& step)
    {
        // The step writes the name it really used back into argument 2, so after a run this may
        // differ from the name requested.
        return static_cast<MPArgReturnCollectionObjectName*>(step.GetArgumentAt(2)->GetOwnValue())->m_value.m_object.GetString();
    }
    const std::vector<double> heights = {0.01, -0.02, 0.03};
    CString taken = "Dev";
};

TEST_F(GroupQueryCommands, StatisticsComeFromTheNewVectorGroupAndTolerancesDecideTheOutcome)
{
    // The squares sum to 0.0014, which gives an RMS of about 0.0216: below the tolerance of 0.05
    // and above that of 0.01 in the cases below. The average keeps the signs, 0.02 / 3, or about
    // 0.0067.
    const double rms = std::sqrt((0.01 * 0.01 + 0.02 * 0.02 + 0.03 * 0.03) / 3.0);
    const double average = std::fabs(0.01 - 0.02 + 0.03) / 3.0;
    struct Case {
        int command;
        std::vector<const char*> groups;
        const char *rmsTolerance, *maxTolerance;
        LONG status;
        const char* name; // the result made
    };
    // Each case asks for the name "Dev", so the results are numbered in step order from Dev1. A
    // step that fails its tolerance still makes its group and uses up a number. A tolerance of 0
    // means no check. In the last case a plane stands among the groups, so the step is partial,
    // with the statistics of "M" unchanged.
    const std::vector<Case> cases = {
        {2839, {"Part::M"}, "0", "0", kSuccess, "Dev1"},
        {2810, {"Part::M"}, "0.05", "0.05", kSuccess, "Dev2"},
        {2839, {"Part::M"}, "0.01", "0", kFailure, "Dev3"},  // RMS above its tolerance
        {2839, {"Part::M"}, "0", "0.025", kFailure, "Dev4"}, // 0.03 above the maximum's
        {2839, {"Part::Flat", "Part::M"}, "0", "0", kPartial, "Dev5"},
    };
    MPWrapper& plan = NewCurrentPlan();
    for (const Case& c : cases)
        Query(plan, c.command, c.groups, {"Part::Flat"}, "Part::Dev", c.rmsTolerance, c.maxTolerance);
    ASSERT_TRUE(RunPlan(plan));

    for (size_t i = 0; i < cases.size(); ++i) {
        MPStep& step = *plan.GetStepAt(int(i));
        EXPECT_EQ(step.m_status, cases[i].status) << i;
        EXPECT_EQ(ResultName(step), cases[i].name) << i;
        EXPECT_NEAR(Real(step, 7), rms, 1e-9) << i;
        // The maximum is the largest distance from the plane, here that of the third point.
        EXPECT_NEAR(Real(step, 8), 0.03, 1e-9) << i;
        // The sign of the average depends on which way the deviations are counted, so the test
        // compares its size alone.
        EXPECT_NEAR(std::fabs(Real(step, 9)), average, 1e-9) << i;
        EXPECT_NEAR(Real(step, 10), rms, 1e-9) << i;
        BlobIndex made;
        ASSERT_TRUE(part().GetBlobs().FindVectorGroup(cases[i].name, made)) << i;
        // One colour scale value per projected point, so three for "M".
        EXPECT_EQ(size_t(static_cast<VectorContainer*>(part().GetBlobs().GetAt(made))->GetColorScale().GetValues().GetSize()),
                  heights.size());
    }
    // The group of the taken name was not touched.
    BlobIndex old;
    ASSERT_TRUE(part().GetBlobs().FindVectorGroup("Dev", old));
    EXPECT_EQ(static_cast<VectorContainer*>(part().GetBlobs().GetAt(old))->GetColorScale().GetValues().GetSize(), 0);
}

TEST_F(GroupQueryCommands, APointKindMakesAPointGroupOfTheNameAndZeroStatistics)
{
    MPWrapper& plan = NewCurrentPlan();
    MPStep& step = Query(plan, 2839, {"Part::M"}, {"Part::Flat"}, "Part::Feet", "0", "0");
    // Output 1 is switched off and output 6 on, so the step makes a point group instead of the
    // vector group that the other test gets by default.
    Options(step).m_bOutput[1] = 0;
    Options(step).m_bOutput[6] = 1;
    Query(plan, 2839, {"Part::M"}, {"Part::Nothing"}, "Part::R", "0", "0");
    Query(plan, 2839, {"Part::Gone"}, {"Part::Flat"}, "Part::R", "0", "0");
    ASSERT_TRUE(RunPlan(plan));

    EXPECT_EQ(plan.GetStepAt(0)->m_status, kSuccess);
    // No object has this name yet, so it is used without a number.
    EXPECT_EQ(ResultName(step), "Feet");
    BlobIndex made;
    ASSERT_TRUE(part().GetBlobs().FindGroup("Feet", made));
    auto* feet = static_cast<Container*>(part().GetBlobs().GetAt(made));
    ASSERT_EQ(size_t(feet->GetTargets().GetSize()), heights.size());
    // With no vector group there are no deviations to sum up, and the four statistics are written
    // as exactly 0. The step still succeeds.
    for (int argument = 7; argument <= 10; ++argument)
        EXPECT_EQ(Real(step, argument), 0.0) << argument;
    EXPECT_EQ(plan.GetStepAt(1)->m_status, kFailure);
    EXPECT_EQ(plan.GetStepAt(2)->m_status, kFailure);
    // A missing object to project onto and a missing point group lead to the same message, one for
    // each failed step.
    EXPECT_EQ(Log(150), (std::vector<std::string>{"No Objects Found", "No Objects Found"}));
}

} // namespace GroupQueryCommandsTest
