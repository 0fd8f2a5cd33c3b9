/*
 * Turns a feature check that has a dimension into the annotation that shows it. NewKind picks the
 * annotation class and finds the check's dimension, SetTolerance fills in values and texts from
 * it, and NewCheckDimension joins the two. The result is null when the check has no dimension or
 * the dimension has no known tolerance form; otherwise the caller owns it.
 */
#include "gdt/annotations/CheckDimensions.h"

#include "gdt/GDTBetweenChecks.h"
#include "gdt/GDTDimension.h"
#include "gdt/GDTSizeChecks.h"
#include "gdt/annotations/DimensionAnnotations.h"

namespace
{
template <class T> const T* CheckAs(const FeatureCheckBase& check)
{
    return dynamic_cast<const T*>(&check);
}

// The annotation kind of the check and its dimension; null for a check without one.
std::unique_ptr<AnnotateTTFLengthDim> NewKind(const FeatureCheckBase& check, const GDTDimension*& dimension)
{
    // The dimension pointer is set exactly when an annotation is returned, and it refers to the
    // check's own dimension rather than a copy.
    if (auto* distance = CheckAs<GDTCheckDistanceBetween>(check)) {
        dimension = &distance->GetDimension();
        return std::make_unique<AnnotateTTFLengthDim>();
    }
    if (auto* angle = CheckAs<GDTCheckAngleBetween>(check)) {
        dimension = &angle->GetDimension();
        return std::make_unique<AnnotateTTFAngleDim>();
    }
    if (auto* diameter = CheckAs<GDTCheckDiameter>(check)) {
        dimension = &diameter->GetDimension();
        return std::make_unique<AnnotateTTFDiameterDim>();
    }
    if (auto* radius = CheckAs<GDTCheckRadius>(check)) {
        dimension = &radius->GetDimension();
        // A radius check uses the diameter kind as well.
        return std::make_unique<AnnotateTTFDiameterDim>();
    }
    return nullptr;
}

// The job's number form: fixed point with its decimal places.
CString Formatted(int decimals, double value)
{
    CString text;
    // The asterisk takes the number of decimal places from the argument: 12.5 with 3 places gives
    // "12.500".
    text.Format("%0.*f", decimals, value);
    return text;
}

// Format, nominal, deviations and the texts the format shows; false for a dimension without a
// tolerance.
bool SetTolerance(AnnotateTTFLengthDim& annotation, const GDTDimension& dimension, int decimals)
{
    if (auto* limits = dynamic_cast<const GDTDimensionLimit*>(&dimension)) {
        // The limits stand in the deviations of a zero nominal.
        annotation.m_toleranceFormat = AnnotateTTFLengthDim::LimitsInLine;
        // For limits 9.9 and 10.1 with one decimal place, the deviations become 9.9 and 10.1 and
        // the nominal text "0.0".
        annotation.m_nominalValue = 0.0;
        annotation.m_upperDeviation = limits->m_maxValue;
        annotation.m_lowerDeviation = limits->m_minValue;
        annotation.m_upperLimitText = Formatted(decimals, limits->m_maxValue);
        annotation.m_lowerLimitText = Formatted(decimals, limits->m_minValue);
    } else if (auto* plusMinus = dynamic_cast<const GDTDimensionPlusMinus*>(&dimension)) {
        annotation.m_toleranceFormat = AnnotateTTFLengthDim::PlusMinus;
        annotation.m_nominalValue = plusMinus->m_nominalValue;
        annotation.m_upperDeviation = plusMinus->m_highVariance;
        annotation.m_lowerDeviation = plusMinus->m_lowVariance;
        // The texts carry no added plus sign: a high variance of 0.1 with two places reads "0.10".
        annotation.m_upperDeviationText = Formatted(decimals, plusMinus->m_highVariance);
        annotation.m_lowerDeviationText = Formatted(decimals, plusMinus->m_lowVariance);
    } else if (auto* exact = dynamic_cast<const GDTDimensionExact*>(&dimension)) {
        annotation.m_toleranceFormat = AnnotateTTFLengthDim::Exact;
        annotation.m_nominalValue = exact->m_nominalValue;
    } else {
        return false;
    }
    // Shared by the three formats, so it has to follow the branches that set the nominal value.
    annotation.m_nominalText = Formatted(decimals, annotation.m_nominalValue);
    return true;
}
} // namespace

std::unique_ptr<AnnotateTTFLengthDim> NewCheckDimension(const FeatureCheckBase& check, int decimalPlaces)
{
    const GDTDimension* dimension = nullptr;
    std::unique_ptr<AnnotateTTFLengthDim> annotation = NewKind(check, dimension);
    // The order of the two tests matters: the dimension pointer is still null when NewKind returns
    // nothing, and it is dereferenced only after that case is ruled out.
    if (!annotation || !SetTolerance(*annotation, *dimension, decimalPlaces))
        return nullptr;
    annotation->m_decimalPlaces = decimalPlaces;
    return annotation;
}
