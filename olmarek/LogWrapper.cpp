/*
 * Keeps log entries in order of addition, each stamped with the time at which it was added. The
 * AddEntry forms all end in the one that takes a title and detail lines, so the limit on detail
 * lines is applied in one place. GetLogSummary and GetViewLines turn the entries into text in
 * opposite orders, and both append to the caller's array without emptying it.
 */
#include "olmarek/LogWrapper.h"

#include "platform/archive/CArchive.h"
#include "platform/core/Exceptions.h"

#include <algorithm>
#include <ctime>

IMPLEMENT_SERIAL(LogWrapper, CObject, 0)

namespace
{
constexpr int kMaxDetailLines = 200;
// Smallest stored entry: version, time, significance, an empty title and an empty line count.
constexpr UINT kMinEntryBytes = 1 + 8 + 4 + 1 + 1;

LONGLONG Now()
{
    return LONGLONG(std::time(nullptr));
}
} // namespace

void LogWrapper::AddEntry(const char* text, LogEntry::eSignificance significance)
{
    AddEntry(text, CStringArray(), significance);
}

void LogWrapper::AddEntry(const CStringArray& lines, LogEntry::eSignificance significance)
{
    CStringArray details;
    for (INT_PTR i = 1; i < lines.GetSize(); ++i)
        details.Add(lines[i]);
    AddEntry(lines.IsEmpty() ? "" : lines[0].GetString(), details, significance);
}

void LogWrapper::AddEntry(const char* title, const CStringArray& lines, LogEntry::eSignificance significance)
{
    CStringArray kept;
    INT_PTR count = std::min<INT_PTR>(lines.GetSize(), kMaxDetailLines);
    for (INT_PTR i = 0; i < count; ++i)
        kept.Add(lines[i]);
    // Of 250 lines the first 200 are kept, and a 201st reads "... (50 more lines)".
    if (lines.GetSize() > kMaxDetailLines) {
        CString note;
        note.Format("... (%d more lines)", int(lines.GetSize() - kMaxDetailLines));
        kept.Add(note);
    }
    m_entries.emplace_back(title, kept, significance, Now());
}

const LogEntry& LogWrapper::GetEntry(int index) const
{
    if (index < 0 || index >= GetCount())
        throw CInvalidArgException("log entry index out of range");
    return m_entries[std::size_t(index)];
}

int LogWrapper::GetMaxDetailLines()
{
    return kMaxDetailLines;
}

void LogWrapper::CopyLog(const LogWrapper& source, int count)
{
    // A negative count is read as 0 and one beyond the source's size as all of it. With 10 entries
    // and a count of 3, entries 7 to 9 are copied.
    std::size_t kept = std::min<std::size_t>(std::size_t(std::max(count, 0)), source.m_entries.size());
    // Copied into a separate vector first, so that a log can also be cut down to its own last
    // entries; the source range would otherwise be overwritten while in use.
    std::vector<LogEntry> last(source.m_entries.end() - std::ptrdiff_t(kept), source.m_entries.end());
    m_entries = std::move(last);
}

void LogWrapper::GetLogSummary(CStringArray& lines) const
{
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
        std::time_t time = std::time_t(it->GetTime());
        std::tm local{};
        // Stays empty when the time cannot be converted to local time; the title is still listed.
        char stamp[32] = "";
        if (localtime_r(&time, &local))
            std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
        CString line;
        line.Format("%s  %s", stamp, it->GetTitle());
        lines.Add(line);
    }
}

void LogWrapper::GetViewLines(CStringArray& lines, bool details) const
{
    for (const LogEntry& entry : m_entries) {
        std::time_t time = std::time_t(entry.GetTime());
        std::tm local{};
        char stamp[32] = "";
        if (localtime_r(&time, &local))
            std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
        CString line;
        line.Format("%s  %s", stamp, entry.GetTitle().GetString());
        lines.Add(line);
        if (!details)
            continue;
        for (INT_PTR i = 0; i < entry.GetLines().GetSize(); ++i)
            lines.Add("    " + entry.GetLines()[i]);
    }
}

void LogWrapper::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
        ar.WriteCount(DWORD(m_entries.size()));
        for (LogEntry& entry : m_entries)
            entry.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version;
    DWORD count = ar.ReadCount(kMinEntryBytes);
    // Read into a separate vector that replaces m_entries only at the end, so an exception while
    // reading leaves the present log as it was.
    std::vector<LogEntry> entries(count);
    for (LogEntry& entry : entries)
        entry.Serialize(ar);
    m_entries = std::move(entries);
}
