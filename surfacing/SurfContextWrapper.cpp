#include "surfacing/SurfContextWrapper.h"

#include "kernel/IwContext.h"

IMPLEMENT_DYNAMIC(SurfContextWrapper, CObject)

SurfContextWrapper::SurfContextWrapper() : m_context(std::make_unique<IwContext>()) {}

SurfContextWrapper::~SurfContextWrapper() = default;

IwContext& SurfContextWrapper::Current()
{
    static SurfContextWrapper program;
    return program.GetContext();
}
