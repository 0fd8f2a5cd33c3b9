// "About The Veltrane": its web-site button hands the address to the desktop's opener.
#include "app/AboutDlg.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace
{

using namespace std::chrono_literals;

// The opener is replaced by one that writes down its process, its argument count and its arguments.
class AboutBox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ScratchFolder::Write(tools / "xdg-open", "#!/bin/sh\n{ echo $$; echo $#; printf '%s\\n' \"$@\"; } >'" +
                                                     said + ".part'\nmv '" + said + ".part' '" + said + "'\n");
        ::chmod((tools / "xdg-open").c_str(), 0755);
        const char* path = std::getenv("PATH");
        keptPath = path ? path : "";
        ::setenv("PATH", (tools.path() + ":" + keptPath).c_str(), 1);
    }
    void TearDown() override { ::setenv("PATH", keptPath.c_str(), 1); }

    platform::testing::ScriptedUi ui;
    ScratchFolder tools;
    const std::string said = tools / "said.txt";
    std::string keptPath;
};

TEST_F(AboutBox, TheWebSiteButtonOpensTheAddressAloneAndTheOpenerIsReaped)
{
    ui.AnswerModal<AboutDlg>([](AboutDlg& dialog) {
        platform::UserActions::Click(dialog, IDC_ABOUT_WEBSITE);
        platform::UserActions::Click(dialog, IDOK);
    });
    AboutDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(ui.MessageTexts().empty()) << "no complaint that a browser could not be started";

    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return std::filesystem::exists(said); }, 5s));
    std::ifstream lines(said);
    std::string pid, count, argument;
    std::getline(lines, pid);
    std::getline(lines, count);
    std::getline(lines, argument);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(argument, AboutDlg::WebAddress);
    // An ended child that nobody waits for stays in the process table.
    EXPECT_TRUE(platform::EventLoop::Get().RunUntil([&] { return !std::filesystem::exists("/proc/" + pid); }, 5s))
        << "the opener " << pid << " was left a zombie";
}

TEST_F(AboutBox, ShowsTheProductPictureAtItsFullSize)
{
    ui.AnswerModal<AboutDlg>([](AboutDlg& dialog) {
        auto* shown = dynamic_cast<PictureWindow*>(&platform::UserActions::Control(dialog, IDC_ABOUT_PICTURE));
        ASSERT_NE(shown, nullptr);
        const CImageDC* picture = shown->GetPicture();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->GetWidth(), 233);
        EXPECT_EQ(picture->GetHeight(), 166);
        EXPECT_NE(picture->GetPixel(10, 10), picture->GetPixel(10, 150)); // drawn, not a blank
        CRect rect;
        platform::UserActions::Control(dialog, IDC_ABOUT_PICTURE).GetClientRect(&rect);
        EXPECT_EQ(rect.Size(), CSize(233, 166));
        platform::UserActions::Click(dialog, IDOK);
    });
    AboutDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST_F(AboutBox, WithoutAnOpenerTheOperatorIsTold)
{
    ::setenv("PATH", tools.path().c_str(), 1);
    std::filesystem::remove(tools / "xdg-open");
    ui.AnswerModal<AboutDlg>([](AboutDlg& dialog) {
        platform::UserActions::Click(dialog, IDC_ABOUT_WEBSITE);
        platform::UserActions::Click(dialog, IDOK);
    });
    ui.AnswerMessageBox(IDOK, "No web browser could be started for https://www.brackwater.com.");
    AboutDlg dialog;
    dialog.DoModal();
    EXPECT_EQ(ui.PendingAnswers(), 0);
}

} // namespace
