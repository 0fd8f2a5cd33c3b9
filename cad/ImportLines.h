#pragma once
// Lines of an imported text file, read as hostile input: a line longer than the limit or holding a
// NUL byte makes the file damaged instead of a huge allocation or a silently cut record. Line ends
// may be LF or CR LF; the line end is not part of the line.
#include "platform/core/CString.h"

#include <cstdio>
#include <string>

class ImportLines
{
public:
    enum Result { kLine, kEnd, kDamaged };
    // Lines longer than this are refused.
    static constexpr std::size_t kMaxLineLength = 64 * 1024;

    ImportLines() = default;
    ~ImportLines();
    ImportLines(const ImportLines&) = delete;
    ImportLines& operator=(const ImportLines&) = delete;

    // False when the file cannot be opened for reading.
    bool Open(const char* path);
    void Close();
    // The next line; kDamaged with GetError set when the file cannot be read on or holds a line that
    // is not text.
    Result Next(CString& line);
    // From now on a line longer than the limit or holding a NUL byte is passed over (read to its end
    // and counted) instead of making the file damaged.
    void SkipRefusedLines() { m_skipRefused = true; }

    // The 1-based number of the last line delivered.
    long GetLineNumber() const { return m_lineNumber; }
    long long GetPosition() const { return m_position; }
    long long GetLength() const { return m_length; }
    // The position as a per mille of the length, for progress windows.
    long GetProgress() const;
    const CString& GetError() const { return m_error; }

    // A line read with the format: its name ("%s") and count numbers ("%lf", at most four); false
    // unless every value reads and is finite.
    static bool ReadNameAndNumbers(const CString& line, const char* format, CString& name, double (&values)[4],
                                   int count);

private:
    Result Damaged(const char* why);

    std::FILE* m_file = nullptr;
    long m_lineNumber = 0;
    long long m_position = 0;
    long long m_length = 0;
    CString m_error;
    bool m_skipRefused = false;
};
