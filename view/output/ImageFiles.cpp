#include "view/output/ImageFiles.h"

#include "olmarek/CDibSection.h"
#include "platform/doc/ReplacingFile.h"
#include "view/output/ImageEncoders.h"

#include <algorithm>
#include <cctype>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <string>
#include <vector>

namespace
{
// libjpeg ends the process on an error unless its handler jumps back.
struct JpegErrors {
    jpeg_error_mgr manager{};
    std::jmp_buf back{};
};

[[noreturn]] void JumpBack(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->back, 1);
}

// One row as R, G, B bytes (or B, G, R).
void FillRow(const CDibSection& image, int y, bool bgr, std::vector<unsigned char>& row)
{
    for (int x = 0; x < image.GetWidth(); ++x) {
        const COLORREF c = image.GetPixel(x, y);
        const unsigned char r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
        row[size_t(x) * 3] = bgr ? b : r;
        row[size_t(x) * 3 + 1] = g;
        row[size_t(x) * 3 + 2] = bgr ? r : b;
    }
}

bool SaveJpeg(const CDibSection& image, FILE* file)
{
    jpeg_compress_struct jpeg{};
    JpegErrors errors;
    jpeg.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = JumpBack;
    std::vector<unsigned char> row(size_t(image.GetWidth()) * 3);
    if (setjmp(errors.back)) {
        jpeg_destroy_compress(&jpeg);
        return false;
    }
    jpeg_create_compress(&jpeg);
    jpeg_stdio_dest(&jpeg, file);
    jpeg.image_width = JDIMENSION(image.GetWidth());
    jpeg.image_height = JDIMENSION(image.GetHeight());
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 90, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    while (jpeg.next_scanline < jpeg.image_height) {
        FillRow(image, int(jpeg.next_scanline), false, row);
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&jpeg, rows, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    return true;
}

void PutLittleEndian(std::string& out, unsigned value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(char((value >> (8 * i)) & 0xFF));
}

// Bottom row first, rows padded to four bytes.
bool SaveBmp(const CDibSection& image, FILE* file)
{
    const unsigned stride = (unsigned(image.GetWidth()) * 3 + 3) & ~3u;
    const unsigned pixelBytes = stride * unsigned(image.GetHeight());
    std::string header = "BM";
    PutLittleEndian(header, 54 + pixelBytes, 4);
    PutLittleEndian(header, 0, 4);
    PutLittleEndian(header, 54, 4);
    PutLittleEndian(header, 40, 4);
    PutLittleEndian(header, unsigned(image.GetWidth()), 4);
    PutLittleEndian(header, unsigned(image.GetHeight()), 4);
    PutLittleEndian(header, 1, 2);
    PutLittleEndian(header, 24, 2);
    PutLittleEndian(header, 0, 4);
    PutLittleEndian(header, pixelBytes, 4);
    PutLittleEndian(header, 2835, 4);
    PutLittleEndian(header, 2835, 4);
    PutLittleEndian(header, 0, 4);
    PutLittleEndian(header, 0, 4);
    if (std::fwrite(header.data(), 1, header.size(), file) != header.size())
        return false;
    std::vector<unsigned char> row(stride, 0);
    for (int y = image.GetHeight() - 1; y >= 0; --y) {
        FillRow(image, y, true, row);
        if (std::fwrite(row.data(), 1, row.size(), file) != row.size())
            return false;
    }
    return true;
}

std::string Extension(const CString& path)
{
    const std::string text = path.GetString();
    const size_t dot = text.find_last_of('.');
    const size_t slash = text.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string extension = text.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return extension;
}
} // namespace

namespace
{
// The picture in the format into the open file; false when a write failed.
bool WriteImage(const CDibSection& image, const std::string& extension, FILE* file)
{
    if (extension == "png" || extension == "gif" || extension == "tif" || extension == "tiff") {
        const std::string bytes =
            extension == "png" ? image.EncodePng() : extension == "gif" ? EncodeGif(image) : EncodeTiff(image);
        return !bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    }
    return extension == "bmp" ? SaveBmp(image, file) : SaveJpeg(image, file);
}
} // namespace

bool SaveImageFile(const CDibSection& image, const CString& path, CString* error)
{
    if (image.IsEmpty())
        return false;
    const std::string extension = Extension(path);
    if (extension != "png" && extension != "jpg" && extension != "jpeg" && extension != "gif" && extension != "tif" &&
        extension != "tiff" && extension != "bmp") {
        if (error)
            *error = path + ": the extension names no picture format (BMP, JPG, PNG, GIF, TIFF)";
        return false;
    }
    platform::ReplacingFile written(path);
    if (written.WriteStream([&](FILE* file) { return WriteImage(image, extension, file); }))
        return true;
    if (error)
        *error = written.GetError();
    return false;
}
