#include "gdtengine/features/PatternCompositeDistanceSupport.h"

#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/features/PatternMemberCopies.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/CompositeDistanceBetween.h"

namespace GDTAnalysis
{

namespace
{
IGDTCompositeDistanceBetween* CompositeOf(IGDTAnnotation* annotation)
{
    return dynamic_cast<IGDTCompositeDistanceBetween*>(annotation);
}

// The upper tier runs when the reference member is not the origin itself.
bool HasUpperTier(IGDTCompositeDistanceBetween& tolerance)
{
    return tolerance.GetReferenceMember() && tolerance.GetReferenceMember() != tolerance.GetOriginFeature();
}

// Only one-dimensional distances chain along the pattern.
bool AlongOneDirection(IGDTCompositeDistanceBetween& tolerance)
{
    if (tolerance.GetDistanceKind() == IGDTDistanceBetween::AlongDirection)
        return true;
    GetErrorList()->emplace_back(IGDTCompositeDistanceBetween::NotAlongOneDirection, tolerance.GetName());
    return false;
}
} // namespace

bool CPatternCompositeDistanceSupport::WalkTiers(IGDTCompositeDistanceBetween& tolerance, bool prepare, int a, int b)
{
    if (HasUpperTier(tolerance)) {
        CGDTDistanceBetween upper;
        tolerance.CopyUpperTierTo(upper);
        if (!upper.Validate())
            return false;
    }
    std::vector<IGDTFeature*> leaves, origins, targets;
    Pattern().GetLeafFeatures(leaves);
    tolerance.GetFeaturePairs(leaves, origins, targets);
    for (size_t i = 0; i < origins.size(); ++i) {
        CGDTDistanceBetween link;
        tolerance.CopyLowerTierTo(link);
        link.SetOriginFeature(origins[i]);
        link.SetFeature(targets[i]);
        if (!(prepare ? link.Prepare(a, b) : link.Validate()))
            return false;
    }
    return true;
}

bool CPatternCompositeDistanceSupport::Check(IGDTAnnotation* annotation)
{
    IGDTCompositeDistanceBetween* tolerance = CompositeOf(annotation);
    return tolerance && AlongOneDirection(*tolerance) && WalkTiers(*tolerance, false, 0, 0);
}

bool CPatternCompositeDistanceSupport::Prepare(IGDTAnnotation* annotation, int a, int b)
{
    IGDTCompositeDistanceBetween* tolerance = CompositeOf(annotation);
    return tolerance && AlongOneDirection(*tolerance) && WalkTiers(*tolerance, true, a, b);
}

bool CPatternCompositeDistanceSupport::Evaluate(IGDTAnnotation* annotation)
{
    IGDTCompositeDistanceBetween* tolerance = CompositeOf(annotation);
    if (!tolerance)
        return false;
    bool ok = true;
    std::vector<CDistanceBetweenResult> collected;
    CUnitVector direction;
    if (HasUpperTier(*tolerance)) {
        CGDTDistanceBetween upper;
        tolerance->CopyUpperTierTo(upper);
        if (upper.Evaluate()) {
            for (const CDistanceBetweenResult& record : upper.GetResults())
                collected.push_back(record);
            // Measured once more for the direction the upper tier was measured along.
            bool twoSided = false;
            double dMin = 0.0, dMax = 0.0;
            CFittingGDT fitting;
            fitting.ComputeDistanceBetween(&upper, 1, twoSided, dMin, dMax, direction, nullptr, nullptr, nullptr,
                                           nullptr);
        } else {
            ok = false;
        }
    }
    std::vector<IGDTFeature*> leaves, origins, targets;
    Pattern().GetLeafFeatures(leaves);
    tolerance->GetFeaturePairs(leaves, origins, targets);
    for (size_t i = 0; i < origins.size(); ++i) {
        CGDTDistanceBetween link;
        tolerance->CopyLowerTierTo(link);
        link.SetOriginFeature(origins[i]);
        link.SetFeature(targets[i]);
        if (tolerance->IsFeatureAlignedDirection() && direction.IsValid()) {
            // The links measure along the upper tier's direction.
            link.SetFeatureAlignedDirection(false);
            link.SetDirection(direction);
            link.SetDirectionMode(4);
            link.SetActualFrame(CTransform());
            link.SetNominalFrame(CTransform());
            link.SetDistanceKind(IGDTDistanceBetween::AlongDirection);
        }
        if (link.Evaluate())
            for (const CDistanceBetweenResult& record : link.GetResults())
                collected.push_back(record);
        else
            ok = false;
        link.SetOriginFeature(nullptr);
    }
    if (!ok) {
        tolerance->SetStatus(3);
        return false;
    }
    CombineWorstExcess(*tolerance, collected, [](const CDistanceBetweenResult& record) { return record.GetValue(); });
    return true;
}
} // namespace GDTAnalysis
