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

    // The process's context.
    static IwContext& Current();

private:
    std::unique_ptr<IwContext> m_context;
};
