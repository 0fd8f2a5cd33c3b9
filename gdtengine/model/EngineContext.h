#pragma once

#include "gdtengine/model/ErrorMessage.h"

#include <memory>
#include <vector>

namespace GDTAnalysis
{

class CGDTPart;
class IGDTObject;

// The state of one evaluation: its error list and its part. Each thread works in its own
// context; a Scope makes another context current on the calling thread while it lives.
class CEngineContext
{
public:
    CEngineContext();
    ~CEngineContext();
    CEngineContext(const CEngineContext&) = delete;
    CEngineContext& operator=(const CEngineContext&) = delete;

    std::vector<CErrorMessage>& Errors() { return m_errors; }
    CGDTPart& Part();
    // Whether new features and annotations are listed in the part; nothing turns it on.
    bool RegistersNewObjects() const { return m_registering; }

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
    bool m_registering = false;
    std::unique_ptr<CGDTPart> m_part;
};

// The error list of the current context: steps append records and empty it when they start.
std::vector<CErrorMessage>* GetErrorList();
// The part of the current context, created on first use.
CGDTPart* GetPart();
// Appends the error of code about the named object to the current list; false, for checks to return.
bool Refuse(int code, IGDTObject& named);
} // namespace GDTAnalysis
