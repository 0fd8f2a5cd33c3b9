#include "gdtengine/model/EngineContext.h"

#include "gdtengine/model/GDTObject.h"
#include "gdtengine/model/GDTPart.h"

namespace GDTAnalysis
{

namespace
{
thread_local CEngineContext* current = nullptr;
} // namespace

CEngineContext::CEngineContext() = default;

CEngineContext::~CEngineContext() = default;

CGDTPart& CEngineContext::Part()
{
    if (!m_part)
        m_part = std::make_unique<CGDTPart>();
    return *m_part;
}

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

CGDTPart* GetPart()
{
    return &CEngineContext::Current().Part();
}

bool Refuse(int code, IGDTObject& named)
{
    GetErrorList()->emplace_back(code, named.GetName());
    return false;
}
} // namespace GDTAnalysis
