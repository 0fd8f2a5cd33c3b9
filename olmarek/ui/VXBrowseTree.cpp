#include "olmarek/ui/VXBrowseTree.h"

void VXBrowseTree::SetPickInfo(const CString& host, const CString& pickName, UINT port)
{
    m_lastPick = Instance{host, port, pickName};
}

void VXBrowseTree::AddInstance(const Instance& instance)
{
    m_instances.push_back(instance);
}

void VXBrowseTree::RefreshAll()
{
    DeleteAllItems();
    std::vector<Instance> listed = m_instances;
    bool lastListed = false;
    for (const Instance& instance : listed)
        lastListed = lastListed || (instance.host == m_lastPick.host && instance.port == m_lastPick.port);
    if (!lastListed && !m_lastPick.host.IsEmpty() && m_lastPick.port != 0)
        listed.insert(listed.begin(), m_lastPick);
    m_instances = listed;
    for (std::size_t i = 0; i < m_instances.size(); ++i) {
        const Instance& instance = m_instances[i];
        CString text;
        text.Format("%s (%s:%u)", instance.pickName.GetString(), instance.host.GetString(), instance.port);
        HTREEITEM item = InsertItem(text);
        SetItemData(item, DWORD_PTR(i));
        if (instance.host == m_lastPick.host && instance.port == m_lastPick.port)
            SelectItem(item);
    }
}

bool VXBrowseTree::GetResult(CString& host, UINT& port, CString& pickName) const
{
    HTREEITEM item = GetSelectedItem();
    if (!item)
        return false;
    std::size_t index = std::size_t(GetItemData(item));
    if (index >= m_instances.size())
        return false;
    host = m_instances[index].host;
    port = m_instances[index].port;
    pickName = m_instances[index].pickName;
    return true;
}
