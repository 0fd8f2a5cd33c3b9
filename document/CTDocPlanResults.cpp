// CTDoc: the result of a plan step whose dialog reports when it closes, posted to the main window.
#include "document/CTDoc.h"

#include "olmarek/packets/MPResult.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"

#include <memory>

void CTDoc::SetMPResult(const MPResult& result)
{
    m_pMPResult = std::make_unique<MPResult>(result);
    m_nResultListener = 1;
}

void CTDoc::PostMPResultCode(int status)
{
    if (!m_nResultListener)
        return;
    m_pMPResult->SetStatus(status);
    PostMPResult(*m_pMPResult);
}

bool CTDoc::PostMPResult(const MPResult& result)
{
    CWnd* mainWindow = AfxGetMainWnd();
    auto copy = std::make_unique<MPResult>(result);
    if (!mainWindow || !mainWindow->PostMessage(kMsgPlanResult, WPARAM(copy.get()), 0)) {
        CString text;
        text.Format("Plan result %ld (status %ld) dropped: no plan is running.", long(result.GetCode()),
                    long(result.GetStatus()));
        AddLogEntry(text, LogEntry::eOperation);
        return false;
    }
    copy.release(); // the receiver owns it now
    return true;
}
