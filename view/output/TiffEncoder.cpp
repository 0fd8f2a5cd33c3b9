/*
 * Builds a whole uncompressed RGB TIFF in memory as one string and returns it. The fixed-size
 * parts come first, so their offsets are constants, and the pixels follow row by row from y = 0.
 * The directory comes last, and its position is then written back into the header.
 */
#include "olmarek/CDibSection.h"
#include "view/output/ImageEncoders.h"

#include <vector>

namespace
{
enum : unsigned { kShort = 3, kLong = 4, kRational = 5 };

void Put(std::string& out, unsigned value, int bytes)
{
    // Low byte first, matching the "II" header: 42 in two bytes becomes 2A 00.
    for (int i = 0; i < bytes; ++i)
        out.push_back(char((value >> (8 * i)) & 0xFF));
}

struct Entry {
    unsigned tag;
    unsigned type;
    unsigned count;
    unsigned value; // the value itself, or the offset of the values
};
} // namespace

// Little-endian: header, the bits-per-sample and resolution values, the pixels, then the directory.
std::string EncodeTiff(const CDibSection& image)
{
    const unsigned width = unsigned(image.GetWidth()), height = unsigned(image.GetHeight());
    const unsigned pixelBytes = width * height * 3;
    // The header takes 8 bytes, three 2-byte sample sizes end at 14, and two 8-byte rationals end
    // at 22 and 30.
    constexpr unsigned kBitsOffset = 8, kXResOffset = 14, kYResOffset = 22, kPixelsOffset = 30;
    std::string out = "II";
    Put(out, 42, 2);
    Put(out, kPixelsOffset + pixelBytes, 4);
    for (int sample = 0; sample < 3; ++sample)
        Put(out, 8, 2);
    for (int resolution = 0; resolution < 2; ++resolution) {
        Put(out, 96, 4);
        Put(out, 1, 4);
    }
    out.reserve(out.size() + pixelBytes + 200);
    for (int y = 0; y < int(height); ++y)
        for (int x = 0; x < int(width); ++x) {
            const COLORREF c = image.GetPixel(x, y);
            out.push_back(char(GetRValue(c)));
            out.push_back(char(GetGValue(c)));
            out.push_back(char(GetBValue(c)));
        }
    // TIFF requires the entries in ascending tag order, so a new one must go in at its place.
    const std::vector<Entry> entries = {
        {256, kLong, 1, width},          {257, kLong, 1, height},         {258, kShort, 3, kBitsOffset},
        {259, kShort, 1, 1},             {262, kShort, 1, 2},             {273, kLong, 1, kPixelsOffset},
        {277, kShort, 1, 3},             {278, kLong, 1, height},         {279, kLong, 1, pixelBytes},
        {282, kRational, 1, kXResOffset}, {283, kRational, 1, kYResOffset}, {296, kShort, 1, 2},
    };
    // The directory must start on an even offset. A 1 x 1 image ends at 33, so one pad byte moves
    // it to 34 and the header offset is rewritten below.
    if (out.size() % 2)
        out.push_back('\0');
    const size_t directory = out.size();
    out[4] = char(directory & 0xFF);
    out[5] = char((directory >> 8) & 0xFF);
    out[6] = char((directory >> 16) & 0xFF);
    out[7] = char((directory >> 24) & 0xFF);
    Put(out, unsigned(entries.size()), 2);
    for (const Entry& entry : entries) {
        Put(out, entry.tag, 2);
        Put(out, entry.type, 2);
        Put(out, entry.count, 4);
        // A single short sits in the first two bytes of the four-byte field and is padded after;
        // three shorts don't fit, so their entry holds an offset.
        Put(out, entry.value, entry.type == kShort && entry.count == 1 ? 2 : 4);
        if (entry.type == kShort && entry.count == 1)
            Put(out, 0, 2);
    }
    // A zero offset to the next directory ends the chain.
    Put(out, 0, 4);
    return out;
}
