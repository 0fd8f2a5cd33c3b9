#pragma once

#include "gdtengine/model/ErrorMessage.h"

#include <vector>

namespace GDTAnalysis
{

class IGDTObject;

// The error list of one evaluation. Each thread works in its own context; a Scope makes another
// context current on the calling thread while it lives.
class CEngineContext
{
public:
    CEngineContext();
    ~CEngineContext();
    CEngineContext(const CEngineContext&) = delete;
    CEngineContext& operator=(const CEngineContext&) = delete;

    std::vector<CErrorMessage>& Errors() { return m_errors; }

    // The context current on the calling thread (a per-thread default when none is set).
    static CEngineContext& Current();

    class Scope
    {
    public:
        explicit Scope(CEngineContext& context);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        CEngineContext* m_previous;
    };

private:
    std::vector<CErrorMessage> m_errors;
};

// The error list of the current context: steps append records and empty it when they start.
std::vector<CErrorMessage>* GetErrorList();
// Appends the error of code about the named object to the current list; false, for checks to return.
bool Refuse(int code, IGDTObject& named);
} // namespace GDTAnalysis
