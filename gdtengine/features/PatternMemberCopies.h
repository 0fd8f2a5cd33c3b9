#pragma once
// Pattern supports that judge a tolerance on each member through a copy attached to that member.
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/InterfaceIds.h"

namespace GDTAnalysis
{

// Whether `member` answers the support interface of the tolerance kind `type`.
inline bool MemberSupports(IGDTObject* member, int type)
{
    void* out = nullptr;
    return member && member->QueryInterface(GDTIds::SupportFor(type), &out) && out;
}

// A pattern without members cannot take the tolerance (error 144 naming both).
inline bool HasMembersFor(CGDTPattern& pattern, IGDTAnnotation* tolerance)
{
    if (!pattern.GetSubFeatures().empty())
        return true;
    GetErrorList()->emplace_back(144, pattern.GetName(), tolerance ? tolerance->GetName() : CMyString());
    return false;
}

// Calls `call` on a copy of the tolerance attached to each member while it succeeds; a member
// without the support of `type` ends the walk with `invalidMemberError` naming it.
template <class Concrete, class Call>
bool OnMemberCopies(CGDTPattern& pattern, IGDTAnnotation* annotation, int type, int invalidMemberError, Call call)
{
    auto* tolerance = dynamic_cast<Concrete*>(annotation);
    if (!tolerance)
        return false;
    for (IGDTObject* member : pattern.GetSubFeatures()) {
        if (!MemberSupports(member, type)) {
            GetErrorList()->emplace_back(invalidMemberError, member->GetName());
            return false;
        }
        Concrete copy(*tolerance);
        copy.SetFeature(dynamic_cast<IGDTFeature*>(member));
        if (!call(copy))
            return false;
    }
    return true;
}

} // namespace GDTAnalysis
