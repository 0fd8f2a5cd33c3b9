// A picture's stored form: name and image come back, the image stored compressed.
#include <gtest/gtest.h>

#include "objects/PictureItem.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"

TEST(PictureStorage, NameAndImageComeBackAndTheImageIsStoredCompressed)
{
    PictureItem picture;
    picture.SetName("Photo");
    ASSERT_TRUE(picture.GetDibSection().Create(64, 48));
    picture.GetDibSection().SetPixel(3, 5, RGB(10, 20, 30));
    picture.GetDibSection().SetPixel(63, 47, RGB(200, 0, 100));
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        picture.Serialize(ar);
    }
    // 64 x 48 pixels of four bytes each, stored uncompressed, would take 12 KiB.
    EXPECT_LT(file.GetLength(), 1000u);
    file.SeekToBegin();
    PictureItem read;
    {
        CArchive ar(&file, CArchive::load);
        read.Serialize(ar);
    }
    EXPECT_EQ(read.GetName(), "Photo");
    const CDibSection& image = read.GetDibSection();
    ASSERT_EQ(image.GetWidth(), 64);
    ASSERT_EQ(image.GetHeight(), 48);
    EXPECT_EQ(image.GetPixel(3, 5), RGB(10, 20, 30));
    EXPECT_EQ(image.GetPixel(63, 47), RGB(200, 0, 100));
    EXPECT_EQ(image.GetPixel(0, 0), RGB(255, 255, 255));
}

TEST(PictureStorage, ANewPictureWithoutAnImageComesBackEmpty)
{
    PictureItem picture;
    picture.SetName("Empty");
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        picture.Serialize(ar);
    }
    file.SeekToBegin();
    PictureItem read;
    read.GetDibSection().Create(2, 2);
    {
        CArchive ar(&file, CArchive::load);
        read.Serialize(ar);
    }
    EXPECT_EQ(read.GetName(), "Empty");
    EXPECT_TRUE(read.GetDibSection().IsEmpty());
}
