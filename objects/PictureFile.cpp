/*
 * Loads a PNG, JPEG or BMP file into a CDibSection. LoadPictureFile reads the whole file into
 * memory, picks the decoder by the leading bytes and not by the file name, and leaves an empty
 * image on failure. Each decoder checks the dimensions in the header against the pixel limit
 * before it creates the image. JPEG and BMP are decoded from the bytes in memory, whereas PNG
 * pixels come from the framework's reader, which opens the path again.
 */
#include "objects/PictureFile.h"

#include "olmarek/CDibSection.h"
#include "platform/grid/CGXImage.h"

#include <cstdint>
#include <cstdio>
#include <csetjmp>
#include <fstream>
#include <vector>

#include <jpeglib.h>

namespace
{
// Files above this are not read at all.
constexpr std::streamoff kLargestPictureFile = 512LL << 20;

bool PictureSizeAllowed(long long width, long long height)
{
    return width > 0 && height > 0 && width * height <= kLargestPicturePixels;
}

bool ReadPictureBytes(const CString& path, std::string& bytes)
{
    // Opening at the end makes tellg return the file size. An empty file and a failed tellg, which
    // gives -1, are both refused below.
    std::ifstream file(path.GetString(), std::ios::binary | std::ios::ate);
    if (!file)
        return false;
    const std::streamoff size = file.tellg();
    if (size <= 0 || size > kLargestPictureFile)
        return false;
    bytes.resize(size_t(size));
    file.seekg(0);
    return bool(file.read(bytes.data(), size));
}

// Builds the value from the highest byte down: 2C 01 with width 2 gives 0x012C = 300. There is no
// range check here, so the caller must first make sure that at + width lies within the bytes.
uint32_t PictureLittle(const std::string& bytes, size_t at, int width)
{
    uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | uint8_t(bytes[at + size_t(i)]);
    return value;
}

// The first byte is the highest: 00 00 02 80 gives 640. The caller checks the range here too.
uint32_t PictureBig32(const std::string& bytes, size_t at)
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | uint8_t(bytes[at + size_t(i)]);
    return value;
}

// ---- PNG: the size from the header, then the pixels through the framework's reader.
bool LoadPng(const CString& path, const std::string& bytes, CDibSection& image)
{
    // Signature (8), then the IHDR chunk: length (4), "IHDR", width and height big-endian.
    if (bytes.size() < 24 || bytes.compare(12, 4, "IHDR") != 0)
        return false;
    // The header is checked first because LoadPngFile decodes the whole picture before its size
    // can be asked.
    if (!PictureSizeAllowed(PictureBig32(bytes, 16), PictureBig32(bytes, 20)))
        return false;
    CGXImage picture;
    if (!picture.LoadPngFile(path) || picture.IsEmpty() || !image.Create(picture.width, picture.height))
        return false;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            // Red, green and blue sit in bits 16 to 23, 8 to 15 and 0 to 7; the top byte is
            // dropped.
            const uint32_t p = picture.pixels[size_t(y) * size_t(picture.width) + size_t(x)];
            image.SetPixel(x, y, RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
        }
    return true;
}

// ---- JPEG through libjpeg; its errors come back here instead of ending the program.
struct PictureJpegErrors {
    // Must stay the first member: PictureJpegJump turns libjpeg's pointer to the manager back into
    // a pointer to the whole struct.
    jpeg_error_mgr manager{};
    std::jmp_buf back{};
};

[[noreturn]] void PictureJpegJump(j_common_ptr info)
{
    // libjpeg does not expect error_exit to return, so control goes back to the setjmp in
    // LoadJpeg, which then sees 1.
    std::longjmp(reinterpret_cast<PictureJpegErrors*>(info->err)->back, 1);
}

void PictureJpegSilent(j_common_ptr) {}

bool LoadJpeg(const std::string& bytes, CDibSection& image)
{
    // Everything with a destructor lives before the jump point.
    jpeg_decompress_struct jpeg{};
    PictureJpegErrors errors;
    std::vector<JSAMPLE> row;
    CDibSection decoded;
    // The error handler is installed before jpeg_create_decompress because that call can already
    // raise an error. The zeroed struct lets jpeg_destroy_decompress run even then.
    jpeg.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = PictureJpegJump;
    errors.manager.output_message = PictureJpegSilent;
    if (setjmp(errors.back)) {
        jpeg_destroy_decompress(&jpeg);
        return false;
    }
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&jpeg, TRUE) != JPEG_HEADER_OK ||
        !PictureSizeAllowed(jpeg.image_width, jpeg.image_height)) {
        jpeg_destroy_decompress(&jpeg);
        return false;
    }
    // Has to be set after the header is read, which chooses a default, and before decompression
    // starts. It asks for three bytes per pixel in the order red, green, blue.
    jpeg.out_color_space = JCS_RGB;
    jpeg_start_decompress(&jpeg);
    if (!decoded.Create(int(jpeg.output_width), int(jpeg.output_height)) || jpeg.output_components != 3) {
        jpeg_destroy_decompress(&jpeg);
        return false;
    }
    row.resize(size_t(jpeg.output_width) * 3);
    while (jpeg.output_scanline < jpeg.output_height) {
        // Taken before the read, because jpeg_read_scanlines advances output_scanline.
        const int y = int(jpeg.output_scanline);
        JSAMPROW rows[] = {row.data()};
        jpeg_read_scanlines(&jpeg, rows, 1);
        for (int x = 0; x < int(jpeg.output_width); ++x) {
            const JSAMPLE* p = row.data() + size_t(x) * 3;
            decoded.SetPixel(x, y, RGB(p[0], p[1], p[2]));
        }
    }
    jpeg_finish_decompress(&jpeg);
    jpeg_destroy_decompress(&jpeg);
    // The caller's image is replaced only after the last row, so an error part way leaves it
    // alone.
    image = decoded;
    return true;
}

