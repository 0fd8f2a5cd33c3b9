// "Repeat Command" and "Command History" of the Edit menu: the view's recorded commands run again.
#include "app/LastCommandWrapper.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CCmdUI.h"
#include "res/resource.h"
#include "view/CTView.h"

void CTView::MapRecentCommands()
{
    MapCommand(ID_EDIT_REPEAT_COMMAND, &CTView::OnRepeatCommand);
    MapUpdate(ID_EDIT_REPEAT_COMMAND, &CTView::OnUpdateRepeatCommand);
    MapCommand(ID_EDIT_COMMAND_HISTORY, &CTView::OnCommandHistory);
}

void CTView::OnRepeatCommand() { m_pLastCommand->RunCommand(m_pLastCommand->GetLastCommand()); }

void CTView::OnUpdateRepeatCommand(CCmdUI* cmdUI)
{
    cmdUI->SetText(BKWLang.Get("Repeat Command") + ": " + m_pLastCommand->GetLastCommandText() + "\tCtrl+Tab");
    cmdUI->Enable(m_pLastCommand->HasLastCommand());
}

void CTView::OnCommandHistory() { m_pLastCommand->ShowHistoryMenu(); }
