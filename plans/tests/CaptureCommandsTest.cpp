// Plan steps that capture pictures: the screen in an image file on disk or embedded in the job, and
// the failure of a capture that cannot be made.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "document/files/EmbeddedFile.h"
#include "platform/ui/ScreenGrab.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

class CaptureCommands : public CommandRun
{
protected:
    CaptureCommands() { document.GetDatabase().GetActiveCollection()->SetName("Part"); }
    ScratchFolder folder;
};

TEST_F(CaptureCommands, TheScreenGoesToAFileOnDiskOrInTheJobInTheFormatItsNameGives)
{
    const platform::ScreenGrab::Grabber previous = platform::ScreenGrab::SetGrabber([](platform::ScreenPicture& s) {
        s.width = 8;
        s.height = 6;
        s.pixels.assign(48, 0xFF0000);
        return true;
    });
    ScratchFolder::Write(folder / "screen.bmp", "old");
    MPWrapper& plan = NewCurrentPlan();
    SetText(AddCommandStep(plan, 2882), 0, (folder / "screen.bmp").c_str());
    MPStep& embedded = AddCommandStep(plan, 2882);
    embedded.GetArgumentAt(0)->SetMode(0, 0, "New Embedded File", nullptr);
    SetText(embedded, 0, "Part::screen.png");
    ASSERT_TRUE(RunPlan(plan));
    platform::ScreenGrab::SetGrabber(previous);
    EXPECT_EQ(Status(plan, 0), 2);
    EXPECT_EQ(Status(plan, 1), 2);
    const std::string bmp = ScratchFolder::Read(folder / "screen.bmp");
    ASSERT_EQ(bmp.size(), 54u + 24u * 6u);
    EXPECT_EQ(bmp.substr(54, 3), std::string("\x00\x00\xFF", 3));
    EmbeddedFileIndex found;
    CollectionEmbeddedFiles& files = document.GetDatabase().GetActiveCollection()->GetEmbeddedFiles();
    ASSERT_TRUE(files.FindByName("screen.png", found));
    const std::vector<BYTE> bytes = files.GetAt(found)->GetContent();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()).substr(0, 4), "\x89PNG");
}

TEST_F(CaptureCommands, ACaptureThatCannotBeMadeFailsTheStep)
{
    const platform::ScreenGrab::Grabber previous = platform::ScreenGrab::SetGrabber({});
    MPWrapper& plan = NewCurrentPlan();
    SetText(AddCommandStep(plan, 2882), 0, (folder / "screen.png").c_str());
    SetText(AddCommandStep(plan, 2883), 0, (folder / "view.png").c_str()); // no view to draw
    ASSERT_TRUE(RunPlan(plan));
    platform::ScreenGrab::SetGrabber(previous);
    EXPECT_EQ(Status(plan, 0), 3);
    EXPECT_EQ(Status(plan, 1), 3);
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Error Creating Image File", "Error Creating Image File"}));
}

} // namespace
