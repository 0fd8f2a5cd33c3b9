#pragma once
// One entry of a log: a title, detail lines, a significance code and the time it was made.
#include "platform/core/Arrays.h"

class LogEntry : public CObject
{
    DECLARE_SERIAL(LogEntry)
public:
    // The significance codes the program writes its entries with.
    enum eSignificance : int {
        eHistory = 0,           // plain history of one item, only in the item's own log
        eStep = 50,             // commands, plan steps and constructions
        eOperation = 100,       // operations that change no measured data
        eReferenceChange = 125, // working frame and instrument placement
        eDataChange = 150,      // measured or nominal data
        eFileEvent = 225,       // files and wholesale changes of the job
    };

    LogEntry() = default;
    LogEntry(const CString& title, const CStringArray& lines, eSignificance significance, LONGLONG time);
    LogEntry(const LogEntry&) = default;
    LogEntry& operator=(const LogEntry&) = default;

    const CString& GetTitle() const { return m_title; }
    const CStringArray& GetLines() const { return m_lines; }
    eSignificance GetSignificance() const { return m_significance; }
    // Seconds since 1970-01-01 UTC.
    LONGLONG GetTime() const { return m_time; }

    // The record: version BYTE 0, time (64-bit), significance (32-bit), title, detail lines.
    void Serialize(CArchive& ar) override;

private:
    CString m_title;
    CStringArray m_lines;
    eSignificance m_significance = eHistory;
    LONGLONG m_time = 0;
};
