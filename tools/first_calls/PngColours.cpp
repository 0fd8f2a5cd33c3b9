#include "tools/first_calls/PngColours.h"

#include "tools/first_calls/FileBytes.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <vector>

#include <zlib.h>

namespace first_calls
{

namespace
{

constexpr long long kLargestPicture = 1LL << 26; // pixels

uint32_t Big(const std::string& bytes, size_t at)
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | uint8_t(bytes[at + size_t(i)]);
    return value;
}

int Paeth(int a, int b, int c)
{
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes each row's filter in place; false for an unknown filter.
bool Unfilter(std::vector<uint8_t>& data, size_t rowBytes, int height, int pixelBytes)
{
    for (int y = 0; y < height; ++y) {
        uint8_t* row = data.data() + size_t(y) * (rowBytes + 1);
        const uint8_t filter = row[0];
        uint8_t* line = row + 1;
        const uint8_t* above = y > 0 ? line - (rowBytes + 1) : nullptr;
        for (size_t x = 0; x < rowBytes; ++x) {
            const int a = x >= size_t(pixelBytes) ? line[x - size_t(pixelBytes)] : 0;
            const int b = above ? above[x] : 0;
            const int c = above && x >= size_t(pixelBytes) ? above[x - size_t(pixelBytes)] : 0;
            switch (filter) {
            case 0:
                break;
            case 1:
                line[x] = uint8_t(line[x] + a);
                break;
            case 2:
                line[x] = uint8_t(line[x] + b);
                break;
            case 3:
                line[x] = uint8_t(line[x] + (a + b) / 2);
                break;
            case 4:
                line[x] = uint8_t(line[x] + Paeth(a, b, c));
                break;
            default:
                return false;
            }
        }
    }
    return true;
}

} // namespace

bool ReadPngColours(const std::string& path, PngPicture& picture, std::string& error)
{
    picture = PngPicture();
    const std::string bytes = WholeFile(path);
    if (bytes.size() < 33 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0) {
        error = path + " is no PNG picture";
        return false;
    }
    const long long width = Big(bytes, 16), height = Big(bytes, 20);
    const int depth = uint8_t(bytes[24]), type = uint8_t(bytes[25]), interlace = uint8_t(bytes[28]);
    const int pixelBytes = type == 2 ? 3 : type == 6 ? 4 : 0;
    if (width <= 0 || height <= 0 || width * height > kLargestPicture || depth != 8 || !pixelBytes || interlace) {
        error = path + ": a PNG picture of a form this check does not read";
        return false;
    }
    std::string packed;
    for (size_t at = 8; at + 12 <= bytes.size();) {
        const uint32_t length = Big(bytes, at);
        if (at + 12 + length > bytes.size())
            break;
        if (bytes.compare(at + 4, 4, "IDAT") == 0)
            packed += bytes.substr(at + 8, length);
        at += 12 + length;
    }
    const size_t rowBytes = size_t(width) * size_t(pixelBytes);
    std::vector<uint8_t> data((rowBytes + 1) * size_t(height));
    uLongf size = uLongf(data.size());
    if (uncompress(data.data(), &size, reinterpret_cast<const Bytef*>(packed.data()), uLong(packed.size())) != Z_OK ||
        size != data.size() || !Unfilter(data, rowBytes, int(height), pixelBytes)) {
        error = path + ": its pixels cannot be read";
        return false;
    }
    std::set<uint32_t> colours;
    for (long long y = 0; y < height && colours.size() < 256; ++y) {
        const uint8_t* line = data.data() + size_t(y) * (rowBytes + 1) + 1;
        for (long long x = 0; x < width; ++x) {
            const uint8_t* p = line + size_t(x) * size_t(pixelBytes);
            colours.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
        }
    }
    picture.width = int(width);
    picture.height = int(height);
    picture.colours = int(colours.size());
    return true;
}

} // namespace first_calls
