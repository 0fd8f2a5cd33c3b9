#pragma once
// The hidden console window of the class library: what is written to it is appended to its log
// file while one is set. There is no window here; SetShowWindow is kept for its callers.
#include "platform/core/CString.h"

class ConsoleWnd
{
public:
    void SetShowWindow(int show) { m_show = show; }
    // An empty path stops the logging.
    void SetLogFile(const char* path) { m_logFile = path ? path : ""; }
    // Appends the text to the log file; false when there is none or it cannot be written.
    bool Write(const char* text) const;

private:
    int m_show = 1;
    CString m_logFile;
};
