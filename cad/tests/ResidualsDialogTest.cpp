// "Residuals": the heading and lines shown, "Append to Report" on Accept only, and the residual
// error file.
#include "cad/DResiduals.h"
#include "document/CTDoc.h"
#include "fitting/FitReportItem.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

namespace
{

using platform::UserActions;

// Holds two residual lines and a current job for the dialog to append to; each test scripts the
// clicks first and then runs the dialog.
class ResidualsDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lines.Add("RMS Error = 0.001");
        lines.Add("Max Error = 0.002");
        SetCurrentDoc(&doc);
    }
    void TearDown() override { SetCurrentDoc(nullptr); }

    static CString Text(const CWnd& window, int id)
    {
        CString text;
        window.GetDlgItem(id)->GetWindowText(text);
        return text;
    }

    platform::ScriptedUiHost host;
    CTDoc doc;
    // The dialog is given only the address of these lines, so they have to outlive every run.
    CStringArray lines;

    // Run as callers do: the lines and the heading set on a constructed dialog.
    INT_PTR Run(const char* heading)
    {
        DResiduals dialog;
        dialog.m_pLines = &lines;
        dialog.m_strHeading = heading;
        return dialog.DoModal();
    }
};

TEST_F(ResidualsDialog, AcceptWithAppendAddsAFitResultNamedByTheHeadingAndCancelNever)
{
    // Answers are used up in the order they are queued, one for each dialog that opens, so the
    // three blocks here belong to the three runs further down.
    host.AnswerModal<DResiduals>([](DResiduals& dialog) {
        CString caption;
        dialog.GetWindowText(caption);
        EXPECT_EQ(caption, "Residuals");
        EXPECT_EQ(Text(dialog, IDC_RESIDUALS_HEADING), "Coordinate Component Fit Results:");
        EXPECT_EQ(Text(dialog, IDOK), "Accept");
        // Append is chosen and the dialog then cancelled, so the choice must have no effect.
        UserActions::Click(dialog, IDC_RESIDUALS_APPEND);
        UserActions::Click(dialog, IDCANCEL);
    });
    // Accepting without choosing Append must not add anything either.
    host.AnswerModal<DResiduals>([](DResiduals& dialog) { UserActions::Click(dialog, IDOK); });
    host.AnswerModal<DResiduals>([](DResiduals& dialog) {
        UserActions::Click(dialog, IDC_RESIDUALS_APPEND);
        UserActions::Click(dialog, IDOK);
    });
    // DoModal returns the id of the button that closed the dialog.
    for (INT_PTR expected : {IDCANCEL, IDOK, IDOK})
        EXPECT_EQ(Run("Coordinate Component Fit Results:"), expected);
    host.VerifyAllAnswersUsed();

    // Three runs leave one item, which comes from the third, the only one with both Append and
    // Accept.
    ASSERT_EQ(doc.m_fitReportItems.GetSize(), 1u);
    const FitReportItem& item = doc.m_fitReportItems[0];
    EXPECT_EQ(item.m_strName, "Coordinate Component Fit Results:");
    ASSERT_EQ(item.m_lines.GetSize(), 2);
    EXPECT_EQ(item.m_lines[1], "Max Error = 0.002");

    // Without an active job, Accept closes without appending.
    SetCurrentDoc(nullptr);
    host.AnswerModal<DResiduals>([](DResiduals& dialog) {
        UserActions::Click(dialog, IDC_RESIDUALS_APPEND);
        UserActions::Click(dialog, IDOK);
    });
    EXPECT_EQ(Run("Heading"), IDOK);
    // The count is still one: the item of the earlier run stays and none joins it.
    EXPECT_EQ(doc.m_fitReportItems.GetSize(), 1u);
}

TEST_F(ResidualsDialog, SaveToFileWritesTheLinesAndStaysOpen)
{
    ScratchFolder folder;
    const std::string path = folder / "fit.err";
    host.AnswerModal<DResiduals>([](DResiduals& dialog) {
        // The first click is answered with a path that can be written, the second with one in a
        // folder that does not exist. The dialog must survive both, which the window handle shows.
        UserActions::Click(dialog, IDC_RESIDUALS_SAVE);
        UserActions::Click(dialog, IDC_RESIDUALS_SAVE);
        EXPECT_TRUE(dialog.GetSafeHwnd());
        UserActions::Click(dialog, IDCANCEL);
    });
    host.AnswerFile(CString(path.c_str()));
    host.AnswerFile(CString((folder / "missing/fit.err").c_str()));
    // Belongs to the second save only; a message after the first would leave the script without an
    // answer for the second.
    host.AnswerMessageBox(IDOK, "Could not open file!");
    Run("Heading");
    host.VerifyAllAnswersUsed();
    // Each line ends in a line feed, the last one too, and the failed second save leaves this file
    // as it was.
    EXPECT_EQ(ScratchFolder::Read(path), "RMS Error = 0.001\nMax Error = 0.002\n");
    // The prompts are listed in the order they appeared, and the residuals dialog itself is number
    // 0. The two file dialogs are 1 and 2, the message is 3.
    EXPECT_EQ(host.Prompts()[1].text, "Write Residual Errors to File");
    EXPECT_EQ(host.Prompts()[3].text, "Could not open file!") << "the message alone";
}

} // namespace
