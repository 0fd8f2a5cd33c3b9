#include "olmarek/net/GetMyIP.h"

#include "platform/net/SocketAddress.h"

#include <algorithm>
#include <arpa/inet.h>

CString GetMyIP()
{
    std::vector<CString> addresses = platform::net::LocalAddresses();
    for (const CString& address : addresses)
        if (address.Left(4) != "127.")
            return address;
    return "127.0.0.1";
}

bool IsMyAddress(const CString& address)
{
    // The loopback network (127.0.0.0/8) is this machine's on every system; asking the interfaces is the
    // slow part.
    in_addr parsed{};
    if (inet_pton(AF_INET, address, &parsed) == 1 && ntohl(parsed.s_addr) >> 24 == 127)
        return true;
    std::vector<CString> addresses = platform::net::LocalAddresses();
    return std::find(addresses.begin(), addresses.end(), address) != addresses.end();
}
