/*
 * Turns values into colours on a scale of three colours and counts how many lie within tolerance.
 * GetColor works from the options alone; the stored values feed the counts and the automatic
 * limits. OnEdit runs the dialog through PopDialog and, only after OK, calls OnUpdate, an empty
 * hook here.
 */
#include "olmarek/ui/ColorOb.h"

#include "olmarek/ui/DColorization.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/archive/CArchive.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(ColorOb, CObject, 0)

namespace {

Vector Blend(const Vector& from, const Vector& to, double t)
{
    // Clamped so that a value beyond a saturation limit gets the end colour instead of one past
    // it.
    t = std::clamp(t, 0.0, 1.0);
    return from + (to - from) * t;
}

// Where a value lies between two limits, 0 to 1 (0 when the limits coincide).
double Fraction(double value, double low, double high) { return high == low ? 0.0 : (value - low) / (high - low); }

} // namespace

// The base is built afresh because a CObject cannot be copied; assignment does the rest.
ColorOb::ColorOb(const ColorOb& other) : CObject() { *this = other; }

ColorOb& ColorOb::operator=(const ColorOb& other)
{
    m_values = other.m_values;
    m_options = other.m_options;
    return *this;
}

Vector ColorOb::GetColor(double value, BOOL& outOfRange) const
{
    const ColorObOpt& o = m_options;
    // Decided by the saturation limits under every ranging method; a value exactly on a limit is
    // still in range.
    outOfRange = value > o.m_dHighSaturation || value < o.m_dLowSaturation;
    switch (o.m_nRangingMethod) {
    case ColorObOpt::toleranceGoNoGo:
        if (value > o.m_dHighTolerance)
            return o.m_highColor;
        if (value < o.m_dLowTolerance)
            return o.m_lowColor;
        return o.m_midColor;
    case ColorObOpt::toleranceContinuous:
        if (value > o.m_dHighTolerance)
            return Blend(o.m_midColor, o.m_highColor, Fraction(value, o.m_dHighTolerance, o.m_dHighSaturation));
        // Both differences are negative below tolerance, so the fraction is positive: with
        // tolerance -1 and saturation -3, the value -2 gives -1 / -2 = 0.5, halfway to the low
        // colour.
        if (value < o.m_dLowTolerance)
            return Blend(o.m_midColor, o.m_lowColor, Fraction(value, o.m_dLowTolerance, o.m_dLowSaturation));
        return o.m_midColor;
    case ColorObOpt::continuousOverRange: {
        const double t = Fraction(value, o.m_dLowSaturation, o.m_dHighSaturation);
        // Each half of the range is stretched to 0 to 1: t = 0.25 lies halfway from low to middle,
        // 0.75 halfway from middle to high, and both halves meet in the middle colour at 0.5.
        return t < 0.5 ? Blend(o.m_lowColor, o.m_midColor, t * 2) : Blend(o.m_midColor, o.m_highColor, t * 2 - 1);
    }
    default:
        return o.m_midColor;
    }
}

Vector ColorOb::GetColor(double value) const
{
    BOOL outOfRange = FALSE;
    return GetColor(value, outOfRange);
}

int ColorOb::GetScaleHeight(double value, int barHeight) const
{
    // With limits -2 and 2 and a bar of 200, the value 1 gives 0.75 and a height of 150; values
    // outside stop at 0 or 200.
    const double t = std::clamp(Fraction(value, m_options.m_dLowSaturation, m_options.m_dHighSaturation), 0.0, 1.0);
    return int(t * barHeight);
}

void ColorOb::GetRangeHitCount(double low, double high, int& count, double& fraction) const
{
    count = 0;
    // Both limits count as inside, and each comparison adds 0 or 1.
    for (INT_PTR i = 0; i < m_values.GetSize(); ++i)
        count += m_values[i] >= low && m_values[i] <= high;
    fraction = m_values.IsEmpty() ? 0.0 : double(count) / double(m_values.GetSize());
}

bool ColorOb::GetToleranceCounts(int& inCount, int& outCount, double& inPercent, double& outPercent) const
{
    inCount = outCount = 0;
    inPercent = outPercent = 0;
    if (m_values.IsEmpty())
        return false;
    GetRangeHitCount(m_options.m_dLowTolerance, m_options.m_dHighTolerance, inCount, inPercent);
    // Taken as the remainder, so the two counts add up to all values: 3 of 4 inside gives 75 and
    // 25 percent.
    outCount = int(m_values.GetSize()) - inCount;
    inPercent *= 100.0;
    outPercent = 100.0 - inPercent;
    return true;
}

double ColorOb::GetMinofAbs() const
{
    double smallest = 0;
    // The first value seeds the minimum; starting from 0 would give 0 for every set. An empty set
    // does give 0.
    for (INT_PTR i = 0; i < m_values.GetSize(); ++i)
        smallest = i == 0 ? std::abs(m_values[i]) : std::min(smallest, std::abs(m_values[i]));
    return smallest;
}

int ColorOb::PopDialog()
{
    DColorization dialog(m_options);
    DlgFontCode::PreModalWithFont(&dialog, olmarek::IDD_COLORIZATION);
    if (dialog.DoModal() != IDOK)
        return 0;
    // Taken over before the automatic ranges are set, as the dialog's limits would otherwise
    // overwrite them.
    m_options = dialog.m_options;
    if (dialog.m_bAutoRange)
        ResetRanges();
    return 1;
}

void ColorOb::OnEdit()
{
    if (PopDialog())
        OnUpdate();
}

void ColorOb::OnUpdate() {}

// Any negative range means limits from the stored values.
void ColorOb::ResetRanges() { AutoSetRanges(-1.0); }

void ColorOb::AutoSetRanges(double range)
{
    // A range of 0.5 gives the limits -0.5 and 0.5. A negative one takes the smallest and largest
    // value, or keeps the limits when there are no values.
    if (range >= 0) {
        m_options.m_dHighSaturation = range;
        m_options.m_dLowSaturation = -range;
        return;
    }
    if (m_values.IsEmpty())
        return;
    m_options.m_dHighSaturation = GetMax();
    m_options.m_dLowSaturation = GetMin();
}

void ColorOb::Scale(double factor)
{
    m_options.Scale(factor);
    for (INT_PTR i = 0; i < m_values.GetSize(); ++i)
        m_values[i] *= factor;
}

void ColorOb::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version = 0;
        // The version must be read although nothing depends on it, or the options would start one
        // byte early. Options and values follow in the same order in both directions.
        ar >> version;
    }
    m_options.Serialize(ar);
    m_values.Serialize(ar);
}
