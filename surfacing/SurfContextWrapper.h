#pragma once
// Owner of the geometry kernel's one context; the process keeps one for its lifetime.
#include "platform/core/CObject.h"

#include <memory>

class IwContext;

class SurfContextWrapper : public CObject
{
    DECLARE_DYNAMIC(SurfContextWrapper)
public:
    SurfContextWrapper();
    ~SurfContextWrapper() override;

    IwContext& GetContext() { return *m_context; }

    // The application's context (CTApp::GetSurfContext); a process without an application object
    // (a tool, a test) keeps one of its own for its lifetime.
    static IwContext& Current();

private:
    std::unique_ptr<IwContext> m_context;
};
