/*
 * Stores, prints and converts dimension tolerances of three kinds, each adding its own values to a
 * shared tolerance type and quantity. A kind saves the base part first and then its doubles
 * through SerializeValues, so an archive holds two version bytes, one for each part. The quantity
 * steers the rest: only lengths are scaled, and the engine receives values only for lengths and
 * angles. CopyValuesFrom carries the numbers over when one kind takes the place of another.
 */
#include "gdt/GDTDimension.h"

#include "document/CTDoc.h"
#include "document/settings/VXJobUnitsProfile.h"
#include "gdt/GDTSymbolFont.h"
#include "gdt/OstregaUnitsProfile.h"
#include "gdtengine/model/DimensionTolerance.h"
#include "platform/archive/CArchive.h"

#include <cmath>

IMPLEMENT_SERIAL(GDTDimension, CObject, 0)
IMPLEMENT_SERIAL(GDTDimensionLimit, GDTDimension, 0)
IMPLEMENT_SERIAL(GDTDimensionPlusMinus, GDTDimension, 0)
IMPLEMENT_SERIAL(GDTDimensionExact, GDTDimension, 0)

namespace
{
// The engine's dimension types.
constexpr int kEngineNone = 0;
// These numbers differ from ToleranceType: plus/minus is 1 here and 2 there, limits are 2 here and
// 1 there. Passing a tolerance type straight to the engine would swap the two kinds.
constexpr int kEnginePlusMinus = 1;
constexpr int kEngineLimits = 2;

// Without a current document there is no job setting for the decimals, and the text falls back to
// the six of "%f".
CString FormatNumber(double value)
{
    if (const CTDoc* doc = GetCurrentDoc())
        return doc->FormatNumber(value);
    CString text;
    text.Format("%f", value);
    return text;
}

// A negative number brings its own minus, so only a positive deviation needs a sign put before it;
// zero gets none.
const char* Sign(double deviation)
{
    return deviation > 0.0 ? "+" : "";
}

CString SignedNumber(double deviation)
{
    return CString(Sign(deviation)) + FormatNumber(deviation);
}
} // namespace

void GDTDimension::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << ArchiveVersion << BYTE(m_toleranceType & 0xFF) << BYTE(m_quantity & 0xFF);
        return;
    }
    BYTE version;
    ar >> version;
    BYTE value;
    // A version 0 archive holds no type, so the one set by the kind's constructor stays.
    if (version >= 1) {
        ar >> value;
        m_toleranceType = value;
    }
    if (version >= 2) {
        ar >> value;
        m_quantity = value;
    } else {
        // Archives below version 2 hold no quantity and are read as lengths, so scaling and unit
        // conversion apply to them.
        m_quantity = Length;
    }
}

// The order of the pointers is the archive order, so reordering a caller's array would load stored
// numbers into the wrong members. The version byte is not evaluated on reading but has to be
// consumed before the doubles.
void GDTDimension::SerializeValues(CArchive& ar, double* values[], int count)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
        for (int i = 0; i < count; ++i)
            ar << *values[i];
        return;
    }
    BYTE version;
    ar >> version;
    for (int i = 0; i < count; ++i)
        ar >> *values[i];
}

void GDTDimension::GetAnnotationTexts(CString& nominal, CString& upper, CString& lower) const
{
    nominal.Empty();
    upper.Empty();
    lower.Empty();
}

double GDTDimension::ToEngineUnits(double value) const
{
    const VXJobUnitsProfile job;
    const OstregaUnitsProfile engine;
    if (m_quantity == Length)
        return BKWUnits::Length::Convert(value, job, engine);
    if (m_quantity == AngleQuantity)
        return BKWUnits::Angle::Convert(value, job, engine);
    return value;
}

bool GDTDimension::BeginTolerance(GDTAnalysis::IGDTDimensionTolerance& tolerance, int dimensionType) const
{
    // The type is set first and taken back to 0 for a quantity that is neither length nor angle.
    // Callers send their values only on true, so the engine is not left with a type that lacks its
    // values.
    tolerance.SetDimensionType(dimensionType);
    if (m_quantity == Length || m_quantity == AngleQuantity)
        return true;
    tolerance.SetDimensionType(kEngineNone);
    return false;
}

void GDTDimension::ApplyToTolerance(GDTAnalysis::IGDTDimensionTolerance* tolerance) const
{
    if (tolerance)
        tolerance->SetDimensionType(kEngineNone);
}

// Chooses the conversion by the classes of both objects, not by their tolerance types. Type and
// quantity are not copied; whoever needs them has to set them, as AlignDimensionKind does with the
// quantity.
void GDTDimension::CopyValuesFrom(const GDTDimension& other)
{
    const auto* limit = dynamic_cast<const GDTDimensionLimit*>(&other);
    const auto* plusMinus = dynamic_cast<const GDTDimensionPlusMinus*>(&other);
    const auto* exact = dynamic_cast<const GDTDimensionExact*>(&other);
    if (auto* self = dynamic_cast<GDTDimensionLimit*>(this)) {
        if (limit) {
            self->m_minValue = limit->m_minValue;
            self->m_maxValue = limit->m_maxValue;
        } else if (plusMinus) {
            // The variances are signed, so both are added: nominal 10 with -0.1 and +0.2 gives the
            // limits 9.9 and 10.2.
            self->m_minValue = plusMinus->m_nominalValue + plusMinus->m_lowVariance;
            self->m_maxValue = plusMinus->m_nominalValue + plusMinus->m_highVariance;
        } else if (exact) {
            self->m_minValue = self->m_maxValue = exact->m_nominalValue;
        }
    } else if (auto* self = dynamic_cast<GDTDimensionPlusMinus*>(this)) {
        if (limit) {
            // The lower limit becomes the nominal: 9.9 to 10.2 turns into 9.9 with 0 and +0.3. The
            // range is kept, but a nominal of 10 that was once turned into limits does not come
            // back.
            self->m_nominalValue = limit->m_minValue;
            self->m_lowVariance = 0.0;
            self->m_highVariance = limit->m_maxValue - limit->m_minValue;
        } else if (plusMinus) {
            self->m_nominalValue = plusMinus->m_nominalValue;
            self->m_highVariance = plusMinus->m_highVariance;
            self->m_lowVariance = plusMinus->m_lowVariance;
        } else if (exact) {
            self->m_nominalValue = exact->m_nominalValue;
            self->m_highVariance = self->m_lowVariance = 0.0;
        }
    } else if (auto* self = dynamic_cast<GDTDimensionExact*>(this)) {
        // One number is all that remains: limits of 9.9 and 10.2 leave 9.9.
        if (limit)
            self->m_nominalValue = limit->m_minValue;
        else if (plusMinus)
            self->m_nominalValue = plusMinus->m_nominalValue;
        else if (exact)
            self->m_nominalValue = exact->m_nominalValue;
    }
}

