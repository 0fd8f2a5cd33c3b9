// Image files of captured pictures read back: GIF decoded with an LZW decoder of the test's own,
// TIFF through its directory, and the formats chosen by the file's extension.
#include <gtest/gtest.h>

#include "olmarek/CDibSection.h"
#include "testsupport/platform/ScratchFolder.h"
#include "view/output/ImageFiles.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace
{
// Reads two bytes, low one first, so 2C 01 gives 0x2C + 0x100 = 300. The cast to uint8_t comes
// before the widening because char may be signed, and a byte such as FF would otherwise fill the
// upper bits. The caller must make sure that both bytes exist.
uint32_t U16(const std::string& b, size_t at) { return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8; }
uint32_t U32(const std::string& b, size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }

// A picture with smooth ramps and repeats, so that the LZW table fills and restarts.
CDibSection TestPicture(int width, int height)
{
    CDibSection picture;
    picture.Create(width, height);
    // The colours depend only on the position, so a test can compare against the same picture.
    // Pixel (40, 0) has red 280 % 256 = 24, green 0 and blue 120.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.SetPixel(x, y, RGB((x * 7) % 256, (y * 5) % 256, ((x ^ y) * 3) % 256));
    return picture;
}

// The decoded image, with one palette index per pixel, row by row from the first. After a
// successful decode there are exactly width * height indices.
struct Gif {
    int width = 0, height = 0;
    std::vector<COLORREF> palette;
    std::vector<int> indices;
};

// GIF89a with a global colour table and one image; codes least significant bit first.
bool DecodeGif(const std::string& b, Gif& gif)
{
    if (b.substr(0, 6) != "GIF89a")
        return false;
    gif.width = int(U16(b, 6));
    gif.height = int(U16(b, 8));
    const int flags = uint8_t(b[10]);
    // The top bit says that a global colour table follows. The low three bits give its size: 7
    // means 2 << 7 = 256 colours.
    if (!(flags & 0x80))
        return false;
    const int colours = 2 << (flags & 7);
    // The table starts after the six signature bytes and the seven bytes of the screen
    // description.
    size_t at = 13;
    for (int i = 0; i < colours; ++i, at += 3)
        gif.palette.push_back(RGB(uint8_t(b[at]), uint8_t(b[at + 1]), uint8_t(b[at + 2])));
    // The image must follow the colour table directly and fill the whole screen, so a file with an
    // extension block in between is turned down.
    if (b[at] != ',' || U16(b, at + 5) != unsigned(gif.width) || U16(b, at + 7) != unsigned(gif.height))
        return false;
    // Steps over the separator and the nine bytes that describe the image, on to the byte with the
    // minimum code size.
    at += 10;
    const int minimum = uint8_t(b[at++]);
    std::string data;
    // The data comes in blocks, each led by its length and ended by a zero length. They are joined
    // first because a code may begin in one block and end in the next.
    while (uint8_t(b[at]) != 0) {
        const int length = uint8_t(b[at]);
        data += b.substr(at + 1, size_t(length));
        at += size_t(length) + 1;
    }
    // The position is still on the zero length, so the file's closing mark is one byte further.
    if (b[at + 1] != ';')
        return false;
    // For a minimum of 8, clear is 256, end is 257, the first free code is 258 and reading starts
    // at 9 bits.
    const int clear = 1 << minimum, end = clear + 1;
    std::vector<std::vector<int>> table;
    auto reset = [&] {
        // Clear and end take up two empty slots, so the table's size is always the next free code.
        table.assign(size_t(clear + 2), {});
        for (int i = 0; i < clear; ++i)
            table[size_t(i)] = {i};
    };
    reset();
    int width = minimum + 1;
    size_t bit = 0;
    std::vector<int> previous;
    while (bit + size_t(width) <= data.size() * 8) {
        int code = 0;
        for (int i = 0; i < width; ++i, ++bit)
            code |= ((uint8_t(data[bit / 8]) >> (bit % 8)) & 1) << i;
        // A clear code drops the learned strings, the code width and the previous entry. The code
        // after it therefore adds nothing to the table.
        if (code == clear) {
            reset();
            width = minimum + 1;
            previous.clear();
            continue;
        }
        // The end code counts as success only if every pixel was delivered.
        if (code == end)
            return int(gif.indices.size()) == gif.width * gif.height;
        std::vector<int> entry;
        // A code may be one that this very step is about to add. It then stands for the previous
        // string plus its own first index: after {5, 6} it means {5, 6, 5}. Without a previous
        // string, or further ahead, the data is invalid.
        if (code < int(table.size()))
            entry = table[size_t(code)];
        else if (code == int(table.size()) && !previous.empty())
            entry = previous, entry.push_back(previous[0]);
        else
            return false;
        gif.indices.insert(gif.indices.end(), entry.begin(), entry.end());
        // Each code adds the previous string extended by the new one's first index, until the 4096
        // codes are used up.
        if (!previous.empty() && table.size() < 4096) {
            previous.push_back(entry[0]);
            table.push_back(previous);
            // Once 512 entries exist, the next code may need 10 bits. The width stops growing at
            // 12.
            if (int(table.size()) == (1 << width) && width < 12)
                ++width;
        }
        previous = entry;
    }
    // The data ran out before an end code, which counts as a failure even if all pixels were
    // there.
    return false;
}

int Distance(COLORREF a, COLORREF b)
{
    // The largest difference over the three channels, so one channel that is far off is not evened
    // out by the others.
    return std::max({std::abs(int(GetRValue(a)) - int(GetRValue(b))), std::abs(int(GetGValue(a)) - int(GetGValue(b))),
                     std::abs(int(GetBValue(a)) - int(GetBValue(b)))});
}
} // namespace

