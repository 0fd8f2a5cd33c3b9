// "Repeat Command" and "Command History" of the Scripts menu: the view's recorded commands run again.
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
    MapUpdate(ID_EDIT_COMMAND_HISTORY, &CTView::OnUpdateCommandHistory);
}

void CTView::OnRepeatCommand() { m_pLastCommand->RunCommand(m_pLastCommand->GetLastCommand()); }

// Until a command is recorded the item keeps its own text; then it names the command.
void CTView::OnUpdateRepeatCommand(CCmdUI* cmdUI)
{
    const bool hasLast = m_pLastCommand->HasLastCommand();
    cmdUI->Enable(hasLast);
    if (!hasLast)
        return;
    CString text;
    text.Format("%s:%s", BKWLang.Get("Repeat Command").GetString(), m_pLastCommand->GetLastCommandText().GetString());
    cmdUI->SetText(text);
}

void CTView::OnCommandHistory() { m_pLastCommand->ShowHistoryMenu(); }

// Like Repeat Command, the history is offered only while a last command is held.
void CTView::OnUpdateCommandHistory(CCmdUI* cmdUI) { cmdUI->Enable(m_pLastCommand->HasLastCommand()); }
