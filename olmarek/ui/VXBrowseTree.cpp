#include "olmarek/ui/VXBrowseTree.h"

void VXBrowseTree::SetPickInfo(const CString& host, const CString& pickName, UINT port)
{
    m_host = host;
    m_pickName = pickName;
    m_port = port;
}

void VXBrowseTree::RefreshAll()
{
    DeleteAllItems();
    if (m_host.IsEmpty() || m_port == 0)
        return;
    CString text;
    text.Format("%s (%s:%u)", m_pickName.GetString(), m_host.GetString(), m_port);
    SelectItem(InsertItem(text));
}

bool VXBrowseTree::GetResult(CString& host, UINT& port, CString& pickName) const
{
    if (!GetSelectedItem() || m_host.IsEmpty() || m_port == 0)
        return false;
    host = m_host;
    port = m_port;
    pickName = m_pickName;
    return true;
}
