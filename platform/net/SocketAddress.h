#pragma once
// IPv4 socket addresses: dotted text, name look-up and the machine's own addresses.
#include "platform/core/CString.h"

#include <netinet/in.h>
#include <vector>

namespace platform::net
{

// A dotted address (empty: every local address) and a port; false when the text is not dotted.
bool ParseIPv4(const char* text, UINT port, sockaddr_in& out);
// A dotted address or a host name; false when the name does not resolve to an IPv4 address.
bool Resolve(const char* host, UINT port, sockaddr_in& out);
CString FormatIPv4(const sockaddr_in& address, UINT& port);
// True for a text of four decimal numbers 0 to 255 separated by points.
bool IsDottedAddress(const char* text);
// The IPv4 addresses of the machine's interfaces that are up, loopback last.
std::vector<CString> LocalAddresses();

} // namespace platform::net
