/*
 * Turns a picture into a compressed block for the wire and back. Packing from an image clips and
 * converts its pixels, then goes through the same path as packing from raw pixels, which leaves
 * the result in the packer. Unpacking is static and checks the sizes in the header before it
 * inflates and builds an image.
 */
#include "olmarek/remote/CImagePacker.h"

#include "olmarek/CDibSection.h"
#include "olmarek/remote/RemoteViewProtocol.h"

#include <algorithm>
#include <zlib.h>

namespace
{
constexpr std::size_t kHeaderBytes = 8;

DWORD RgbOf(COLORREF color)
{
    // A COLORREF keeps red in its lowest byte, so pure red goes from 0x000000FF to 0x00FF0000.
    return DWORD(GetRValue(color)) << 16 | DWORD(GetGValue(color)) << 8 | DWORD(GetBValue(color));
}
} // namespace

bool CImagePacker::PackFromImage(const CDibSection& image, const CRect& rect)
{
    // Right and bottom are exclusive: a rectangle from -10 to 50 across an image 40 wide becomes 0
    // to 40.
    const int left = std::max(0, int(rect.left)), top = std::max(0, int(rect.top));
    const int right = std::min(image.GetWidth(), int(rect.right));
    const int bottom = std::min(image.GetHeight(), int(rect.bottom));
    if (right <= left || bottom <= top)
        return false;
    std::vector<DWORD> pixels;
    pixels.reserve(std::size_t(right - left) * std::size_t(bottom - top));
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            pixels.push_back(RgbOf(image.GetPixel(x, y)));
    return PackFromPixels(right - left, bottom - top, pixels);
}

bool CImagePacker::PackFromPixels(int width, int height, const std::vector<DWORD>& pixels)
{
    // A refusal here leaves the previously packed picture in place, while a failed compression
    // below clears it.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        pixels.size() != std::size_t(width) * std::size_t(height))
        return false;
    std::vector<BYTE> raw;
    raw.reserve(pixels.size() * 4);
    for (DWORD pixel : pixels)
        remoteview::PutDword(raw, pixel);
    // The worst-case size for this input, so the output buffer is large enough before compressing
    // starts.
    uLongf size = compressBound(uLong(raw.size()));
    m_packed.clear();
    remoteview::PutDword(m_packed, DWORD(width));
    remoteview::PutDword(m_packed, DWORD(height));
    m_packed.resize(kHeaderBytes + size);
    if (compress2(m_packed.data() + kHeaderBytes, &size, raw.data(), uLong(raw.size()), Z_BEST_SPEED) != Z_OK) {
        m_packed.clear();
        return false;
    }
    // compress2 has set size to the bytes it wrote, so the unused tail is cut off.
    m_packed.resize(kHeaderBytes + size);
    return true;
}

bool CImagePacker::Unpack(const std::vector<BYTE>& packed, CDibSection& image)
{
    remoteview::PayloadReader reader(packed);
    DWORD width = 0, height = 0;
    if (!reader.GetDword(width) || !reader.GetDword(height) || width == 0 || height == 0 || width > kMaxSide ||
        height > kMaxSide)
        return false;
    // The size is known before anything is inflated: the stream must fill exactly that much.
    std::vector<BYTE> raw(std::size_t(width) * height * 4);
    // Goes in as the room available and comes back as the bytes inflated. Both header reads
    // succeeded, so packed has at least 8 bytes and the subtraction below cannot wrap.
    uLongf size = uLongf(raw.size());
    if (uncompress(raw.data(), &size, packed.data() + kHeaderBytes, uLong(packed.size() - kHeaderBytes)) != Z_OK ||
        size != raw.size())
        return false;
    // Built aside and assigned only at the end, so that a failure leaves the caller's image as it
    // was.
    CDibSection unpacked;
    if (!unpacked.Create(int(width), int(height)))
        return false;
    for (DWORD y = 0; y < height; ++y)
        for (DWORD x = 0; x < width; ++x) {
            // The DWORDs are little-endian, so the bytes lie blue, green, red, zero.
            const BYTE* at = raw.data() + (std::size_t(y) * width + x) * 4;
            unpacked.SetPixel(int(x), int(y), RGB(at[2], at[1], at[0]));
        }
    image = unpacked;
    return true;
}
