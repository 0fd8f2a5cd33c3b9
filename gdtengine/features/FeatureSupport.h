#pragma once

#include "gdtengine/model/Annotation.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/model/SupportInterfaces.h"

namespace GDTAnalysis
{

// Geometric tests of the supports: lengths within 0.001, directions parallel within 1 degree.
inline constexpr double SupportLengthTolerance = 0.001;
inline constexpr double SupportParallelCosine = 0.9998476951563913;
inline constexpr double SineOneDegree = 0.01745240643728351;

// A feature's support for one tolerance kind, kept as a sub-object of the feature `Owner`:
// identity questions go to the feature. `Interface` is the kind's support interface.
template <class Owner, int ToleranceType, class Interface = ISupportGDT<ToleranceType>>
class CFeatureSupport : public Interface
{
public:
    explicit CFeatureSupport(Owner& owner) : m_owner(owner) {}
    CFeatureSupport(const CFeatureSupport&) = delete;
    CFeatureSupport& operator=(const CFeatureSupport&) = delete;

    bool QueryInterface(int id, void** out) override { return m_owner.QueryInterface(id, out); }
    int GetTypeId() override { return m_owner.GetTypeId(); }

protected:
    Owner& m_owner;
};

// A feature's QueryInterface answer for its support part `Support`.
template <class Support, class Feature> bool AnswerWith(Feature& feature, void** out)
{
    *out = static_cast<Support&>(feature).AsAnswer();
    return true;
}

// After a failed evaluation body: error status 3.
inline void MarkFailedEvaluation(IGDTAnnotation& tolerance)
{
    tolerance.SetStatus(3);
}

// The tolerance a support is handed, as its kind's interface; null for another kind.
template <class Kind> Kind* ToleranceOfKind(IGDTAnnotation* tolerance, int typeId)
{
    void* out = nullptr;
    if (!tolerance || !tolerance->QueryInterface(typeId, &out) || !out)
        return nullptr;
    return static_cast<Kind*>(static_cast<IGDTAnnotation*>(out));
}
} // namespace GDTAnalysis
