#include "app/remote/ServerLog.h"

#include "app/CTApp.h"

#include <cstdio>

void ServerLog::Report(const CString& server, const CString& text)
{
    std::unique_ptr<LinkRefusalLog>& refusals = m_servers[server];
    if (!refusals)
        refusals = std::make_unique<LinkRefusalLog>([this, server](const CString& entry) { Write(server + ": " + entry); },
                                                    kBurst);
    refusals->Report(text);
}

void ServerLog::Write(const CString& line)
{
    std::fprintf(stderr, "%s\n", line.GetString());
    if (m_entries.GetCount() >= kMaxEntries) {
        LogWrapper newer;
        newer.CopyLog(m_entries, kMaxEntries / 2);
        m_entries = newer;
    }
    m_entries.AddEntry(line, LogEntry::eOperation);
}

void LogRemoteRefusal(const CString& server, const CString& text)
{
    if (CTApp* app = GetTheApp())
        app->GetServerLog().Report(server, text);
    else
        std::fprintf(stderr, "%s: %s\n", server.GetString(), text.GetString());
}
