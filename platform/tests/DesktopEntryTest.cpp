// The desktop's program for a file: a desktop entry's Exec line as a command for one file, and the
// type's default entry as xdg-mime names it.
#include "platform/process/DesktopEntry.h"
#include "platform/process/Process.h"
#include "testsupport/platform/ScratchDesktop.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{

using platform::DesktopEntryCommand;

// A file name no shell would leave alone.
const std::string kFile = "/tmp/a b; rm -rf $HOME `x`.txt";
const std::string kEntryPath = "/usr/share/applications/ed.desktop";

std::string Entry(const std::string& exec, const std::string& more = "")
{
    return "# comment\n[Desktop Entry]\nType=Application\nName=Ed It\nName[de]=Bearbeiten\nIcon=ed\n" + more +
           "Exec=" + exec + "\n[Desktop Action other]\nExec=other %f\n";
}

TEST(DesktopEntry, TheExecLineBecomesTheProgramAndItsWordsForTheFile)
{
    const struct {
        std::string entry;
        std::string program;
        std::vector<std::string> arguments;
    } rows[] = {
        {Entry("ed %f"), "ed", {kFile}},
        {Entry("ed --open=%u"), "ed", {"--open=" + kFile}},
        // Quoted words keep their blanks; a backslash keeps '"', '$', '`' and '\' (written twice in the file).
        {Entry("\"/opt/my ed/bin/ed\" \"--title=A \\\\\"b\\\\\" \\\\$c \\\\`d\\\\` \\\\\\\\\" %F"),
         "/opt/my ed/bin/ed",
         {"--title=A \"b\" $c `d` \\", kFile}},
        // Without a file code the file comes last; %% is a percent sign; \s a blank.
        {Entry("ed\\s--zoom=100%%"), "ed", {"--zoom=100%", kFile}},
        {Entry("ed %i --name=%c %k %U"), "ed", {"--icon", "ed", "--name=Ed It", kEntryPath, kFile}},
        {"[Desktop Entry]\nExec=ed %i %f\n", "ed", {kFile}}, // no icon: %i gives nothing
        // The deprecated codes are dropped; a word of nothing else goes with them.
        {Entry("ed %d %N --v=%v %f"), "ed", {"--v=", kFile}},
        {Entry("ed \"\" %f"), "ed", {"", kFile}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.entry);
        const std::optional<platform::DesktopCommand> command = DesktopEntryCommand(row.entry, kEntryPath, kFile);
        ASSERT_TRUE(command.has_value());
        EXPECT_EQ(command->program, row.program);
        EXPECT_EQ(command->arguments, row.arguments);
    }
}

TEST(DesktopEntry, AnEntryThatStartsNothingHereGivesNoCommand)
{
    const std::string refused[] = {
        Entry("ed \"%f"),                         // unbalanced quotes
        Entry("ed %z %f"),                        // unknown field code
        Entry("ed --x=%i"),                       // the icon's words within a word
        Entry("ed %"),                            // a lone percent sign
        Entry("ed %f", "Terminal=true\n"),        // needs a terminal
        Entry("ed %f", "Hidden=true\n"),          // deleted by the user
        Entry("ed %f", "TryExec=/no/such/ed\n"),  // not installed
        "[Desktop Entry]\nType=Link\nURL=x\nExec=ed %f\n",
        "[Desktop Entry]\nName=No command\n",
        "[Desktop Action other]\nExec=other %f\n",
        Entry(""),
    };
    for (const std::string& entry : refused)
        EXPECT_FALSE(DesktopEntryCommand(entry, kEntryPath, kFile).has_value()) << entry;
}

// xdg-mime names the type's default entry; the entry is found in the user's data folder, its id's dash
// standing for a sub-folder, and its program is started on the file.
TEST(DesktopEntry, TheTypesDefaultProgramIsFoundAndStartedOnTheFile)
{
    if (platform::Process::FindProgram("xdg-mime").empty())
        GTEST_SKIP() << "xdg-mime is not installed";
    ScratchFolder files;
    const std::string file = files / "notes.txt";
    ScratchFolder::Write(file, "plain text\n");
    ScratchDesktop desktop;
    EXPECT_EQ(platform::DefaultDesktopEntry(file), "");
    platform::Process none;
    EXPECT_FALSE(platform::StartDesktopProgram(file, none));

    desktop.AddTextEditor();
    EXPECT_NE(platform::DefaultDesktopEntry(file).find("/applications/veltrane/editor.desktop"), std::string::npos);
    platform::Process editor;
    ASSERT_TRUE(platform::StartDesktopProgram(file, editor));
    const ScratchDesktop::Start start = desktop.WaitForStart();
    EXPECT_EQ(start.pid, editor.GetId());
    EXPECT_EQ(start.arguments, (std::vector<std::string>{"--name=Test Editor", "--ratio=100%", file}));
    desktop.CloseEditors();
    EXPECT_TRUE(editor.Wait(10000));
}

} // namespace
