#include "instruments/wizards/IMeasSquareSlot.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "tessagar/FitSummary.h"
#include "tessagar/LineFit.h"

IMeasSquareSlot::IMeasSquareSlot(IMeasWrap* wrap) : IMeasMultiStep(wrap)
{
    for (const char* name : {"Plane", "Line1", "Line2", "Line3", "Line4"})
        m_steps.Add(new IMeasStep(this, BKWLang.Get(name)));
    SetCurrentStep(kLine1);
}

bool IMeasSquareSlot::OnTargetMeasured(const InstrumentRef& instrument, const TargetRef& point)
{
    return TakeReadingIntoFeature(instrument, point);
}

namespace
{
// Midpoint of the shortest segment between the lines; for parallel lines, from the first line's first point.
Vector MidpointBetween(const GFLine& a, const GFLine& b)
{
    const Vector u = a.second - a.first, v = b.second - b.first, w = a.first - b.first;
    const double uu = u.Dot(u), uv = u.Dot(v), vv = v.Dot(v), uw = u.Dot(w), vw = v.Dot(w);
    const double denominator = uu * vv - uv * uv;
    double s = 0.0, t = vw / vv;
    if (denominator > 1e-12 * uu * vv) {
        s = (uv * vw - vv * uw) / denominator;
        t = (uu * vw - uv * uw) / denominator;
    }
    return (a.first + u * s + b.first + v * t) * 0.5;
}
} // namespace

std::array<Vector, 4> IMeasSquareSlot::FindCorners(const std::array<GFLine, 4>& lines)
{
    std::array<Vector, 4> corners;
    for (std::size_t i = 0; i < 4; ++i)
        corners[i] = MidpointBetween(lines[i], lines[(i + 1) % 4]);
    return corners;
}

bool IMeasSquareSlot::FitLineInPlane(const GFPlane& plane, const BKWObArray<TargetRef>& samples, GFLine& line,
                                     FitSummary& summary, CStringArray* details, CStringArray* second)
{
    LineFit fit;
    if (!FitInPlane(fit, plane, samples, summary, details, second))
        return false;
    line = *fit.GetGeometry();
    return true;
}

bool IMeasSquareSlot::Compute()
{
    CTDoc& document = *GetDoc();
    const Target* nominal = BeginCompute(m_nominalText);

    const BKWObArray<TargetRef> planeSamples = PlaneSamples(kLine1, kLine1 + 3);

    GFPlane plane;
    bool planeFitted = false;
    if (!FitStepPlane(planeSamples, plane, planeFitted))
        return false;
    int linesFitted = 0;
    for (int side = 0; side < 4; ++side) {
        const int step = kLine1 + side;
        if (!planeFitted || SamplesOf(step).GetSize() <= 1)
            continue;
        FitSummary summary;
        if (!FitLineInPlane(plane, SamplesOf(step), m_lines[std::size_t(side)], summary, &m_fitDetails[step],
                            &m_geometryNotes[side])) {
            FillGrid();
            return false;
        }
        m_resultTexts[step] = FormatSummary(summary);
        ++linesFitted;
    }
    if (linesFitted == 4) {
        const std::array<Vector, 4> c = FindCorners(m_lines);
        const double length = (c[0].Distance(c[1]) + c[2].Distance(c[3])) / 2.0;
        const double width = (c[1].Distance(c[2]) + c[3].Distance(c[0])) / 2.0;
        const int precision = document.m_nWatchPrecision;
        m_sizeText.Format("%10.*f x %10.*f", precision, AdjustDoubleForRounding(length), precision,
                          AdjustDoubleForRounding(width));
        m_resultPoint = (c[0] + c[1] + c[2] + c[3]) * 0.25;
        m_actualText = FormatWorking(m_resultPoint);
        if (nominal)
            m_differenceText = FormatDifference(m_resultPoint, *nominal->GetPosition());
        m_hasResult = 1;
    }
    FillGrid();
    return true;
}

void IMeasSquareSlot::FillGrid()
{
    FillGridRows("Nominal Center", m_nominalText, "Actual Center", m_actualText, m_differenceText, &m_sizeText);
}

void IMeasSquareSlot::UpdateTitle()
{
    ShowTitle("Square Slot Measurement");
}

void IMeasSquareSlot::GetDefaultNames(CString& group, CString& point) const
{
    group = BKWLang.Get("Square Slot Centers");
    point = "p0";
}

void IMeasSquareSlot::ClearResultTexts()
{
    m_sizeText.Empty();
    m_actualText.Empty();
    m_nominalText.Empty();
    m_differenceText.Empty();
}

void IMeasSquareSlot::MakeGeometry(const CString& group, const CString& point)
{
    for (int side = 0; side < 4; ++side) {
        CString name;
        name.Format("%s-%s-%d", LPCSTR(group), LPCSTR(point), side + 1);
        AddLineObject(m_lines[std::size_t(side)], m_geometryNotes[side], name);
    }
    GetDoc()->UpdateTreeAndView();
}

void IMeasSquareSlot::Report(const CString&, const CString&, bool appendToReport)
{
    WriteReport("Square Slot Measurement", "Square Slot Measurement", appendToReport, m_nominalText, m_actualText,
                m_differenceText, &m_sizeText);
}
