// "Auto Measure Points": the simulated tracker walks through a nominal group, on its own in a plan run
// that is not manual, point by point under the operator otherwise.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/Instrument.h"
#include "instruments/dialogs/DStreamAutoMeas.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/Plane.h"
#include "objects/VectorContainer.h"
#include "plans/PlanEnd.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/UserActions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

const std::vector<Vector> kNominals = {{0, 0, 0}, {25, 0, 0}, {25, 15, 0}, {0, 15, 8}};

class AutomaticMeasurementCommands : public CommandRun
{
protected:
    AutomaticMeasurementCommands()
    {
        CollectionBlobs& blobs = document.GetDatabase().GetActiveCollection()->GetBlobs();
        auto* group = dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup("Plate", true)));
        for (size_t i = 0; i < kNominals.size(); ++i)
            group->AddTarget(kNominals[i], ("N" + std::to_string(i + 1)).c_str(), 0.0);
        blobs.FindOrCreateGroup("Meas1", true); // taken: the steps measure into "Meas2", "Meas3"
        tracker = AddTrackerAtOrigin();
        PlaceSimulator("0,0,0,0,0,0");
    }

    MPStep& AutoMeasureStep(MPWrapper& plan, const char* nominals, const char* showDialog = "FALSE")
    {
        MPStep& step = AddCommandStep(plan, 2604);
        SetText(step, 0, "0");
        SetText(step, 1, nominals);
        SetText(step, 2, "::Meas1");
        SetText(step, 3, showDialog);
        return step;
    }

    bool Measured(const char* group, const char* point, Vector& position)
    {
        return document.FindTarget("", group, point, &position);
    }

    Instrument* tracker = nullptr;
};

TEST_F(AutomaticMeasurementCommands, APlanRunMeasuresEveryNominalIntoANewGroupAndCarriesOn)
{
    MPWrapper& plan = NewCurrentPlan();
    SetText(AddCommandStep(plan, 2602), 0, "0"); // start the interface program
    AutoMeasureStep(plan, "::Plate");
    AutoMeasureStep(plan, "::Nowhere");
    ASSERT_TRUE(RunPlan(plan));

    EXPECT_EQ(Status(plan, 1), 2);
    EXPECT_EQ(OwnValue<MPArgReturnCollectionObjectName>(plan, 1, 2).m_value.m_object, CString("Meas2"));
    for (size_t i = 0; i < kNominals.size(); ++i) {
        Vector position;
        ASSERT_TRUE(Measured("Meas2", ("N" + std::to_string(i + 1)).c_str(), position)) << i;
        EXPECT_NEAR(position.Distance(kNominals[i]), 0.0, 1e-6) << i;
    }
    EXPECT_EQ(document.GetStreamAutoMeas(), nullptr); // closed by itself
    EXPECT_EQ(Status(plan, 2), 3);
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Nominal Group Nowhere Not Found"}));
}

TEST_F(AutomaticMeasurementCommands, UnderTheOperatorAFailedPointMovesOnAndAnIncompleteGroupIsPartial)
{
    document.m_userInteractionMode.m_mode = VXIPUserInteractionMode::manual;
    MPWrapper& plan = NewCurrentPlan();
    SetText(AddCommandStep(plan, 2602), 0, "0");
    AutoMeasureStep(plan, "::Plate");
    AddCommandStep(plan, 1002).m_breakpoint = 1;
    plan.m_haltMode = MPWrapper::neverHalt;
    plan.Run(1);
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return document.GetStreamAutoMeas() != nullptr; },
                                                    std::chrono::seconds(30)));
    auto& dialog = dynamic_cast<DStreamAutoMeas&>(*document.GetStreamAutoMeas());
    auto& list = static_cast<CListBox&>(platform::UserActions::Control(dialog, IDC_STREAM_POINTS));
    platform::EventLoop::Get().PumpWaiting(); // the dialog's start message: manual, so it waits
    EXPECT_FALSE(dialog.IsAutomatic());

    // "Single Point" measures the selected point and stays on it.
    ASSERT_TRUE(platform::UserActions::Click(dialog, IDC_STREAM_SINGLE_POINT));
    Vector position;
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return Measured("Meas2", "N1", position); },
                                                    std::chrono::seconds(30)));
    platform::EventLoop::Get().PumpWaiting();
    CString row;
    list.GetText(0, row);
    EXPECT_EQ(row, CString("N1\tMeasured"));
    EXPECT_EQ(list.GetCurSel(), 0);

    // The interface program reports the point failed: the selection moves to the next point.
    tracker->NotifyMeasurementFailed();
    EXPECT_EQ(list.GetCurSel(), 1);

    platform::UserActions::Close(dialog);
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return plan.m_currentStep == 2; }, std::chrono::seconds(30)));
    EXPECT_EQ(Status(plan, 1), 4);
    EXPECT_EQ(document.GetStreamAutoMeas(), nullptr);
}

