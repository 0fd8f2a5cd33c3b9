#pragma once
// A window of this program that remote viewers can look at: registered with the application's
// remote-view server from construction to destruction, whether or not the server listens.
#include "olmarek/remote/RemoteWndViewable.h"

class RemoteVXWndViewable : public RemoteWndViewable, public TimerWrapper
{
public:
    RemoteVXWndViewable();
    ~RemoteVXWndViewable() override;

    void Register() override;
    void Unregister() override;

    // For a window's initialisation: its handle, timer updates off, its translated name as prefix.
    void StartRemoteViewing(CWnd* window, const char* name);

protected:
    // The timed updates (RemoteViewable::OnTimer).
    void OnTimer(unsigned id) override;
};
