#pragma once
// Something a remote viewer can look at: it has an id given by the server it is registered with, a
// name shown in the viewers' window list (the prefix text, then the name), and a picture. A viewer
// that has chosen it asks for the picture; with timer updates on, a changed picture is also sent
// every so many milliseconds to each viewer that has acknowledged the last one. A subclass is also a
// TimerWrapper whose timer calls OnTimer: the timed updates run on it.
#include "olmarek/TimerWrapper.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

#include <memory>

class CImagePacker;
class RemoteDialogServerWrapper;
class RemoteViewConnection;

class RemoteViewable : public CObject
{
public:
    RemoteViewable() = default;
    ~RemoteViewable() override = default;
    RemoteViewable(const RemoteViewable&) = delete;
    RemoteViewable& operator=(const RemoteViewable&) = delete;

    virtual void SetId(DWORD id) { m_id = id; }
    virtual DWORD GetId() const { return m_id; }
    virtual void SetPrefixText(const CString& text) { m_prefix = text; }
    virtual void SetName(const CString& name) { m_name = name; }
    // The name viewers see: "prefix: name", or whichever of the two is set.
    virtual CString GetName() const;
    // Viewers reach the viewable through the listener of the server it is registered with: true
    // while that server listens.
    virtual bool SetupListener();
    // Sends the picture to the connection, or says there is none.
    virtual void HandleScreenShotRequest(RemoteViewConnection& connection);
    // The connection took the last picture: it may receive the next timed one.
    virtual void HandleScreenShotACK(RemoteViewConnection& connection);
    // A viewer chose this viewable on the connection.
    virtual void EstablishCommunication(RemoteViewConnection& connection);
    // The picture changed: the next timed update sends it.
    virtual void SignalRemoteUpdate() { m_changed = true; }
    // Timed updates every so many milliseconds; 0 switches them off.
    virtual void SetRemoteTimerUpdates(unsigned milliseconds);
    // The picture now, or null when there is none; the caller owns it.
    virtual std::unique_ptr<CImagePacker> GetImage() = 0;
    // Joins and leaves the program's server; the subclass calls them from its constructor and destructor.
    virtual void Register() = 0;
    virtual void Unregister() = 0;

    // Set by the server that lists this viewable; null once it has left or the server is gone.
    RemoteDialogServerWrapper* GetServer() const { return m_server; }
    void SetServer(RemoteDialogServerWrapper* server) { m_server = server; }
    bool HasChanged() const { return m_changed; }
    unsigned GetRemoteTimerUpdates() const { return m_timerMs; }

    // The timed update, which the subclass's timer calls: the changed picture to each acknowledging
    // viewer.
    void OnTimer();
    // The id of the timer the updates run on.
    static constexpr unsigned kUpdateTimer = 1;

private:
    // The subclass's timer side; null in a subclass that has none.
    TimerWrapper* Timer() { return dynamic_cast<TimerWrapper*>(this); }

    DWORD m_id = 0;
    CString m_prefix;
    CString m_name;
    bool m_changed = false;
    unsigned m_timerMs = 0;
    RemoteDialogServerWrapper* m_server = nullptr;
};
