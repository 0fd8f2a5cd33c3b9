/*
 * Holds a cell's picture as a shared constant image and turns it into JPEG and back when the
 * attribute is archived. Storing runs from m_image through EncodeJpeg to a length and bytes;
 * loading checks the length, then DecodeJpeg reads the header, sizes the buffers and reads the
 * pixels. libjpeg reports errors by a long jump, so each function that calls setjmp must still be
 * running when the jump comes, and objects with destructors are created outside the jumped-over
 * stretch.
 */
#include "controls/grid/CGridImageCtrlUserAttribute.h"

#include "platform/archive/CArchive.h"
#include "platform/core/Exceptions.h"
#include "platform/grid/CGXStyle.h"

#include <csetjmp>
#include <cstdlib>
#include <cstdio>
#include <jpeglib.h>
#include <string>
#include <vector>

IMPLEMENT_SERIAL(CGridImageCtrlUserAttribute, CGXAbstractUserAttribute, 1)

namespace
{
// libjpeg ends the process on an error unless its handler jumps back.
struct JpegErrors {
    // Must stay the first member: JumpBack casts the manager's address to the address of the whole
    // struct.
    jpeg_error_mgr manager{};
    std::jmp_buf back{};
};

// libjpeg requires that error_exit does not return. The 1 is what setjmp returns the second time,
// which selects the failure branch.
[[noreturn]] void JumpBack(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->back, 1); }

// Replaces the default output, which prints libjpeg's messages to stderr.
void Silent(j_common_ptr) {}

// Stored pictures above this are refused rather than read.
constexpr DWORD kLargestRecord = 256u << 20;
} // namespace

CGridImageCtrlUserAttribute* CGridImageCtrlUserAttribute::Clone() const
{
    // The caller owns the new object. Without a picture the copy's m_image stays null.
    auto* copy = new CGridImageCtrlUserAttribute;
    if (m_image)
        copy->CopyImage(*m_image);
    copy->m_margin = m_margin;
    return copy;
}

void CGridImageCtrlUserAttribute::CopyImage(const CGXImage& source)
{
    // The image is filled before it is put in m_image, which points to a constant image. Holders
    // of the old pointer from GetImage keep the old picture, and source may even be the current
    // image.
    auto image = std::make_shared<CGXImage>();
    image->width = source.width;
    image->height = source.height;
    image->pixels = source.pixels;
    m_image = std::move(image);
}

const CGridImageCtrlUserAttribute* CGridImageCtrlUserAttribute::Of(const CGXStyle& style)
{
    // Gives null also when the attribute under that number is of another class.
    return dynamic_cast<const CGridImageCtrlUserAttribute*>(style.GetUserAttributePtr(kAttribute));
}

std::string CGridImageCtrlUserAttribute::EncodeJpeg(const CGXImage& image)
{
    // The loop below reads width times height pixels, so a 4 x 3 image with only 11 pixels is
    // refused here.
    if (image.IsEmpty() || image.pixels.size() < size_t(image.width) * size_t(image.height))
        return std::string();
    jpeg_compress_struct jpeg{};
    JpegErrors errors;
    jpeg.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = JumpBack;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Allocated before setjmp, so that a jump back skips no destructor.
    std::vector<JSAMPLE> row(size_t(image.width) * 3);
    if (setjmp(errors.back)) {
        jpeg_destroy_compress(&jpeg);
        std::free(buffer);
        return std::string();
    }
    jpeg_create_compress(&jpeg);
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = JDIMENSION(image.width);
    jpeg.image_height = JDIMENSION(image.height);
    jpeg.input_components = 3;
    // The input colour space has to be known before jpeg_set_defaults, which chooses the stored
    // colour space from it. Quality and sampling come after, since the defaults would overwrite
    // them.
    jpeg.in_color_space = JCS_RGB;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 100, TRUE);
    // Colours keep full resolution: a picture's thin lines stay their colour.
    for (int i = 0; i < jpeg.num_components; ++i)
        jpeg.comp_info[i].h_samp_factor = jpeg.comp_info[i].v_samp_factor = 1;
    jpeg_start_compress(&jpeg, TRUE);
    // jpeg_write_scanlines advances next_scanline, which is what ends the loop.
    while (jpeg.next_scanline < jpeg.image_height) {
        const uint32_t* pixels = image.pixels.data() + size_t(jpeg.next_scanline) * size_t(image.width);
        for (int x = 0; x < image.width; ++x) {
            // A pixel 0xFF336699 becomes the bytes 0x33, 0x66, 0x99. The top byte is not stored.
            row[size_t(x) * 3] = JSAMPLE((pixels[x] >> 16) & 0xFF);
            row[size_t(x) * 3 + 1] = JSAMPLE((pixels[x] >> 8) & 0xFF);
            row[size_t(x) * 3 + 2] = JSAMPLE(pixels[x] & 0xFF);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&jpeg, rows, 1);
    }
    // Finishing flushes the last data and sets buffer and size, so the string is built only after
    // it. The buffer outlives the jpeg object and is freed separately.
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

