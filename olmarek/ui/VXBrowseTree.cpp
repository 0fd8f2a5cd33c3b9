#include "olmarek/ui/VXBrowseTree.h"

#include "olmarek/TTS_Client.h"
#include "olmarek/net/CBrowseableDevice.h"

#include <algorithm>
#include <unistd.h>

namespace
{
// Tree items of speech servers carry this data; the label's item carries none.
constexpr DWORD_PTR kSpeechServerItem = 1;

CString ThisMachineName()
{
    char name[256] = {};
    if (gethostname(name, sizeof(name) - 1) != 0 || !name[0])
        return "localhost";
    return name;
}
} // namespace

VXBrowseTree::VXBrowseTree() = default;

VXBrowseTree::~VXBrowseTree() = default;

void VXBrowseTree::Initialize(int category, UINT code, const CString& computer, const CString& name)
{
    m_category = category;
    m_code = code;
    m_host = computer;
    m_pickName = name;
    m_query = std::make_unique<BrowseQuery>([this](const BrowseEntry& entry) { Add(entry); });
    Browse(true);
}

void VXBrowseTree::InitializeNoRefresh()
{
    m_category = kAnyCategory;
    m_code = kAnyCode;
    m_query = std::make_unique<BrowseQuery>([this](const BrowseEntry& entry) { Add(entry); });
}

void VXBrowseTree::ClearReturnFilterSet() { m_returnFilters.clear(); }

void VXBrowseTree::AddItemToReturnFilterSet(int category, UINT code) { m_returnFilters.emplace_back(category, code); }

void VXBrowseTree::SetBroadcastFilters(int category, UINT code)
{
    m_broadcastCategory = category;
    m_broadcastCode = code;
}

void VXBrowseTree::RefreshFiltered()
{
    if (m_query)
        Browse(true);
}

void VXBrowseTree::Browse(bool onlyValid)
{
    m_onlyValid = onlyValid;
    m_entries.clear();
    DeleteAllItems();
    m_query->Send(CBrowseableDevice::GetBrowsePort());
}

bool VXBrowseTree::IsValid(const BrowseInfo& info) const
{
    if (!m_returnFilters.empty())
        return std::find(m_returnFilters.begin(), m_returnFilters.end(),
                         std::pair<int, UINT>(info.category, UINT(info.code))) != m_returnFilters.end();
    const bool category = m_category == kAnyCategory || info.category == m_category;
    const bool code = m_code == kAnyCode || UINT(info.code) / 100 == m_code / 100;
    return category && code;
}

bool VXBrowseTree::IsBroadcast(const BrowseInfo& info) const
{
    return (m_broadcastCategory == kAnyCategory || info.category == m_broadcastCategory) &&
           (m_broadcastCode == 0 || UINT(info.code) == m_broadcastCode);
}

void VXBrowseTree::Add(const BrowseEntry& entry)
{
    // Answers that arrive after the window has gone are not listed.
    if (!GetSafeHwnd() || !(m_onlyValid ? IsValid(entry.info) : IsBroadcast(entry.info)))
        return;
    m_entries.push_back(entry);
    const CString kind = entry.info.kind.IsEmpty() ? CString("Unnamed") : entry.info.kind;
    HTREEITEM group = GetRootItem();
    while (group && GetItemText(group) != kind)
        group = GetNextSiblingItem(group);
    if (!group)
        group = InsertItem(kind);
    CString text;
    text.Format("%s (%s:%u)", entry.info.description.GetString(), entry.host.GetString(), entry.info.port);
    const HTREEITEM item = InsertItem(text, group);
    SetItemData(item, DWORD_PTR(m_entries.size()));
    SortChildren(group);
    SortChildren(TVI_ROOT);
    Expand(group, TVE_EXPAND);
    if (!m_host.IsEmpty() && entry.host.CompareNoCase(m_host) == 0 && entry.info.description == m_pickName)
        SelectItem(item);
}

void VXBrowseTree::SetPickInfo(const CString& host, const CString& pickName, UINT port)
{
    m_host = host;
    m_pickName = pickName;
    m_port = port;
}

void VXBrowseTree::RefreshAll()
{
    if (m_query) {
        Browse(false);
        return;
    }
    DeleteAllItems();
    if (m_host.IsEmpty() || m_port == 0)
        return;
    CString text;
    text.Format("%s (%s:%u)", m_pickName.GetString(), m_host.GetString(), m_port);
    SelectItem(InsertItem(text));
}

bool VXBrowseTree::GetResult(CString& host, UINT& port, CString& pickName) const
{
    if (m_query) {
        const HTREEITEM selected = GetSelectedItem();
        const DWORD_PTR index = selected ? GetItemData(selected) : 0;
        if (index == 0 || index > m_entries.size() || !IsValid(m_entries[index - 1].info))
            return false;
        const BrowseEntry& entry = m_entries[index - 1];
        host = entry.host;
        port = entry.info.port;
        pickName = entry.info.description;
        return true;
    }
    if (!GetSelectedItem() || m_host.IsEmpty() || m_port == 0)
        return false;
    host = m_host;
    port = m_port;
    pickName = m_pickName;
    return true;
}

void VXBrowseTree::Initialize(const TTS_Client& speech, const CString& label)
{
    DeleteAllItems();
    const HTREEITEM root = InsertItem(label);
    if (speech.IsInstalled()) {
        const HTREEITEM server = InsertItem(ThisMachineName(), root);
        SetItemData(server, kSpeechServerItem);
        if (speech.GetServerName() == GetItemText(server))
            SelectItem(server);
    }
    Expand(root, TVE_EXPAND);
}

bool VXBrowseTree::GetResult(TTS_Client& speech) const
{
    const HTREEITEM selected = GetSelectedItem();
    if (!selected || GetItemData(selected) != kSpeechServerItem)
        return false;
    speech.SetServer(GetItemText(selected), 0);
    return true;
}
