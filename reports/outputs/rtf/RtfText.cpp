#include "reports/outputs/rtf/RtfText.h"

#include <cstdint>
#include <cstdio>

namespace rtf
{
namespace
{
// The next code point of a UTF-8 text; a byte that starts no valid sequence is taken as itself.
uint32_t NextCodePoint(const std::string& text, size_t& at)
{
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const int extra = lead >= 0xF0 && lead < 0xF8 ? 3 : lead >= 0xE0 && lead < 0xF0 ? 2 : lead >= 0xC0 && lead < 0xE0 ? 1 : 0;
    if (extra == 0 || at + size_t(extra) >= text.size()) {
        ++at;
        return lead;
    }
    uint32_t code = lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        const unsigned char next = byte(at + size_t(i));
        if ((next & 0xC0) != 0x80) {
            ++at;
            return lead;
        }
        code = (code << 6) | (next & 0x3F);
    }
    at += size_t(extra) + 1;
    return code;
}

void AppendUnicode(std::string& out, uint32_t unit)
{
    char word[24];
    std::snprintf(word, sizeof word, "\\u%d?", int(int16_t(uint16_t(unit))));
    out += word;
}
} // namespace

std::string Escape(const std::string& utf8, const char* lineBreak)
{
    std::string out;
    out.reserve(utf8.size());
    size_t at = 0;
    while (at < utf8.size()) {
        uint32_t code = NextCodePoint(utf8, at);
        if (code == '\\' || code == '{' || code == '}') {
            out += '\\';
            out += char(code);
        } else if (code == '\n') {
            out += lineBreak;
        } else if (code == '\r') {
            continue;
        } else if (code == '\t') {
            out += "\\tab ";
        } else if (code < 0x20) {
            continue;
        } else if (code < 0x80) {
            out += char(code);
        } else if (code < 0x10000) {
            AppendUnicode(out, code);
        } else {
            code -= 0x10000;
            AppendUnicode(out, 0xD800 + (code >> 10));
            AppendUnicode(out, 0xDC00 + (code & 0x3FF));
        }
    }
    return out;
}
} // namespace rtf