TEST_F(AutomaticMeasurementCommands, AFailedPointIsMarkedOnItsOwnRowWhereverTheOperatorHasMovedTheSelection)
{
    document.m_userInteractionMode.m_mode = VXIPUserInteractionMode::manual;
    MPWrapper& plan = NewCurrentPlan();
    AutoMeasureStep(plan, "::Plate"); // no interface program: the requests go nowhere
    AddCommandStep(plan, 1002).m_breakpoint = 1;
    plan.m_haltMode = MPWrapper::neverHalt;
    plan.Run(1);
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return document.GetStreamAutoMeas() != nullptr; },
                                                    std::chrono::seconds(30)));
    auto& dialog = dynamic_cast<DStreamAutoMeas&>(*document.GetStreamAutoMeas());
    auto& list = static_cast<CListBox&>(platform::UserActions::Control(dialog, IDC_STREAM_POINTS));
    platform::EventLoop::Get().PumpWaiting();

    ASSERT_TRUE(platform::UserActions::Click(dialog, IDC_STREAM_SINGLE_POINT)); // N1 asked for
    ASSERT_TRUE(platform::UserActions::Select(dialog, IDC_STREAM_POINTS, 2));  // the operator looks at N3
    tracker->NotifyMeasurementFailed();
    const auto row = [&](int i) {
        CString text;
        list.GetText(i, text);
        return std::string(text.GetString());
    };
    EXPECT_EQ(row(0), "N1\tFAILED");
    EXPECT_EQ(row(2), "N3") << "another point's row took the failed point's name";
    EXPECT_EQ(list.GetCurSel(), 3);
    platform::UserActions::Close(dialog);
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return plan.m_currentStep == 1; }, std::chrono::seconds(30)));
}

TEST_F(AutomaticMeasurementCommands, ClosedBeforeAnyPointIsMeasuredTheStepFailsAndSoDoesTheRun)
{
    document.m_userInteractionMode.m_mode = VXIPUserInteractionMode::manual;
    MPWrapper& plan = NewCurrentPlan();
    SetText(AddCommandStep(plan, 2602), 0, "0");
    AutoMeasureStep(plan, "::Plate");
    SetText(AddCommandStep(plan, 2603), 0, "0");
    plan.m_haltMode = MPWrapper::neverHalt;
    ui.AnswerMessageBox(IDOK, "Inspection Done!"); // the end of a plan run under the operator
    plan.Run(1);
    // The operator closes the window at once: no group holds a measured point.
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil(
        [&] {
            if (CWnd* dialog = document.GetStreamAutoMeas())
                platform::UserActions::Close(*dialog);
            return app.GetCurrentMP() != &plan;
        },
        std::chrono::seconds(30)));
    EXPECT_FALSE(document.FindTarget("", "Meas2", "N1", nullptr));
    // The run is over (its plan is gone): it ended as one with a failure, not as a clean one.
    EXPECT_EQ(app.GetLastPlanEnd(), PlanEnd::completedWithFailures);
}

} // namespace

