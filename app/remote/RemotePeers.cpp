#include "app/remote/RemotePeers.h"

#include "olmarek/net/GetMyIP.h"

#include <arpa/inet.h>

namespace
{

// Four decimal numbers of a machine: not the unspecified, broadcast or a multicast address.
bool IsMachineAddress(const CString& text)
{
    in_addr address{};
    if (inet_pton(AF_INET, text, &address) != 1)
        return false;
    const uint32_t host = ntohl(address.s_addr);
    return host != INADDR_ANY && host != INADDR_BROADCAST && !IN_MULTICAST(host);
}

} // namespace

RemotePeers::RemotePeers(const CString& addresses)
{
    CString item;
    auto flush = [&] {
        if (!item.IsEmpty())
            (IsMachineAddress(item) ? m_addresses : m_refused).Add(item);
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
