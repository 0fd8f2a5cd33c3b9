#pragma once
// The framework's list of recently used files: most recent first, each path once, at most the
// size given; kept in the settings under one section as "File1", "File2" ...
#include "platform/core/CString.h"

#include <memory>
#include <vector>

class CWinApp;
namespace platform {
class BackgroundSettingsWrite;
}

class CRecentFileList {
public:
    CRecentFileList(LPCTSTR section, int size);
    ~CRecentFileList();
    CRecentFileList(const CRecentFileList&) = delete;
    CRecentFileList& operator=(const CRecentFileList&) = delete;

    // Puts the path first (moving it there when it is listed already).
    void Add(const CString& path);
    void Remove(int index);
    int GetSize() const { return int(m_paths.size()); }
    int GetMaxSize() const { return m_size; }
    const CString& operator[](int index) const { return m_paths.at(std::size_t(index)); }
    // The entry as a menu shows it: "&1 name" with its file name only.
    CString GetMenuText(int index) const;

    void ReadList(const CWinApp& app);
    // Nothing reads the entries back before the next start, so the caller does not wait for the
    // disk: the write lands in the background, after the one before. WaitForWrite returns once the
    // last one is done.
    void WriteList(CWinApp& app);
    void WaitForWrite();

private:
    CString m_section;
    int m_size;
    std::vector<CString> m_paths;
    std::unique_ptr<platform::BackgroundSettingsWrite> m_write;
};
