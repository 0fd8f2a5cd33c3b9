// The picture record of image cells: its stored form, older and broken records, copies.
#include "controls/grid/CGridImageCtrlUserAttribute.h"
#include "platform/grid/CGXGridCore.h"
#include "platform/grid/CGXStyle.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// A 4 x 3 picture of plain colours.
CGXImage Flag()
{
    CGXImage image;
    image.width = 4;
    image.height = 3;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            image.pixels.push_back(x < 2 ? 0xFFC81E1Eu : 0xFF1E64C8u);
    return image;
}

void ExpectClose(const CGXImage& read, const CGXImage& written)
{
    ASSERT_EQ(read.width, written.width);
    ASSERT_EQ(read.height, written.height);
    for (size_t i = 0; i < written.pixels.size(); ++i)
        for (int shift : {0, 8, 16})
            EXPECT_NEAR(int((read.pixels[i] >> shift) & 0xFF), int((written.pixels[i] >> shift) & 0xFF), 3) << i;
}

TEST(GridImageAttribute, StoresVersionLengthJpegAndMargin)
{
    CGridImageCtrlUserAttribute picture;
    picture.CopyImage(Flag());
    picture.SetMargin(3);
    const RecordBytes bytes = Store(picture);
    ASSERT_GT(bytes.size(), 1u + 4 + 4);
    EXPECT_EQ(bytes[0], 1) << "version";
    const DWORD length = DWORD(bytes[1]) | DWORD(bytes[2]) << 8 | DWORD(bytes[3]) << 16 | DWORD(bytes[4]) << 24;
    ASSERT_EQ(bytes.size(), 1u + 4 + length + 4);
    EXPECT_EQ(bytes[5], 0xFF) << "a JPEG stream";
    EXPECT_EQ(bytes[6], 0xD8);
    EXPECT_EQ(RecordBytes(bytes.end() - 4, bytes.end()), (RecordBytes{3, 0, 0, 0})) << "the margin";

    CGridImageCtrlUserAttribute read;
    Load(bytes, read);
    ASSERT_TRUE(read.GetImage());
    ExpectClose(*read.GetImage(), Flag());
    EXPECT_EQ(read.GetMargin(), 3);
    EXPECT_TRUE(EveryPrefixThrows<CGridImageCtrlUserAttribute>(bytes));
}

TEST(GridImageAttribute, OlderEmptyAndUndecodableRecordsReadAsFarAsTheyGo)
{
    struct Case {
        const char* what;
        RecordBytes bytes;
        int margin;
    } cases[] = {
        {"version 0 has no margin", Golden().Byte(0).Dword(0), 0},
        {"no picture", Golden().Byte(1).Dword(0).Int(5), 5},
        {"not a JPEG", Golden().Byte(1).Dword(3).Byte('a').Byte('b').Byte('c').Int(7), 7},
    };
    for (const Case& c : cases) {
        CGridImageCtrlUserAttribute read;
        read.SetMargin(99);
        Load(c.bytes, read);
        EXPECT_FALSE(read.GetImage()) << c.what;
        EXPECT_EQ(read.GetMargin(), c.margin) << c.what;
    }
    // A length beyond the record ends the read.
    CGridImageCtrlUserAttribute read;
    EXPECT_THROW(Load(Golden().Byte(1).Dword(0x7FFFFFFF).Int(0), read), CArchiveException);

    // An empty picture is stored with length 0 and the margin.
    CGridImageCtrlUserAttribute empty;
    empty.SetMargin(2);
    EXPECT_EQ(Store(empty), Golden().Byte(1).Dword(0).Int(2).bytes());
}

