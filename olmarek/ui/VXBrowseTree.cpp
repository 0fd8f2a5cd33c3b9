#include "olmarek/ui/VXBrowseTree.h"

#include "olmarek/TTS_Client.h"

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
