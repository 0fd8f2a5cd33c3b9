// AVI files read back chunk by chunk: the headers' rate, size and frame counts, the index and the
// frames' pixels as the file's DIB format stores them.
#include <gtest/gtest.h>

#include "olmarek/CAVIFile.h"
#include "olmarek/CDibSection.h"
#include "testsupport/platform/ScratchFolder.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace
{
uint32_t U32(const std::string& b, size_t at)
{
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}
uint32_t U16(const std::string& b, size_t at) { return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8; }

// The file as its chunks: lists are entered, every other chunk kept by its id (frames in order).
struct ParsedAvi {
    std::map<std::string, std::string> chunks;
    std::vector<std::string> frames;
    std::vector<size_t> frameOffsets; // of each frame chunk's id, from the 'movi' type
    uint32_t riffSize = 0;
    size_t fileSize = 0;
    bool valid = true;
};

void ParseList(const std::string& b, size_t begin, size_t end, size_t movi, ParsedAvi& avi)
{
    for (size_t at = begin; at + 8 <= end;) {
        const std::string id = b.substr(at, 4);
        const uint32_t size = U32(b, at + 4);
        if (at + 8 + size > end) {
            avi.valid = false;
            return;
        }
        if (id == "LIST") {
            const std::string type = b.substr(at + 8, 4);
            ParseList(b, at + 12, at + 8 + size, type == "movi" ? at + 8 : movi, avi);
        } else if (id == "00db") {
            avi.frames.push_back(b.substr(at + 8, size));
            avi.frameOffsets.push_back(at - movi);
        } else {
            avi.chunks[id] = b.substr(at + 8, size);
        }
        at += 8 + size + (size & 1);
    }
}

ParsedAvi Parse(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ParsedAvi avi;
    avi.fileSize = b.size();
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "AVI ") {
        avi.valid = false;
        return avi;
    }
    avi.riffSize = U32(b, 4);
    ParseList(b, 12, b.size(), 0, avi);
    return avi;
}

CDibSection Filled(int width, int height, COLORREF color)
{
    CDibSection picture;
    picture.Create(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.SetPixel(x, y, color);
    return picture;
}
} // namespace

TEST(AVIFile, HeadersFramesAndIndexReadBack)
{
    ScratchFolder folder;
    const std::string path = (folder / "movie.avi");
    CAVIFile avi;
    ASSERT_NE(avi.OpenNewAVI(path.c_str(), 5, 6, 4, 24, 1, 1), 0);
    CDibSection screen = Filled(40, 30, RGB(0, 0, 255));
    screen.SetPixel(10, 10, RGB(255, 0, 0)); // the window's top-left pixel
    for (int frame = 0; frame < 3; ++frame)
        ASSERT_TRUE(avi.AppendFrame(screen, 10, 10, 6, 4));
    EXPECT_EQ(avi.GetFrameCount(), 3);
    ASSERT_TRUE(avi.CloseAVI());
    EXPECT_FALSE(avi.IsOpen());

    const ParsedAvi parsed = Parse(path);
    ASSERT_TRUE(parsed.valid);
    EXPECT_EQ(parsed.riffSize + 8, parsed.fileSize);
    const std::string& main = parsed.chunks.at("avih");
    EXPECT_EQ(U32(main, 0), 200000u); // microseconds a frame at 5 frames per second
    EXPECT_EQ(U32(main, 12) & 0x10u, 0x10u);
    EXPECT_EQ(U32(main, 16), 3u);
    EXPECT_EQ(U32(main, 24), 1u);
    EXPECT_EQ(U32(main, 32), 6u);
    EXPECT_EQ(U32(main, 36), 4u);
    const std::string& stream = parsed.chunks.at("strh");
    EXPECT_EQ(stream.substr(0, 4), "vids");
    EXPECT_EQ(U32(stream, 20), 1u); // scale
    EXPECT_EQ(U32(stream, 24), 5u); // rate
    EXPECT_EQ(U32(stream, 32), 3u); // length
    const std::string& format = parsed.chunks.at("strf");
    EXPECT_EQ(U32(format, 4), 6u);
    EXPECT_EQ(U32(format, 8), 4u);
    EXPECT_EQ(U16(format, 14), 24u);
    EXPECT_EQ(U32(format, 16), 0u);

    // Rows of 18 bytes padded to 20; the bottom row first, so the window's top-left pixel opens the last row.
    ASSERT_EQ(parsed.frames.size(), 3u);
    for (const std::string& frame : parsed.frames) {
        ASSERT_EQ(frame.size(), 80u);
        EXPECT_EQ(frame.substr(60, 3), std::string("\x00\x00\xff", 3));
        EXPECT_EQ(frame.substr(0, 3), std::string("\xff\x00\x00", 3));
    }
    const std::string& index = parsed.chunks.at("idx1");
    ASSERT_EQ(index.size(), 48u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(index.substr(16 * i, 4), "00db");
        EXPECT_EQ(U32(index, 16 * i + 4), 0x10u);
        EXPECT_EQ(U32(index, 16 * i + 8), parsed.frameOffsets[i]);
        EXPECT_EQ(U32(index, 16 * i + 12), 80u);
    }
}

TEST(AVIFile, AWindowOfAnotherSizeIsScaledIntoTheFrameAndBlackOutsideTheScreen)
{
    ScratchFolder folder;
    const std::string path = (folder / "scaled.avi");
    CAVIFile avi;
    ASSERT_NE(avi.OpenNewAVI(path.c_str(), 1, 2, 2, 16, 1, 1), 0);
    // A 4 x 4 window whose right half lies beyond a 2-pixel-wide white screen.
    ASSERT_TRUE(avi.AppendFrame(Filled(2, 4, RGB(255, 255, 255)), 0, 0, 4, 4));
    ASSERT_TRUE(avi.CloseAVI());
    const ParsedAvi parsed = Parse(path);
    ASSERT_TRUE(parsed.valid);
    EXPECT_EQ(U16(parsed.chunks.at("strf"), 14), 16u);
    ASSERT_EQ(parsed.frames.size(), 1u);
    const std::string& frame = parsed.frames[0]; // RGB 5-5-5, rows of 4 bytes
    ASSERT_EQ(frame.size(), 8u);
    for (size_t row : {0u, 4u}) {
        EXPECT_EQ(U16(frame, row), 0x7FFFu);
        EXPECT_EQ(U16(frame, row + 2), 0u);
    }
}

TEST(AVIFile, RefusesBadSizesAndUnwritableFiles)
{
    ScratchFolder folder;
    const std::string path = (folder / "bad.avi");
    CAVIFile avi;
    EXPECT_EQ(avi.OpenNewAVI(path.c_str(), 0, 10, 10, 24, 1, 1), 0);
    EXPECT_EQ(avi.OpenNewAVI(path.c_str(), 5, 0, 10, 24, 1, 1), 0);
    EXPECT_EQ(avi.OpenNewAVI(path.c_str(), 5, 10, 10, 12, 1, 1), 0);
    EXPECT_EQ(avi.OpenNewAVI((folder / "missing/x.avi").c_str(), 5, 10, 10, 24, 1, 1), 0);
    EXPECT_FALSE(avi.AppendFrame(Filled(4, 4, 0), 0, 0, 4, 4));
    EXPECT_FALSE(avi.CloseAVI());
}
