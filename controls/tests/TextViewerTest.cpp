// The text viewer: a file's lines shown read-only as the file holds them.
#include "controls/common/DTextViewer.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WinStyles.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using platform::UserActions;

// Opens the viewer on the file; the caption, the shown text and the text control's style.
struct Shown {
    CString caption, text;
    DWORD style = 0;
};

Shown View(platform::ScriptedUiHost& host, const std::string& path)
{
    Shown shown;
    host.AnswerModal<DTextViewer>([&](DTextViewer& viewer) {
        viewer.GetWindowText(shown.caption);
        viewer.GetDlgItemText(int(IDC_TEXT_VIEWER_TEXT), shown.text);
        shown.style = UserActions::Control(viewer, int(IDC_TEXT_VIEWER_TEXT)).GetStyle();
        UserActions::Click(viewer, IDOK);
    });
    DTextViewer viewer(path.c_str());
    EXPECT_EQ(viewer.DoModal(), IDOK);
    return shown;
}

TEST(TextViewer, ShowsTheFileLineByLineReadOnly)
{
    ScratchFolder folder{true};
    const std::string path = folder / "notes.txt";
    // Comments and tokens are the reader's business, not the viewer's: every line is shown whole.
    ScratchFolder::Write(path, "// points\n1.5 2.5\tthree\n\nlast line without end");
    platform::ScriptedUiHost host;
    const Shown shown = View(host, path);
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(shown.caption, CString(path.c_str()));
    EXPECT_EQ(shown.text, "// points\r\n1.5 2.5\tthree\r\n\r\nlast line without end\r\n");
    EXPECT_TRUE(shown.style & ES_MULTILINE);
    EXPECT_TRUE(shown.style & ES_READONLY);
    EXPECT_TRUE(host.MessageTexts().empty());
}

TEST(TextViewer, AFileThatCannotBeOpenedIsNamedAndNothingIsShown)
{
    ScratchFolder folder{true};
    const std::string path = folder / "missing.txt";
    platform::ScriptedUiHost host;
    host.AnswerMessageBox(IDOK, "Could not open Text File: ");
    const Shown shown = View(host, path);
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(shown.text, "");
    ASSERT_EQ(host.MessageTexts().size(), 1u);
    EXPECT_EQ(host.MessageTexts().front(), CString(("Could not open Text File: " + path).c_str()));
}
} // namespace
