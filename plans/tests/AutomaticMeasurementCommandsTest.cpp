// "Auto Measure Points": the simulated tracker walks through a nominal group, on its own in a plan run
// that is not manual, point by point under the operator otherwise.
#include "CommandRunFixture.h"
#include "document/Collection.h"
#include "document/CollectionBlobs.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/Instrument.h"
#include "instruments/dialogs/DStreamAutoMeas.h"
#include "objects/Container.h"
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
        AddInstrumentOptions options;
        options.m_typeCode = 6;
        tracker = document.AddInstrument(options, nullptr, nullptr, false);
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
    document.m_userInteractionMode->m_mode = VXIPUserInteractionMode::manual;
    MPWrapper& plan = NewCurrentPlan();
    SetText(AddCommandStep(plan, 2602), 0, "0");
    AutoMeasureStep(plan, "::Plate");
    AddCommandStep(plan, 1002).m_breakpoint = 1;
    plan.m_haltMode = MPWrapper::neverHalt;
    plan.Run(1);
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return document.GetStreamAutoMeas() != nullptr; },
                                                    std::chrono::seconds(30)));
    DStreamAutoMeas& dialog = *document.GetStreamAutoMeas();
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

} // namespace
