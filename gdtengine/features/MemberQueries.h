#pragma once
// What a pattern asks of its members.

#include "gdtengine/features/FeatureSupport.h"
#include "gdtengine/model/FeatureAspects.h"
#include "gdtengine/model/InterfaceIds.h"

namespace GDTAnalysis::PatternMembers
{

// Geometric tests of patterns: lengths within 0.001, directions parallel within 1 degree.
inline constexpr double LengthTolerance = SupportLengthTolerance;
inline constexpr double ParallelCosine = SupportParallelCosine;

template <class Interface> inline Interface* Answer(IGDTObject* object, int id)
{
    void* out = nullptr;
    if (!object || !object->QueryInterface(id, &out) || !out)
        return nullptr;
    return static_cast<Interface*>(out);
}

inline CLine NominalAxis(IGDTObject* member)
{
    CLine line;
    if (auto* axis = Answer<ISupportDatumLine>(member, GDTIds::DatumLine))
        line = axis->GetNominalAxis();
    return line;
}

inline CLine ActualAxis(IGDTObject* member)
{
    CLine line;
    if (auto* axis = Answer<ISupportDatumLine>(member, GDTIds::DatumLine))
        line = axis->GetActualAxis();
    return line;
}
} // namespace GDTAnalysis::PatternMembers
