#include "gdtengine/model/EngineContext.h"

#include "gdtengine/model/GDTObject.h"

namespace GDTAnalysis
{

namespace
{
thread_local CEngineContext* current = nullptr;
} // namespace

CEngineContext::CEngineContext() = default;

CEngineContext::~CEngineContext() = default;

CEngineContext& CEngineContext::Current()
{
    if (current)
        return *current;
    thread_local CEngineContext threadDefault;
    return threadDefault;
}

CEngineContext::Scope::Scope(CEngineContext& context) : m_previous(current)
{
    current = &context;
}

CEngineContext::Scope::~Scope()
{
    current = m_previous;
}

std::vector<CErrorMessage>* GetErrorList()
{
    return &CEngineContext::Current().Errors();
}

bool Refuse(int code, IGDTObject& named)
{
    GetErrorList()->emplace_back(code, named.GetName());
    return false;
}
} // namespace GDTAnalysis
