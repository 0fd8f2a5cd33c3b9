#pragma once
// A log: the history of one item, or the job log. Entries keep their order of addition.
#include "olmarek/LogEntry.h"

#include <vector>

class LogWrapper : public CObject
{
    DECLARE_SERIAL(LogWrapper)
public:
    LogWrapper() = default;
    LogWrapper(const LogWrapper&) = default;
    LogWrapper& operator=(const LogWrapper&) = default;

    // An entry of one text.
    void AddEntry(const char* text, LogEntry::eSignificance significance);
    // An entry made of the lines: the first is its title, the others its detail lines.
    void AddEntry(const CStringArray& lines, LogEntry::eSignificance significance);
    // An entry of a title and detail lines. Lines beyond GetMaxDetailLines are dropped and noted.
    void AddEntry(const char* title, const CStringArray& lines, LogEntry::eSignificance significance);
    void Clear() { m_entries.clear(); }

    int GetCount() const { return int(m_entries.size()); }
    const LogEntry& GetEntry(int index) const; // throws CInvalidArgException out of range
    // The most detail lines one entry keeps.
    static int GetMaxDetailLines();

    // Makes this log a snapshot of the last count entries of the source.
    void CopyLog(const LogWrapper& source, int count);
    // One short line per entry, newest first: local time and title.
    void GetLogSummary(CStringArray& lines) const;
    // The lines the log viewer shows: per entry, oldest first, its local time and title, then (with
    // details) each detail line indented.
    void GetViewLines(CStringArray& lines, bool details) const;
    // Shows the log in the modal viewer under the title; details (1) adds the entries' detail lines.
    void ViewLog(const CString& title, int details) const;

    // The record: version BYTE 0, the entry count, then each entry's record.
    void Serialize(CArchive& ar) override;

private:
    std::vector<LogEntry> m_entries;
};
