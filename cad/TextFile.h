#pragma once
// A text file read as white-space separated tokens, "//" starting a comment that runs to the end of
// its line, with typed readers for numbers and a rest-of-line reader; and the copying of another
// text file onto its end. Tokens and lines are at most 399 characters: a longer one comes in pieces.
#include "platform/core/CStdioFile.h"
#include "platform/core/CString.h"

class TextFile : public CStdioFile
{
public:
    // Result codes of the readers.
    enum Code { kNotNumeric = 0, kNumeric = 1, kEnd = 7 };
    static constexpr int kBufferLength = 400;

    TextFile() = default;

    // Stores the path; a null path throws CInvalidArgException.
    void SetFilePath(const char* path);

    // The next token (a pushed-back token first): kNumeric when it begins with a digit, "-", "." or
    // "+", kNotNumeric for any other, kEnd at the end of the file.
    int NextToken(CString& token);
    // The rest of the current line, its line end turned into a blank (a pushed-back token instead,
    // then kNotNumeric); kEnd at the end of the file.
    int ReadRestOfLine(CString& text);
    // The last token is delivered again by the next read.
    void PushBack() { m_pushedBack = true; }
    const CString& GetLastToken() const { return m_lastToken; }

    // NextToken converted: kNumeric with the value, else the value 0 and the token's code.
    int ReadDouble(double& value);
    int ReadFloat(float& value);
    int ReadInt(int& value);
    // 0 when the text does not start with a number.
    static void ParseDouble(const char* text, double& value);
    // The double narrowed; beyond the float range an infinity.
    static void ParseFloat(const char* text, float& value);
    // The leading integer, 0 when there is none, held to the int range.
    static void ParseInt(const char* text, int& value);

    // Copies the other file's bytes onto the end of this one; false, after "Could not open Text
    // File: " and the path, when the other file cannot be opened, and false when this file is not
    // open or the copy could not be written.
    bool AppendFile(const char* path);
    // Byte by byte until the source's end; tabs become blanks when m_tabsToBlanks is set.
    void CopyFrom(TextFile& source);

    bool m_skipComments = true;
    bool m_tabsToBlanks = false;

private:
    // Drops what is left of the current line; false at the end of the file.
    bool SkipRestOfLine();

    bool m_pushedBack = false;
    CString m_lastToken;
};