// ---- Windows bitmaps: file header (14 bytes), an information header of at least 40 bytes, an
// optional colour table, then rows padded to four bytes, bottom row first unless the height is
// negative.
bool LoadBmp(const std::string& bytes, CDibSection& image)
{
    // 54 bytes cover both headers, so the fixed offsets below, which end at byte 50, need no
    // further checks.
    if (bytes.size() < 54)
        return false;
    const uint32_t pixelsAt = PictureLittle(bytes, 10, 4);
    const uint32_t headerSize = PictureLittle(bytes, 14, 4);
    const auto width = int32_t(PictureLittle(bytes, 18, 4));
    const auto signedHeight = int32_t(PictureLittle(bytes, 22, 4));
    const uint32_t planes = PictureLittle(bytes, 26, 2);
    const uint32_t bits = PictureLittle(bytes, 28, 2);
    const uint32_t compression = PictureLittle(bytes, 30, 4);
    uint32_t colours = PictureLittle(bytes, 46, 4);
    const bool topDown = signedHeight < 0;
    // Widened before the sign change, since the lowest 32-bit value has no positive 32-bit
    // counterpart.
    const long long height = topDown ? -(long long)signedHeight : (long long)signedHeight;
    // Uncompressed, or 32-bit with bit fields (taken as blue, green, red, unused).
    const bool plain = compression == 0 || (compression == 3 && bits == 32);
    if (headerSize < 40 || headerSize > bytes.size() - 14 || planes != 1 || !plain ||
        (bits != 8 && bits != 24 && bits != 32) || !PictureSizeAllowed(width, height))
        return false;
    std::vector<COLORREF> palette;
    if (bits == 8) {
        // A count of zero stands for the full 256 entries, and a larger one is cut to what an
        // 8-bit index can reach.
        if (colours == 0 || colours > 256)
            colours = 256;
        const size_t tableAt = 14 + size_t(headerSize);
        if (tableAt + size_t(colours) * 4 > bytes.size())
            return false;
        for (uint32_t i = 0; i < colours; ++i) {
            const size_t at = tableAt + size_t(i) * 4;
            // Table entries are four bytes in the order blue, green, red and one that is ignored.
            palette.push_back(RGB(uint8_t(bytes[at + 2]), uint8_t(bytes[at + 1]), uint8_t(bytes[at])));
        }
    }
    // Rounds the row's bits up to whole 32-bit words. Five pixels of 24 bits are 120 bits, so (120
    // + 31) / 32 = 4 words or 16 bytes, one of them padding.
    const size_t stride = ((size_t(width) * bits + 31) / 32) * 4;
    // The offset is compared first, because the unsigned subtraction would wrap if it lay beyond
    // the end of the file.
    if (pixelsAt > bytes.size() || stride * size_t(height) > bytes.size() - pixelsAt)
        return false;
    CDibSection decoded;
    if (!decoded.Create(width, int(height)))
        return false;
    for (int y = 0; y < int(height); ++y) {
        // In a bottom-up file of height 3, picture row 0 is read from stored row 2.
        const size_t rowAt = pixelsAt + stride * size_t(topDown ? y : int(height) - 1 - y);
        for (int x = 0; x < width; ++x) {
            if (bits == 8) {
                const uint8_t index = uint8_t(bytes[rowAt + size_t(x)]);
                // A short colour table need not cover every index; a pixel beyond it becomes
                // black.
                decoded.SetPixel(x, y, index < palette.size() ? palette[index] : RGB(0, 0, 0));
                continue;
            }
            const size_t at = rowAt + size_t(x) * (bits / 8);
            decoded.SetPixel(x, y, RGB(uint8_t(bytes[at + 2]), uint8_t(bytes[at + 1]), uint8_t(bytes[at])));
        }
    }
    image = decoded;
    return true;
}
} // namespace

bool LoadPictureFile(const CString& path, CDibSection& image)
{
    // Cleared first, so an early return also leaves no earlier picture behind.
    image = CDibSection();
    std::string bytes;
    if (path.IsEmpty() || !ReadPictureBytes(path, bytes))
        return false;
    bool loaded = false;
    // A file shorter than the signature simply compares unequal, so no length check is needed
    // here.
    if (bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0)
        loaded = LoadPng(path, bytes, image);
    else if (bytes.size() >= 3 && uint8_t(bytes[0]) == 0xFF && uint8_t(bytes[1]) == 0xD8 && uint8_t(bytes[2]) == 0xFF)
        loaded = LoadJpeg(bytes, image);
    else if (bytes.compare(0, 2, "BM") == 0)
        loaded = LoadBmp(bytes, image);
    // LoadPng writes straight into image, so a failure there is cleared away here.
    if (!loaded)
        image = CDibSection();
    return loaded;
}
