/*
 * Works out the nominal size and the limits of diameter and radius dimensions. The nominal comes
 * from the drawing, a size supplied by the caller, a pattern's pitch circle or the feature itself,
 * in that order. GetSizeLimits hands its limits out as diameters even for a radius, while
 * ComputeNominal answers in the dimension's own terms. During a limits computation the supplied
 * size travels through m_givenSize.
 */
#include "gdtengine/tolerances/SizeTolerances.h"

#include "gdtengine/features/FilletFeature.h"
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/model/FeatureAspects.h"

#include <cmath>

namespace GDTAnalysis
{

namespace
{
// Pattern members' nominal sizes agree within this.
constexpr double SameSize = 0.00001;
} // namespace

IGDTSizeTolerance* SizeToleranceOf(IGDTAnnotation* tolerance)
{
    void* out = nullptr;
    if (!tolerance || !tolerance->QueryInterface(GDTIds::SizeTolerance, &out) || !out)
        return nullptr;
    return static_cast<IGDTSizeTolerance*>(out);
}

bool IGDTSizeDimension::PitchCircle(CCircle& circle)
{
    IGDTFeature* feature = GetFeature();
    if (!feature)
        return Refuse(ErrorCodes::NoToleranceFeature, *this);
    IGDTPattern* pattern = AsPattern(feature);
    if (!pattern)
        return Refuse(InvalidFeatureError(), *feature);
    // A pattern without a member circle is reported differently: a radius names its
    // invalid-feature error, a diameter says the pattern is not circular.
    return pattern->GetMemberCircle(circle) ||
           Refuse(IsRadius() ? InvalidFeatureError() : ErrorCodes::NotACircularPattern, *feature);
}

bool IGDTSizeDimension::ComputeLimits(double* lower, double* upper)
{
    return GetSizeLimits(*lower, *upper, false, 0.0);
}

bool IGDTSizeDimension::GetSizeLimits(double& lower, double& upper, bool useSize, double size)
{
    CCircle pitch;
    // Mode 1 needs a pitch circle whatever the dimension type, so its absence stops the call
    // before limits are sought.
    if (m_mode == 1 && !PitchCircle(pitch))
        return false;
    const int type = GetDimensionType();
    if (type < 1 || type > 9)
        return Refuse(ErrorCodes::NoToleranceValues, *this);
    if (IsRadius() && (type == 6 || type == 7)) {
        // A fit code applies to the diameter: look up the limits of twice the radius.
        double radius = GetNominal();
        // The supplied size is in the dimension's own terms, here a radius, and is doubled below.
        if (type == 7 && useSize)
            radius = size;
        else if (type == 7 && !ComputeNominal(&radius))
            return false;
        return LookUpLimitsAndFits(GetText(), 2.0 * radius, &lower, &upper);
    }
    // ComputeNominal reads this member; it is reset right after so that a later call does not pick
    // up an old size.
    m_givenSize = useSize ? std::optional<double>(size) : std::nullopt;
    const bool found = ComputeLimitsByType(&lower, &upper);
    m_givenSize.reset();
    // A radius of 5 with limits 4.9 and 5.1 leaves as 9.8 and 10.2. The fit-code path above
    // returns before this and is not doubled twice.
    if (found && IsRadius()) {
        lower *= 2.0;
        upper *= 2.0;
    }
    return found;
}

bool IGDTSizeDimension::ComputeNominal(double* nominal)
{
    // An engaged result ends the search even when it holds false.
    if (const auto stated = StatedNominal(nominal))
        return *stated;
    if (m_givenSize) {
        *nominal = *m_givenSize;
        return true;
    }
    IGDTFeature* feature = GetFeature();
    if (!feature)
        return Refuse(ErrorCodes::NoToleranceFeature, *this);
    CCircle pitch;
    if (m_mode == 1) {
        if (!PitchCircle(pitch))
            return false;
        *nominal = IsRadius() ? pitch.GetRadius() : pitch.GetDiameter();
        return true;
    }
    double diameter = 0.0;
    if (!NominalDiameter(*feature, diameter))
        return false;
    *nominal = IsRadius() ? diameter / 2.0 : diameter;
    return true;
}

// Three outcomes: no value when the item has no size of its own, false when it has one that could
// not be obtained, true with the diameter set. Fillets count only for radius dimensions; a fillet
// radius of 3 gives 6.
std::optional<bool> IGDTSizeDimension::OwnDiameter(IGDTObject& item, double& diameter)
{
    void* sized = nullptr;
    if (item.QueryInterface(GDTIds::FeatureOfSize, &sized) && sized)
        return static_cast<IGDTFeatureOfSize*>(sized)->GetNominalSize(&diameter, 0, 0.0);
    if (IGDTFillet* fillet = IsRadius() ? AsFillet(&item) : nullptr) {
        diameter = 2.0 * fillet->GetNominalRadius();
        return true;
    }
    return std::nullopt;
}

bool IGDTSizeDimension::NominalDiameter(IGDTFeature& feature, double& diameter)
{
    if (const std::optional<bool> own = OwnDiameter(feature, diameter))
        return *own;
    void* out = nullptr;
    IGDTPattern* pattern = AsPattern(&feature);
    // Patterns of patterns are refused; only direct members are measured.
    if (!pattern || pattern->GetMemberTypeId() == GDTIds::PatternType ||
        !feature.QueryInterface(GDTIds::SubFeatures, &out) || !out)
        return Refuse(ErrorCodes::NotAFeatureOfSize, feature);
    bool first = true;
    for (IGDTObject* member : static_cast<IGDTSubFeatures*>(out)->GetSubFeatures()) {
        double size = 0.0;
        const std::optional<bool> own = OwnDiameter(*member, size);
        if (!own)
            return Refuse(ErrorCodes::NotAFeatureOfSize, feature);
        if (!*own)
            return false;
        // Members are compared with the first, not with each other: 10, 10.000008 and 9.999995
        // agree, and the result is 10.
        if (first)
            diameter = size;
        else if (std::fabs(size - diameter) > SameSize)
            return false;
        first = false;
    }
    // A pattern with no members leaves first set and is refused.
    return !first || Refuse(ErrorCodes::NotAFeatureOfSize, feature);
}
} // namespace GDTAnalysis
