// Captures of the 3-D view drawn offscreen: the picture of the scene with its black frame, taken
// into a new picture of the active collection by "Capture Graphics Picture".
#include <gtest/gtest.h>

#include "app/LastCommandWrapper.h"
#include "app/remote/RemoteGraphicsViewable.h"
#include "document/database/items/CollectionPictures.h"
#include "objects/PictureItem.h"
#include "olmarek/CDibSection.h"
#include "olmarek/LogWrapper.h"
#include "olmarek/remote/CImagePacker.h"
#include "platform/ui/ScriptedUiHost.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"
#include "view/output/ImageCapture.h"
#include "view/tests/ViewTestJob.h"

#include <cstdint>
#include <string>
#include <vector>

namespace
{
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

bool PictureColorNear(const CDibSection& image, CPoint at, COLORREF color, int radius)
{
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (image.GetPixel(at.x + dx, at.y + dy) == color)
                return true;
    return false;
}

class ViewCapture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        job.document.GetBackground().m_solidColor = kWhite;
        job.AddGroup("G", {Vector(40, 30, 0), Vector(80, 0, 0), Vector(0, 60, 0)});
        job.view.OnInitialUpdate();
        job.view.Render();
    }

    ViewTestJob job;
};
} // namespace

TEST_F(ViewCapture, ThePictureHoldsTheSceneInsideABlackFrame)
{
    CDibSection picture;
    ASSERT_TRUE(job.view.RenderToDibSection(picture, 0));
    ASSERT_EQ(picture.GetWidth(), 200);
    ASSERT_EQ(picture.GetHeight(), 150);
    for (const Vector& p : {Vector(40, 30, 0), Vector(80, 0, 0), Vector(0, 60, 0)})
        EXPECT_TRUE(PictureColorNear(picture, job.Screen(p), kRed, 2)) << p.x << ", " << p.y;
    // The frame runs from (0, 0) to (width - 2, height - 2); the last row and column stay the scene's.
    for (CPoint frame : {CPoint(0, 0), CPoint(100, 0), CPoint(0, 75), CPoint(198, 75), CPoint(100, 148)})
        EXPECT_EQ(picture.GetPixel(frame.x, frame.y), RGB(0, 0, 0)) << frame.x << ", " << frame.y;
    EXPECT_EQ(picture.GetPixel(199, 75), kWhite);
    EXPECT_EQ(picture.GetPixel(100, 149), kWhite);
    // The view keeps drawing into its own surface.
    EXPECT_EQ(job.view.GetSurface(), job.surface);
    job.view.Render();
    EXPECT_TRUE(ColorNear(*job.surface, job.Screen(Vector(80, 0, 0)), kRed, 2));
    EXPECT_EQ(job.surface->GetPixel(0, 0), kWhite);
}

// Without a painter the frame goes over the picture the window shows, until the next frame.
TEST_F(ViewCapture, TheViewFrameDrawnWithoutAPainterGoesOverTheShownPicture)
{
    job.view.DrawViewFrame(kRed);
    for (CPoint frame : {CPoint(0, 0), CPoint(100, 0), CPoint(0, 75), CPoint(198, 75), CPoint(100, 148)})
        EXPECT_EQ(job.surface->GetPixel(frame.x, frame.y), kRed) << frame.x << ", " << frame.y;
    EXPECT_EQ(job.surface->GetPixel(100, 149), kWhite);
    EXPECT_TRUE(ColorNear(*job.surface, job.Screen(Vector(80, 0, 0)), kRed, 2)) << "the scene stays under it";
    job.view.PresentFrame();
    EXPECT_EQ(job.surface->GetPixel(100, 0), kWhite);
}

