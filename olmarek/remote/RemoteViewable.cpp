/*
 * Sends a viewable's picture to its viewers, either when one asks or from the timer after a
 * change. Each picture marks its connection as busy until the viewer acknowledges it, and the
 * timer passes over busy viewers; a direct request is answered regardless.
 */
#include "olmarek/remote/RemoteViewable.h"

#include "olmarek/remote/CImagePacker.h"
#include "olmarek/remote/RemoteDialogServerWrapper.h"

CString RemoteViewable::GetName() const
{
    // The separator appears only between two non-empty parts: "Job" and "Top" give "Job: Top".
    if (m_prefix.IsEmpty())
        return m_name;
    if (m_name.IsEmpty())
        return m_prefix;
    return m_prefix + ": " + m_name;
}

bool RemoteViewable::SetupListener()
{
    return m_server && m_server->IsListening();
}

void RemoteViewable::HandleScreenShotRequest(RemoteViewConnection& connection)
{
    std::vector<BYTE> payload;
    remoteview::PutDword(payload, m_id);
    const std::unique_ptr<CImagePacker> image = GetImage();
    if (!image) {
        // The ready flag is left alone, since there is no picture for the viewer to acknowledge.
        connection.SendFrame(remoteview::kNoImage, payload);
        return;
    }
    payload.insert(payload.end(), image->GetPacked().begin(), image->GetPacked().end());
    connection.SetReadyForPicture(false);
    connection.SendFrame(remoteview::kImage, payload);
}

void RemoteViewable::HandleScreenShotACK(RemoteViewConnection& connection)
{
    connection.SetReadyForPicture(true);
}

void RemoteViewable::EstablishCommunication(RemoteViewConnection& connection)
{
    // A new choice starts ready, so a picture not yet acknowledged from an earlier window does not
    // hold up this one.
    connection.SetReadyForPicture(true);
}

void RemoteViewable::SetRemoteTimerUpdates(unsigned milliseconds)
{
    // Kept even when there is no timer yet, because OnTimer reads it to set the next turn; 0 stops
    // the updates.
    m_timerMs = milliseconds;
    TimerWrapper* timer = Timer();
    if (!timer)
        return;
    if (milliseconds == 0)
        timer->KillTimer(kUpdateTimer);
    else
        timer->SetTimer(kUpdateTimer, milliseconds);
}

void RemoteViewable::OnTimer()
{
    if (m_changed && m_server) {
        // A viewer still busy with the last picture gets this change at a later turn.
        bool waiting = false;
        for (RemoteViewConnection* connection : m_server->ConnectionsViewing(m_id)) {
            if (connection->IsReadyForPicture())
                HandleScreenShotRequest(*connection);
            else
                waiting = true;
        }
        // One busy viewer keeps the change pending for everyone: the ready ones are served now and
        // again next turn if they have acknowledged by then. With nobody viewing, the change is
        // cleared.
        m_changed = waiting;
    }
    if (TimerWrapper* timer = Timer(); timer && m_timerMs != 0)
        timer->SetTimer(kUpdateTimer, m_timerMs);
}
