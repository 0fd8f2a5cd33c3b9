#pragma once

#include "gdtengine/model/Annotation.h"
#include "gdtengine/model/InterfaceIds.h"

namespace GDTAnalysis
{

// The concrete class of a tolerance kind: answers identifiers 0, 500, the kind's type id and
// `AlsoAnswers` with the object itself; Reset forgets what the evaluation wrote. The interface
// `Kind` holds every setting and provides ClearEvaluation().
template <class Kind, int TypeId, int... AlsoAnswers> class CGDTToleranceKind : public Kind
{
public:
    CGDTToleranceKind() = default;
    CGDTToleranceKind(const CGDTToleranceKind&) = default;

    bool QueryInterface(int id, void** out) override
    {
        if (id != GDTIds::Object && id != GDTIds::Annotation && id != TypeId && ((id != AlsoAnswers) && ...))
            return false;
        *out = static_cast<IGDTAnnotation*>(this);
        return true;
    }
    int GetTypeId() override { return TypeId; }
    void Reset() override { this->ClearEvaluation(); }
};

// The annotation an identifier answer points at.
inline IGDTAnnotation* AsAnnotation(void* answer)
{
    return static_cast<IGDTAnnotation*>(answer);
}
} // namespace GDTAnalysis