// A window whose pixel formats have 24 colour bits, drawn by Mesa all the same.
class TwentyFourBitSurface : public render::OffscreenGLSurface
{
public:
    using OffscreenGLSurface::OffscreenGLSurface;
    std::vector<PIXELFORMATDESCRIPTOR> DescribePixelFormats() const override
    {
        std::vector<PIXELFORMATDESCRIPTOR> formats = OffscreenGLSurface::DescribePixelFormats();
        for (PIXELFORMATDESCRIPTOR& format : formats)
            format.cColorBits = 24;
        return formats;
    }
};

TEST_F(ViewCapture, ThePictureTakesTheColourDepthOfTheWindowsPixelFormat)
{
    CDibSection picture;
    ASSERT_TRUE(job.view.RenderToDibSection(picture, 0));
    EXPECT_EQ(picture.GetDepth(), 32);
    job.view.SetSurface(std::make_unique<TwentyFourBitSurface>(CSize(200, 150)));
    ASSERT_EQ(job.view.GetWindowColorDepth(), 24);
    ASSERT_TRUE(job.view.RenderToDibSection(picture, 0));
    EXPECT_EQ(picture.GetDepth(), 24);
    std::unique_ptr<CDibSection> image;
    ASSERT_TRUE(job.view.RenderToImage(image, 0));
    EXPECT_EQ(image->GetDepth(), 24);
    EXPECT_EQ(image->GetWidth(), 200);
}

TEST_F(ViewCapture, CaptureGraphicsPictureAddsNamedPicturesToTheActiveCollection)
{
    ASSERT_EQ(job.document.GetDatabase().GetActiveCollection(), job.collection);
    CollectionPictures& pictures = job.collection->GetPictures();
    job.view.SendMessage(WM_COMMAND, ID_CAPTURE_GRAPHICS_PICTURE, 0);
    job.view.SendMessage(WM_COMMAND, ID_CAPTURE_GRAPHICS_PICTURE, 0);
    ASSERT_EQ(pictures.GetSize(), 2u);
    EXPECT_EQ(pictures.GetAt(PictureIndex(0))->GetName(), "Photo");
    EXPECT_EQ(pictures.GetAt(PictureIndex(1))->GetName(), "Photo1");
    const CDibSection& image = pictures.GetAt(PictureIndex(1))->GetDibSection();
    ASSERT_EQ(image.GetWidth(), 200);
    EXPECT_TRUE(PictureColorNear(image, job.Screen(Vector(0, 60, 0)), kRed, 2));
}

TEST_F(ViewCapture, CopyGraphicsPutsTheViewsPictureOnTheClipboardAndLogsIt)
{
    platform::ScriptedUiHost host;
    host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    job.view.SendMessage(WM_COMMAND, ID_EDIT_COPY_GRAPHICS, 0);
    CDibSection expected;
    ASSERT_TRUE(job.view.RenderToDibSection(expected, 0));
    EXPECT_EQ(host.GetClipboardImage(), expected.EncodePng());
    EXPECT_EQ(job.view.GetStatusText(), "Bitmap copied to clipboard.");
    const LogWrapper& log = job.document.GetJobLog();
    ASSERT_GT(log.GetCount(), 0);
    EXPECT_EQ(log.GetEntry(log.GetCount() - 1).GetTitle(), "Bitmap copied to clipboard.");
}

namespace
{
unsigned LittleEndian(const std::string& bytes, size_t at)
{
    return unsigned(std::uint8_t(bytes[at])) | unsigned(std::uint8_t(bytes[at + 1])) << 8 |
           unsigned(std::uint8_t(bytes[at + 2])) << 16 | unsigned(std::uint8_t(bytes[at + 3])) << 24;
}
} // namespace

