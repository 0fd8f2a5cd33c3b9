/*
 * Splits a stream into tokens or rests of lines and turns tokens into numbers. NextToken and
 * ReadRestOfLine both keep what they deliver in m_lastToken, and after PushBack either one gives
 * that text again without touching the stream. The typed readers go through NextToken, so comments
 * and pushed-back tokens work the same for them. AppendFile takes a separate path: it opens a
 * second TextFile and lets CopyFrom write its bytes at this one's end.
 */
#include "cad/TextFile.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CWinApp.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

void TextFile::SetFilePath(const char* path)
{
    if (!path)
        throw CInvalidArgException("no path for the text file");
    m_strFileName = path;
}

bool TextFile::SkipRestOfLine()
{
    if (!m_pStream)
        return false;
    int c = 0;
    while ((c = std::fgetc(m_pStream)) != EOF)
        if (c == '\n')
            return true;
    return false;
}

int TextFile::NextToken(CString& token)
{
    if (m_pushedBack) {
        m_pushedBack = false;
        token = m_lastToken;
        // The code is worked out anew from the first character; an empty text, pushed back before
        // anything was read, is kNotNumeric.
        return token.IsEmpty() || !(std::isdigit(static_cast<unsigned char>(token[0])) || token[0] == '-' ||
                                    token[0] == '.' || token[0] == '+')
                   ? kNotNumeric
                   : kNumeric;
    }
    token.Empty();
    if (!m_pStream)
        return kEnd;
    for (;;) {
        int c = 0;
        while ((c = std::fgetc(m_pStream)) != EOF && std::isspace(c))
            ;
        if (c == EOF)
            return kEnd;
        std::string text(1, char(c));
        // Room for 399 characters: a token of 500 comes as 399 and then 101.
        while (int(text.size()) < kBufferLength - 1 && (c = std::fgetc(m_pStream)) != EOF) {
            if (std::isspace(c)) {
                // The blank goes back because it may be the line end; without this, SkipRestOfLine
                // after a bare "//" would drop the following line too.
                std::ungetc(c, m_pStream);
                break;
            }
            text += char(c);
        }
        if (m_skipComments && text.compare(0, 2, "//") == 0) {
            // A comment longer than the buffer is still dropped to its line end.
            if (!SkipRestOfLine())
                return kEnd;
            continue;
        }
        token = text.c_str();
        m_lastToken = token;
        const char first = text[0];
        return std::isdigit(static_cast<unsigned char>(first)) || first == '-' || first == '.' || first == '+'
                   ? kNumeric
                   : kNotNumeric;
    }
}

int TextFile::ReadRestOfLine(CString& text)
{
    if (m_pushedBack) {
        m_pushedBack = false;
        text = m_lastToken;
        return kNotNumeric;
    }
    text.Empty();
    if (!m_pStream)
        return kEnd;
    char buffer[kBufferLength];
    while (ReadString(buffer, kBufferLength)) {
        std::size_t length = std::strlen(buffer);
        if (length && buffer[length - 1] == '\n') {
            buffer[length - 1] = ' ';
            // CR LF shrinks to a single blank, as LF does: "ab\r\n" becomes "ab ".
            if (length >= 2 && buffer[length - 2] == '\r') {
                buffer[length - 2] = ' ';
                buffer[--length] = '\0';
            }
        }
        if (length == 0)
            continue;
        text = buffer;
        m_lastToken = text;
        return kNotNumeric;
    }
    return kEnd;
}

void TextFile::ParseDouble(const char* text, double& value)
{
    value = 0;
    if (!text || std::sscanf(text, "%lf", &value) != 1)
        value = 0;
}

void TextFile::ParseFloat(const char* text, float& value)
{
    double wide = 0;
    ParseDouble(text, wide);
    // The range is checked before the cast, because casting a double beyond the float range is
    // undefined; 1e39 becomes infinity.
    constexpr double largest = std::numeric_limits<float>::max();
    if (std::isnan(wide))
        value = std::numeric_limits<float>::quiet_NaN();
    else if (wide > largest)
        value = std::numeric_limits<float>::infinity();
    else if (wide < -largest)
        value = -std::numeric_limits<float>::infinity();
    else
        value = static_cast<float>(wide);
}

void TextFile::ParseInt(const char* text, int& value)
{
    // strtoll stops at the first character that does not fit and holds huge values at its own
    // limits. "2.7" gives 2, and "3000000000" is clamped to 2147483647.
    const long long read = text ? std::strtoll(text, nullptr, 10) : 0;
    value = read > INT_MAX ? INT_MAX : read < INT_MIN ? INT_MIN : int(read);
}

int TextFile::ReadDouble(double& value)
{
    CString token;
    const int code = NextToken(token);
    // Set whatever the code is, so a word or kEnd leaves 0 and not the caller's old number.
    value = 0;
    if (code == kNumeric)
        ParseDouble(token, value);
    return code;
}

int TextFile::ReadFloat(float& value)
{
    CString token;
    const int code = NextToken(token);
    value = 0;
    if (code == kNumeric)
        ParseFloat(token, value);
    return code;
}

int TextFile::ReadInt(int& value)
{
    CString token;
    const int code = NextToken(token);
    value = 0;
    if (code == kNumeric)
        ParseInt(token, value);
    return code;
}

void TextFile::CopyFrom(TextFile& source)
{
    if (!m_pStream || !source.m_pStream)
        return;
    // Besides finding the end, this is the repositioning that a stream needs between reading and
    // writing.
    std::fseek(m_pStream, 0, SEEK_END);
    int c = 0;
    while ((c = std::fgetc(source.m_pStream)) != EOF)
        std::fputc(m_tabsToBlanks && c == '\t' ? ' ' : c, m_pStream);
    // Buffered bytes are forced out here so that the ferror check in AppendFile also sees a late
    // write failure.
    std::fflush(m_pStream);
}

bool TextFile::AppendFile(const char* path)
{
    TextFile source;
    if (!path || !source.Open(path, modeRead | typeText)) {
        AfxMessageBox(BKWLang.Get("Could not open Text File: ") + (path ? path : ""), MB_OK);
        return false;
    }
    if (!m_pStream)
        return false; // this file is not open: nothing can be copied onto it
    CopyFrom(source);
    return std::ferror(m_pStream) == 0;
}
