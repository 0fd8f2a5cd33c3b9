// CTDoc: the result of a plan step whose dialog reports when it closes, posted to the main window.
#include "document/CTDoc.h"

#include "olmarek/packets/MPResult.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"

#include <memory>

void CTDoc::SetMPResult(const MPResult& result)
{
    m_mpResult = result;
    m_nResultListener = 1;
}

void CTDoc::PostMPResultCode(int status)
{
    if (!m_nResultListener)
        return;
    m_mpResult.SetStatus(status);
    PostMPResult(m_mpResult);
}

bool CTDoc::PostMPResult(const MPResult& result)
{
    CWnd* mainWindow = AfxGetMainWnd();
    auto copy = std::make_unique<MPResult>(result);
    if (!mainWindow || !mainWindow->PostMessage(WM_VX_MPRESULT, WPARAM(copy.get()), 0))
        return false; // the result is lost
    copy.release(); // the receiver owns it now
    return true;
}
