/*
 * FindFile reads the whole folder into a sorted list, FindNextFile only moves m_next along it, and
 * the accessors read the entry just before m_next. The results are therefore a snapshot that later
 * changes in the folder do not touch. FindNextFile must be called once before even the first match
 * can be read.
 */
#include "platform/core/CFileFind.h"

#include "platform/core/Exceptions.h"
#include "platform/core/FileSystem.h"

#include <algorithm>
#include <dirent.h>
#include <filesystem>

bool CFileFind::FindFile(const char* pattern)
{
    Close();
    CString path(pattern && *pattern ? pattern : "*.*");
    int slash = path.ReverseFind('/');
    CString mask = path.Mid(slash + 1);
    // A pattern ending in "/" names no mask and finds nothing.
    if (mask.IsEmpty())
        return false;
    std::error_code ec;
    // Made absolute so that GetFilePath stays right if the current folder changes later. Only the
    // text is normalised; links are not resolved.
    auto folder = std::filesystem::absolute(slash < 0 ? "./" : path.Left(slash + 1).str(), ec).lexically_normal();
    if (ec)
        return false;
    m_root = CString(folder.string());
    if (!m_root.IsEmpty() && m_root[m_root.GetLength() - 1] != '/')
        m_root += '/';
    DIR* dir = ::opendir(m_root);
    if (!dir)
        return false;
    while (const dirent* entry = ::readdir(dir)) {
        Found found{entry->d_name, {}};
        // An entry whose status cannot be read, such as a link to a missing file, is left out.
        if (platform::MatchesWildcard(found.name.view(), mask.view()) &&
            CFile::GetStatusInFolder(::dirfd(dir), entry->d_name, found.status))
            m_found.push_back(std::move(found));
    }
    ::closedir(dir);
    // Names that differ only in case are ordered by exact comparison, so the result does not
    // depend on the order readdir gives.
    std::sort(m_found.begin(), m_found.end(), [](const Found& a, const Found& b) {
        int order = a.name.CompareNoCase(b.name);
        return order != 0 ? order < 0 : a.name < b.name;
    });
    return !m_found.empty();
}

// With three matches it returns true, true, false, and the false call still steps to the third, so
// the caller must handle that match before stopping.
bool CFileFind::FindNextFile()
{
    if (m_next < m_found.size())
        ++m_next;
    return m_next < m_found.size();
}

void CFileFind::Close()
{
    m_root.Empty();
    m_found.clear();
    m_next = 0;
}

const CFileFind::Found& CFileFind::Current() const
{
    if (m_next == 0)
        throw CInvalidArgException("no file found yet");
    return m_found[m_next - 1];
}

CString CFileFind::GetFileName() const { return Current().name; }
CString CFileFind::GetFilePath() const { return m_root + Current().name; }

// "a.tar.gz" gives "a.tar"; a name whose only dot comes first, such as ".profile", is kept whole.
CString CFileFind::GetFileTitle() const
{
    const CString& name = Current().name;
    int dot = name.ReverseFind('.');
    return dot <= 0 ? name : name.Left(dot);
}

CString CFileFind::GetRoot() const { return m_root; }
ULONGLONG CFileFind::GetLength() const { return Current().status.m_size; }

bool CFileFind::GetCreationTime(CTime& time) const
{
    time = Current().status.m_ctime;
    return true;
}

bool CFileFind::GetLastWriteTime(CTime& time) const
{
    time = Current().status.m_mtime;
    return true;
}

bool CFileFind::GetLastAccessTime(CTime& time) const
{
    time = Current().status.m_atime;
    return true;
}

bool CFileFind::IsDots() const
{
    const CString& name = Current().name;
    return name == "." || name == "..";
}

// One shared bit is enough. CFile::normal is 0 and so never matches.
bool CFileFind::MatchesMask(DWORD attributes) const { return (Current().status.m_attribute & attributes) != 0; }
