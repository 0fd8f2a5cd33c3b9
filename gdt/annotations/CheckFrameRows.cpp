/*
 * Maps the runtime class of a check to what its feature control frame shows. The number of
 * elements in FrameToleranceValues is the number of rows, NewFrameRow makes the row of one tier,
 * and SetFrameRowTolerance fills it in. NewOwnCheckRow handles two checks apart from the frame
 * functions. Nothing is kept between calls, and a new row belongs to the caller.
 */
#include "gdt/annotations/CheckFrameRows.h"

#include "gdt/BKWCheckHole.h"
#include "gdt/BKWCheckPointsToObjects.h"
#include "gdt/BKWCheckThickness.h"
#include "gdt/GDTCheckConcentricity.h"
#include "gdt/GDTCheckStraightness.h"
#include "gdt/GDTCheckSurfaceProfileComposite.h"
#include "gdt/GDTCheckTruePositionComposite.h"
#include "gdt/GDTFormChecks.h"
#include "gdt/GDTOrientationChecks.h"
#include "gdt/annotations/CharacteristicAnnotations.h"

#include <algorithm>

namespace
{
// Null when the check is not a T. A derived class also matches its base, which makes the order of
// the tests below matter.
template <class T> const T* As(const FeatureCheckBase& check) { return dynamic_cast<const T*>(&check); }

// The tolerance of the first of the classes the check is one of; empty when none.
template <class First, class... Rest> std::vector<double> SingleTierTolerance(const FeatureCheckBase& check)
{
    if (auto* typed = As<First>(check))
        return {typed->GetTolerance()};
    // The last step must be discarded at compile time: a call with no class left could not deduce
    // First and would not compile.
    if constexpr (sizeof...(Rest) > 0)
        return SingleTierTolerance<Rest...>(check);
    else
        return {};
}
} // namespace

std::unique_ptr<Annotation> NewFrameRow(const FeatureCheckBase& check, size_t tier)
{
    if (auto* profile = As<GDTCheckSurfaceProfile>(check)) {
        auto row = std::make_unique<AnnotateSurfaceProfile>();
        auto* composite = As<GDTCheckSurfaceProfileComposite>(check);
        // Composite profiles enter this branch through their base class. For them tier 0 takes the
        // upper outer tolerance and a later tier the lower one; for a plain profile the tier has
        // no effect.
        row->m_outerTolerance =
            composite && tier > 0 ? composite->GetLowerTierOuterTolerance() : profile->GetOuterTolerance();
        return row;
    }
    if (As<GDTCheckTruePosition>(check))
        return std::make_unique<AnnotateTruePos>();
    if (As<GDTCheckFlatness>(check))
        return std::make_unique<AnnotateFlatness>();
    if (As<GDTCheckCircularity>(check))
        return std::make_unique<AnnotateCircularity>();
    if (As<GDTCheckCylindricity>(check))
        return std::make_unique<AnnotateCylindricity>();
    if (As<GDTCheckStraightness>(check))
        return std::make_unique<AnnotateStraightness>();
    if (As<GDTCheckConcentricity>(check))
        return std::make_unique<AnnotateConcentricity>();
    if (As<GDTCheckAngularity>(check))
        return std::make_unique<AnnotateAngularity>();
    if (As<GDTCheckPerpendicularity>(check))
        return std::make_unique<AnnotatePerpendicularity>();
    if (As<GDTCheckParallelism>(check))
        return std::make_unique<AnnotateParallelism>();
    if (As<BKWCheckHole>(check))
        return std::make_unique<AnnotateBKWCheckHole>();
    return nullptr;
}

std::unique_ptr<Annotation> NewOwnCheckRow(const FeatureCheckBase& check)
{
    if (As<BKWCheckPointsToObjects>(check))
        return std::make_unique<AnnotateBKWCheckPointsToObjects>();
    if (As<BKWCheckThickness>(check))
        return std::make_unique<AnnotateBKWCheckThickness>();
    return nullptr;
}

std::vector<double> FrameToleranceValues(const FeatureCheckBase& check)
{
    // The composite classes before their bases.
    if (auto* composite = As<GDTCheckTruePositionComposite>(check))
        return {composite->GetTolerance(), composite->GetLowerTierTolerance()};
    if (auto* composite = As<GDTCheckSurfaceProfileComposite>(check))
        return {composite->GetTolerance(), composite->GetLowerTierTolerance()};
    // One row of value 0 per tolerance in use, or one empty row when none is.
    if (auto* hole = As<BKWCheckHole>(check)) {
        // Three tolerances with a value give {0, 0, 0}; none gives {0}, so a hole check still gets
        // one row.
        size_t rows = 0;
        for (int c = 0; c < BKWCheckHole::CharacteristicCount; ++c)
            rows += hole->GetTolerance(c).HasValue() ? 1 : 0;
        return std::vector<double>(std::max<size_t>(rows, 1), 0.0);
    }
    // True position and surface profile get here only when they are not composite, so one value is
    // enough for them.
    return SingleTierTolerance<GDTCheckTruePosition, GDTCheckSurfaceProfile, GDTCheckFlatness, GDTCheckCircularity,
                               GDTCheckCylindricity, GDTCheckStraightness, GDTCheckConcentricity, GDTCheckAngularity,
                               GDTCheckPerpendicularity, GDTCheckParallelism>(check);
}

void SetFrameRowTolerance(Annotation& row, double value, const CString& text)
{
    row.m_toleranceValue = value;
    row.m_modifierText = text;
    row.m_valueText = text;
}
