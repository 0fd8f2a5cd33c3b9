#pragma once
// The user summary block at the head of a report: a left and a right text, each the lines of a
// text file the user names followed by extra lines the program sets.
#include "platform/core/Arrays.h"
#include "platform/core/CString.h"

class UserSummaryReportOptions : public CObject
{
    DECLARE_SERIAL(UserSummaryReportOptions)
public:
    UserSummaryReportOptions() = default;
    void Serialize(CArchive& ar) override;

    // Copies the two file names; the line lists stay.
    virtual void CopyFileNames(const UserSummaryReportOptions& other);
    virtual bool HasLeftFile() const { return !m_leftFile.IsEmpty(); }
    virtual bool HasRightFile() const { return !m_rightFile.IsEmpty(); }
    // Lets the user pick the two file names; true on OK.
    virtual bool Edit();
    // The side's file lines, then its extra lines. False, with only the failure line, when the
    // file cannot be read.
    virtual bool GetLeftLines(CStringArray& out) const;
    virtual bool GetRightLines(CStringArray& out) const;
    virtual bool ReadTextFile(const CString& path, CStringArray& out) const;

    bool HasLeftContent() const { return HasLeftFile() || m_leftLines.GetSize() > 0; }
    bool HasRightContent() const { return HasRightFile() || m_rightLines.GetSize() > 0; }
    void SetLeftLines(const CStringArray& lines) { m_leftLines.Copy(lines); }
    void SetRightLines(const CStringArray& lines) { m_rightLines.Copy(lines); }

    CString m_leftFile;
    CString m_rightFile;

private:
    bool GetLines(const CString& file, const CStringArray& extra, CStringArray& out) const;

    CStringArray m_leftLines;
    CStringArray m_rightLines;
};
