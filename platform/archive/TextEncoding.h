#pragma once
// Conversions between the UTF-8 strings inside and the encodings of stored data.
#include <string>
#include <string_view>

namespace platform {
std::u16string Utf8ToUtf16(std::string_view text);
// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);
// The Windows ANSI code page of 8-bit strings in old files.
std::string Cp1252ToUtf8(std::string_view text);
// Appends the code point's UTF-8 bytes.
void AppendUtf8(std::string& out, char32_t c);
} // namespace platform
