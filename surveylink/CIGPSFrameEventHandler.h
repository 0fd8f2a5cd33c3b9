#pragma once
// One frame known to the main dialog: its name, and while it is listened to, the registration of its
// events. Events arrive on the surveying software's threads; they are handed to the event loop and
// reach the owner there, one at a time, each inside its own error guard.
#include "surveylink/CDialogFrameEventOwnerBase.h"

class CIGPSFrameEventHandler : public diderire::IFrameEvents
{
public:
    CIGPSFrameEventHandler(const CString& name, CDialogFrameEventOwnerBase& owner) : frameName(name), m_owner(owner) {}
    ~CIGPSFrameEventHandler() override;
    CIGPSFrameEventHandler(const CIGPSFrameEventHandler&) = delete;
    CIGPSFrameEventHandler& operator=(const CIGPSFrameEventHandler&) = delete;

    // Makes the frame's events arrive. Raises when the record listens already, or when the handle's
    // frame has another name.
    void Register(diderire::IDiderirePublicInterface& software, const diderire::IFrameHandle& handle);
    // Ends the registration; nothing when there is none. Raises when the software does not stop the
    // events, and the record goes on listening.
    void Unregister();
    bool IsListening() const { return m_sink != nullptr; }

    // The frame events (any thread): an update of a frame whose status is not 1 reaches nobody.
    void OnUpdate(const diderire::IFrame& frame) override;
    void OnButton(LONG button) override;

    const CString frameName;

private:
    // Runs the call on the event loop while the owner lives, catching what it raises.
    void HandOver(std::function<void(CDialogFrameEventOwnerBase&)> call);

    CDialogFrameEventOwnerBase& m_owner;
    std::unique_ptr<diderire::EventConnection> m_sink;
};
