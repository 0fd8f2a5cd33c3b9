#pragma once
// What the bridge uses of the surveying software (Dirazi Diderire): the public interface object with its
// server address and connect call, the system's network of tracked frames and fixed transmitters, frame
// handles that deliver a frame's update and button events, and the loss of the connection. Values are
// the software's own: lengths in feet, angles in radians. A failing call raises DiderireError.
#include "platform/core/CString.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace diderire
{

// The ProgID under which the public interface is registered.
inline constexpr const char* kProgId = "Dirazi.Diderire.DiderirePublicInterface";

class DiderireError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The software's objects carry the names of its interfaces; here they are the values read from them.

struct IPose6D {
    double x = 0, y = 0, z = 0; // feet
    double a = 0, b = 0, c = 0; // radians
};

// One frame as the software reports it.
struct IFrame {
    CString name;
    LONG status = 1; // 1: valid
    double error = 0;
    double uncertainty = 0;
    CString poseSelector;  // when not empty, selectedPose is the frame's pose, otherwise pose
    IPose6D selectedPose;
    IPose6D pose;
};

// One fixed transmitter.
struct ITransmitter {
    CString name;
    double error = 0;
    IPose6D pose;
};

// The network's frames and transmitters, in the software's order.
struct IDiderireNetwork {
    std::vector<IFrame> frames;
    std::vector<ITransmitter> transmitters;
};

// The receiver of one frame's events; called on the client's own thread.
class IFrameEvents
{
public:
    enum Button : LONG { kUnknown = 0, kTrigger = 5 };
    virtual ~IFrameEvents() = default;
    virtual void OnUpdate(const IFrame& frame) = 0;
    virtual void OnButton(LONG button) = 0;
};

// A registered receiver. Close stops the events and raises when the software does not stop them
// (the receiver then stays registered); destroying it stops them silently (none arrives after the
// destructor).
class EventConnection
{
public:
    virtual ~EventConnection() = default;
    virtual void Close() = 0;
};

// A frame as an event source.
struct IFrameHandle {
    CString frameName;
};

class IDiderirePublicInterface
{
public:
    virtual ~IDiderirePublicInterface() = default;
    // "tcp://<address>:<port>/DiderirePublicInterface".
    virtual void SetServerAddress(const CString& address) = 0;
    // True when connected (S_OK).
    virtual bool Connect(const CString& argument) = 0;
    // The frames and transmitters, read afresh.
    virtual IDiderireNetwork ReadNetwork() = 0;
    // The frame of the name as an event source; raises when the software does not know it.
    virtual IFrameHandle GetFrame(const CString& name) = 0;
    // The frame's current state, as its handle reports it.
    virtual IFrame GetFrameState(const IFrameHandle& handle) = 0;
    virtual std::unique_ptr<EventConnection> Advise(const IFrameHandle& handle, IFrameEvents& events) = 0;
    // Called once, on the client's thread, when the connection to the software is lost.
    virtual void SetConnectionLostHandler(std::function<void()> handler) = 0;
};

// Whether a client is registered under the ProgID.
bool IsRegistered(const CString& progId);
// A new client of the ProgID; none when it is not registered.
std::unique_ptr<IDiderirePublicInterface> CreateInstance(const CString& progId);

} // namespace diderire
