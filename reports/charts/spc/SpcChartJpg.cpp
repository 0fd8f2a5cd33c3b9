/*
 * Renders the chart into a memory image and encodes it with libjpeg. ExportJpg draws through the
 * same Draw as the screen, and WriteJpg then passes the pixels row by row to the stream that
 * ReplacingFile opens.
 */
#include "reports/charts/spc/SpcChartControl.h"

#include "platform/doc/ReplacingFile.h"
#include "platform/gdi/CDC.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <vector>

namespace
{
// libjpeg ends the process on an error unless its handler jumps back.
struct JpegErrors {
    // Must stay the first member: JumpBack casts the library's pointer to it back to the whole
    // struct.
    jpeg_error_mgr manager{};
    std::jmp_buf back{};
};

[[noreturn]] void JumpBack(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->back, 1);
}

// The picture into the open file; false when a write failed.
bool WriteJpg(const CImageDC& image, int width, int height, int quality, FILE* file)
{
    jpeg_compress_struct jpeg{};
    JpegErrors errors;
    jpeg.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = JumpBack;
    // Built before setjmp, so a jump back does not skip its construction and the return still
    // frees it.
    std::vector<JSAMPLE> row(std::size_t(width) * 3);
    // Zero on the first pass; a library error returns here with 1.
    if (setjmp(errors.back)) {
        jpeg_destroy_compress(&jpeg);
        return false;
    }
    jpeg_create_compress(&jpeg);
    jpeg_stdio_dest(&jpeg, file);
    jpeg.image_width = JDIMENSION(width);
    jpeg.image_height = JDIMENSION(height);
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, std::clamp(quality, 1, 100), TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    while (jpeg.next_scanline < jpeg.image_height) {
        const auto* pixels =
            reinterpret_cast<const std::uint32_t*>(image.GetData() + std::size_t(jpeg.next_scanline) * image.GetStride());
        // Red sits in bits 16 to 23 of a pixel: 0xFF8000 becomes the bytes 255, 128, 0.
        for (int x = 0; x < width; ++x) {
            row[std::size_t(x) * 3] = JSAMPLE((pixels[x] >> 16) & 0xFF);
            row[std::size_t(x) * 3 + 1] = JSAMPLE((pixels[x] >> 8) & 0xFF);
            row[std::size_t(x) * 3 + 2] = JSAMPLE(pixels[x] & 0xFF);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&jpeg, rows, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    return true;
}
} // namespace

bool SpcChartControl::ExportJpg(const CString& path, int width, int height, int quality, CString* error) const
{
    // These refusals leave the error text untouched.
    if (width <= 0 || height <= 0 || width > kLargestJpgSide || height > kLargestJpgSide || path.IsEmpty())
        return false;
    CImageDC image(width, height);
    Draw(image, CRect(0, 0, width, height));
    platform::ReplacingFile written(path);
    if (written.WriteStream([&](FILE* file) { return WriteJpg(image, width, height, quality, file); }))
        return true;
    if (error)
        *error = written.GetError();
    return false;
}