// "Capture Graphics > To File" writes the format the extension names; a BMP is stored bottom row first,
// so a point's pixel is found where the view drew it. Unknown formats are refused.
TEST_F(ViewCapture, ImageFilesTakeTheFormatOfTheirExtension)
{
    ScratchFolder folder;
    SetCurrentDoc(&job.document);
    platform::ScriptedUiHost host;
    host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    struct Case {
        const char* name;
        std::string magic;
    };
    for (const Case& c : {Case{"view.png", "\x89PNG"}, Case{"view.JPG", "\xFF\xD8\xFF"}, Case{"view.bmp", "BM"}}) {
        host.AnswerFile(CString((folder / c.name).c_str()));
        job.view.SendMessage(WM_COMMAND, ID_FILE_CAPTURE_GRAPHICS_TO_FILE, 0);
        const std::string bytes = ScratchFolder::Read(folder / c.name);
        EXPECT_EQ(bytes.substr(0, c.magic.size()), c.magic) << c.name;
    }
    const std::string bmp = ScratchFolder::Read(folder / "view.bmp");
    ASSERT_EQ(LittleEndian(bmp, 18), 200u);
    ASSERT_EQ(LittleEndian(bmp, 22), 150u);
    const unsigned stride = 600;
    ASSERT_EQ(bmp.size(), 54u + stride * 150u);
    const CPoint red = job.Screen(Vector(80, 0, 0));
    bool found = false;
    for (int dy = -2; dy <= 2 && !found; ++dy)
        for (int dx = -2; dx <= 2 && !found; ++dx) {
            const size_t at = 54 + size_t(149 - (red.y + dy)) * stride + size_t(red.x + dx) * 3;
            found = bmp.substr(at, 3) == std::string("\x00\x00\xFF", 3);
        }
    EXPECT_TRUE(found);

    host.AnswerFile(CString((folder / "view.xyz").c_str()));
    host.AnswerMessageBox(IDOK, "Unable to save the window contents to a file.");
    job.view.SendMessage(WM_COMMAND, ID_FILE_CAPTURE_GRAPHICS_TO_FILE, 0);
    EXPECT_FALSE(SaveViewToImageFile(CString((folder / "missing/view.png").c_str())));
    host.VerifyAllAnswersUsed();
    SetCurrentDoc(nullptr);
}

// "Capture Graphics > To File" becomes the command to repeat even when its file dialog is cancelled.
TEST_F(ViewCapture, TheGraphicsCaptureIsRecordedAlsoWhenCancelled)
{
    SetCurrentDoc(&job.document);
    platform::ScriptedUiHost host;
    host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    job.view.GetLastCommandWrapper().SetLastCommand(0);
    host.AnswerFile(std::vector<CString>{});
    job.view.SendMessage(WM_COMMAND, ID_FILE_CAPTURE_GRAPHICS_TO_FILE, 0);
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(job.view.GetLastCommandWrapper().GetLastCommand(), UINT(ID_FILE_CAPTURE_GRAPHICS_TO_FILE));
    SetCurrentDoc(nullptr);
}

// Remote viewers receive the view as "Capture Graphics" takes it; a view that cannot be drawn offscreen
// gives no picture.
TEST_F(ViewCapture, RemoteViewersReceiveTheViewsPicture)
{
    CDibSection expected;
    ASSERT_TRUE(job.view.RenderToDibSection(expected, 0));
    const std::unique_ptr<CImagePacker> packed = job.view.GetRemoteViewable().GetImage();
    ASSERT_NE(packed, nullptr);
    CDibSection received;
    ASSERT_TRUE(CImagePacker::Unpack(packed->GetPacked(), received));
    ASSERT_EQ(received.GetWidth(), expected.GetWidth());
    ASSERT_EQ(received.GetHeight(), expected.GetHeight());
    for (int y = 0; y < expected.GetHeight(); ++y)
        for (int x = 0; x < expected.GetWidth(); ++x)
            ASSERT_EQ(received.GetPixel(x, y), expected.GetPixel(x, y)) << x << ", " << y;
    EXPECT_EQ(job.view.GetRemoteViewable().GetName(), "Graphics View");

    CTView unshown;
    EXPECT_EQ(unshown.GetRemoteViewable().GetImage(), nullptr);
}
