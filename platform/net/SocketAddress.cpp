/*
 * Converts between IPv4 text and sockaddr_in; callers see ports in host byte order, the structure
 * holds them in network order. Resolve asks the name service only for what is not a dotted
 * address.
 */
#include "platform/net/SocketAddress.h"

#include <arpa/inet.h>
#include <cstring>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>

namespace platform::net
{

bool ParseIPv4(const char* text, UINT port, sockaddr_in& out)
{
    out = sockaddr_in{};
    out.sin_family = AF_INET;
    out.sin_port = htons(uint16_t(port));
    if (!text || !*text) {
        out.sin_addr.s_addr = htonl(INADDR_ANY);
        return true;
    }
    return IsDottedAddress(text) && inet_pton(AF_INET, text, &out.sin_addr) == 1;
}

bool Resolve(const char* host, UINT port, sockaddr_in& out)
{
    // Empty text is kept away from ParseIPv4, which would accept it as every local address, and
    // that names no host.
    if (host && *host && ParseIPv4(host, port, out))
        return true;
    if (!host || !*host)
        return false;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // Naming one type avoids an entry per socket type for the same address. Only the address is
    // used, so the result serves datagrams too.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &found) != 0 || !found)
        return false;
    out = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    out.sin_port = htons(uint16_t(port));
    freeaddrinfo(found);
    return true;
}

CString FormatIPv4(const sockaddr_in& address, UINT& port)
{
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    port = ntohs(address.sin_port);
    return CString(text);
}

bool IsDottedAddress(const char* text)
{
    if (!text)
        return false;
    int parts = 0;
    const char* p = text;
    while (true) {
        int digits = 0;
        int value = 0;
        while (*p >= '0' && *p <= '9') {
            value = value * 10 + (*p - '0');
            // Checked at each digit, so value cannot overflow: "256" fails by value, "0001" by its
            // fourth digit.
            if (++digits > 3 || value > 255)
                return false;
            ++p;
        }
        if (digits == 0)
            return false;
        ++parts;
        if (*p == '\0')
            return parts == 4;
        // "1.2.3" ends with three parts and fails above; "1.2.3.4." fails here at the last point.
        if (*p != '.' || parts == 4)
            return false;
        ++p;
    }
}

std::vector<CString> LocalAddresses()
{
    std::vector<CString> result;
    std::vector<CString> loopback;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) == 0) {
        for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
            // An interface without an address has a null pointer here.
            if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || !(entry->ifa_flags & IFF_UP))
                continue;
            UINT port = 0;
            CString text = FormatIPv4(*reinterpret_cast<const sockaddr_in*>(entry->ifa_addr), port);
            ((entry->ifa_flags & IFF_LOOPBACK) ? loopback : result).push_back(text);
        }
        freeifaddrs(list);
    }
    result.insert(result.end(), loopback.begin(), loopback.end());
    return result;
}

} // namespace platform::net
