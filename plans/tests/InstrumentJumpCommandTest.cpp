// "Jump Instrument To New Location": the simulated tracker's interface program moves its link over to a
// new instrument of the same model standing 25 inches along the old one's X axis.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/InstQuickSock.h"
#include "instruments/Instrument.h"
#include "instruments/dialogs/DJumpInstrument.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/packets/VXIPWeatherWrap.h"
#include "platform/ui/CButton.h"
#include "platform/ui/UserActions.h"
#include "view/CTView.h"
#include "view/render/OffscreenGLSurface.h"
#include "view/selection/SelectionPrompts.h"
#include "testsupport/app/AddedInstrument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace InstrumentJumpCommandTest
{

class InstrumentJumpCommand : public CommandRun
{
protected:
    Instrument& AddTracker(const Transform& placement)
    {
        AddInstrumentOptions options;
        options.m_typeCode = 6;
        Instrument* tracker = AddedInstrument(document, options, nullptr, &placement, false);
        EXPECT_NE(tracker, nullptr);
        return *tracker;
    }

    CollectionInstruments& Instruments() { return document.GetDatabase().GetActiveCollection()->GetInstruments(); }
};

TEST_F(InstrumentJumpCommand, TheInterfaceProgramMovesToTheNewStationAndThePreviousOneIsHidden)
{
    AddTracker(Transform()); // 0: never connected
    Transform placement;
    placement.SetRotation(0.0, 0.0, 90.0);
    placement.SetTranslation(Vector(100.0, 20.0, 5.0));
    AddTracker(placement); // 1
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 2602, {"1", "FALSE"}); // 0
    AddStepWithTexts(plan, 2674, {"0", "FALSE"}); // 1: not live
    AddStepWithTexts(plan, 2674, {"1", "TRUE"});  // 2: instrument 2 takes over
    AddStepWithTexts(plan, 2674, {"7", "FALSE"}); // 3
    ASSERT_TRUE(RunPlan(plan));

    const std::vector<LONG> statuses = {2, 3, 2, 3};
    for (int i = 0; i < int(statuses.size()); ++i)
        EXPECT_EQ(Status(plan, i), statuses[size_t(i)]) << "step " << i;
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Instrument 0 not a LIVE instrument.", "Unable to locate Inst 7"}));

    ASSERT_EQ(Instruments().GetSize(), 3ul);
    Instrument& previous = *Instruments().GetAt(1);
    Instrument& jumped = *Instruments().GetAt(2);
    EXPECT_FALSE(previous.IsShown());
    EXPECT_TRUE(jumped.IsShown());
    EXPECT_EQ(jumped.GetTypeCode(), previous.GetTypeCode());
    // Turned 90 degrees about Z, the old station's X axis is the world's Y axis.
    EXPECT_NEAR(jumped.GetPlacement().GetTranslation().Distance(Vector(100.0, 45.0, 5.0)), 0.0, 1e-9);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(jumped.GetPlacement().Get(row, column), placement.Get(row, column));

    ASSERT_TRUE(platform::EventLoop::Get().RunUntil(
        [&] {
            // The program's first batch to the new instrument says where it listens.
            return jumped.IsInterfaceConnected() && jumped.GetQuickSock().GetDestinationAddress().GetPort() != 0 &&
                   !previous.IsInterfaceConnected();
        },
        std::chrono::seconds(10)));
    // The program answers the new instrument's requests.
    VXIPWeatherWrap weather;
    const double wait = 10.0;
    ASSERT_EQ(jumped.GetWeatherAndWait(weather, &wait), MPResult::kSuccessful);
    double temperature = 0.0;
    EXPECT_TRUE(weather.m_weather.GetTemperature(temperature));
    EXPECT_EQ(temperature, 68.0);
}

// The job tree's "Jump Instrument To New Location": the jump, then the operator's answers to "Jump
// Instrument to New Location", which are offered again at the next jump.
class JumpFromTree : public InstrumentJumpCommand
{
protected:
    JumpFromTree()
    {
        EnsureSelectionPromptTables();
        view.SetSurface(std::make_unique<render::OffscreenGLSurface>(CSize(200, 150)));
        document.AddView(&view);
        view.Create(nullptr, "3-D view", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 150), nullptr, 0);
    }

    static int Checked(DJumpInstrument& dialog, int id)
    {
        auto* button = dynamic_cast<CButton*>(dialog.GetDlgItem(id));
        EXPECT_TRUE(button);
        return button ? button->GetCheck() : -1;
    }

    // Connected, and told by the program's first batch where it listens.
    static bool Live(Instrument& instrument)
    {
        return instrument.IsInterfaceConnected() && instrument.GetQuickSock().GetDestinationAddress().GetPort() != 0;
    }

    CTView view;
};

