#pragma once
// Pattern supports that judge a tolerance on each member through a copy attached to that member.
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/InterfaceIds.h"
#include "gdtengine/model/Vector.h"

#include <vector>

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
// without the support of `type` ends the walk, named by `invalidMemberError` unless that is 0.
template <class Concrete, class Call>
bool OnMemberCopies(CGDTPattern& pattern, IGDTAnnotation* annotation, int type, int invalidMemberError, Call call)
{
    auto* tolerance = dynamic_cast<Concrete*>(annotation);
    if (!tolerance)
        return false;
    for (IGDTObject* member : pattern.GetSubFeatures()) {
        if (!MemberSupports(member, type)) {
            if (invalidMemberError != 0)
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

// Combines the members' records into the tolerance: the value (`valueOf`) of the first record
// with the largest excess decides, failing when that excess exceeds 1e-12.
template <class Tolerance, class Record, class ValueOf>
void CombineWorstExcess(Tolerance& tolerance, const std::vector<Record>& records, ValueOf valueOf)
{
    double worst = -HugeValue, measured = 0.0;
    for (const Record& record : records)
        if (record.GetExcess() > worst) {
            worst = record.GetExcess();
            measured = valueOf(record);
        }
    tolerance.SetResults(records);
    tolerance.SetMeasuredValue(measured);
    tolerance.SetStatus(worst > 1e-12 ? 2 : 1);
}

} // namespace GDTAnalysis
