/*
 * These tests run message boxes, file, colour, font and folder choosers, modal dialogs, progress
 * windows and wait cursors against a replaceable UI host, so no operator is needed. With the
 * scripted host a test first queues its answers, then runs the dialog code, which takes them from
 * the front of the queue, and then inspects the recorded prompts and failures. The console tests
 * use a host that writes to a stream and takes the default button. Dialog code finds the current
 * host through shared static state, so a host must be in place before the call and must be
 * replaced before it goes out of scope.
 */
#include "platform/ui/CColorDialog.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CFolderPickerDialog.h"
#include "platform/ui/CFontDialog.h"
#include "platform/ui/CWaitCursor.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/ConsoleUiHost.h"
#include "platform/ui/DialogTemplate.h"

#include "testsupport/platform/UiTestSupport.h"

#include <cstring>
#include <sstream>

using platform::ConsoleUiHost;
using platform::PromptKind;
using platform::ScriptedUiHost;
using platform::UnexpectedPrompt;

namespace {

TEST(UiHostScripted, AMessageBoxNobodyExpectedFailsAndIsNotAnswered)
{
    ScriptedUiHost host;
    // The queue is empty, so the call throws instead of returning some button the calling code
    // would act on. The prompt is recorded all the same, and its text goes into the failure.
    EXPECT_THROW(AfxMessageBox("Delete all points?", MB_YESNO), UnexpectedPrompt);
    ASSERT_EQ(host.Failures().size(), 1u);
    EXPECT_NE(host.Failures()[0].find("Delete all points?"), std::string::npos);
    ASSERT_EQ(host.Prompts().size(), 1u);
    EXPECT_EQ(host.Prompts()[0].kind, PromptKind::MessageBox);
}

TEST(UiHostScripted, AnswersAreTakenInOrderAndMustFitTheirPrompt)
{
    ScriptedUiHost host;
    // The second argument is text that the prompt has to contain: "Delete" fits "Delete it?", but
    // "Saved" does not fit "Something else".
    host.AnswerMessageBox(IDNO, "Delete").AnswerMessageBox(IDOK, "Saved");
    EXPECT_EQ(AfxMessageBox("Delete it?", MB_YESNO), IDNO);
    EXPECT_THROW(AfxMessageBox("Something else"), UnexpectedPrompt); // the text does not fit
    // A prompt that does not fit leaves the answer in the queue: two were queued, one was used,
    // one is left.
    EXPECT_EQ(host.PendingAnswers(), 1);

    host.AnswerFolder("/tmp");
    EXPECT_EQ(host.PendingAnswers(), 2);
    CFileDialog files(TRUE);
    EXPECT_THROW(files.DoModal(), UnexpectedPrompt); // the next answer is for a message box
    // Two failures exist by now, the wrong text and the wrong kind of prompt. Verifying adds one
    // for each of the two unused answers, which makes four, and empties the queue.
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(host.Failures().size(), 4u);
    EXPECT_EQ(host.PendingAnswers(), 0);
}

TEST(UiHostScripted, TheFailuresReachTheTestFramework)
{
    // Declared outside the block so that the count can be checked after the host is destroyed: the
    // one failure is neither lost nor reported a second time.
    std::vector<std::string> reported;
    {
        ScriptedUiHost host;
        host.SetFailureHandler([&](const std::string& message) { reported.push_back(message); });
        EXPECT_THROW(AfxMessageBox("Unexpected"), UnexpectedPrompt);
    }
    EXPECT_EQ(reported.size(), 1u);
}

TEST(UiHostMessages, AfxMessageBoxUsesTheApplicationsNameAndTheButtonSetsIcon)
{
    platform::testing::ScriptedUi ui;
    // The message box takes its caption from the application object, which must therefore exist
    // before the first call.
    CWinApp app("Veltrane");
    ui.AnswerMessageBox(IDOK).AnswerMessageBox(IDYES).AnswerMessageBox(IDOK);
    AfxMessageBox("Done.");
    AfxMessageBox("Continue?", MB_YESNO);
    AfxMessageBox("Failed.", MB_OK | MB_ICONERROR);
    const auto& prompts = ui.Prompts();
    EXPECT_EQ(prompts[0].caption, "Veltrane");
    // Without an icon flag the button set decides: a plain OK box gets the exclamation mark and a
    // yes/no box the question mark. An icon passed by the caller, as in the third box, is kept.
    EXPECT_EQ(prompts[0].type, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(prompts[1].type, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(prompts[2].type, MB_OK | MB_ICONERROR);
}

TEST(UiHostConsole, MessageBoxesTakeTheirDefaultButtonAndAreWrittenOut)
{
    struct Case {
        UINT type;
        int answer;
    };
    // MB_DEFBUTTON2 and MB_DEFBUTTON3 pick the second or third button of the set, and without such
    // a flag the first one counts. MB_YESNO with MB_DEFBUTTON2 thus gives IDNO.
    const Case cases[] = {{MB_OK, IDOK},
                          {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
                          {MB_YESNO, IDYES},
                          {MB_YESNO | MB_DEFBUTTON2, IDNO},
                          {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
                          {MB_RETRYCANCEL, IDRETRY},
                          {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, IDIGNORE}};
    for (const Case& c : cases)
        EXPECT_EQ(ConsoleUiHost::DefaultButton(c.type), c.answer) << c.type;

    std::ostringstream out;
    ConsoleUiHost host(&out);
    platform::MessageBoxRequest request;
    request.text = "Job saved.";
    request.caption = "Veltrane";
    // The host is called directly here, so it need not be installed. The request leaves its type
    // untouched, and that default leads to IDOK.
    EXPECT_EQ(host.MessageBox(request), IDOK);
    EXPECT_EQ(out.str(), "Veltrane: Job saved.\n");
    platform::FileDialogRequest file;
    // A file chooser has no default path to fall back on, so the console host reports that nothing
    // was chosen.
    EXPECT_FALSE(host.ChooseFile(file));
}

constexpr UINT IDD_COUNT = 9101;
constexpr int IDC_HOST_COUNT = 1101;
// The constructor of this namespace-scope object registers the template under its id, so that
// DCount can later be built from the id alone.
const platform::DialogRegistration countDialog([] {
    return platform::DialogTemplate(IDD_COUNT, "Count")
        .Edit(IDC_HOST_COUNT)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

class DCount : public CDialog {
public:
    DCount() : CDialog(IDD_COUNT) {}
    int count = 4;
    // The same line serves both directions: it fills the edit box from count when the dialog opens
    // and reads the box back into count when OK is taken.
    void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, IDC_HOST_COUNT, count); }
};

TEST(UiHostConsole, AModalDialogTakesItsDefaultButtonWithItsDataExchange)
{
    std::ostringstream out;
    ConsoleUiHost host(&out);
    // Install returns the host that was active before. It has to be put back at the end, because
    // this host is a local object and the static pointer would outlive it.
    platform::UiHost* previous = platform::UiHost::Install(&host);
    DCount dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.count, 4);
    EXPECT_NE(out.str().find("Count"), std::string::npos);
    platform::UiHost::Install(previous);
}

TEST(UiHostChoosers, AFileWithoutExtensionGetsTheDefaultOneAndSeveralFilesCanBeChosen)
{
    platform::testing::ScriptedUi ui;
    // One answer for each DoModal below, in the same order: a single path, two paths, and an empty
    // list, which stands for a cancelled dialog.
    ui.AnswerFile("/jobs/part").AnswerFile(std::vector<CString>{"/a/one.txt", "/a/two.csv"}).AnswerFile(std::vector<CString>{});
    // The second argument is the default extension. "/jobs/part" has none, so ".dov" is added and
    // the path becomes "/jobs/part.dov".
    CFileDialog save(FALSE, "dov", "*.dov", OFN_OVERWRITEPROMPT, "Veltrane File (*.dov)|*.dov|All Files (*.*)|*.*||");
    save.m_ofn.lpstrTitle = "Save File before exiting...";
    ASSERT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.GetPathName(), "/jobs/part.dov");
    EXPECT_EQ(save.GetFileName(), "part.dov");
    EXPECT_EQ(save.GetFileTitle(), "part");
    EXPECT_EQ(save.GetFileExt(), "dov");
    EXPECT_EQ(save.GetFolderPath(), "/jobs");
    // Callers may read the path from the structure instead of the getters, so the completed name
    // has to be there as well.
    EXPECT_STREQ(save.m_ofn.lpstrFile, "/jobs/part.dov");
    EXPECT_EQ(ui.Prompts()[0].text, "Save File before exiting...");

    CFileDialog open(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT);
    ASSERT_EQ(open.DoModal(), IDOK);
    std::vector<CString> chosen;
    // GetNextPathName moves pos on and sets it to null after the last path, which ends the loop.
    for (POSITION pos = open.GetStartPosition(); pos;)
        chosen.push_back(open.GetNextPathName(pos));
    EXPECT_EQ(chosen, (std::vector<CString>{"/a/one.txt", "/a/two.csv"}));

    EXPECT_EQ(open.DoModal(), IDCANCEL);

    // The filter string alternates labels and patterns between bars and ends with a double bar.
    // Its four pieces make two pairs, and the ending adds no empty third one.
    const auto filters = CFileDialog::ParseFilter("Veltrane File (*.dov)|*.dov|All Files (*.*)|*.*||");
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_EQ(filters[1].first, "All Files (*.*)");
    EXPECT_EQ(filters[1].second, "*.*");
}

TEST(UiHostChoosers, ColourFontAndFolderAnswersReachTheirDialogs)
{
    platform::testing::ScriptedUi ui;
    ScriptedUiHost::FontAnswer font;
    std::strcpy(font.font.lfFaceName, "Lucida Sans Unicode");
    font.font.lfHeight = -15;
    // The size counts tenths of a point: 115 is 11.5 points, and the integer division below gives
    // 11.
    font.pointSize = 115;
    font.color = RGB(200, 0, 0);
    ui.AnswerColor(RGB(1, 2, 3)).AnswerColor(std::nullopt).AnswerFont(font).AnswerFolder("/data/reports");

    CColorDialog colour(RGB(9, 9, 9), CC_FULLOPEN);
    ASSERT_EQ(colour.DoModal(), IDOK);
    EXPECT_EQ(colour.GetColor(), RGB(1, 2, 3));
    CColorDialog cancelled(RGB(9, 9, 9));
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    // Cancelling leaves the colour the dialog was constructed with.
    EXPECT_EQ(cancelled.GetColor(), RGB(9, 9, 9));

    LOGFONT labelFont;
    std::strcpy(labelFont.lfFaceName, "Arial");
    CFontDialog fonts(&labelFont, CF_SCREENFONTS | CF_EFFECTS);
    fonts.m_cf.lpLogFont = &labelFont; // the chosen font goes straight into the caller's
    ASSERT_EQ(fonts.DoModal(), IDOK);
    EXPECT_STREQ(labelFont.lfFaceName, "Lucida Sans Unicode");
    EXPECT_EQ(fonts.GetSize() / 10, 11);
    EXPECT_EQ(fonts.GetColor(), RGB(200, 0, 0));

    CFolderPickerDialog folder("/data");
    ASSERT_EQ(folder.DoModal(), IDOK);
    EXPECT_EQ(folder.GetPathName(), "/data/reports");
}

TEST(UiHostProgress, TheStopButtonReachesTheOperationAndProgressNeedsNoAnswer)
{
    platform::testing::ScriptedUi ui;
    // The third SetProgress call triggers onStop, which sets stopped and ends the loop with
    // updates at 3. The limit of 10 in the loop keeps the test finite if the stop never arrives.
    ui.StopProgressAfter(3);
    bool stopped = false;
    platform::ProgressRequest request;
    request.title = "Copying Objects";
    request.onStop = [&] { stopped = true; };
    auto progress = platform::UiHost::Get().OpenProgress(request);
    int updates = 0;
    while (!stopped && updates < 10)
        progress->SetProgress(++updates, 10);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(ui.Prompts().back().kind, PromptKind::Progress);
    EXPECT_EQ(ui.Prompts().back().text, "Copying Objects");
}

TEST(UiHostWaitCursor, NestedWaitCursorsShowUntilTheLastEnds)
{
    // Records what the host is told about the cursor. Nested cursors are counted before the host
    // hears of them, so two objects cause one "on" and one "off".
    class CursorHost : public platform::testing::ScriptedUi {
    public:
        void ShowWaitCursor(bool on) override { shown.push_back(on); }
        std::vector<bool> shown;
    } ui;
    {
        CWaitCursor outer;
        {
            CWaitCursor inner;
            EXPECT_TRUE(platform::UiHost::IsWaitCursorShown());
        }
        EXPECT_TRUE(platform::UiHost::IsWaitCursorShown());
    }
    EXPECT_FALSE(platform::UiHost::IsWaitCursorShown());
    EXPECT_EQ(ui.shown, (std::vector<bool>{true, false}));
}

} // namespace
