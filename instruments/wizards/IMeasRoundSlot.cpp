/*
 * Finds the centre and size of a rounded slot by fitting one plane and, in it, a circle for each
 * end. Compute needs both circles for a result: the midpoint of their centres is the slot's
 * centre, and their radii and distance give its size. Readings arrive through the base class,
 * which also does the fits and lays out the grid and report. The texts and circles kept by Compute
 * are what FillGrid, Report and MakeGeometry use later.
 */
#include "instruments/wizards/IMeasRoundSlot.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "tessagar/FitSummary.h"

IMeasRoundSlot::IMeasRoundSlot(IMeasWrap* wrap) : IMeasMultiStep(wrap)
{
    for (const char* name : {"Plane", "Circle1", "Circle2"})
        m_steps.Add(new IMeasStep(this, BKWLang.Get(name)));
    SetCurrentStep(kCircle1);
}

bool IMeasRoundSlot::OnTargetMeasured(const InstrumentRef& instrument, const TargetRef& point)
{
    return TakeReadingIntoFeature(instrument, point);
}

bool IMeasRoundSlot::Compute()
{
    CTDoc& document = *GetDoc();
    const Target* nominal = BeginCompute(m_nominalText);

    // The samples of both ends together can stand in for an empty plane step. Two on each end make
    // four, enough for a plane, but neither circle is fitted then because each end needs more than
    // two of its own.
    const BKWObArray<TargetRef> planeSamples = PlaneSamples(kCircle1, kCircle2);

    GFPlane plane;
    bool planeFitted = false;
    if (!FitStepPlane(planeSamples, plane, planeFitted))
        return false;
    int circlesFitted = 0;
    for (int end = 0; end < 2; ++end) {
        const int step = kCircle1 + end;
        if (!planeFitted || SamplesOf(step).GetSize() <= 2)
            continue;
        FitSummary summary;
        if (!FitCircleInPlane(true, plane, SamplesOf(step), m_circles[end], summary, &m_fitDetails[step],
                              &m_geometryNotes[end])) {
            FillGrid();
            // A failure at the second end leaves the first end's text in the grid but no result,
            // since m_hasResult is set only after both fits.
            return false;
        }
        m_resultTexts[step] = FormatSummary(summary);
        ++circlesFitted;
    }
    // With one end fitted there is still no result, though that end's summary is shown and the
    // method returns true.
    if (circlesFitted == 2) {
        // The sum of the radii is the width, and adding the distance between the centres gives the
        // overall length. Radii of 5 and 5 with centres 20 apart give 10 x 30.
        const double radii = m_circles[0].radius + m_circles[1].radius;
        const double distance = m_circles[0].centre.Distance(m_circles[1].centre);
        const int precision = document.m_nWatchPrecision;
        m_sizeText.Format("%10.*f x %10.*f", precision, AdjustDoubleForRounding(radii), precision,
                          AdjustDoubleForRounding(radii + distance));
        m_resultPoint = (m_circles[0].centre + m_circles[1].centre) * 0.5;
        m_actualText = FormatWorking(m_resultPoint);
        if (nominal) {
            Vector actual, wanted;
            // Both points are brought into the working frame before subtracting, so the components
            // lie along the axes used for the other texts.
            document.ToWorking(m_resultPoint, actual);
            document.ToWorking(*nominal->GetPosition(), wanted);
            const Vector difference = actual - wanted;
            m_differenceText.Format("%10.*f %10.*f %10.*f", precision, difference.x, precision, difference.y,
                                    precision, difference.z);
        }
        m_hasResult = 1;
    }
    FillGrid();
    return true;
}

void IMeasRoundSlot::FillGrid()
{
    FillGridRows("Nominal Center", m_nominalText, "Actual Center", m_actualText, m_differenceText, &m_sizeText);
}

void IMeasRoundSlot::UpdateTitle()
{
    ShowTitle("Rounded Slot Measurement");
}

void IMeasRoundSlot::GetDefaultNames(CString& group, CString& point) const
{
    group = BKWLang.Get("Rounded Slot Centers");
    point = "p0";
}

void IMeasRoundSlot::ClearResultTexts()
{
    m_sizeText.Empty();
    m_actualText.Empty();
    m_nominalText.Empty();
    m_differenceText.Empty();
}

void IMeasRoundSlot::MakeGeometry(const CString& group, const CString& point)
{
    for (int end = 0; end < 2; ++end) {
        CString name;
        // The ends are numbered from 1, so "p0" in the group "Rounded Slot Centers" gives names
        // ending in "-p0-1" and "-p0-2".
        name.Format("%s-%s-%d", LPCSTR(group), LPCSTR(point), end + 1);
        AddCircleObject(m_circles[end], m_geometryNotes[end], name);
    }
    GetDoc()->UpdateTreeAndView();
}

void IMeasRoundSlot::Report(const CString&, const CString&, bool appendToReport)
{
    WriteReport("Rounded Slot Measurement", "Rounded Slot Measurement", appendToReport, m_nominalText, m_actualText,
                m_differenceText, &m_sizeText);
}
