// File > "Save As Read-Only Template..." and "Remote Window Viewer", Help > "Check for VX Updates",
// run through the view of a started program: what each is given and when it is recorded.
#include "app/LastCommandWrapper.h"
#include "app/tests/MenuPath.h"
#include "app/tests/StartedApp.h"
#include "platform/core/FileSystem.h"
#include "platform/loop/EventLoop.h"
#include "platform/print/CPageSetupDialog.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace file_help_commands_test
{
using namespace std::chrono_literals;

// A shell script that writes its working folder and its first argument to the file.
void WriteRecorder(const std::string& path, const std::string& said)
{
    ScratchFolder::Write(path, "#!/bin/sh\n{ pwd; printf '%s\\n' \"$1\"; } >'" + said + ".part'\nmv '" + said +
                                   ".part' '" + said + "'\n");
    ::chmod(path.c_str(), 0755);
}

std::vector<std::string> Lines(const std::string& path)
{
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

class FileHelpCommands : public StartedApp
{
protected:
    void SetUp() override
    {
        StartedApp::SetUp();
        Job().AddView(&view);
        ASSERT_TRUE(view.Create(nullptr, "3-D view", WS_POPUP, CRect(0, 0, 200, 150), nullptr, 0));
        view.GetLastCommandWrapper().SetLastCommand(ID_VIEW_USER_OPTIONS);
    }
    void TearDown() override
    {
        view.DestroyWindow();
        host.VerifyAllAnswersUsed();
        StartedApp::TearDown();
    }
    void Run(UINT command) { view.SendMessage(WM_COMMAND, command, 0); }
    UINT Recorded() { return view.GetLastCommandWrapper().GetLastCommand(); }
    bool Said() { return platform::EventLoop::Get().RunUntil([&] { return std::filesystem::exists(said); }, 5s); }

    CTView view;
    ScratchFolder tools;
    const std::string said = tools / "said.txt";
};

TEST_F(FileHelpCommands, TheNewFileAndHelpItemsCarryTheirIds)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_MAINFRAME));
    const struct {
        std::vector<std::string> path;
        UINT id;
        const char* accelerator = "";
    } rows[] = {
        {{"File", "Auto Import (by file extension)"}, 33567},
        {{"File", "Save As Read-Only Template..."}, 33132},
        {{"File", "Remote Window Viewer"}, 33129},
        {{"File", "Print Setup..."}, 57606},
        {{"Help", "Check for VX Updates"}, 33160},
        {{"Scripts", "MP Watcher"}, 33657},
        {{"Scripts", "Repeat Command :"}, 33414, " Ctrl-TAB"},
        {{"Scripts", "Command History"}, 33407, " Ctrl-Shift-TAB"},
    };
    for (const auto& row : rows) {
        std::string shown;
        EXPECT_EQ(menu_path::CommandAt(menu, row.path, shown), row.id) << menu_path::Where(row.path);
        EXPECT_EQ(shown, row.accelerator) << menu_path::Where(row.path);
    }
}

// The viewer starts in the folder that holds it, the whole name of that folder; it is never recorded.
TEST_F(FileHelpCommands, TheRemoteWindowViewerStartsInItsOwnFolderOrIsReportedMissing)
{
    host.AnswerMessageBox(IDOK, "Could not run Remote Window Viewer.");
    Run(ID_FILE_REMOTE_WINDOW_VIEWER);
    EXPECT_EQ(Recorded(), ID_VIEW_USER_OPTIONS);

    WriteRecorder(program / "VX RemoteWindowViewer", said);
    Run(ID_FILE_REMOTE_WINDOW_VIEWER);
    ASSERT_TRUE(Said());
    const std::vector<std::string> lines = Lines(said);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(std::filesystem::canonical(lines[0]), std::filesystem::canonical(program.path()));
    EXPECT_EQ(Recorded(), ID_VIEW_USER_OPTIONS);
}

// The update page is the address of the setting, handed to the desktop's opener.
TEST_F(FileHelpCommands, CheckForUpdatesOpensTheAddressOfTheSetting)
{
    WriteRecorder(tools / "xdg-open", said);
    const char* path = std::getenv("PATH");
    const std::string kept = path ? path : "";
    ::setenv("PATH", (tools.path() + ":" + kept).c_str(), 1);
    app.WriteProfileString("Help", "VX-UpdateSite", "https://updates.example/veltrane");
    Run(ID_HELP_CHECK_FOR_UPDATES);
    const bool opened = Said();
    ::setenv("PATH", kept.c_str(), 1);
    ASSERT_TRUE(opened);
    const std::vector<std::string> lines = Lines(said);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "https://updates.example/veltrane");
}

// A cancelled choice writes nothing and is not recorded; a chosen file becomes a read-only template.
TEST_F(FileHelpCommands, SaveAsTemplateIsRecordedOnlyOnceAFileWasChosen)
{
    host.AnswerFile(std::vector<CString>{});
    Run(ID_FILE_SAVE_READ_ONLY_TEMPLATE);
    EXPECT_EQ(Recorded(), ID_VIEW_USER_OPTIONS);

    const CString chosen = app.GetTemplateDir() + "Mine.dov";
    host.AnswerFile(chosen);
    Run(ID_FILE_SAVE_READ_ONLY_TEMPLATE);
    EXPECT_EQ(Recorded(), ID_FILE_SAVE_READ_ONLY_TEMPLATE);
    ASSERT_TRUE(platform::FileExists(chosen));
    const auto permissions = std::filesystem::status(chosen.GetString()).permissions();
    EXPECT_EQ(permissions & std::filesystem::perms::owner_write, std::filesystem::perms::none); // read-only
    EXPECT_TRUE(LogHas(Job(), "Saving Job Template '" + chosen + "'"));
}
// Print Setup, handled by the program: the paper and orientation chosen become those every later
// page setup starts from; a cancelled choice keeps them.
TEST_F(FileHelpCommands, PrintSetupChoosesThePaperThatLaterPrintsStartFrom)
{
    struct Restore {
        CPrinterMode mode = ApplicationPrinterMode();
        ~Restore() { ApplicationPrinterMode() = mode; }
    } restore;
    ApplicationPrinterMode() = CPrinterMode{};
    auto choose = [&](bool ok) {
        host.AnswerModal<CPageSetupDialog>([ok](CPageSetupDialog& dialog) {
            EXPECT_FALSE(dialog.GetDlgItem(CPageSetupDialog::IDC_MARGIN_LEFT)->IsWindowEnabled())
                << "no margins here";
            for (size_t i = 0; i < PaperKinds().size(); ++i)
                if (PaperKinds()[i].code == (ok ? DMPAPER_A4 : DMPAPER_A3))
                    platform::UserActions::Select(dialog, CPageSetupDialog::IDC_PAPER, int(i));
            platform::UserActions::Click(dialog, CPageSetupDialog::IDC_LANDSCAPE);
            platform::UserActions::Click(dialog, ok ? IDOK : IDCANCEL);
        });
        EXPECT_TRUE(app.OnCmdMsg(ID_FILE_PRINT_SETUP, 0, nullptr, nullptr));
    };
    choose(true);
    CPageSetupDialog later(CPageSetupDialog::PSD_RETURNDEFAULT);
    ASSERT_EQ(later.DoModal(), IDOK);
    EXPECT_EQ(later.m_psd.devMode, (CPrinterMode{DMPAPER_A4, DMORIENT_LANDSCAPE}));
    choose(false);
    EXPECT_EQ(ApplicationPrinterMode(), (CPrinterMode{DMPAPER_A4, DMORIENT_LANDSCAPE}));
}
} // namespace file_help_commands_test
