#include "olmarek/net/GetMyIP.h"

#include "platform/net/SocketAddress.h"

#include <algorithm>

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
    // The loopback interface's address is this machine's on every system; asking the interfaces is the
    // slow part.
    if (address == "127.0.0.1")
        return true;
    std::vector<CString> addresses = platform::net::LocalAddresses();
    return std::find(addresses.begin(), addresses.end(), address) != addresses.end();
}
