#pragma once
// Reading a datum feature's plane, axis or point, directly or through the pattern standing as it.

#include "gdtengine/features/MemberQueries.h"
#include "gdtengine/features/PatternFeature.h"

#include <initializer_list>

namespace GDTAnalysis::DatumAccess
{

enum class Read { Unreachable, Unusable, Usable };

enum DatumLevel { Primary = 0, Secondary = 1, Tertiary = 2 };

inline bool IsOneOf(int combination, std::initializer_list<int> cases)
{
    for (int c : cases)
        if (c == combination)
            return true;
    return false;
}

inline ISupportDatumPattern* DatumPatternOf(IGDTObject* datum)
{
    return PatternMembers::Answer<ISupportDatumPattern>(datum, GDTIds::DatumPattern);
}

inline Read ReadPlane(IGDTObject* datum, bool actual, CPlane& plane)
{
    if (auto* face = PatternMembers::Answer<ISupportDatumPlane>(datum, GDTIds::DatumPlane))
        plane = actual ? face->GetActualPlane() : face->GetNominalPlane();
    else if (auto* pattern = DatumPatternOf(datum))
        plane = actual ? pattern->GetActualDatumPlane() : pattern->GetNominalDatumPlane();
    else
        return Read::Unreachable;
    return plane.IsValid() ? Read::Usable : Read::Unusable;
}

inline Read ReadLine(IGDTObject* datum, bool actual, CLine& line)
{
    if (auto* axis = PatternMembers::Answer<ISupportDatumLine>(datum, GDTIds::DatumLine))
        line = actual ? axis->GetActualAxis() : axis->GetNominalAxis();
    else if (auto* pattern = DatumPatternOf(datum))
        line = actual ? pattern->GetActualDatumAxis() : pattern->GetNominalDatumAxis();
    else
        return Read::Unreachable;
    return line.IsValid() ? Read::Usable : Read::Unusable;
}

// A point feature, not a pattern standing as a point: its own definitions say whether it is usable.
inline bool IsPointFeature(IGDTObject* datum)
{
    return PatternMembers::Answer<ISupportDatumPoint>(datum, GDTIds::DatumPoint) != nullptr;
}

// A pattern standing as a point is always usable; its validity is checked before.
inline Read ReadPoint(IGDTObject* datum, bool actual, CPoint& point)
{
    if (auto* single = PatternMembers::Answer<ISupportDatumPoint>(datum, GDTIds::DatumPoint)) {
        point = actual ? single->GetActualDatumPoint() : single->GetNominalDatumPoint();
        return (actual ? single->HasActualDatumPoint() : single->HasNominalDatumPoint()) ? Read::Usable
                                                                                         : Read::Unusable;
    }
    if (auto* pattern = DatumPatternOf(datum)) {
        point = actual ? pattern->GetActualDatumPoint() : pattern->GetNominalDatumPoint();
        return Read::Usable;
    }
    return Read::Unreachable;
}
// The weaker of two reads: unreachable before unusable before usable.
inline Read Worst(Read a, Read b)
{
    return a < b ? a : b;
}

// The constrained refits of the actual definition, by the feature or the pattern standing as it.
inline CLine RefitAxis(IGDTObject* datum, const CVector& direction)
{
    CLine line;
    if (auto* axis = PatternMembers::Answer<ISupportDatumLine>(datum, GDTIds::DatumLine))
        line = axis->SimulateAxis(direction);
    else if (auto* pattern = DatumPatternOf(datum))
        line = pattern->SimulateAxis(direction);
    return CLine(line.GetPoint(), line.GetDirection());
}

inline CPlane RefitPlaneWithNormal(IGDTObject* datum, const CPlane& first, const CPlane& second, const CVector& a,
                                   const CVector& b)
{
    if (auto* face = PatternMembers::Answer<ISupportDatumPlane>(datum, GDTIds::DatumPlane))
        return face->GetTertiaryDatumPlane(first, second, a, b);
    if (auto* pattern = DatumPatternOf(datum))
        return pattern->GetTertiaryDatumPlane(first, second, a, b);
    return CPlane();
}

inline CPlane RefitPlaneParallelTo(IGDTObject* datum, const CPlane& plane, const CVector& w)
{
    if (auto* face = PatternMembers::Answer<ISupportDatumPlane>(datum, GDTIds::DatumPlane))
        return face->GetSecondaryDatumPlane(plane, w);
    if (auto* pattern = DatumPatternOf(datum))
        return pattern->GetSecondaryDatumPlane(plane, w);
    return CPlane();
}

// What a datum-shift entry's feature stands as: the last of plane, axis and point it answers.
inline int EntryKind(IGDTObject* feature)
{
    using PatternMembers::Answer;
    if (Answer<ISupportDatumPoint>(feature, GDTIds::DatumPoint))
        return 3;
    if (Answer<ISupportDatumLine>(feature, GDTIds::DatumLine))
        return 2;
    if (Answer<ISupportDatumPlane>(feature, GDTIds::DatumPlane))
        return 1;
    return 0;
}

// The reference points an entry of that kind holds.
inline size_t EntryPointCount(int kind)
{
    return kind == 1 ? 4 : kind == 2 ? 2 : kind == 3 ? 1 : 0;
}
} // namespace GDTAnalysis::DatumAccess
