#pragma once
// Text for RTF mark-up: backslashes, braces and line breaks made safe, and every character beyond
// ASCII written as a Unicode control word, so that job texts never change the document's structure.
#include <string>

namespace rtf
{
// The UTF-8 text as RTF body text; each line feed becomes the given break ("\\line\n" in paragraphs).
std::string Escape(const std::string& utf8, const char* lineBreak = "\\line\n");
} // namespace rtf
