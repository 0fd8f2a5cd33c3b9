// A multi-line text argument in "Edit Text" opens "Edit Text" on a copy of its lines and takes the
// lines back only after OK; in other modes Edit opens nothing.
#include "PlanTestSupport.h"

#include "plans/editor/DMPMultiLineEditDlg.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"

namespace
{

class MultilineTextEdit : public ::testing::Test
{
protected:
    MultilineTextEdit()
    {
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        Lines().Add("first");
        Lines().Add("second");
    }
    ~MultilineTextEdit() override { host.VerifyAllAnswersUsed(); }
    CStringArray& Lines() { return dynamic_cast<MPArgReturnStringList*>(argument.GetOwnValue())->m_value; }
    std::vector<CString> LineList()
    {
        std::vector<CString> lines;
        for (INT_PTR i = 0; i < Lines().GetSize(); ++i)
            lines.push_back(Lines()[i]);
        return lines;
    }
    // Answers the dialog: checks the lines it shows, types the text and presses the button.
    void Answer(const CString& text, int button)
    {
        host.AnswerModal<DMPMultiLineEditDlg>([text, button](DMPMultiLineEditDlg& dialog) {
            CString shown;
            dialog.GetDlgItemText(IDC_MP_MULTILINE_TEXT, shown);
            EXPECT_EQ(shown, CString("first\r\nsecond"));
            platform::UserActions::Type(dialog, IDC_MP_MULTILINE_TEXT, text);
            platform::UserActions::Click(dialog, button);
        });
    }

    platform::ScriptedUiHost host;
    MPMultilineEditTextArguement argument;
};

TEST_F(MultilineTextEdit, OkTakesTheEditedLinesAndCancelKeepsTheOldOnes)
{
    argument.SetMode(0, 0, "Edit Text", nullptr);
    Answer("one\r\ntwo\r\nthree", IDCANCEL);
    argument.Edit();
    EXPECT_EQ(LineList(), (std::vector<CString>{"first", "second"}));

    Answer("one\r\ntwo\r\nthree", IDOK);
    argument.Edit();
    EXPECT_EQ(LineList(), (std::vector<CString>{"one", "two", "three"}));
}

TEST_F(MultilineTextEdit, AnEmptyTextLeavesNoLines)
{
    argument.SetMode(0, 0, "Edit Text", nullptr);
    Answer("", IDOK);
    argument.Edit();
    EXPECT_TRUE(LineList().empty());
}

TEST_F(MultilineTextEdit, OtherModesOpenNoDialog)
{
    argument.SetMode(0, 0, "Reference", nullptr);
    argument.Edit(); // a dialog would fail the unanswered host
    EXPECT_EQ(LineList(), (std::vector<CString>{"first", "second"}));
}

} // namespace