TEST_F(JumpFromTree, TheAnswersHideTheOldInstrumentAndStartLocatingTheNewOneAndAreKept)
{
    AddTracker(Transform()); // 0: never connected
    AddTracker(Transform()); // 1
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 2602, {"1", "FALSE"});
    ASSERT_TRUE(RunPlan(plan));
    ASSERT_EQ(Status(plan, 0), 2);

    // The program of an unconnected instrument cannot be told: nothing is added.
    ui.AnswerMessageBox(IDOK, "QuickSocket is not active.");
    ui.AnswerMessageBox(IDOK, "Problem adding instrument");
    Instruments().GetAt(0)->JumpToNewLocation();
    ui.VerifyAllAnswersUsed();
    ASSERT_EQ(Instruments().GetSize(), 2ul);

    ui.AnswerModal<DJumpInstrument>([](DJumpInstrument& dialog) {
        // First opening: "No thanks", and the previous instrument hidden.
        EXPECT_EQ(Checked(dialog, IDC_JUMP_NO_THANKS), BST_CHECKED);
        EXPECT_EQ(Checked(dialog, IDC_JUMP_HIDE_PREVIOUS), BST_CHECKED);
        platform::UserActions::Click(dialog, IDC_JUMP_MEASURE_NOMINALS);
        platform::UserActions::Click(dialog, IDOK);
    });
    Instrument& previous = *Instruments().GetAt(1);
    previous.JumpToNewLocation();
    ui.VerifyAllAnswersUsed();
    ASSERT_EQ(Instruments().GetSize(), 3ul);
    Instrument& jumped = *Instruments().GetAt(2);
    EXPECT_FALSE(previous.IsShown());
    EXPECT_TRUE(jumped.IsShown());
    SelectionWrapper& selection = *document.m_pSelection;
    EXPECT_EQ(selection.mode, SelectionMode::InstrumentLocateTransformToPartMeasureNominalPoints);
    ASSERT_TRUE(selection.GetSelectedInstrumentRef(0));
    EXPECT_EQ(*selection.GetSelectedInstrumentRef(0), jumped.GetRef());
    document.EndSelectionMode();

    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return Live(jumped) && !previous.IsInterfaceConnected(); },
                                                    std::chrono::seconds(10)));
    // Second jump: the first answers are shown; with "Quick Align to CAD" and the check box cleared the
    // jumped instrument stays shown.
    ui.AnswerModal<DJumpInstrument>([](DJumpInstrument& dialog) {
        EXPECT_EQ(Checked(dialog, IDC_JUMP_MEASURE_NOMINALS), BST_CHECKED);
        EXPECT_EQ(Checked(dialog, IDC_JUMP_NO_THANKS), BST_UNCHECKED);
        platform::UserActions::Click(dialog, IDC_JUMP_QUICK_ALIGN);
        platform::UserActions::Click(dialog, IDC_JUMP_HIDE_PREVIOUS);
        platform::UserActions::Click(dialog, IDOK);
    });
    jumped.JumpToNewLocation();
    ui.VerifyAllAnswersUsed();
    ASSERT_EQ(Instruments().GetSize(), 4ul);
    EXPECT_TRUE(jumped.IsShown());
    // The quick alignment starts with the new instrument as the instrument to move, at the surface picks.
    EXPECT_EQ(selection.mode, SelectionMode::GuideStartSixPointAlign);
    EXPECT_EQ(selection.step, 2);
    ASSERT_EQ(selection.firstStagePicks.GetSize(), 1ul);
    auto* located = dynamic_cast<InstrumentRef*>(selection.firstStagePicks.GetAt(0));
    ASSERT_TRUE(located);
    EXPECT_EQ(*located, Instruments().GetAt(3)->GetRef());
    document.EndSelectionMode();

    // The program moves on again, from the instrument it had jumped to.
    Instrument& second = *Instruments().GetAt(3);
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return Live(second) && !jumped.IsInterfaceConnected(); },
                                                    std::chrono::seconds(10)));
}

} // namespace InstrumentJumpCommandTest
