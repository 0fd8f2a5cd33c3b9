#pragma once

#include "gdtengine/model/MyString.h"

namespace GDTAnalysis
{

// One numbered failure report with its text; "&S01" and "&S02" in the table text are filled by number.
class CErrorMessage
{
public:
    CErrorMessage() = default;
    explicit CErrorMessage(int code);
    CErrorMessage(int code, const CMyString& first);
    CErrorMessage(int code, const CMyString& first, const CMyString& second);
    CErrorMessage(int code, int kind, const CMyString& text);
    virtual ~CErrorMessage() = default;
    CErrorMessage(const CErrorMessage&) = default;
    CErrorMessage& operator=(const CErrorMessage&) = default;

    CMyString GetText() const { return m_text; }
    CMyString GetArgument1() const { return m_argument1; }
    CMyString GetArgument2() const { return m_argument2; }
    int GetCode() const { return m_code; }
    int GetKind() const { return m_kind; }
    // Copies `text` into `destination` with the first "&S<nn>" of argument n (1 or 2) replaced by
    // that argument of the record, character for character; a text without it is copied whole.
    void ReplacePlaceholder(CMyString& destination, const CMyString& text, long n) const;

private:
    CMyString m_text;
    int m_code = -1;
    int m_kind = 0;
    CMyString m_argument1;
    CMyString m_argument2;
};

// Position of the first table record with this code; 0 when none has it.
int FindErrorIndex(int code);
} // namespace GDTAnalysis
