/*
 * Reads a text file line by line, one byte at a time, and keeps line number and byte position in
 * step for error texts and progress. Open must succeed before Next delivers anything; Next then
 * gives lines until kEnd, or answers kDamaged with a text built by Damaged. ReadNameAndNumbers
 * uses none of that state and splits a line already read.
 */
#include "cad/ImportLines.h"

#include "olmarek/BKWLanguageSupport.h"

#include <cmath>
#include <vector>

ImportLines::~ImportLines()
{
    Close();
}

bool ImportLines::Open(const char* path)
{
    Close();
    m_lineNumber = 0;
    m_position = 0;
    m_length = 0;
    m_error.Empty();
    m_file = path && *path ? std::fopen(path, "rb") : nullptr;
    if (!m_file)
        return false;
    if (std::fseek(m_file, 0, SEEK_END) == 0) {
        m_length = std::ftell(m_file);
        if (m_length < 0)
            m_length = 0;
    }
    // Measuring the length left the stream at its end; reading has to start at the first byte.
    std::rewind(m_file);
    return true;
}

void ImportLines::Close()
{
    if (m_file)
        std::fclose(m_file);
    m_file = nullptr;
}

long ImportLines::GetProgress() const
{
    // 500 of 2000 bytes gives 250. A length of 0, which Open also sets when measuring fails,
    // counts as finished and avoids a division by zero.
    return m_length > 0 ? long(m_position * 1000 / m_length) : 1000;
}

// The caller counts the bad line first, since the text names m_lineNumber.
ImportLines::Result ImportLines::Damaged(const char* why)
{
    m_error.Format("%s %ld: %s", BKWLang.Get("Line").GetString(), m_lineNumber, BKWLang.Get(why).GetString());
    return kDamaged;
}

ImportLines::Result ImportLines::Next(CString& line)
{
    line.Empty();
    if (!m_file)
        return kEnd;
    std::string text;
    int c = 0;
    bool any = false;
    bool refused = false;
    while ((c = std::fgetc(m_file)) != EOF) {
        any = true;
        ++m_position;
        if (c == '\n') {
            if (!refused)
                break;
            // The refused line is passed over; the next one is read in its place.
            ++m_lineNumber;
            text.clear();
            refused = false;
            any = false;
            continue;
        }
        if (refused)
            continue;
        if (c == '\0' || text.size() >= kMaxLineLength) {
            if (!m_skipRefused) {
                ++m_lineNumber;
                return Damaged(c == '\0' ? "the file is not a text file." : "the line is too long.");
            }
            refused = true;
            continue;
        }
        text += char(c);
    }
    if (refused && !std::ferror(m_file)) {
        ++m_lineNumber;
        return kEnd;
    }
    if (std::ferror(m_file)) {
        ++m_lineNumber;
        return Damaged("the file could not be read.");
    }
    // A line end as the last byte starts no further line: "a\n" gives one line, then kEnd.
    if (!any)
        return kEnd;
    ++m_lineNumber;
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    line = text.c_str();
    return kLine;
}

bool ImportLines::ReadNameAndNumbers(const CString& line, const char* format, CString& name, double (&values)[4],
                                     int count)
{
    // The name buffer holds the whole line, so no token can overrun it.
    std::vector<char> buffer(std::size_t(line.GetLength()) + 1, '\0');
    if (std::sscanf(line.GetString(), format, buffer.data(), &values[0], &values[1], &values[2], &values[3]) !=
        count + 1)
        return false;
    // sscanf also reads "inf" and "nan" as numbers.
    for (int i = 0; i < count; ++i)
        if (!std::isfinite(values[i]))
            return false;
    name = buffer.data();
    return true;
}
