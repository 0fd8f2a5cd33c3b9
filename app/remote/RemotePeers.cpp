#include "app/remote/RemotePeers.h"

#include "olmarek/net/GetMyIP.h"

RemotePeers::RemotePeers(const CString& addresses)
{
    CString item;
    auto flush = [&] {
        if (!item.IsEmpty())
            m_addresses.Add(item);
        item.Empty();
    };
    for (int i = 0; i < addresses.GetLength(); ++i) {
        const char c = addresses[i];
        if (c == ',' || c == ';' || c == ' ' || c == '\t')
            flush();
        else
            item += c;
    }
    flush();
}

bool RemotePeers::IsAllowed(const CString& address) const
{
    if (address.IsEmpty())
        return false;
    if (IsMyAddress(address))
        return true;
    for (INT_PTR i = 0; i < m_addresses.GetSize(); ++i) {
        if (m_addresses[i] == address)
            return true;
    }
    return false;
}

bool RemotePeers::NamesOtherMachines() const
{
    for (INT_PTR i = 0; i < m_addresses.GetSize(); ++i) {
        if (!IsMyAddress(m_addresses[i]))
            return true;
    }
    return false;
}
