#pragma once
// Which remote machines the program's servers take connections from: this machine always, others
// only when a setting names their IPv4 addresses (a list separated by commas, semicolons or blanks).
// Any other entry (a host name, "*", a network, a typo) names no machine and is refused.
#include "platform/core/Arrays.h"

class RemotePeers
{
public:
    RemotePeers() = default;
    explicit RemotePeers(const CString& addresses);

    bool IsAllowed(const CString& address) const;
    // Whether the list names a machine other than this one.
    bool NamesOtherMachines() const;
    // The entries that are no machine's IPv4 address, as written.
    const CStringArray& GetRefused() const { return m_refused; }

private:
    CStringArray m_addresses;
    CStringArray m_refused;
};