TEST(ImageFiles, GifDecodesToThePictureWithinTheColourCubesSteps)
{
    ScratchFolder folder;
    // 300 x 200 pixels pass the 4096 codes of the LZW table several times.
    const CDibSection picture = TestPicture(300, 200);
    ASSERT_TRUE(SaveImageFile(picture, (folder / "view.gif").c_str()));
    Gif gif;
    ASSERT_TRUE(DecodeGif(ScratchFolder::Read(folder / "view.gif"), gif));
    ASSERT_EQ(gif.width, 300);
    ASSERT_EQ(gif.height, 200);
    ASSERT_EQ(gif.palette.size(), 256u);
    // The worst pixel is gathered first and checked once, instead of one check for each of the
    // 60,000 pixels.
    int worst = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            worst = std::max(worst, Distance(gif.palette[size_t(gif.indices[size_t(y * 300 + x)])],
                                             picture.GetPixel(x, y)));
    // Six levels of red and blue are 51 apart, seven of green 42: no colour is off by more than half a step.
    EXPECT_LE(worst, 26);
}

TEST(ImageFiles, TiffHoldsTheExactPixelsInOneUncompressedStrip)
{
    ScratchFolder folder;
    const CDibSection picture = TestPicture(7, 5);
    // The upper-case ending also shows that the case of the extension does not matter.
    ASSERT_TRUE(SaveImageFile(picture, (folder / "view.TIFF").c_str()));
    const std::string b = ScratchFolder::Read(folder / "view.TIFF");
    // The length is given because the mark contains a zero byte, at which a plain literal would
    // end.
    ASSERT_EQ(b.substr(0, 4), std::string("II*\0", 4));
    const size_t directory = U32(b, 4);
    std::map<unsigned, std::pair<unsigned, unsigned>> tags; // tag: count, value or offset
    // The directory is a two-byte count followed by entries of 12 bytes: tag, type, number of
    // values, and the value or its offset.
    for (unsigned i = 0, count = U16(b, directory); i < count; ++i) {
        const size_t entry = directory + 2 + 12 * i;
        const unsigned type = U16(b, entry + 2), valueCount = U32(b, entry + 4);
        // A single 16-bit value fills only the first two bytes of its field, so it is read as
        // such. Anything else is taken as 32 bits.
        tags[U16(b, entry)] = {valueCount, type == 3 && valueCount == 1 ? U16(b, entry + 8) : U32(b, entry + 8)};
    }
    EXPECT_EQ(tags[256].second, 7u);
    EXPECT_EQ(tags[257].second, 5u);
    EXPECT_EQ(tags[259].second, 1u); // no compression
    EXPECT_EQ(tags[262].second, 2u); // RGB
    EXPECT_EQ(tags[277].second, 3u);
    // Three 16-bit values need six bytes and do not fit into the four-byte field, so the entry
    // holds the offset at which the loop reads them.
    ASSERT_EQ(tags[258].first, 3u);
    for (int sample = 0; sample < 3; ++sample)
        EXPECT_EQ(U16(b, tags[258].second + 2 * size_t(sample)), 8u);
    EXPECT_EQ(tags[279].second, 7u * 5u * 3u);
    const size_t pixels = tags[273].second;
    // 7 * 5 * 3 = 105 bytes must lie inside the file before the loop reads them.
    ASSERT_LE(pixels + 105, b.size());
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            // Rows follow each other from the top without padding, three bytes a pixel. Pixel (2,
            // 1) starts at (7 + 2) * 3 = 27.
            const size_t at = pixels + size_t(y * 7 + x) * 3;
            EXPECT_EQ(RGB(uint8_t(b[at]), uint8_t(b[at + 1]), uint8_t(b[at + 2])), picture.GetPixel(x, y));
        }
}

TEST(ImageFiles, TheExtensionChoosesTheFormat)
{
    ScratchFolder folder;
    const CDibSection picture = TestPicture(4, 3);
    // Each row gives a name, whether a file is expected and its first bytes. In "dir.gif/file" the
    // dot belongs to the folder, so the file itself has no extension.
    const struct {
        const char* name;
        bool written;
        std::string magic;
    } cases[] = {
        {"a.jpg", true, "\xff\xd8"}, {"a.JPEG", true, "\xff\xd8"}, {"a.bmp", true, "BM"}, {"a.png", true, "\x89PNG"},
        {"a.gif", true, "GIF89a"},   {"a.tif", true, "II*"},       {"a.tiff", true, "II*"}, {"a.xyz", false, ""},
        {"noextension", false, ""},  {"dir.gif/file", false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SaveImageFile(picture, (folder / c.name).c_str()), c.written) << c.name;
        // A refused name leaves no file to read, so the first bytes are compared only where one
        // was written.
        if (c.written) {
            EXPECT_EQ(ScratchFolder::Read(folder / c.name).substr(0, c.magic.size()), c.magic) << c.name;
        }
    }
    // An empty picture and a folder that does not exist are both reported through the return
    // value, even though the extension is a known one.
    EXPECT_FALSE(SaveImageFile(CDibSection(), (folder / "empty.gif").c_str()));
    EXPECT_FALSE(SaveImageFile(picture, (folder / "missing/a.gif").c_str()));
}
