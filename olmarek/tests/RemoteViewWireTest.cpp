// The remote-view wire form: frames are taken whole however the bytes arrive, an oversized frame
// makes the stream bad, and a packed picture comes back pixel for pixel while a damaged or oversized
// one is refused.
#include "olmarek/CDibSection.h"
#include "olmarek/remote/CImagePacker.h"
#include "olmarek/remote/RemoteViewProtocol.h"

#include <gtest/gtest.h>

namespace
{
using namespace remoteview;

TEST(RemoteViewFrames, AreTakenWholeFromBytesArrivingInPieces)
{
    std::vector<BYTE> wire;
    std::vector<BYTE> payload;
    PutText(payload, "Watch Window");
    PutDword(payload, 7);
    AppendFrame(wire, kWindowList, payload);
    AppendFrame(wire, kScreenShotAck);

    FrameReader reader(64);
    std::vector<Frame> frames;
    for (BYTE byte : wire) {
        reader.Append(&byte, 1);
        while (auto frame = reader.Next())
            frames.push_back(*frame);
    }
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].type, DWORD(kWindowList));
    PayloadReader read(frames[0].payload);
    CString text;
    DWORD value = 0;
    ASSERT_TRUE(read.GetText(text) && read.GetDword(value));
    EXPECT_EQ(text, "Watch Window");
    EXPECT_EQ(value, 7u);
    EXPECT_FALSE(read.GetDword(value)) << "nothing is read past the payload";
    EXPECT_EQ(frames[1].type, DWORD(kScreenShotAck));
    EXPECT_TRUE(frames[1].payload.empty());
    EXPECT_FALSE(reader.IsBad());
}

TEST(RemoteViewFrames, ALengthOverTheLimitOrATextLongerThanItsPayloadIsRefused)
{
    std::vector<BYTE> wire;
    AppendFrame(wire, kWindowSelection, std::vector<BYTE>(65, 0));
    FrameReader reader(64);
    reader.Append(wire.data(), 8); // the header alone tells
    EXPECT_FALSE(reader.Next().has_value());
    EXPECT_TRUE(reader.IsBad());

    const std::vector<BYTE> shortText{0xFF, 0xFF, 0xFF, 0x7F, 'a'};
    PayloadReader read(shortText);
    CString text;
    EXPECT_FALSE(read.GetText(text));
}

TEST(CImagePacker, APictureComesBackPixelForPixelAndDamageIsRefused)
{
    CDibSection image;
    ASSERT_TRUE(image.Create(40, 30));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            image.SetPixel(x, y, RGB(x * 6, y * 8, (x + y) % 256));
    CImagePacker packer;
    ASSERT_TRUE(packer.PackFromImage(image, CRect(10, 5, 50, 25))) << "clipped to the image";
    CDibSection back;
    ASSERT_TRUE(CImagePacker::Unpack(packer.GetPacked(), back));
    ASSERT_EQ(back.GetWidth(), 30);
    ASSERT_EQ(back.GetHeight(), 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(back.GetPixel(x, y), image.GetPixel(x + 10, y + 5)) << x << ", " << y;
    EXPECT_FALSE(packer.PackFromImage(image, CRect(40, 0, 60, 10))) << "nothing of the image is left";

    const std::vector<BYTE>& good = packer.GetPacked();
    std::vector<BYTE> damaged = good;
    damaged[damaged.size() / 2] ^= 0xFF;
    std::vector<BYTE> wider = good; // claims another size than the pixels fill
    wider[0] = 31;
    std::vector<BYTE> huge = good; // claims a side beyond the limit
    huge[2] = 0x01;
    std::vector<BYTE> cut(good.begin(), good.begin() + 6);
    CDibSection untouched;
    untouched.Create(1, 1);
    for (const std::vector<BYTE>* bad : {&damaged, &wider, &huge, &cut}) {
        EXPECT_FALSE(CImagePacker::Unpack(*bad, untouched));
        EXPECT_EQ(untouched.GetWidth(), 1);
    }
}

} // namespace
