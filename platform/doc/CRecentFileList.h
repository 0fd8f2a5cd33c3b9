#pragma once
// The framework's list of recently used files: most recent first, each path once, at most the
// size given; kept in the settings under one section as "File1", "File2" ...
#include "platform/core/CString.h"

#include <vector>

class CWinApp;

class CRecentFileList {
public:
    CRecentFileList(LPCTSTR section, int size);

    // Puts the path first (moving it there when it is listed already).
    void Add(const CString& path);
    void Remove(int index);
    int GetSize() const { return int(m_paths.size()); }
    int GetMaxSize() const { return m_size; }
    const CString& operator[](int index) const { return m_paths.at(std::size_t(index)); }
    // The entry as a menu shows it: "&1 name" with its file name only.
    CString GetMenuText(int index) const;

    void ReadList(const CWinApp& app);
    void WriteList(CWinApp& app) const;

private:
    CString m_section;
    int m_size;
    std::vector<CString> m_paths;
};
