// A report's or an export's file: written beside its target and put in place only when whole, so that
// a write that fails leaves the earlier file as it was and nothing cut; a link leads to the file it
// names, and a device is written in place.
#include "platform/doc/ReplacingFile.h"
#include "platform/doc/SaveTemporary.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{

namespace fs = std::filesystem;

TEST(ReplacingFile, TheEarlierFileStaysUntilTheNewOneIsWhole)
{
    ScratchFolder folder;
    const std::string report = folder / "report.txt";
    ScratchFolder::Write(report, "earlier");
    {
        platform::ReplacingFile file(report.c_str());
        ASSERT_NE(file.GetPath(), CString(report.c_str()));
        ScratchFolder::Write(file.GetPath().str(), "half of the ne");
        file.Fail(EFBIG);
        EXPECT_FALSE(file.Commit());
        EXPECT_EQ(file.GetError(), CString((report + ": File too large").c_str()));
    }
    EXPECT_EQ(ScratchFolder::Read(report), "earlier");
    EXPECT_TRUE(platform::SaveTemporary::FindAll(report.c_str()).empty()) << "the cut file is gone";

    platform::ReplacingFile file(report.c_str());
    EXPECT_TRUE(file.Write("the new report"));
    EXPECT_EQ(ScratchFolder::Read(report), "the new report");
    EXPECT_TRUE(file.GetError().IsEmpty());
}

TEST(ReplacingFile, ALinkLeadsToItsFileAndADeviceIsWrittenInPlace)
{
    ScratchFolder folder;
    const std::string target = folder / "kept.txt", link = folder / "link.txt";
    ScratchFolder::Write(target, "earlier");
    fs::create_symlink(target, link);
    EXPECT_TRUE(platform::ReplacingFile(link.c_str()).Write("through the link"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ScratchFolder::Read(target), "through the link");

    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    const std::string full = folder / "full.txt";
    fs::create_symlink("/dev/full", full);
    platform::ReplacingFile device(full.c_str());
    EXPECT_EQ(device.GetPath(), CString(full.c_str()));
    EXPECT_FALSE(device.Write("refused"));
    EXPECT_EQ(device.GetError(), CString((full + ": No space left on device").c_str()));
    EXPECT_TRUE(fs::is_symlink(full));
}

TEST(ReplacingFile, AFolderThatTakesNoFileIsToldBeforeAnythingIsWritten)
{
    ScratchFolder folder;
    const std::string report = folder / "missing/report.txt";
    platform::ReplacingFile file(report.c_str());
    EXPECT_TRUE(file.GetPath().IsEmpty());
    EXPECT_FALSE(file.Write("anything"));
    EXPECT_EQ(file.GetError(), CString((report + ": No such file or directory").c_str()));
}

} // namespace
