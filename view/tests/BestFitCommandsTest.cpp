// The best-fit transformation's commands reach their selection mode and the document's undo.
#include "document/selection/SelectionWrapper.h"
#include "testsupport/platform/UiTestSupport.h"
#include "res/resource.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

namespace
{

// A new job has no fit to undo, so the command gives a plain message with OK instead of the Yes/No
// question. The final check proves that the message really came up and took its answer.
TEST(BestFitCommands, CtrlBStartsTheGroupPicksAndUndoAsksTheRecord)
{
    platform::testing::ScriptedUi host;
    ViewTestJob job;
    job.view.SendMessage(WM_COMMAND, ID_KEY_CTRL_B, 0);
    EXPECT_EQ(job.document.m_pSelection->mode, SelectionMode::AnalysisBestFitTransformationPointsToPoints);

    host.AnswerMessageBox(IDOK, "There is no Best-Fit Transform on record!");
    job.view.SendMessage(WM_COMMAND, ID_ANALYSIS_UNDO_LAST_BEST_FIT, 0);
    host.VerifyAllAnswersUsed();
}

} // namespace
