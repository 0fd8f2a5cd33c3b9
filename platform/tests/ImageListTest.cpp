// Image lists that take a loaded bitmap: one image for each whole image width of the bitmap.
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"
#include "platform/ui/CImageList.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{

constexpr UINT kStrip = 64011;

// Namespace-scope construction registers the strip before any test here calls LoadBitmap(kStrip).
// Its one colour is also the mask colour given to Add; the tests look at counts and source
// indexes, not at pixels.
const platform::BitmapRegistration strip(kStrip, 40, 8, [](CDC& dc) { dc.FillSolidRect(0, 0, 40, 8, RGB(255, 0, 0)); });

TEST(ImageLists, ALoadedBitmapAddsOneImageForEachWholeImageWidth)
{
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(kStrip));
    // The strip is 40 wide: width 8 gives 40 / 8 = 5 images, width 16 gives 2 and drops the last 8
    // columns, and width 41 fits no whole image, so Add returns -1.
    const struct {
        int width;
        int first;
        int count;
    } cases[] = {{8, 0, 5}, {16, 0, 2}, {40, 0, 1}, {41, -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        CImageList list;
        ASSERT_TRUE(list.Create(c.width, 8, ILC_MASK, 3, 0));
        EXPECT_EQ(list.Add(&bitmap, RGB(255, 0, 0)), c.first);
        ASSERT_EQ(list.GetImageCount(), c.count);
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(list.GetSource(i)->bitmapId, kStrip);
            EXPECT_EQ(list.GetSource(i)->indexInStrip, i);
        }
    }
}

TEST(ImageLists, BitmapImagesFollowTheImagesAlreadyThere)
{
    CImageList list;
    ASSERT_TRUE(list.Create(16, 8, ILC_MASK, 3, 0));
    list.Add(reinterpret_cast<void*>(std::uintptr_t(7)));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(kStrip));
    // Add returns the index of the first new image. The strip gives 40 / 16 = 2 images after the
    // one already there, so list index 2 is strip index 1.
    EXPECT_EQ(list.Add(&bitmap, RGB(255, 0, 0)), 1);
    ASSERT_EQ(list.GetImageCount(), 3);
    EXPECT_EQ(list.GetSource(2)->indexInStrip, 1);
}

TEST(ImageLists, AnEmptyBitmapOrAListNotMadeAddsNothing)
{
    CBitmap empty;
    CImageList list;
    ASSERT_TRUE(list.Create(8, 8, ILC_MASK, 3, 0));
    EXPECT_EQ(list.Add(&empty, 0), -1);
    EXPECT_EQ(list.Add(static_cast<CBitmap*>(nullptr), 0), -1);
    EXPECT_EQ(list.GetImageCount(), 0);

    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(kStrip));
    bitmap.DeleteObject();
    EXPECT_EQ(list.Add(&bitmap, 0), -1) << "a deleted bitmap is no resource any more";

    CImageList notMade;
    // Loading again makes the bitmap valid, so the refusal below comes from the list that had no
    // Create.
    ASSERT_TRUE(bitmap.LoadBitmap(kStrip));
    EXPECT_EQ(notMade.Add(&bitmap, 0), -1);
    EXPECT_EQ(notMade.GetImageCount(), 0);
}

} // namespace
