#pragma once
// The receiver of frame events: the main dialog. Events reach it on the event loop's thread only.
#include "surveylink/diderire/DiderireInterface.h"

#include <memory>

class CDialogFrameEventOwnerBase
{
public:
    virtual ~CDialogFrameEventOwnerBase() = default;
    virtual void OnFrameUpdate(const diderire::IFrame& frame) = 0;
    virtual void OnFrameButton(const CString& frameName, LONG button) = 0;
    // Reports an error raised while an event was handled; the event is dropped.
    virtual void OnEventError(const CString& message) = 0;

    // Alive while the receiver is; events handed over after its end are dropped.
    std::weak_ptr<void> GetLifetime() const { return m_lifetime; }

private:
    std::shared_ptr<void> m_lifetime = std::make_shared<int>(0);
};