// Limits

void GDTDimensionLimit::Serialize(CArchive& ar)
{
    GDTDimension::Serialize(ar);
    double* values[] = {&m_minValue, &m_maxValue};
    SerializeValues(ar, values, 2);
}

void GDTDimensionLimit::ScaleLengths(double factor)
{
    // Angles do not depend on the length unit, so they stay as they are.
    if (m_quantity != Length)
        return;
    m_minValue *= factor;
    m_maxValue *= factor;
}

CString GDTDimensionLimit::GetText() const
{
    CString text;
    text.Format("%f - %f", m_minValue, m_maxValue);
    return text;
}

void GDTDimensionLimit::GetAnnotationTexts(CString& nominal, CString& upper, CString& lower) const
{
    nominal.Empty();
    upper = FormatNumber(m_maxValue);
    lower = FormatNumber(m_minValue);
}

void GDTDimensionLimit::ApplyToTolerance(GDTAnalysis::IGDTDimensionTolerance* tolerance) const
{
    if (tolerance && BeginTolerance(*tolerance, kEngineLimits))
        tolerance->SetLimits(ToEngineUnits(m_minValue), ToEngineUnits(m_maxValue));
}

// Nominal with deviations

void GDTDimensionPlusMinus::Serialize(CArchive& ar)
{
    GDTDimension::Serialize(ar);
    // High comes before low in the archive, while SetPlusMinus takes low before high.
    double* values[] = {&m_nominalValue, &m_highVariance, &m_lowVariance};
    SerializeValues(ar, values, 3);
}

void GDTDimensionPlusMinus::ScaleLengths(double factor)
{
    if (m_quantity != Length)
        return;
    // The deviations are lengths too and scale with the nominal: factor 25.4 turns 1 with +0.01
    // into 25.4 with +0.254.
    m_nominalValue *= factor;
    m_highVariance *= factor;
    m_lowVariance *= factor;
}

CString GDTDimensionPlusMinus::GetText() const
{
    CString text;
    // Nominal 10 with +0.2 and -0.1 reads "10.000000 +0.200000 -0.100000", whatever decimals the
    // job uses.
    text.Format("%f %s%f %s%f", m_nominalValue, Sign(m_highVariance), m_highVariance, Sign(m_lowVariance),
                m_lowVariance);
    return text;
}

void GDTDimensionPlusMinus::GetAnnotationTexts(CString& nominal, CString& upper, CString& lower) const
{
    nominal = FormatNumber(m_nominalValue);
    upper.Empty();
    lower.Empty();
    if (m_highVariance == 0.0 && m_lowVariance == 0.0)
        return;
    // Deviations such as +0.1 and -0.1 join the nominal text behind one symbol, and upper and
    // lower stay empty. With +0.2 and -0.1 the two separate texts are filled instead.
    if (std::fabs(m_highVariance) == std::fabs(m_lowVariance)) {
        nominal += GDTSymbolChar(0xB1) + FormatNumber(std::fabs(m_highVariance));
        return;
    }
    upper = SignedNumber(m_highVariance);
    lower = SignedNumber(m_lowVariance);
}

void GDTDimensionPlusMinus::ApplyToTolerance(GDTAnalysis::IGDTDimensionTolerance* tolerance) const
{
    if (tolerance && BeginTolerance(*tolerance, kEnginePlusMinus))
        tolerance->SetPlusMinus(ToEngineUnits(m_nominalValue), ToEngineUnits(m_lowVariance),
                                ToEngineUnits(m_highVariance));
}

// Exact value

void GDTDimensionExact::Serialize(CArchive& ar)
{
    GDTDimension::Serialize(ar);
    double* values[] = {&m_nominalValue};
    SerializeValues(ar, values, 1);
}

void GDTDimensionExact::ScaleLengths(double factor)
{
    if (m_quantity == Length)
        m_nominalValue *= factor;
}

CString GDTDimensionExact::GetText() const
{
    CString text;
    text.Format("%f", m_nominalValue);
    return text;
}

void GDTDimensionExact::GetAnnotationTexts(CString& nominal, CString& upper, CString& lower) const
{
    nominal = FormatNumber(m_nominalValue);
    upper.Empty();
    lower.Empty();
}

void GDTDimensionExact::ApplyToTolerance(GDTAnalysis::IGDTDimensionTolerance* tolerance) const
{
    // An exact value goes to the engine as plus/minus with both deviations zero.
    if (tolerance && BeginTolerance(*tolerance, kEnginePlusMinus))
        tolerance->SetPlusMinus(ToEngineUnits(m_nominalValue), 0.0, 0.0);
}
