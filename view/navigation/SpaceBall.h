#pragma once
// A six-degree-of-freedom 3-D mouse. A SpaceBall receives the events of the program's installed
// device driver (a rotation in view axes with a translation in pixels and a signed zoom value per
// motion, a no-motion event, button presses and releases); a class derived from it passes them on.
// The driver is the one installed, else the spacenav daemon's (SpaceNavDaemon.h); without either, or
// without a device, Init says so and no event ever comes.
#include "olmarek/Transform.h"
#include "platform/core/CObject.h"

#include <vector>

class SpaceBall;

// A 3-D mouse driver: sends its device's events to every receiver attached to it.
class SpaceBallDevice
{
public:
    virtual ~SpaceBallDevice() = default;
    virtual void Attach(SpaceBall& receiver) = 0;
    virtual void Detach(SpaceBall& receiver) = 0;
};

class SpaceBall : public CObject
{
    DECLARE_DYNAMIC(SpaceBall)
public:
    SpaceBall() = default;
    SpaceBall(const SpaceBall&) = delete;
    SpaceBall& operator=(const SpaceBall&) = delete;
    ~SpaceBall() override;

    // Attaches to the installed driver, else to the spacenav daemon's device; false without either.
    bool Init();
    bool IsInstalled() const { return m_device != nullptr; }

    // The device's events, in the library's order.
    virtual void OnSpaceBallMotionEvent(Transform& delta, double& zoom);
    virtual void OnSpaceBallZeroEvent();
    virtual void OnSpaceBallButtonReleaseEvent(int& button);
    virtual void OnSpaceBallButtonEvent(int& button);

    // The program's driver, or none; a driver being removed detaches its receivers first.
    static void InstallDevice(SpaceBallDevice* device);
    static SpaceBallDevice* GetInstalledDevice();

private:
    friend class SpaceBallDeviceBase;
    SpaceBallDevice* m_device = nullptr;
};

// A driver that keeps its receivers and sends each event to all of them.
class SpaceBallDeviceBase : public SpaceBallDevice
{
public:
    ~SpaceBallDeviceBase() override;
    void Attach(SpaceBall& receiver) override;
    void Detach(SpaceBall& receiver) override;

protected:
    bool HasReceivers() const { return !m_receivers.empty(); }
    void SendMotion(const Transform& delta, double zoom);
    void SendZero();
    void SendButton(int button, bool pressed);

private:
    std::vector<SpaceBall*> m_receivers;
};
