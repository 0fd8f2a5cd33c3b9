// Help's license agreement and read-me on the desktop, chosen from the Help menu of a program that runs
// from the folder the build made: the desktop's opener is given each file, and the file is there.
#include "gui/tests/OperatorDesk.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{

class HelpFilesDesktop : public operatordesk::OperatorDesk
{
protected:
    void SetUp() override
    {
        builtFolder = std::filesystem::path(BuiltProgram("veltrane")).parent_path().string();
        ASSERT_FALSE(builtFolder.empty()) << "the program is built";
        ::setenv("VELTRANE_PROGRAM_DIR", builtFolder.c_str(), 1);
        // The desktop's opener: it writes down the file it was given.
        ScratchFolder::Write(opener / "xdg-open",
                             "#!/bin/sh\nprintf '%s\\n' \"$1\" >'" + said + ".part'\nmv '" + said + ".part' '" +
                                 said + "'\n");
        ::chmod((opener / "xdg-open").c_str(), 0755);
        const char* path = std::getenv("PATH");
        oldPath = path ? path : "";
        ::setenv("PATH", (opener.path() + ":" + oldPath).c_str(), 1);
    }
    void TearDown() override { ::setenv("PATH", oldPath.c_str(), 1); }

    // The file the opener was given, once it ran.
    std::string Opened()
    {
        if (!SettleUntil([&] { return std::filesystem::exists(said); }))
            return "";
        std::ifstream file(said);
        std::string line;
        std::getline(file, line);
        std::filesystem::remove(said);
        return line;
    }

    std::string builtFolder;
    std::string oldPath;
    ScratchFolder opener;
    std::string said = opener / "opened";
};

TEST_F(HelpFilesDesktop, TheLicenseAgreementAndTheReadMeOpenFromTheProgramFolder)
{
    Start();
    const struct {
        UINT command;
        const char* file;
        const char* names; // a text the file holds
    } files[] = {
        {ID_HELP_LICENSE, "license.rtf", "Veltrane Software License Agreement"},
        {ID_HELP_READ_ME, "_VXReadme.txt", "Veltrane - read me"},
    };
    for (const auto& help : files) {
        SCOPED_TRACE(help.file);
        messages.clear();
        Choose(help.command);
        const std::string path = builtFolder + "/" + help.file;
        EXPECT_EQ(Opened(), path);
        EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
        const std::string text = ScratchFolder::Read(path);
        EXPECT_NE(text.find(help.names), std::string::npos);
    }
    // The license agreement is a document of its type, as its name says.
    EXPECT_EQ(ScratchFolder::Read(builtFolder + "/license.rtf").rfind("{\\rtf1", 0), 0u);
}

} // namespace
