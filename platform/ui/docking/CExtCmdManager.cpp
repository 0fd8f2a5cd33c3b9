#include "platform/ui/docking/CExtCmdManager.h"

#include "platform/archive/CArchive.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/MenuTemplate.h"
#include "platform/ui/StringResources.h"
#include "platform/ui/ToolBarTemplate.h"

namespace
{
constexpr LONG kCommandStateVersion = 1;

void LearnMenuItems(std::map<UINT, CExtCmdItem>& items, const std::vector<platform::MenuEntry>& entries)
{
    for (const platform::MenuEntry& entry : entries) {
        if (!entry.items.empty() || (entry.flags & MF_POPUP)) {
            LearnMenuItems(items, entry.items);
            continue;
        }
        if (!entry.id)
            continue;
        CExtCmdItem& item = items[entry.id];
        item.m_nCmdID = entry.id;
        const int tab = entry.text.Find('\t');
        item.m_sMenuText = tab < 0 ? entry.text : entry.text.Left(tab);
        item.m_sAccelText = tab < 0 ? CString() : entry.text.Mid(tab + 1);
    }
}
} // namespace

CExtCmdManager& CExtCmdManager::Get()
{
    static CExtCmdManager manager;
    return manager;
}

CExtCmdManager::Profile* CExtCmdManager::Find(const CString& profile)
{
    auto it = m_profiles.find(profile);
    return it == m_profiles.end() ? nullptr : &it->second;
}

bool CExtCmdManager::ProfileSetup(const CString& profile, HWND wnd)
{
    ProfileWndRemove(wnd);
    Profile& entry = m_profiles[profile];
    if (wnd)
        entry.windows.insert(wnd);
    return true;
}

bool CExtCmdManager::ProfileWndRemove(HWND wnd)
{
    for (auto& [name, profile] : m_profiles)
        if (wnd && profile.windows.erase(wnd))
            return true;
    return false;
}

bool CExtCmdManager::ProfileDestroy(const CString& profile)
{
    return m_profiles.erase(profile) != 0;
}

CString CExtCmdManager::ProfileNameFromWnd(HWND wnd) const
{
    for (const auto& [name, profile] : m_profiles)
        if (wnd && profile.windows.count(wnd))
            return name;
    return CString();
}

std::vector<CExtCmdItem*> CExtCmdManager::CmdItems(const CString& profile)
{
    std::vector<CExtCmdItem*> items;
    if (Profile* entry = Find(profile))
        for (auto& [id, item] : entry->items)
            items.push_back(&item);
    return items;
}

bool CExtCmdManager::UpdateFromMenu(const CString& profile, UINT menuId)
{
    Profile* entry = Find(profile);
    const std::vector<platform::MenuEntry>* menu = platform::MenuTemplates::Find(menuId);
    if (!entry || !menu)
        return false;
    LearnMenuItems(entry->items, *menu);
    return true;
}

bool CExtCmdManager::UpdateFromToolBar(const CString& profile, UINT toolBarId)
{
    Profile* entry = Find(profile);
    const std::vector<UINT>* buttons = platform::ToolBarTemplates::Find(toolBarId);
    if (!entry || !buttons)
        return false;
    for (UINT id : *buttons) {
        if (!id)
            continue;
        CExtCmdItem& item = entry->items[id];
        item.m_nCmdID = id;
        item.m_sTipTool = platform::StringResources::ToolTip(id);
    }
    return true;
}

CExtCmdItem* CExtCmdManager::CmdAllocPtr(const CString& profile, UINT id)
{
    Profile* entry = Find(profile);
    if (!entry || !id)
        return nullptr;
    CExtCmdItem& item = entry->items[id];
    item.m_nCmdID = id;
    return &item;
}

CExtCmdItem* CExtCmdManager::CmdGetPtr(const CString& profile, UINT id)
{
    Profile* entry = Find(profile);
    if (!entry)
        return nullptr;
    auto it = entry->items.find(id);
    return it == entry->items.end() ? nullptr : &it->second;
}

bool CExtCmdManager::SerializeState(const CString& profile, CArchive& ar)
{
    Profile* entry = Find(profile);
    if (!entry)
        return false;
    if (ar.IsStoring()) {
        ar << kCommandStateVersion;
        ar.WriteCount(DWORD(entry->items.size()));
        for (const auto& [id, item] : entry->items)
            ar << DWORD(id) << item.m_sMenuText << item.m_sAccelText << item.m_sToolbarText << item.m_sTipTool;
        return true;
    }
    LONG version = 0;
    ar >> version;
    if (version == 0) // a profile of a program whose command manager stored nothing
        return true;
    if (version != kCommandStateVersion)
        throw CArchiveException(CArchiveException::badSchema, "Unknown command state.");
    // Each item is at least its id and four empty strings.
    const DWORD count = ar.ReadCount(8);
    std::vector<CExtCmdItem> read;
    for (DWORD i = 0; i < count; ++i) {
        DWORD id = 0;
        CExtCmdItem item;
        ar >> id >> item.m_sMenuText >> item.m_sAccelText >> item.m_sToolbarText >> item.m_sTipTool;
        if (id == 0 || id > 0xFFFF)
            throw CArchiveException(CArchiveException::badSchema, "A command item without a command.");
        item.m_nCmdID = UINT(id);
        read.push_back(std::move(item));
    }
    for (CExtCmdItem& item : read)
        entry->items[item.m_nCmdID] = std::move(item);
    return true;
}
