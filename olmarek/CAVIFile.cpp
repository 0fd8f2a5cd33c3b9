#include "olmarek/CAVIFile.h"

#include "olmarek/CDibSection.h"

#include <string>

namespace
{
constexpr uint32_t kHasIndex = 0x10;
constexpr uint32_t kKeyFrame = 0x10;
constexpr uint64_t kLargestFile = 0xFFFFFFFFull - 1024;
// Offsets in the file written by WriteHeaders.
constexpr long kRiffSize = 4, kTotalFrames = 48, kStreamLength = 140, kMoviSize = 216;
constexpr long kHeadersEnd = 224;

void Put(std::string& out, uint32_t value, int bytes = 4)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(char((value >> (8 * i)) & 0xFF));
}

bool PutAt(FILE* file, long offset, uint32_t value)
{
    std::string bytes;
    Put(bytes, value);
    return std::fseek(file, offset, SEEK_SET) == 0 && std::fwrite(bytes.data(), 1, 4, file) == 4;
}
} // namespace

CAVIFile::~CAVIFile() { CloseAVI(); }

unsigned CAVIFile::FrameBytes() const
{
    const unsigned stride = (unsigned(m_width) * unsigned(m_bits) / 8 + 3) & ~3u;
    return stride * unsigned(m_height);
}

int CAVIFile::OpenNewAVI(const CString& path, int rate, int width, int height, int bitsPerPixel, int scale,
                         int keyFrameEvery)
{
    CloseAVI();
    const bool depthKnown = bitsPerPixel == 16 || bitsPerPixel == 24 || bitsPerPixel == 32;
    if (rate < 1 || scale < 1 || width < 1 || height < 1 || width > 16384 || height > 16384 || !depthKnown)
        return 0;
    m_rate = rate;
    m_scale = scale;
    m_width = width;
    m_height = height;
    m_bits = bitsPerPixel;
    m_keyFrameEvery = keyFrameEvery < 1 ? 1 : keyFrameEvery;
    m_frameSizes.clear();
    m_failed = false;
    m_file.reset(std::fopen(path.GetString(), "w+b"));
    if (!m_file)
        return 0;
    WriteHeaders();
    if (m_failed) {
        m_file.reset();
        return 0;
    }
    return 1;
}

// RIFF 'AVI ' > LIST 'hdrl' (avih, LIST 'strl' (strh, strf)) > LIST 'movi'; sizes and counts patched on close.
void CAVIFile::WriteHeaders()
{
    const uint32_t frameBytes = FrameBytes();
    std::string h = "RIFF";
    Put(h, 0);
    h += "AVI LIST";
    Put(h, 192);
    h += "hdrlavih";
    Put(h, 56);
    Put(h, uint32_t(1000000.0 * m_scale / m_rate));
    Put(h, uint32_t(uint64_t(frameBytes) * uint64_t(m_rate) / uint64_t(m_scale)));
    Put(h, 0);
    Put(h, kHasIndex);
    Put(h, 0); // total frames
    Put(h, 0);
    Put(h, 1);
    Put(h, frameBytes);
    Put(h, uint32_t(m_width));
    Put(h, uint32_t(m_height));
    for (int i = 0; i < 4; ++i)
        Put(h, 0);
    h += "LIST";
    Put(h, 116);
    h += "strlstrh";
    Put(h, 56);
    h += "vidsDIB ";
    Put(h, 0);
    Put(h, 0, 2);
    Put(h, 0, 2);
    Put(h, 0);
    Put(h, uint32_t(m_scale));
    Put(h, uint32_t(m_rate));
    Put(h, 0);
    Put(h, 0); // length in frames
    Put(h, frameBytes);
    Put(h, 0xFFFFFFFF);
    Put(h, 0);
    Put(h, 0, 2);
    Put(h, 0, 2);
    Put(h, uint32_t(m_width), 2);
    Put(h, uint32_t(m_height), 2);
    h += "strf";
    Put(h, 40);
    Put(h, 40);
    Put(h, uint32_t(m_width));
    Put(h, uint32_t(m_height)); // positive: bottom row first
    Put(h, 1, 2);
    Put(h, uint32_t(m_bits), 2);
    Put(h, 0); // BI_RGB
    Put(h, frameBytes);
    for (int i = 0; i < 4; ++i)
        Put(h, 0);
    h += "LIST";
    Put(h, 4);
    h += "movi";
    m_moviStart = long(h.size()) - 4;
    m_failed = h.size() != size_t(kHeadersEnd) || std::fwrite(h.data(), 1, h.size(), m_file.get()) != h.size();
}

bool CAVIFile::AppendFrame(const CDibSection& source, int left, int top, int width, int height)
{
    if (!m_file || m_failed || width <= 0 || height <= 0)
        return false;
    const uint32_t frameBytes = FrameBytes();
    const uint64_t fileSize = uint64_t(std::ftell(m_file.get())) + 8 + frameBytes + 16 * (m_frameSizes.size() + 1) + 8;
    if (fileSize > kLargestFile)
        return false;
    const unsigned stride = frameBytes / unsigned(m_height);
    std::string chunk = "00db";
    Put(chunk, frameBytes);
    chunk.reserve(chunk.size() + frameBytes);
    for (int row = m_height - 1; row >= 0; --row) {
        const size_t rowStart = chunk.size();
        const int y = top + int(int64_t(row) * height / m_height);
        for (int column = 0; column < m_width; ++column) {
            const int x = left + int(int64_t(column) * width / m_width);
            const bool inside = x >= 0 && y >= 0 && x < source.GetWidth() && y < source.GetHeight();
            const COLORREF c = inside ? source.GetPixel(x, y) : RGB(0, 0, 0);
            const unsigned r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
            if (m_bits == 16) {
                Put(chunk, (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3), 2);
            } else {
                chunk.push_back(char(b));
                chunk.push_back(char(g));
                chunk.push_back(char(r));
                if (m_bits == 32)
                    chunk.push_back('\0');
            }
        }
        chunk.append(stride - (chunk.size() - rowStart), '\0');
    }
    if (std::fseek(m_file.get(), 0, SEEK_END) != 0 ||
        std::fwrite(chunk.data(), 1, chunk.size(), m_file.get()) != chunk.size()) {
        m_failed = true;
        return false;
    }
    m_frameSizes.push_back(frameBytes);
    return true;
}

bool CAVIFile::CloseAVI()
{
    if (!m_file)
        return false;
    FILE* file = m_file.get();
    bool written = !m_failed && std::fseek(file, 0, SEEK_END) == 0;
    const long moviEnd = std::ftell(file);
    std::string index = "idx1";
    Put(index, uint32_t(16 * m_frameSizes.size()));
    uint32_t offset = 4;
    for (size_t i = 0; i < m_frameSizes.size(); ++i) {
        index += "00db";
        Put(index, i % size_t(m_keyFrameEvery) == 0 ? kKeyFrame : 0);
        Put(index, offset);
        Put(index, m_frameSizes[i]);
        offset += 8 + m_frameSizes[i];
    }
    const uint32_t frames = uint32_t(m_frameSizes.size());
    written = written && std::fwrite(index.data(), 1, index.size(), file) == index.size();
    const long end = std::ftell(file);
    written = written && PutAt(file, kRiffSize, uint32_t(end - 8)) && PutAt(file, kTotalFrames, frames) &&
              PutAt(file, kStreamLength, frames) && PutAt(file, kMoviSize, uint32_t(moviEnd - m_moviStart));
    written = std::fflush(file) == 0 && written && std::ferror(file) == 0;
    m_file.reset();
    m_frameSizes.clear();
    return written;
}
