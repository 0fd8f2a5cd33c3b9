// "Set Password" as the operator fills it: the two entries typed, the digest handed back, and the
// refusals of an empty or mismatched entry.
#include "document/settings/PasswordDialogs.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/HashGen.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"

#include <gtest/gtest.h>

namespace
{

using platform::UserActions;

TEST(SetPassword, TheTypedEntriesGiveTheDigestOrTheRefusal)
{
    struct Case {
        const char* password;
        const char* verify;
        bool accepted;
    };
    const Case cases[] = {
        {"pw", "pw", true},
        {" ", " ", true}, // only the empty text is refused
        {"", "", false},
        {"pw", "pW", false},
    };
    for (const Case& c : cases) {
        platform::ScriptedUiHost host;
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        host.AnswerModal<DSetPassword>([&c](DSetPassword& dialog) {
            CString prompt;
            UserActions::Control(dialog, IDC_SET_PASSWORD_PROMPT).GetWindowText(prompt);
            EXPECT_EQ(prompt, "Enter it twice");
            UserActions::Type(dialog, IDC_SET_PASSWORD_ENTRY, c.password);
            UserActions::Type(dialog, IDC_SET_PASSWORD_VERIFY, c.verify);
            UserActions::Click(dialog, IDOK);
        });
        if (!c.accepted)
            host.AnswerMessageBox(IDOK, "You must enter a non-blank password twice");
        CString digest("old");
        EXPECT_EQ(PromptSetPassword("Enter it twice", digest), c.accepted) << c.password;
        EXPECT_EQ(digest, c.accepted ? HashGen::Execute(c.password) : CString("old"));
        host.VerifyAllAnswersUsed();
    }
}

TEST(SetPassword, CancelKeepsTheOldPassword)
{
    platform::ScriptedUiHost host;
    host.AnswerModal<DSetPassword>([](DSetPassword& dialog) {
        // Made in the language's dialog font.
        EXPECT_EQ(dialog.GetTemplateFontFace(), BKWLang.GetFontName());
        EXPECT_EQ(dialog.GetTemplateFontSize(), BKWLang.GetFontSize());
        UserActions::Click(dialog, IDCANCEL);
    });
    CString digest("old");
    EXPECT_FALSE(PromptSetPassword("p", digest));
    EXPECT_EQ(digest, "old");
}

} // namespace
