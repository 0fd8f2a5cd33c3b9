#include "gdtengine/tolerances/AngularDimensions.h"

#include "gdtengine/tolerances/CompoundComponents.h"
#include "gdtengine/tolerances/DimensionSupports.h"
#include "gdtengine/tolerances/PatternNominal.h"

namespace GDTAnalysis
{

namespace
{
// The nominal value and leg length of `support`'s kind, from `read(support, value, leg)`:
// for a one-type pattern from its members (values agreeing within 0.00001), otherwise from the
// feature itself; error 20 for what lacks the support.
template <class Support, class Read>
bool SupportedNominal(IGDTFeature& feature, double& nominal, Read read)
{
    const auto common = CommonMemberNominal(feature, nominal, [&](IGDTObject* member, double& value) {
        double leg = 0.0;
        Support* support = SupportOf<Support>(member);
        return support ? read(*support, value, leg) : Refuse(ErrorCodes::NotAFeatureOfSize, feature);
    });
    if (common)
        return *common;
    Support* support = SupportOf<Support>(&feature);
    if (!support)
        return Refuse(ErrorCodes::NotAFeatureOfSize, feature);
    double value = 0.0, leg = 0.0;
    if (!read(*support, value, leg))
        return false;
    nominal = value;
    return true;
}

// The leg length: from the first member of a one-type pattern (true, untouched, without members),
// otherwise from the feature.
template <class Support, class Read>
bool SupportedLegLength(IGDTFeature& feature, double& length, Read read)
{
    IGDTObject* source = &feature;
    if (const auto members = OneTypeMembers(feature)) {
        if (!*members || (*members)->empty())
            return true;
        source = (*members)->front();
    }
    Support* support = SupportOf<Support>(source);
    if (!support)
        return Refuse(ErrorCodes::NotAFeatureOfSize, feature);
    double value = 0.0;
    return read(*support, value, length);
}

bool ReadConeAngle(ISupportGDTConeAngle& support, double& angle, double& leg)
{
    return support.GetNominalConeAngle(angle, leg);
}
} // namespace

bool IGDTConeAngle::ComputeNominal(double* nominal)
{
    if (const auto stated = StatedNominal(nominal))
        return *stated;
    IGDTFeature* feature = ToleranceFeature();
    return feature && SupportedNominal<ISupportGDTConeAngle>(*feature, *nominal, ReadConeAngle);
}

bool IGDTConeAngle::GetNominalLegLength(double& length)
{
    IGDTFeature* feature = ToleranceFeature();
    return feature && SupportedLegLength<ISupportGDTConeAngle>(*feature, length, ReadConeAngle);
}

bool IGDTChamferDimension::ComputeNominal(double* nominal)
{
    if (const auto stated = StatedNominal(nominal))
        return *stated;
    IGDTFeature* feature = ToleranceFeature();
    return feature && SupportedNominal<ISupportGDTChamferDimension>(
                          *feature, *nominal, [this](ISupportGDTChamferDimension& support, double& value,
                                                     double& leg) {
                              return support.GetNominalChamfer(m_kind, value, leg);
                          });
}

bool IGDTChamferDimension::GetNominalLegLength(double& length)
{
    IGDTFeature* feature = ToleranceFeature();
    return feature && SupportedLegLength<ISupportGDTChamferDimension>(
                          *feature, length, [this](ISupportGDTChamferDimension& support, double& value,
                                                   double& leg) {
                              return support.GetNominalChamfer(m_kind, value, leg);
                          });
}
} // namespace GDTAnalysis