TEST(GridImageAttribute, DamagedPicturesReadWholeOrNotAtAll)
{
    CGXImage large;
    large.width = 64;
    large.height = 48;
    for (int i = 0; i < 64 * 48; ++i)
        large.pixels.push_back(0xFF000000u | uint32_t(i * 2654435761u >> 8));
    const std::string good = CGridImageCtrlUserAttribute::EncodeJpeg(large);
    const size_t scan = good.find("\xFF\xDA");
    ASSERT_NE(scan, std::string::npos);
    // Cuts and bytes turned into markers in the tables and in the scan, where libjpeg stops with an
    // error half-way through the pixels.
    std::vector<std::string> damaged;
    for (size_t cut : {size_t(2), size_t(20), scan, scan + 12, good.size() / 2})
        damaged.push_back(good.substr(0, cut));
    for (size_t at = 2; at < good.size() - 2; at += 7) {
        std::string bytes = good;
        bytes[at] = char(0xFF);
        bytes[at + 1] = char(0xC3); // a frame kind that is not read
        damaged.push_back(bytes);
    }
    for (const std::string& bytes : damaged) {
        CGXImage image;
        if (CGridImageCtrlUserAttribute::DecodeJpeg(bytes, image)) {
            EXPECT_EQ(image.width, 64);
            EXPECT_EQ(image.pixels.size(), size_t(64 * 48));
        } else {
            EXPECT_TRUE(image.IsEmpty()) << bytes.size();
        }
    }
}

TEST(GridImageAttribute, APictureClaimingAHugeSizeIsNotRead)
{
    std::string bytes = CGridImageCtrlUserAttribute::EncodeJpeg(Flag());
    const size_t frame = bytes.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    // The frame header's height and width (big-endian) become 30000 x 30000.
    for (size_t at : {frame + 5, frame + 7}) {
        bytes[at] = char(30000 >> 8);
        bytes[at + 1] = char(30000 & 0xFF);
    }
    CGXImage image;
    EXPECT_FALSE(CGridImageCtrlUserAttribute::DecodeJpeg(bytes, image));
    EXPECT_TRUE(image.IsEmpty());

    CGXImage plain;
    EXPECT_TRUE(CGridImageCtrlUserAttribute::DecodeJpeg(CGridImageCtrlUserAttribute::EncodeJpeg(Flag()), plain));
    ExpectClose(plain, Flag());
}

TEST(GridImageAttribute, ACloneOwnsItsCopyAndStylesCarryThePicture)
{
    CGridImageCtrlUserAttribute picture;
    CGXImage source = Flag();
    picture.CopyImage(source);
    source.pixels[0] = 0; // the attribute keeps its own pixels
    picture.SetMargin(4);
    std::unique_ptr<CGridImageCtrlUserAttribute> copy(picture.Clone());
    EXPECT_NE(copy->GetImage(), picture.GetImage());
    EXPECT_EQ(copy->GetImage()->pixels, Flag().pixels);
    EXPECT_EQ(copy->GetMargin(), 4);

    // A style holds the attribute under 860; a grid keeps a copy of its own, which the styles it
    // gives out share.
    CGXStyle style;
    style.SetUserAttributePtr(CGridImageCtrlUserAttribute::kAttribute, copy.release());
    const CGridImageCtrlUserAttribute* held = CGridImageCtrlUserAttribute::Of(style);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->GetMargin(), 4);
    int margin = 0;
    EXPECT_EQ(style.GetPicture(&margin), held->GetImage().get());
    EXPECT_EQ(margin, 4);
    CGXGridCore grid;
    grid.SetRowCount(1);
    grid.SetColCount(1);
    grid.SetStyleRange(CGXRange(1, 1), style);
    const CGXStyle shown = grid.GetStyleRowCol(1, 1);
    const CGridImageCtrlUserAttribute* kept = CGridImageCtrlUserAttribute::Of(shown);
    ASSERT_NE(kept, nullptr);
    EXPECT_NE(kept, held);
    EXPECT_NE(kept->GetImage(), held->GetImage());
    EXPECT_EQ(kept->GetImage()->pixels, Flag().pixels);
    EXPECT_EQ(CGridImageCtrlUserAttribute::Of(grid.GetStyleRowCol(1, 1)), kept);
    EXPECT_EQ(CGridImageCtrlUserAttribute::Of(CGXStyle()), nullptr);
}

} // namespace
