#include "olmarek/CDibSection.h"

#include "platform/archive/CArchive.h"
#include "platform/core/Exceptions.h"

#include <zlib.h>

#include <cstdio>

IMPLEMENT_SERIAL(CDibSection, CObject, 0)

namespace
{
constexpr int kMaxSide = 1 << 15;

void PutBigEndian(std::string& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(char((value >> shift) & 0xFF));
}

void PutChunk(std::string& out, const char* type, const std::string& data)
{
    PutBigEndian(out, uint32_t(data.size()));
    std::string body(type, 4);
    body += data;
    out += body;
    PutBigEndian(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}
} // namespace

bool CDibSection::Create(int width, int height, int depth)
{
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return false;
    if (depth < 1 || depth > 32)
        return false;
    m_width = width;
    m_height = height;
    m_depth = depth;
    m_pixels.assign(size_t(width) * size_t(height) * 4, 0xFF);
    return true;
}

void CDibSection::SetPixel(int x, int y, COLORREF color)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    BYTE* pixel = &m_pixels[(size_t(y) * size_t(m_width) + size_t(x)) * 4];
    pixel[0] = BYTE((color >> 16) & 0xFF);
    pixel[1] = BYTE((color >> 8) & 0xFF);
    pixel[2] = BYTE(color & 0xFF);
    pixel[3] = 0xFF;
}

COLORREF CDibSection::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    const BYTE* pixel = &m_pixels[(size_t(y) * size_t(m_width) + size_t(x)) * 4];
    return COLORREF(pixel[2]) | (COLORREF(pixel[1]) << 8) | (COLORREF(pixel[0]) << 16);
}

void CDibSection::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << LONG(m_width) << LONG(m_height);
        if (!m_pixels.empty())
            ar.Write(m_pixels.data(), UINT(m_pixels.size()));
        return;
    }
    BYTE version;
    LONG width, height;
    ar >> version >> width >> height;
    if (width == 0 && height == 0) {
        *this = CDibSection();
        return;
    }
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide)
        throw CArchiveException(CArchiveException::badIndex, "Bad image size");
    std::vector<BYTE> pixels(size_t(width) * size_t(height) * 4);
    if (ar.Read(pixels.data(), UINT(pixels.size())) != pixels.size())
        throw CArchiveException(CArchiveException::endOfFile, "Image cut short");
    m_width = int(width);
    m_height = int(height);
    m_depth = 32;
    m_pixels = std::move(pixels);
}

std::string CDibSection::EncodePng() const
{
    if (IsEmpty())
        return {};
    std::string raw;
    raw.reserve(size_t(m_height) * (size_t(m_width) * 3 + 1));
    for (int y = 0; y < m_height; ++y) {
        raw.push_back(0); // no filter
        const BYTE* row = &m_pixels[size_t(y) * size_t(m_width) * 4];
        for (int x = 0; x < m_width; ++x, row += 4) {
            raw.push_back(char(row[2]));
            raw.push_back(char(row[1]));
            raw.push_back(char(row[0]));
        }
    }
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                  uLong(raw.size()), Z_BEST_SPEED) != Z_OK)
        return {};
    packed.resize(packedSize);

    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    PutBigEndian(header, uint32_t(m_width));
    PutBigEndian(header, uint32_t(m_height));
    header += std::string("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, no filter, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", {});
    return png;
}

bool CDibSection::SavePng(const char* path) const
{
    std::string png = EncodePng();
    if (png.empty())
        return false;
    FILE* file = std::fopen(path, "wb");
    if (!file)
        return false;
    bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    return std::fclose(file) == 0 && written;
}
