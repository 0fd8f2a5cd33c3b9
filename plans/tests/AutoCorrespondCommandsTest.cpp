// "Auto-Correspond Closest Point": while its window is open, every measurement of the instrument is filed
// in the actuals group under the name of the closest nominal; finishing keeps the deviations as vectors.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "instruments/dialogs/DAutoCorrespondClosest.h"
#include "objects/Container.h"
#include "objects/GVector.h"
#include "objects/TargetRef.h"
#include "objects/VectorContainer.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/UserActions.h"
#include "testsupport/app/AddedInstrument.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace AutoCorrespondCommandsTest
{

// Runs the auto-correspond plan step from start to finish on a small job and checks what it leaves
// behind. The fixture fills the job with three nominals, a group that blocks the wanted actuals
// name, and a tracker. Each test starts a plan, pumps the event loop until the tracker has its
// window, feeds in measurements and closes the window with OK or Cancel. Only then does the plan
// move on to its breakpoint, so statuses and kept vectors are checked after that wait.
const std::vector<Vector> kNominals = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};

class AutoCorrespondCommands : public CommandRun
{
protected:
    AutoCorrespondCommands()
    {
        CollectionBlobs& blobs = Active().GetBlobs();
        auto* nominals = dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup("Nominals", true)));
        // Names count from 1 while the index counts from 0: kNominals[1], at (10, 0, 0), becomes
        // N2. The expectations below rely on this pairing.
        for (size_t i = 0; i < kNominals.size(); ++i)
            nominals->AddTarget(kNominals[i], ("N" + std::to_string(i + 1)).c_str(), 0.0);
        blobs.FindOrCreateGroup("Actuals", true); // taken: the window fills "Actuals*"
        blobs.FindOrCreateGroup("Shots", true);
        AddInstrumentOptions options;
        options.m_typeCode = 6;
        tracker = AddedInstrument(document, options, nullptr, nullptr, false);
    }

    Collection& Active() { return *document.GetDatabase().GetActiveCollection(); }

    // A measurement of the position (world), made by the tracker as it would deliver it.
    void Measure(const char* name, const Vector& position)
    {
        // The shot must be in the job before the tracker can measure it: it is added to Shots,
        // looked up again by name for its reference, and handed over. Each call within a test
        // therefore uses a fresh name.
        CollectionBlobs& blobs = Active().GetBlobs();
        dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup("Shots", true)))->AddTarget(position, name, 0.0);
        TargetRef shot;
        // A failed ASSERT leaves only this helper, which must stay void for it; the calling test
        // carries on.
        ASSERT_TRUE(document.FindTarget(Active().GetName(), "Shots", name, nullptr, &shot));
        tracker->FabricateMeasurement(shot);
    }

    Instrument* tracker = nullptr;
};

