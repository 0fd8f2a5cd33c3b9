// "Enter Password" as the operator sees and fills it: the caller's message in bold, a hidden
// entry, no visible "Override" box, and the digest of what was typed handed back.
#include "document/settings/PasswordDialogs.h"
#include "olmarek/HashGen.h"
#include "platform/ui/CFont.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"

#include <gtest/gtest.h>

namespace
{

using platform::UserActions;

class EnterPassword : public ::testing::Test {
protected:
    EnterPassword()
    {
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    }
    ~EnterPassword() override { host.VerifyAllAnswersUsed(); }

    platform::ScriptedUiHost host;
};

TEST_F(EnterPassword, ShowsTheMessageInBoldOverAHiddenEntry)
{
    host.AnswerModal<DPassword>([](DPassword& dialog) {
        CString caption;
        dialog.GetWindowText(caption);
        EXPECT_EQ(caption, "Enter Password");
        CWnd& message = UserActions::Control(dialog, IDC_ENTER_PASSWORD_MESSAGE);
        EXPECT_EQ(&message, &dialog.m_message);
        EXPECT_EQ(message.GetFont(), &dialog.m_boldFont);
        CString text;
        message.GetWindowText(text);
        EXPECT_EQ(text, "This job file is password protected.");
        LOGFONT font{};
        ASSERT_NE(message.GetFont(), nullptr);
        message.GetFont()->GetLogFont(&font);
        EXPECT_EQ(font.lfWeight, FW_BOLD);

        CWnd& entry = UserActions::Control(dialog, IDC_ENTER_PASSWORD_ENTRY);
        EXPECT_EQ(&entry, &dialog.m_password);
        EXPECT_EQ(&UserActions::Control(dialog, IDC_ENTER_PASSWORD_OVERRIDE), &dialog.m_override);
        EXPECT_TRUE(entry.GetStyle() & ES_PASSWORD);
        EXPECT_TRUE(entry.GetStyle() & ES_AUTOHSCROLL);
        EXPECT_EQ(CWnd::GetFocus(), &entry);
        EXPECT_FALSE(UserActions::Control(dialog, IDC_ENTER_PASSWORD_OVERRIDE).IsWindowVisible());
        UserActions::Click(dialog, IDCANCEL);
    });
    int override = 1;
    EXPECT_EQ(AskForPasswordHash("This job file is password protected.", override), CString());
    EXPECT_EQ(override, 0);
}

TEST_F(EnterPassword, OkHandsBackTheDigestOfTheTypedText)
{
    for (const char* typed : {"pw", "Pw", " secret "}) {
        host.AnswerModal<DPassword>([typed](DPassword& dialog) {
            UserActions::Type(dialog, IDC_ENTER_PASSWORD_ENTRY, typed);
            UserActions::Click(dialog, IDOK);
        });
        int override = 1;
        EXPECT_EQ(AskForPasswordHash("m", override), HashGen::Execute(typed)) << typed;
        EXPECT_EQ(override, 0);
    }
}

TEST_F(EnterPassword, AnEmptyEntryHandsBackTheDigestOfTheEmptyText)
{
    // No stored password is empty, so the caller refuses it as any wrong password.
    host.AnswerModal<DPassword>([](DPassword& dialog) { UserActions::Click(dialog, IDOK); });
    int override = 0;
    const CString digest = AskForPasswordHash("m", override);
    EXPECT_EQ(digest, HashGen::Execute(CString()));
    EXPECT_EQ(digest, "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855");
}

} // namespace
