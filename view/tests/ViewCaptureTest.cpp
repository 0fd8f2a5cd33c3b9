// Captures of the 3-D view drawn offscreen: the picture of the scene with its black frame, taken
// into a new picture of the active collection by "Capture Graphics Picture".
#include <gtest/gtest.h>

#include "document/CollectionPictures.h"
#include "objects/PictureItem.h"
#include "olmarek/CDibSection.h"
#include "res/resource.h"
#include "view/tests/ViewTestJob.h"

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
