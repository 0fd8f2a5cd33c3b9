#include "surveylink/CIGPSFrameEventHandler.h"

#include "platform/core/Exceptions.h"
#include "platform/loop/EventLoop.h"

CIGPSFrameEventHandler::~CIGPSFrameEventHandler()
{
    m_sink.reset();
}

void CIGPSFrameEventHandler::Register(diderire::IDiderirePublicInterface& software, const diderire::IFrameHandle& handle)
{
    if (m_sink)
        throw CNotSupportedException("The frame is listened to already.");
    if (software.GetFrameState(handle).name != frameName)
        throw CInvalidArgException("The frame handle belongs to another frame.");
    m_sink = software.Advise(handle, *this);
}

void CIGPSFrameEventHandler::Unregister()
{
    if (!m_sink)
        return;
    m_sink->Close();
    m_sink.reset();
}

void CIGPSFrameEventHandler::OnUpdate(const diderire::IFrame& frame)
{
    if (frame.status != 1)
        return;
    HandOver([frame](CDialogFrameEventOwnerBase& owner) { owner.OnFrameUpdate(frame); });
}

void CIGPSFrameEventHandler::OnButton(LONG button)
{
    HandOver([name = frameName, button](CDialogFrameEventOwnerBase& owner) { owner.OnFrameButton(name, button); });
}

void CIGPSFrameEventHandler::HandOver(std::function<void(CDialogFrameEventOwnerBase&)> call)
{
    std::weak_ptr<void> alive = m_owner.GetLifetime();
    CDialogFrameEventOwnerBase* owner = &m_owner;
    platform::EventLoop::Get().PostTask([alive, owner, call = std::move(call)] {
        if (alive.expired())
            return;
        try {
            call(*owner);
        } catch (const std::exception& error) {
            owner->OnEventError(error.what());
        }
    });
}
