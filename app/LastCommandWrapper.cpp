#include "app/LastCommandWrapper.h"

#include <algorithm>

#include "app/CTApp.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CWinApp.h"
#include "res/resource.h"
#include "view/CTView.h"

void LastCommandWrapper::SetLastCommand(UINT id)
{
    m_nLastCommand = int(id);
    m_bHasLast = 1;
    AddToHistory(id);
}

CString LastCommandWrapper::GetCommandText(UINT id)
{
    CString text;
    CTApp* app = GetTheApp();
    if (MenuChainTable* table = app ? app->GetMenuChainTable() : nullptr; table && table->FindCommandText(id & 0xFFFF, text))
        return text;
    return BKWLang.Get("Unknown Command");
}

void LastCommandWrapper::AddToHistory(UINT id)
{
    const DWORD command = id & 0xFFFF;
    m_history.InsertAt(0, command);
    for (INT_PTR i = m_history.GetSize() - 1; i > 0; --i)
        if (m_history[i] == command)
            m_history.RemoveAt(i);
    if (m_history.GetSize() - 1 > m_nHistoryLimit)
        m_history.RemoveAt(m_nHistoryLimit + 1);
}

void LastCommandWrapper::RunCommand(UINT id) const
{
    CTView* view = GetCurrentView();
    if (!view)
        return;
    if (m_bHasLast)
        view->PostMessage(WM_COMMAND, MAKEWPARAM(WORD(id), 0), 0);
    view->ShowStatusText(GetCommandText(id));
}

void LastCommandWrapper::ShowHistoryMenu() const
{
    CTView* view = GetCurrentView();
    CWnd* owner = AfxGetMainWnd();
    if (!view || !owner)
        return;
    CMenu menu;
    menu.CreatePopupMenu();
    const INT_PTR count = std::min<INT_PTR>(m_history.GetSize(), ID_HISTORY_LAST - ID_HISTORY_FIRST + 1);
    for (INT_PTR i = 0; i < count; ++i)
        menu.AppendMenu(MF_STRING, ID_HISTORY_FIRST + UINT(i), GetCommandText(m_history[i]));
    CPoint corner(0, 0);
    view->ClientToScreen(&corner);
    menu.TrackPopupMenu(TPM_LEFTBUTTON, corner.x, corner.y, owner);
}

void LastCommandWrapper::Reset()
{
    m_bHasLast = 0;
    m_nLastCommand = 0;
}
