#pragma once
// The framework's folder search: FindFile takes a folder and a wildcard mask ("dir/*.dov"; no
// folder means the current one), FindNextFile steps to each match in name order and says whether
// another follows. Accessors before the first FindNextFile throw CInvalidArgException.
#include "platform/core/CFile.h"
#include "platform/core/CFileStatus.h"

#include <vector>

class CFileFind : public CObject {
public:
    CFileFind() = default;

    bool FindFile(const char* pattern = nullptr);
    bool FindNextFile();
    void Close();

    CString GetFileName() const;
    CString GetFilePath() const;
    CString GetFileTitle() const; // the name without its extension
    CString GetRoot() const;      // the searched folder, ending with "/"
    ULONGLONG GetLength() const;
    bool GetCreationTime(CTime& time) const;
    bool GetLastWriteTime(CTime& time) const;
    bool GetLastAccessTime(CTime& time) const;

    bool IsDirectory() const { return MatchesMask(CFile::directory); }
    bool IsReadOnly() const { return MatchesMask(CFile::readOnly); }
    bool IsHidden() const { return MatchesMask(CFile::hidden); }
    bool IsDots() const;
    bool MatchesMask(DWORD attributes) const;

private:
    struct Found {
        CString name;
        CFileStatus status;
    };
    const Found& Current() const;

    CString m_root;
    std::vector<Found> m_found;
    std::size_t m_next = 0; // index of the match FindNextFile steps to
};
