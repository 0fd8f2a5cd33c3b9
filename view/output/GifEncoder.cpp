#include "olmarek/CDibSection.h"
#include "view/output/ImageEncoders.h"

#include <vector>

namespace
{
constexpr int kReds = 6, kGreens = 7, kBlues = 6;
constexpr int kMinCodeSize = 8;
constexpr int kClear = 1 << kMinCodeSize, kEnd = kClear + 1;
constexpr int kMaxCodes = 4096;

int Level(int value, int levels) { return (value * (levels - 1) + 127) / 255; }
int Channel(int level, int levels) { return level * 255 / (levels - 1); }

unsigned char PaletteIndex(COLORREF c)
{
    return static_cast<unsigned char>((Level(GetRValue(c), kReds) * kGreens + Level(GetGValue(c), kGreens)) * kBlues +
                                      Level(GetBValue(c), kBlues));
}

void PutWord(std::string& out, unsigned value)
{
    out.push_back(char(value & 0xFF));
    out.push_back(char((value >> 8) & 0xFF));
}

// Codes packed least significant bit first into sub-blocks of at most 255 bytes.
class CodeWriter
{
public:
    void Put(int code, int width)
    {
        m_bits |= unsigned(code) << m_count;
        m_count += width;
        while (m_count >= 8) {
            m_bytes.push_back(char(m_bits & 0xFF));
            m_bits >>= 8;
            m_count -= 8;
        }
    }
    void Finish(std::string& out)
    {
        if (m_count > 0)
            m_bytes.push_back(char(m_bits & 0xFF));
        for (size_t at = 0; at < m_bytes.size(); at += 255) {
            const size_t length = std::min<size_t>(255, m_bytes.size() - at);
            out.push_back(char(length));
            out.append(m_bytes, at, length);
        }
        out.push_back('\0');
    }

private:
    std::string m_bytes;
    unsigned m_bits = 0;
    int m_count = 0;
};

// The table maps (prefix code, next index) to a code; it restarts with a clear code when full.
void CompressIndices(const std::vector<unsigned char>& indices, std::string& out)
{
    CodeWriter writer;
    std::vector<int> table(size_t(kMaxCodes) * 256, -1);
    int next = kEnd + 1;
    int width = kMinCodeSize + 1;
    writer.Put(kClear, width);
    int prefix = indices.empty() ? -1 : indices[0];
    for (size_t i = 1; i < indices.size(); ++i) {
        const int index = indices[i];
        int& entry = table[size_t(prefix) * 256 + size_t(index)];
        if (entry >= 0) {
            prefix = entry;
            continue;
        }
        writer.Put(prefix, width);
        if (next < kMaxCodes) {
            entry = next++;
            if (next > (1 << width) && width < 12)
                ++width;
        } else {
            writer.Put(kClear, width);
            std::fill(table.begin(), table.end(), -1);
            next = kEnd + 1;
            width = kMinCodeSize + 1;
        }
        prefix = index;
    }
    if (prefix >= 0)
        writer.Put(prefix, width);
    writer.Put(kEnd, width);
    writer.Finish(out);
}
} // namespace

std::string EncodeGif(const CDibSection& image)
{
    std::string out = "GIF89a";
    PutWord(out, unsigned(image.GetWidth()));
    PutWord(out, unsigned(image.GetHeight()));
    out.push_back(char(0xF7)); // global colour table of 256 entries
    out.push_back('\0');
    out.push_back('\0');
    for (int i = 0; i < 256; ++i) {
        const int b = i % kBlues, g = (i / kBlues) % kGreens, r = i / (kBlues * kGreens);
        const bool used = r < kReds;
        out.push_back(char(used ? Channel(r, kReds) : 0));
        out.push_back(char(used ? Channel(g, kGreens) : 0));
        out.push_back(char(used ? Channel(b, kBlues) : 0));
    }
    out.push_back(',');
    PutWord(out, 0);
    PutWord(out, 0);
    PutWord(out, unsigned(image.GetWidth()));
    PutWord(out, unsigned(image.GetHeight()));
    out.push_back('\0');
    std::vector<unsigned char> indices;
    indices.reserve(size_t(image.GetWidth()) * size_t(image.GetHeight()));
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            indices.push_back(PaletteIndex(image.GetPixel(x, y)));
    out.push_back(char(kMinCodeSize));
    CompressIndices(indices, out);
    out.push_back(';');
    return out;
}
