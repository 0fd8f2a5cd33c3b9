#pragma once
// The datagrams of the network browse: a query, and one answer per device (docs/browse-protocol.md).
#include "platform/core/CString.h"

#include <optional>

// What a device tells about itself.
struct BrowseInfo {
    short category = 0;
    short code = 0;
    CString kind;
    UINT port = 0;
    BYTE flag = 0;
    CString description;
};

namespace browse_message
{
// The longest datagram either side sends or reads.
constexpr int kMaxDatagram = 1024;

// A query carries a number that its answers repeat, so that late answers to an earlier query are known.
CString Query(unsigned number);
// The number of a query; none for anything else.
std::optional<unsigned> ParseQuery(const char* data, int length);
CString Answer(const BrowseInfo& info, unsigned queryNumber);
// The device of an answer to the query of that number; none for anything else or a malformed answer.
std::optional<BrowseInfo> ParseAnswer(const char* data, int length, unsigned queryNumber);
} // namespace browse_message
