#pragma once

#include "gdtengine/model/Annotation.h"
#include "gdtengine/model/InterfaceIds.h"
#include "gdtengine/model/SupportInterfaces.h"

#include <type_traits>

namespace GDTAnalysis
{

struct NoSimultaneousMarker {
};

template <int... Ids> inline constexpr bool AnswersSimultaneous = ((Ids == GDTIds::SimultaneousEvaluation) || ...);

// The concrete class of a tolerance kind: answers identifiers 0, 500, the kind's type id and
// `AlsoAnswers` with the object itself, except the simultaneous-evaluation identifier, which it
// answers with the marker it contains; Reset forgets what the evaluation wrote. The interface
// `Kind` holds every setting and provides ClearEvaluation(), or a Reset of its own that this runs.
template <class Kind, int TypeId, int... AlsoAnswers>
class CGDTToleranceKind : public Kind,
                          public std::conditional_t<AnswersSimultaneous<AlsoAnswers...>,
                                                    ISupportSimultaneousEvaluation, NoSimultaneousMarker>
{
public:
    CGDTToleranceKind() = default;
    CGDTToleranceKind(const CGDTToleranceKind&) = default;

    bool QueryInterface(int id, void** out) override
    {
        if constexpr (AnswersSimultaneous<AlsoAnswers...>) {
            if (id == GDTIds::SimultaneousEvaluation) {
                *out = static_cast<ISupportSimultaneousEvaluation*>(this);
                return true;
            }
        }
        if (id != GDTIds::Object && id != GDTIds::Annotation && id != TypeId && ((id != AlsoAnswers) && ...))
            return false;
        *out = static_cast<IGDTAnnotation*>(this);
        return true;
    }
    int GetTypeId() override { return TypeId; }
    bool Reset() override
    {
        if constexpr (std::is_same_v<decltype(&Kind::Reset), bool (IGDTObject::*)()>) {
            this->ClearEvaluation();
            return true;
        } else {
            Kind::Reset();
            return true;
        }
    }
};

// The annotation an identifier answer points at.
inline IGDTAnnotation* AsAnnotation(void* answer)
{
    return static_cast<IGDTAnnotation*>(answer);
}
} // namespace GDTAnalysis
