#pragma once
// The 3-D mouse that the spacenav daemon (spacenavd) serves: connected when the first receiver is
// initialised while the daemon runs with a device, read on the event loop, closed with the last
// receiver or when the daemon goes; a few events at a time, so that a flood of them holds up nothing
// else. Its client library is loaded only once the daemon's socket is there.
#include "view/navigation/SpaceBall.h"

namespace spnav_calls
{
struct Event;
}

class SpaceNavDaemon : public SpaceBallDeviceBase
{
public:
    // The daemon's device, connected at the first call; null without the daemon or its device.
    static SpaceBallDevice* Connect();

    ~SpaceNavDaemon() override;
    void Detach(SpaceBall& receiver) override;

    // A motion in the daemon's units (left-handed, z into the screen; about 350 at full deflection) held
    // for the period in milliseconds, as the view takes it: the turn in degrees and the shift in pixels
    // in view axes, and the zoom value (negative zooms in).
    static void ToViewMotion(const int axes[6], unsigned period, Transform& delta, double& zoom);

private:
    SpaceNavDaemon();
    void OnReadable();
    void Deliver(const spnav_calls::Event& event);
    // Closes the connection; the daemon's device is gone for every receiver.
    static void Close();

    int m_watchId = -1;
    bool m_reading = false;
    bool m_closeAfterReading = false;
    bool m_turnPosted = false; // a later turn reads on
};
