#pragma once
// The last command the 3-D view ran for the operator and a short history of recent commands, for
// "Repeat Command" and "Command History". Commands are named by their place in the menus.
#include "platform/core/Arrays.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class LastCommandWrapper : public CObject
{
public:
    // Records the command as the last one and puts it at the front of the history.
    void SetLastCommand(UINT id);
    void SetLastCommandText(const CString& text) { m_strLastCommandText = text; }
    const CString& GetLastCommandText() const { return m_strLastCommandText; }
    UINT GetLastCommand() const { return UINT(m_nLastCommand); }
    bool HasLastCommand() const { return m_bHasLast != 0; }
    // The command's menu chain, else "Unknown Command".
    static CString GetCommandText(UINT id);
    // Most recent first, each command once, at most the limit plus one entries.
    void AddToHistory(UINT id);
    const CDWordArray& GetHistory() const { return m_history; }
    // Posts the command to the current view (once a command was recorded) and names it in the status bar.
    void RunCommand(UINT id) const;
    // A popup of the history at the view's top-left corner; a choice reaches the main frame as
    // ID_HISTORY_FIRST + its index.
    void ShowHistoryMenu() const;
    void Reset();

private:
    int m_bHasLast = 0;
    int m_nHistoryLimit = 10;
    CDWordArray m_history;
    int m_nLastCommand = 0;
    CString m_strLastCommandText;
};
