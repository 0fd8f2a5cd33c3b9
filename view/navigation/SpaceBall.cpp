#include "view/navigation/SpaceBall.h"

#include "view/navigation/SpaceNavDaemon.h"

#include <algorithm>

namespace
{
SpaceBallDevice* installed = nullptr;
}

IMPLEMENT_DYNAMIC(SpaceBall, CObject)

SpaceBall::~SpaceBall()
{
    if (m_device)
        m_device->Detach(*this);
}

bool SpaceBall::Init()
{
    if (m_device)
        return true;
    SpaceBallDevice* device = installed ? installed : SpaceNavDaemon::Connect();
    if (!device)
        return false;
    device->Attach(*this);
    m_device = device;
    return true;
}

void SpaceBall::OnSpaceBallMotionEvent(Transform&, double&) {}
void SpaceBall::OnSpaceBallZeroEvent() {}
void SpaceBall::OnSpaceBallButtonReleaseEvent(int&) {}
void SpaceBall::OnSpaceBallButtonEvent(int&) {}

void SpaceBall::InstallDevice(SpaceBallDevice* device)
{
    installed = device;
}

SpaceBallDevice* SpaceBall::GetInstalledDevice()
{
    return installed;
}

SpaceBallDeviceBase::~SpaceBallDeviceBase()
{
    for (SpaceBall* receiver : m_receivers)
        receiver->m_device = nullptr;
    if (installed == this)
        installed = nullptr;
}

void SpaceBallDeviceBase::Attach(SpaceBall& receiver)
{
    if (std::find(m_receivers.begin(), m_receivers.end(), &receiver) == m_receivers.end())
        m_receivers.push_back(&receiver);
}

void SpaceBallDeviceBase::Detach(SpaceBall& receiver)
{
    m_receivers.erase(std::remove(m_receivers.begin(), m_receivers.end(), &receiver), m_receivers.end());
}

// Each receiver gets its own copies: a receiver may change what it is given.
void SpaceBallDeviceBase::SendMotion(const Transform& delta, double zoom)
{
    const std::vector<SpaceBall*> receivers = m_receivers;
    for (SpaceBall* receiver : receivers) {
        Transform motion = delta;
        double value = zoom;
        receiver->OnSpaceBallMotionEvent(motion, value);
    }
}

void SpaceBallDeviceBase::SendZero()
{
    const std::vector<SpaceBall*> receivers = m_receivers;
    for (SpaceBall* receiver : receivers)
        receiver->OnSpaceBallZeroEvent();
}

void SpaceBallDeviceBase::SendButton(int button, bool pressed)
{
    const std::vector<SpaceBall*> receivers = m_receivers;
    for (SpaceBall* receiver : receivers) {
        int number = button;
        if (pressed)
            receiver->OnSpaceBallButtonEvent(number);
        else
            receiver->OnSpaceBallButtonReleaseEvent(number);
    }
}