namespace AutomaticMeasurementCommandsTest
{

// The same job with a vector group whose vectors face the tracker, a circle and a plane, and a point P7
// in the taken group "Meas1".
class VectorAndFeatureMeasurement : public AutomaticMeasurementCommands
{
protected:
    VectorAndFeatureMeasurement()
    {
        CollectionBlobs& blobs = document.GetDatabase().GetActiveCollection()->GetBlobs();
        auto* vectors = new VectorContainer;
        vectors->SetName("Vecs");
        blobs.Add(vectors);
        vectors->AddNamedVector("V1", Vector(100, 0, 10), Vector(0, 0, -1));
        vectors->AddNamedVector("V2", Vector(0, 100, 10), Vector(0, 0, -1));
        auto* ring = new Circle;
        ring->SetName("Ring");
        Transform placement;
        placement.SetTranslation(centre);
        ring->SetTransform(placement);
        ring->m_radius = 5.0;
        blobs.Add(ring);
        auto* flat = new Plane;
        flat->SetName("Flat");
        blobs.Add(flat);
        dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup("Meas1", true)))->AddTarget(Vector(1, 1, 1), "P7", 0.0);
    }

    const Vector centre{10, 20, 30};
};

TEST_F(VectorAndFeatureMeasurement, VectorsAreMeasuredIntoAStarredGroupAndCirclesAsTheNextFreePoint)
{
    MPWrapper& plan = NewCurrentPlan();
    SetText(AddCommandStep(plan, 2602), 0, "0");                                  // 0
    AddStepWithTexts(plan, 2606, {"0", "::Vecs", "::Meas1", "FALSE", "90", "0", "0"});  // 1
    AddStepWithTexts(plan, 2606, {"0", "::Nowhere", "::Meas1", "FALSE", "90", "0", "0"}); // 2
    AddStepWithTexts(plan, 2645, {"0", "::Ring", "::Meas1::P7"});                 // 3: measured as P8
    AddStepWithTexts(plan, 2645, {"0", "::Flat", "::Meas1::Q1"});                 // 4
    AddStepWithTexts(plan, 2645, {"0", "::Nope", "::Meas1::Q1"});                 // 5
    MPStep& blank = AddStepWithTexts(plan, 2645, {"0", "::Ring", "::Meas1::X"});  // 6: no point name
    static_cast<MPArgReturnPointName*>(blank.GetArgumentAt(2)->GetOwnValue())->m_value.m_target.Empty();
    ASSERT_TRUE(RunPlan(plan));

    const std::vector<LONG> statuses = {2, 2, 3, 2, 3, 3, 3};
    for (int i = 0; i < int(statuses.size()); ++i)
        EXPECT_EQ(Status(plan, i), statuses[size_t(i)]) << i;
    EXPECT_EQ(OwnValue<MPArgReturnCollectionObjectName>(plan, 1, 2).m_value.m_object, CString("Meas1*"));
    BlobIndex found;
    CollectionBlobs& blobs = document.GetDatabase().GetActiveCollection()->GetBlobs();
    ASSERT_TRUE(blobs.FindVectorGroup("Meas1*_Vec", found));
    EXPECT_EQ(dynamic_cast<VectorContainer*>(blobs.GetAt(found))->GetVectors().GetCount(), 2);

    EXPECT_EQ(OwnValue<MPArgReturnPointName>(plan, 3, 2).m_value.m_target, CString("P8"));
    Vector measured;
    ASSERT_TRUE(Measured("Meas1", "P8", measured));
    EXPECT_NEAR(measured.Distance(centre), 0.0, 1e-6);
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Vector group Nowhere not found",
                                                  "This mode currently only accepts circles.",
                                                  "Unable to locate feature Nope",
                                                  "Blank Group or Target Names Not Allowed!"}));
}

} // namespace AutomaticMeasurementCommandsTest
