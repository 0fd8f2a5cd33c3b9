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

private:
    CStringArray m_addresses;
};

// Writes a line about a refused or dropped connection to the job log (when a job is open) and to the
// error output.
void LogRemoteRefusal(const CString& server, const CString& text);
