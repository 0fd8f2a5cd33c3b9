/*
 * Creates and owns a kernel context, and hands out the application's one or, without an
 * application, a static one made at first use.
 */
#include "surfacing/SurfContextWrapper.h"

#include "app/CTApp.h"
#include "kernel/IwContext.h"

IMPLEMENT_DYNAMIC(SurfContextWrapper, CObject)

SurfContextWrapper::SurfContextWrapper() : m_context(std::make_unique<IwContext>()) {}

// Defined here because deleting the context through unique_ptr needs the complete IwContext type.
SurfContextWrapper::~SurfContextWrapper() = default;

IwContext& SurfContextWrapper::Current()
{
    if (const CTApp* app = GetTheApp())
        return app->GetSurfContext();
    static SurfContextWrapper process;
    return process.GetContext();
}