namespace
{
// The two halves of a decoding run libjpeg's calls only: its error handler jumps back into them,
// and nothing between the jump and its target has a destructor to skip.
bool ReadJpegHeader(jpeg_decompress_struct& jpeg, JpegErrors& errors, const std::string& bytes)
{
    if (setjmp(errors.back))
        return false;
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    // The limits are tested before the caller allocates any pixels. 8192 x 4096 is exactly
    // 33554432 pixels and passes; 8192 x 4097 is refused.
    if (jpeg_read_header(&jpeg, TRUE) != JPEG_HEADER_OK || jpeg.image_width == 0 || jpeg.image_height == 0 ||
        jpeg.image_width > JDIMENSION(CGridImageCtrlUserAttribute::kLargestSide) ||
        jpeg.image_height > JDIMENSION(CGridImageCtrlUserAttribute::kLargestSide) ||
        size_t(jpeg.image_width) * size_t(jpeg.image_height) > CGridImageCtrlUserAttribute::kLargestPixelCount)
        return false;
    // jpeg_read_header sets its own default for the output colours, so RGB is chosen after it. The
    // dimensions are computed now because the caller sizes its buffers from them before
    // decompression starts.
    jpeg.out_color_space = JCS_RGB;
    jpeg_calc_output_dimensions(&jpeg);
    return true;
}

// Fills pixels (output width x height) through row (output width x components).
bool ReadJpegPixels(jpeg_decompress_struct& jpeg, JpegErrors& errors, uint32_t* pixels, JSAMPLE* row)
{
    // A new jump target is needed, since the one set in ReadJpegHeader died when that function
    // returned.
    if (setjmp(errors.back))
        return false;
    jpeg_start_decompress(&jpeg);
    const size_t width = jpeg.output_width;
    while (jpeg.output_scanline < jpeg.output_height) {
        const size_t y = jpeg.output_scanline;
        JSAMPROW rows[] = {row};
        jpeg_read_scanlines(&jpeg, rows, 1);
        for (size_t x = 0; x < width; ++x) {
            const JSAMPLE* p = row + x * size_t(jpeg.output_components);
            // The bytes 0x33, 0x66, 0x99 become 0xFF336699: each pixel read back is opaque.
            pixels[y * width + x] = 0xFF000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | uint32_t(p[2]);
        }
    }
    jpeg_finish_decompress(&jpeg);
    return true;
}
} // namespace

bool CGridImageCtrlUserAttribute::DecodeJpeg(const std::string& bytes, CGXImage& image)
{
    image = CGXImage();
    if (bytes.empty())
        return false;
    jpeg_decompress_struct jpeg{};
    JpegErrors errors;
    jpeg.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = JumpBack;
    errors.manager.output_message = Silent;
    // Destroying is safe after a failed creation: it frees what was made.
    bool read = ReadJpegHeader(jpeg, errors, bytes);
    CGXImage decoded;
    std::vector<JSAMPLE> row;
    if (read) {
        // The output size is valid only after the header was accepted. The result is built in
        // decoded and moved out on success, so a half-read picture never reaches the caller.
        decoded.width = int(jpeg.output_width);
        decoded.height = int(jpeg.output_height);
        decoded.pixels.resize(size_t(decoded.width) * size_t(decoded.height));
        row.resize(size_t(jpeg.output_width) * size_t(jpeg.output_components));
        read = ReadJpegPixels(jpeg, errors, decoded.pixels.data(), row.data());
    }
    jpeg_destroy_decompress(&jpeg);
    if (read)
        image = std::move(decoded);
    return read;
}

void CGridImageCtrlUserAttribute::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(1);
        // JPEG loses detail even at quality 100, so pixels may differ slightly after storing and
        // loading.
        const std::string bytes = m_image ? EncodeJpeg(*m_image) : std::string();
        ar << DWORD(bytes.size());
        ar.Write(bytes.data(), UINT(bytes.size()));
        ar << LONG(m_margin);
        return;
    }
    BYTE version;
    DWORD length;
    ar >> version >> length;
    // Tested before the string is sized, so a damaged length cannot ask for a huge allocation.
    // Exactly 256 MiB still passes.
    if (length > kLargestRecord)
        ar.ThrowError(CArchiveException::badIndex, "Bad grid picture length");
    ar.EnsureAvailable(length, "grid picture");
    std::string bytes(length, '\0');
    ar.ReadExact(bytes.data(), length);
    auto image = std::make_shared<CGXImage>();
    DecodeJpeg(bytes, *image);
    // An undecodable picture becomes a null pointer, not an empty image, so GetPicture returns
    // null for it.
    m_image = image->IsEmpty() ? nullptr : std::shared_ptr<const CGXImage>(std::move(image));
    // A version 0 record ends after the picture, and its margin is 0.
    m_margin = 0;
    if (version >= 1) {
        LONG margin;
        ar >> margin;
        m_margin = margin;
    }
}
