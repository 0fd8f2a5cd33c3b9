#pragma once
// The 3-D view as remote viewers see it: its picture is the view rendered offscreen.
#include "olmarek/remote/RemoteViewable.h"

class CTView;

class RemoteGraphicsViewable : public RemoteViewable, public TimerWrapper
{
public:
    // Registered with the application's server for its whole life; the view outlives it.
    explicit RemoteGraphicsViewable(CTView& view);
    ~RemoteGraphicsViewable() override;

    // The view drawn offscreen at its size; null when it cannot be rendered.
    std::unique_ptr<CImagePacker> GetImage() override;
    void Register() override;
    void Unregister() override;

protected:
    // The timed updates (RemoteViewable::OnTimer).
    void OnTimer(unsigned id) override;

private:
    CTView& m_view;
};
