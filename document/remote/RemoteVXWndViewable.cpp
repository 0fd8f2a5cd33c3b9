/*
 * Ties an object's lifetime to the remote-view server's list: construction adds it, destruction
 * takes it out, and timer ticks are passed on to the viewing base class.
 */
#include "document/remote/RemoteVXWndViewable.h"

#include "document/ProgramServices.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/remote/RemoteDialogServerWrapper.h"

RemoteVXWndViewable::RemoteVXWndViewable()
{
    // Virtual dispatch stops at this class during construction, so a further override of Register
    // would not run here.
    Register();
}

RemoteVXWndViewable::~RemoteVXWndViewable()
{
    Unregister();
}

void RemoteVXWndViewable::Register()
{
    if (ProgramServices* program = ProgramServices::Get())
        program->GetRemoteViewServer().AddRemoteViewable(this);
}

void RemoteVXWndViewable::Unregister()
{
    if (RemoteDialogServerWrapper* server = GetServer())
        server->RemoveRemoteViewable(this);
}

void RemoteVXWndViewable::OnTimer(unsigned id)
{
    TimerWrapper::OnTimer(id);
    RemoteViewable::OnTimer();
}

void RemoteVXWndViewable::StartRemoteViewing(CWnd* window, const char* name)
{
    SetWindowHandle(window);
    SetRemoteTimerUpdates(0);
    SetPrefixText(BKWLang.Get(name));
}
