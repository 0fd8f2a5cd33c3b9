#pragma once
// Which remote machines the program's servers take connections from: this machine always, others
// only when a setting names their addresses (a list separated by commas, semicolons or blanks).
#include "platform/core/Arrays.h"

class RemotePeers
{
public:
    RemotePeers() = default;
    explicit RemotePeers(const CString& addresses);

    bool IsAllowed(const CString& address) const;
    // Whether the list names a machine other than this one.
    bool NamesOtherMachines() const;

private:
    CStringArray m_addresses;
};
