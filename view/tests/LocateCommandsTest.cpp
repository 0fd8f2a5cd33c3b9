// The locate commands reach their selection modes: from the Instruments menu, and from an instrument's own
// locate command with the instrument as the first pick.
#include "document/selection/SelectionWrapper.h"
#include "instruments/InstrumentRef.h"
#include "instruments/dialogs/DLocateInstrumentPrompt.h"
#include "platform/ui/CButton.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

namespace
{

// Drives the locate commands against the document and view of a ViewTestJob and checks the mode
// and step their selection is left in. A WM_COMMAND sent to the view takes the menu's route, while
// PointAt on an instrument goes through a modal prompt and starts with that instrument already
// picked. Prompts and message boxes are answered by a scripted host, whose answer is queued before
// the call that needs it and checked afterwards as used. The last test carries a drag through to
// its two endings, cancelled and finished.
TEST(LocateCommands, TheMenuStartsEachMethodsPicksAndUndoSaysWhenThereIsNothingToUndo)
{
    // Declared before the job so that it is destroyed after it; locals go in reverse order.
    platform::ScriptedUiHost host;
    ViewTestJob job;
    job.AddInstrument(Vector(0, 0, 0));
    job.AddInstrument(Vector(10, 0, 0));
    // No selection is ended between the rows, so each command also has to replace the mode and
    // step of the one before.
    for (auto [command, mode] : {std::pair{ID_INSTRUMENT_LOCATE_NOMINALS,
                                           SelectionMode::InstrumentLocateTransformToPartMeasureNominalPoints},
                                 std::pair{ID_INSTRUMENT_LOCATE_BEST_FIT, SelectionMode::InstrumentLocateTransformToPartBestFit},
                                 std::pair{ID_INSTRUMENT_LOCATE_FRAME_TO_FRAME,
                                           SelectionMode::InstrumentLocateTransformToPartFrameToFrame},
                                 std::pair{ID_INSTRUMENT_LOCATE_PLANE_LINE_POINT,
                                           SelectionMode::InstrumentLocateTransformToPartPlaneLinePoint321},
                                 std::pair{ID_INSTRUMENT_LOCATE_QUICK_ALIGN, SelectionMode::GuideStartSixPointAlign},
                                 std::pair{ID_FRAME_PLANE_LINE_POINT, SelectionMode::ConstructFramePlaneLinePoint321},
                                 std::pair{ID_FRAME_SHEET_METAL_CORNER,
                                           SelectionMode::ConstructFramePlaneLineLineSheetMetalCorner},
                                 std::pair{ID_INSTRUMENT_DRIFT_CHECK, SelectionMode::InstrumentDriftCheck},
                                 std::pair{ID_INSTRUMENT_MEASURE_BATCH_OF_POINTS,
                                           SelectionMode::InstrumentAutomaticMeasurementMeasureBatchOfPoints}}) {
        job.view.SendMessage(WM_COMMAND, command, 0);
        EXPECT_EQ(job.document.m_pSelection->mode, mode);
        EXPECT_EQ(job.document.m_pSelection->step, 0); // two instruments: the operator picks one
    }
    // The commands above only started picks and located nothing, so the undo finds an empty
    // history and must show exactly this text.
    host.AnswerMessageBox(IDOK, "No Instrument Locations Available to UNDO.");
    job.document.UndoLastLocate();
    host.VerifyAllAnswersUsed();
}

// The prompt's choice decides the mode, and the instrument PointAt was called on fills pick 0, so
// the selection begins at step 1.
TEST(LocateCommands, AnInstrumentsLocateCommandStartsTheChosenMethodWithTheInstrumentPicked)
{
    platform::ScriptedUiHost host;
    ViewTestJob job;
    job.AddInstrument(Vector(0, 0, 0));
    // The later of the two is the one located: a pick that fell back to the first instrument would
    // fail the comparison of references below.
    Instrument& second = job.AddInstrument(Vector(10, 0, 0));
    job.view.OnInitialUpdate();
    // Runs inside PointAt, while the prompt is open.
    host.AnswerModal<DLocateInstrumentPrompt>([](DLocateInstrumentPrompt& prompt) {
        platform::UserActions::Click(prompt, IDC_LOCATE_METHOD_FRAME_TO_FRAME);
        platform::UserActions::Click(prompt, IDOK);
    });
    second.PointAt();
    host.VerifyAllAnswersUsed();
    SelectionWrapper& selection = *job.document.m_pSelection;
    EXPECT_EQ(selection.mode, SelectionMode::InstrumentLocateTransformToPartFrameToFrame);
    EXPECT_EQ(selection.step, 1);
    ASSERT_TRUE(selection.GetSelectedInstrumentRef(0));
    EXPECT_EQ(*selection.GetSelectedInstrumentRef(0), second.GetRef());

    // The choice is kept for the next opening.
    host.AnswerModal<DLocateInstrumentPrompt>([](DLocateInstrumentPrompt& prompt) {
        // A failed ASSERT in here leaves only the lambda, not the test.
        auto* frameToFrame = dynamic_cast<CButton*>(prompt.GetDlgItem(IDC_LOCATE_METHOD_FRAME_TO_FRAME));
        ASSERT_TRUE(frameToFrame);
        EXPECT_EQ(frameToFrame->GetCheck(), BST_CHECKED);
        platform::UserActions::Click(prompt, IDCANCEL);
    });
    second.PointAt();
    host.VerifyAllAnswersUsed();
}

// Every choice of the locate prompt: the instrument already picked and the step after it shown;
// Quick Align to CAD goes on at step 2 with the instrument among those to move.
TEST(LocateCommands, EachLocateChoiceGoesOnAfterTheInstrument)
{
    platform::ScriptedUiHost host;
    ViewTestJob job;
    job.AddInstrument(Vector(0, 0, 0));
    Instrument& second = job.AddInstrument(Vector(10, 0, 0));
    job.view.OnInitialUpdate();
    // One row for each choice: the button to click, then the mode and step expected once PointAt
    // has returned.
    const struct {
        UINT choice;
        SelectionMode mode;
        int step;
    } rows[] = {
        {IDC_LOCATE_METHOD_NOMINALS, SelectionMode::InstrumentLocateTransformToPartMeasureNominalPoints, 1},
        {IDC_LOCATE_METHOD_BEST_FIT, SelectionMode::InstrumentLocateTransformToPartBestFit, 1},
        {IDC_LOCATE_METHOD_PLANE_LINE_POINT, SelectionMode::InstrumentLocateTransformToPartPlaneLinePoint321, 1},
        {IDC_LOCATE_METHOD_FRAME_TO_FRAME, SelectionMode::InstrumentLocateTransformToPartFrameToFrame, 1},
        {IDC_LOCATE_METHOD_3_PLANES, SelectionMode::InstrumentLocateTransformToPart3Planes, 1},
        {IDC_LOCATE_METHOD_QUICK_ALIGN, SelectionMode::GuideStartSixPointAlign, 2},
    };
    // Bound once for all rows, which relies on the document keeping the same selection object from
    // one mode to the next.
    SelectionWrapper& selection = *job.document.m_pSelection;
    for (const auto& row : rows) {
        // Capturing the row by reference is enough, because the answer is used up within the same
        // pass of the loop.
        host.AnswerModal<DLocateInstrumentPrompt>([&row](DLocateInstrumentPrompt& prompt) {
            platform::UserActions::Click(prompt, row.choice);
            platform::UserActions::Click(prompt, IDOK);
        });
        second.PointAt();
        host.VerifyAllAnswersUsed();
        // Printed with each failure to tell which row it came from.
        const int mode = int(row.mode);
        EXPECT_EQ(selection.mode, row.mode) << mode;
        EXPECT_EQ(selection.step, row.step) << mode;
        // At step 2 the instrument is looked for in the first stage's picks, which must hold it
        // alone; at step 1 it is still pick 0 of the current stage.
        if (row.step == 2) {
            ASSERT_EQ(selection.firstStagePicks.GetSize(), 1u) << mode;
            auto* moved = dynamic_cast<InstrumentRef*>(selection.firstStagePicks.GetAt(0));
            ASSERT_TRUE(moved) << mode;
            EXPECT_EQ(*moved, second.GetRef()) << mode;
        } else {
            ASSERT_TRUE(selection.GetSelectedInstrumentRef(0)) << mode;
            EXPECT_EQ(*selection.GetSelectedInstrumentRef(0), second.GetRef()) << mode;
        }
        // Ends the row's selection before the next PointAt, so no row builds on the picks of
        // another.
        job.document.EndSelectionMode();
    }
}

TEST(LocateCommands, DragPositionMovesTheInstrumentUntilEnterAndEscapePutsItBack)
{
    platform::ScriptedUiHost host;
    ViewTestJob job;
    Instrument& tracker = job.AddInstrument(Vector(0, 0, 0));
    job.view.OnInitialUpdate();
    // Presses on the tracker and moves 40 pixels sideways without releasing the button; the caller
    // decides how the drag ends.
    auto drag = [&] {
        job.view.SendMessage(WM_COMMAND, ID_INSTRUMENT_DRAG_POSITION, 0);
        EXPECT_EQ(job.Selection().mode, SelectionMode::DragInstrument);
        EXPECT_EQ(job.Selection().step, 1); // the only instrument is picked
        // The press aims at the world origin, so the second drag also depends on the cancel having
        // put the tracker back there.
        const CPoint start = job.Screen(Vector(0, 0, 0));
        job.view.OnLButtonDown(MK_LBUTTON, start);
        job.view.OnMouseMove(MK_LBUTTON, start + CPoint(40, 0));
    };
    drag();
    job.view.CancelSelection();
    EXPECT_LT(tracker.GetPlacement().GetTranslation().Distance(Vector(0, 0, 0)), 1e-9);

    drag();
    job.view.FinishSelection();
    EXPECT_EQ(job.Selection().mode, SelectionMode::None);
    // How far 40 pixels reach in the world depends on the view's scale, so only a clear move is
    // asked for, not a distance.
    EXPECT_GT(tracker.GetPlacement().GetTranslation().Distance(Vector(0, 0, 0)), 1.0);
}

} // namespace
