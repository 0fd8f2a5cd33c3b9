#include "platform/doc/CRecentFileList.h"

#include "platform/settings/BackgroundSettingsWrite.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/CWinApp.h"

#include <algorithm>
#include <string>
#include <utility>

CRecentFileList::CRecentFileList(LPCTSTR section, int size) : m_section(section), m_size(std::max(size, 1)) {}

CRecentFileList::~CRecentFileList() = default;

void CRecentFileList::Add(const CString& path)
{
    if (path.IsEmpty())
        return;
    std::erase(m_paths, path);
    m_paths.insert(m_paths.begin(), path);
    if (int(m_paths.size()) > m_size)
        m_paths.resize(std::size_t(m_size));
}

void CRecentFileList::Remove(int index)
{
    if (index >= 0 && index < GetSize())
        m_paths.erase(m_paths.begin() + index);
}

CString CRecentFileList::GetMenuText(int index) const
{
    const std::string& path = (*this)[index].str();
    const std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string escaped;
    for (char c : name) {
        if (c == '&')
            escaped += '&';
        escaped += c;
    }
    return CString(("&" + std::to_string(index + 1) + " " + escaped).c_str());
}

void CRecentFileList::ReadList(const CWinApp& app)
{
    m_paths.clear();
    for (int i = 0; i < m_size; ++i) {
        const CString path = app.GetProfileString(m_section, CString(("File" + std::to_string(i + 1)).c_str()));
        if (!path.IsEmpty() && std::find(m_paths.begin(), m_paths.end(), path) == m_paths.end())
            m_paths.push_back(path);
    }
}

// The entries go to the settings file in one write.
void CRecentFileList::WriteList(CWinApp& app)
{
    WaitForWrite();
    const platform::SettingsStore* store = app.GetSettingsStore();
    if (!store)
        return;
    std::vector<std::pair<CString, CString>> entries;
    for (int i = 0; i < m_size; ++i)
        entries.emplace_back(CString(("File" + std::to_string(i + 1)).c_str()), i < GetSize() ? (*this)[i] : CString());
    m_write = std::make_unique<platform::BackgroundSettingsWrite>(
        store->GetFilePath(), [section = m_section, entries = std::move(entries)](platform::SettingsStore& settings) {
            for (const auto& [entry, path] : entries)
                settings.WriteProfileString(section, entry, path);
        });
}

void CRecentFileList::WaitForWrite()
{
    m_write.reset();
}
