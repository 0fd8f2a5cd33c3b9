#include "gdtengine/tolerances/FeatureSizeDimensions.h"

#include "gdtengine/tolerances/CompoundDimensions.h"
#include "gdtengine/tolerances/PatternNominal.h"

namespace GDTAnalysis
{

namespace
{
constexpr int SizeKindOfLength = 1;
constexpr int SizeKindOfWidth = 0;

// The feature's nominal size of `kind`, or the common one of a one-type pattern's members (each
// must be a feature of size, else error 20 with the pattern's name). Nothing when the feature is
// neither.
std::optional<bool> NominalSize(IGDTFeature& feature, int kind, double& nominal)
{
    double size = 0.0;
    if (const auto own = NominalSizeOf(&feature, kind, size)) {
        if (*own)
            nominal = size;
        return own;
    }
    return CommonMemberNominal(feature, nominal, [&](IGDTObject* member, double& value) {
        const auto sized = NominalSizeOf(member, kind, value);
        return sized ? *sized : Refuse(ErrorCodes::NotAFeatureOfSize, feature);
    });
}
} // namespace

bool IGDTLength::ComputeFeatureNominal(double* nominal)
{
    IGDTFeature* feature = ToleranceFeature();
    if (!feature)
        return false;
    const auto sized = NominalSize(*feature, SizeKindOfLength, *nominal);
    return sized ? *sized : Refuse(ErrorCodes::NotAFeatureOfSize, *feature);
}

// Unlike the length, a width on what gives no size fails without a message.
bool IGDTWidth::ComputeFeatureNominal(double* nominal)
{
    IGDTFeature* feature = ToleranceFeature();
    return feature && NominalSize(*feature, SizeKindOfWidth, *nominal).value_or(false);
}
} // namespace GDTAnalysis
