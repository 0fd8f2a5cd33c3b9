#pragma once
// The log of the program's servers: refused connections, dropped batches and refused commands. The
// application keeps it, never a job, and every entry also goes to the error output. Floods are
// counted: per server the first kBurst refusals of a minute are written at once, the others as one
// entry when the minute ends.
#include "instruments/LinkRefusalLog.h"
#include "olmarek/LogWrapper.h"

#include <map>
#include <memory>

class ServerLog
{
public:
    static constexpr int kBurst = 10;
    // Entries kept; past it the older half goes.
    static constexpr int kMaxEntries = 1000;

    ServerLog() = default;
    ServerLog(const ServerLog&) = delete;
    ServerLog& operator=(const ServerLog&) = delete;

    void Report(const CString& server, const CString& text);
    const LogWrapper& GetEntries() const { return m_entries; }

private:
    void Write(const CString& line);

    LogWrapper m_entries;
    std::map<CString, std::unique_ptr<LinkRefusalLog>> m_servers;
};

// Reports to the running application's server log; without one, to the error output only.
void LogRemoteRefusal(const CString& server, const CString& text);
