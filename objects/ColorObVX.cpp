#include "objects/ColorObVX.h"

#include "objects/Blob.h"

#include <cmath>

IMPLEMENT_SERIAL(ColorObVX, ColorOb, 0)

void ColorObVX::OnEdit()
{
    NotifyEdit();
}

void ColorObVX::OnUpdate()
{
    NotifyUpdate();
}

void ColorObVX::NotifyEdit()
{
    if (m_owner)
        m_owner->OnColorScaleEdit();
}

void ColorObVX::NotifyUpdate()
{
    if (m_owner)
        m_owner->OnColorScaleUpdate();
}

ColorObVX::Layout ColorObVX::ComputeLayout(int width, int height, int column)
{
    Layout layout;
    layout.height = int(0.75 * (height - 1));
    layout.width = int(0.1 * layout.height);
    layout.step = int(3.5 * layout.width);
    layout.margin = int(0.2 * layout.height);
    layout.column = column;
    layout.right = (width - 1) - layout.margin - column * layout.step;
    layout.left = layout.right - layout.width;
    layout.base = (height - 1) - layout.margin;
    layout.top = layout.base - layout.height;
    return layout;
}

void ColorObVX::BuildProfile(int side)
{
    const double r = side / 4.0;
    const double centres[4][2] = {{r, r}, {-r, r}, {-r, -r}, {r, -r}};
    m_outline.RemoveAll();
    m_normals.RemoveAll();
    for (int quarter = 0; quarter < 4; ++quarter)
        for (int k = 0; k < 10; ++k) {
            const double a = (quarter * 90.0 + k * 10.0) * M_PI / 180.0;
            m_outline.Add(Vector(centres[quarter][0] + r * std::cos(a), centres[quarter][1] + r * std::sin(a), 0.0));
            m_normals.Add(Vector(std::cos(a), std::sin(a), 0.0));
        }
}

std::vector<double> ColorObVX::GetLabelValues() const
{
    const ColorObOpt& options = GetOptions();
    const double maximum = options.m_dHighSaturation, minimum = options.m_dLowSaturation;
    switch (options.m_nRangingMethod) {
    case ColorObOpt::objectColor:
    case ColorObOpt::continuousOverRange:
        return {maximum, 0.75 * maximum + 0.25 * minimum, (maximum + minimum) / 2.0, 0.25 * maximum + 0.75 * minimum,
                minimum};
    case ColorObOpt::toleranceGoNoGo:
    case ColorObOpt::toleranceContinuous:
        return {maximum, options.m_dHighTolerance, options.m_dLowTolerance, minimum};
    default: return {};
    }
}

CString ColorObVX::FormatBandStatistics(double low, double high, bool percentages, bool fractions) const
{
    int count = 0;
    double fraction = 0.0;
    GetRangeHitCount(low, high, count, fraction);
    const int total = int(GetValues().GetSize());
    CString text;
    if (percentages && fractions)
        text.Format("[%d/%d  = %.2f%%]", count, total, fraction * 100.0);
    else if (percentages)
        text.Format("[%.2f%%]", fraction * 100.0);
    else if (fractions)
        text.Format("[%d/%d]", count, total);
    return text;
}
