/*
 * Loads a whole picture file and takes its size from the fixed positions of the PNG header. The
 * bytes, width and height are assigned only after all checks pass, so a failure changes just the
 * error text. Chunks after the header are not examined.
 */
#include "quillon/PngFile.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace
{
// 64 shifted by 20 bits is 67,108,864 bytes; a file of exactly that size is accepted.
constexpr std::streamoff kLargestPng = std::streamoff(64) << 20;
const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Bytes 00 00 01 00 give 256. The cast stops bytes above 0x7F from being sign-extended; the caller
// ensures four bytes exist.
uint32_t BigEndian(const std::string& bytes, std::size_t at)
{
    uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}
} // namespace

bool ReadPngFile(const std::string& path, std::string& png, int& width, int& height, std::string& error)
{
    // Opening at the end lets tellg report the file's size.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        error = "the picture " + path + " cannot be read";
        return false;
    }
    const std::streamoff size = file.tellg();
    if (size < 0 || size > kLargestPng) {
        error = "the picture " + path + " is too large";
        return false;
    }
    std::string bytes(std::size_t(size), '\0');
    file.seekg(0);
    if (!file.read(bytes.data(), size)) {
        error = "the picture " + path + " cannot be read";
        return false;
    }
    // Signature, then the IHDR chunk: length, type, width, height.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0) {
        error = path + " is no PNG picture";
        return false;
    }
    const uint32_t w = BigEndian(bytes, 16), h = BigEndian(bytes, 20);
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) {
        error = path + " is no PNG picture";
        return false;
    }
    width = int(w);
    height = int(h);
    png = std::move(bytes);
    return true;
}