TEST_F(AutoCorrespondCommands, MeasurementsTakeTheClosestNominalsNameAndTheDeviationsBecomeVectors)
{
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 2607, {"0", "::Nominals", "::Actuals"}); // 0
    AddStepWithTexts(plan, 2607, {"0", "::Nowhere", "::Actuals"});  // 1
    AddStepWithTexts(plan, 2607, {"4", "::Nominals", "::Actuals"}); // 2
    // The breakpoint gives the run a fixed end: once the three steps before it are through,
    // m_currentStep rests at 3.
    AddCommandStep(plan, 1002).m_breakpoint = 1;
    // Steps 1 and 2 are meant to fail; without this mode a failure could end the run before the
    // breakpoint.
    plan.m_haltMode = MPWrapper::neverHalt;
    plan.Run(1);
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return tracker->GetAutoCorrespondDialog() != nullptr; },
                                                    std::chrono::seconds(30)));
    DAutoCorrespondClosest& dialog = *tracker->GetAutoCorrespondDialog();
    // The step writes the name it really used back into its third argument.
    EXPECT_EQ(OwnValue<MPArgReturnCollectionObjectName>(plan, 0, 2).m_value.m_object, CString("Actuals*"));
    EXPECT_EQ(dialog.GetAverageText(), CString("Insufficient data."));
    EXPECT_EQ(dialog.GetMaximumText(), CString("Measure more points."));

    // (7, 7, 0) is as far from N2 as from N3: the lower index wins.
    const Vector nearFirst(0.2, 0.0, 0.1), between(7.0, 7.0, 0.0);
    Measure("S1", nearFirst);
    Measure("S2", between);
    Vector position;
    ASSERT_TRUE(document.FindTarget("", "Actuals*", "N1", &position));
    EXPECT_NEAR(position.Distance(nearFirst), 0.0, 1e-9);
    ASSERT_TRUE(document.FindTarget("", "Actuals*", "N2", &position));
    EXPECT_NEAR(position.Distance(between), 0.0, 1e-9);
    EXPECT_FALSE(document.FindTarget("", "Actuals*", "N3"));
    EXPECT_FALSE(document.FindTarget("", "Shots", "N1"));

    // N1 is the origin, so the first deviation is the length of the position itself, about 0.2236.
    // The second is (-3, 7, 0) from N2, the root of 9 + 49, about 7.6158. The window should show
    // an average of 3.919690.
    const double first = nearFirst.Length(), second = std::sqrt(58.0);
    EXPECT_EQ(dialog.GetMatchedCount(), 2);
    CString average, maximum;
    average.Format("AVG Mag: %f", (first + second) / 2.0);
    maximum.Format("MAX Mag: %f", second);
    EXPECT_EQ(dialog.GetAverageText(), average);
    EXPECT_EQ(dialog.GetMaximumText(), maximum);
    // The list moved on to the nominal after the one just measured.
    auto& list = static_cast<CListCtrl&>(platform::UserActions::Control(dialog, IDC_ACC_POINTS));
    // List rows count from 0, so row 2 is N3, whose second column is still empty.
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2);
    EXPECT_EQ(list.GetItemText(2, 1), CString(""));

    // One window per instrument: a second start brings the open one forward.
    InstrumentRef reference = tracker->GetRef();
    BlobRef nominals;
    ASSERT_TRUE(document.FindObject("", "Nominals", RUNTIME_CLASS(Container), nominals));
    EXPECT_FALSE(document.StartAutoCorrespondClosest(reference, nominals, "Other", -1, nullptr));
    EXPECT_EQ(tracker->GetAutoCorrespondDialog(), &dialog);

    // OK closes the window and lets step 0 finish, so the dialog reference is not used past this
    // click.
    ASSERT_TRUE(platform::UserActions::Click(dialog, IDOK));
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return plan.m_currentStep == 3; }, std::chrono::seconds(30)));
    EXPECT_EQ(tracker->GetAutoCorrespondDialog(), nullptr);
    // 2 is the status of the step that succeeded, 3 that of the two that failed.
    const std::vector<LONG> statuses = {2, 3, 3};
    for (int i = 0; i < int(statuses.size()); ++i)
        EXPECT_EQ(Status(plan, i), statuses[size_t(i)]) << "step " << i;
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Nominal Group Nowhere Not Found", "Unable to locate Inst 4"}));

    BlobRef kept;
    ASSERT_TRUE(document.FindObject("", "AutoCor: Nominals", RUNTIME_CLASS(VectorContainer), kept));
    auto& vectors = static_cast<VectorContainer*>(document.GetDatabase().GetBlob(kept))->GetVectors();
    ASSERT_EQ(vectors.GetCount(), 2);
    // Each vector starts at the nominal and points to the measurement: for N2, (7, 7, 0) - (10, 0,
    // 0) = (-3, 7, 0). N3 was not measured and gets none.
    const struct {
        const char* name;
        Vector base, deviation;
    } expected[] = {{"N1", kNominals[0], nearFirst - kNominals[0]}, {"N2", kNominals[1], between - kNominals[1]}};
    for (int i = 0; i < 2; ++i) {
        const GVector& vector = *vectors.GetAt(unsigned(i));
        EXPECT_EQ(vector.m_name, CString(expected[i].name));
        EXPECT_NEAR(vector.m_base.Distance(expected[i].base), 0.0, 1e-9) << i;
        EXPECT_NEAR(vector.m_vector.Distance(expected[i].deviation), 0.0, 1e-9) << i;
    }
}

TEST_F(AutoCorrespondCommands, FinishingWithoutVectorsKeepsNoneAndMeasurementsAfterwardsKeepTheirNames)
{
    MPWrapper& plan = NewCurrentPlan();
    // No group is called Matched yet, so the name is used without an asterisk.
    AddStepWithTexts(plan, 2607, {"0", "::Nominals", "::Matched"});
    AddCommandStep(plan, 1002).m_breakpoint = 1;
    plan.m_haltMode = MPWrapper::neverHalt;
    plan.Run(1);
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return tracker->GetAutoCorrespondDialog() != nullptr; },
                                                    std::chrono::seconds(30)));
    // About 1.41 from N2 but over 9 from N1 and N3, so it is filed as N2.
    Measure("S1", Vector(9.0, 1.0, 0.0));
    ASSERT_TRUE(platform::UserActions::Click(*tracker->GetAutoCorrespondDialog(), IDCANCEL));
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return plan.m_currentStep == 1; }, std::chrono::seconds(30)));
    // Cancel still counts as success for the step, and the point already matched stays; only the
    // vectors are dropped.
    EXPECT_EQ(Status(plan, 0), 2);
    EXPECT_TRUE(document.FindTarget("", "Matched", "N2"));
    BlobRef kept;
    EXPECT_FALSE(document.FindObject("", "AutoCor: Nominals", RUNTIME_CLASS(VectorContainer), kept));

    // Just 1 away from N3: an open window would have filed it under that name.
    Measure("S2", Vector(0.0, 9.0, 0.0));
    EXPECT_FALSE(document.FindTarget("", "Matched", "N3"));
}

} // namespace AutoCorrespondCommandsTest
