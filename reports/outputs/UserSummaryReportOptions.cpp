/*
 * Keeps a file name and a list of extra lines for each side of the summary, and builds a side's
 * text on request. The text file is read again at each request and its lines are not stored, so an
 * archive carries the file names and extra lines but not the file's content.
 */
#include "reports/outputs/UserSummaryReportOptions.h"

#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CStdioFile.h"
#include "reports/outputs/DUserSummaryReportOpts.h"

IMPLEMENT_SERIAL(UserSummaryReportOptions, CObject, 0)

void UserSummaryReportOptions::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The leading byte is the format version. Reading must take the fields in this same order.
        ar << BYTE(1) << m_leftFile << m_rightFile;
        m_leftLines.Serialize(ar);
        m_rightLines.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version >> m_leftFile >> m_rightFile;
    // Emptied before the version test, so loading a version 0 archive, which has no lists, does
    // not leave the object's earlier lines behind.
    m_leftLines.RemoveAll();
    m_rightLines.RemoveAll();
    if (version >= 1) {
        m_leftLines.Serialize(ar);
        m_rightLines.Serialize(ar);
    }
}

void UserSummaryReportOptions::CopyFileNames(const UserSummaryReportOptions& other)
{
    m_leftFile = other.m_leftFile;
    m_rightFile = other.m_rightFile;
}

bool UserSummaryReportOptions::Edit()
{
    DUserSummaryReportOpts dialog;
    dialog.m_strLeft = m_leftFile;
    dialog.m_strRight = m_rightFile;
    DlgFontCode::PreModalWithFont(&dialog, DUserSummaryReportOpts::IDD);
    // Cancel returns before either name is touched.
    if (dialog.DoModal() != IDOK)
        return false;
    m_leftFile = dialog.m_strLeft;
    m_rightFile = dialog.m_strRight;
    return true;
}

bool UserSummaryReportOptions::GetLeftLines(CStringArray& out) const
{
    return GetLines(m_leftFile, m_leftLines, out);
}

bool UserSummaryReportOptions::GetRightLines(CStringArray& out) const
{
    return GetLines(m_rightFile, m_rightLines, out);
}

bool UserSummaryReportOptions::GetLines(const CString& file, const CStringArray& extra, CStringArray& out) const
{
    out.RemoveAll();
    // An empty name is no error and leaves just the extra lines. A file of 3 lines with 2 extra
    // gives 5; a failed read stops here, before the extra lines are added.
    if (!file.IsEmpty() && !ReadTextFile(file, out))
        return false;
    out.Append(extra);
    return true;
}

bool UserSummaryReportOptions::ReadTextFile(const CString& path, CStringArray& out) const
{
    out.RemoveAll();
    CStdioFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeText)) {
        CString failure;
        failure.Format("Unable to open file: %s", static_cast<const char*>(path));
        out.Add(failure);
        return false;
    }
    CString line;
    // Blank lines are kept as empty strings, and an empty file gives true with no lines.
    while (file.ReadString(line))
        out.Add(line);
    file.Close();
    return true;
}
