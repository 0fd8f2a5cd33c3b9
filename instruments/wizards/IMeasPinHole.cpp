/*
 * Finds a pin's or hole's centre and radius by fitting a plane and then a circle to the samples
 * projected onto it. Readings enter through the base class, and Compute turns the samples of both
 * steps into texts, the result point and the circle. FillGrid and Report show the texts that the
 * latest Compute left, while MakeGeometry draws the stored circle. The pin or hole choice affects
 * the circle fit as well as the titles and default names.
 */
#include "instruments/wizards/IMeasPinHole.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "tessagar/FitSummary.h"

IMeasPinHole::IMeasPinHole(IMeasWrap* wrap) : IMeasMultiStep(wrap)
{
    for (const char* name : {"Plane", "Circle"})
        m_steps.Add(new IMeasStep(this, BKWLang.Get(name)));
    // Measuring can start with the circle, because its own samples can also supply the plane.
    SetCurrentStep(kCircle);
}

bool IMeasPinHole::OnTargetMeasured(const InstrumentRef& instrument, const TargetRef& point)
{
    return TakeReadingIntoFeature(instrument, point);
}

bool IMeasPinHole::Compute()
{
    const Target* nominal = BeginCompute(m_nominalText);

    const BKWObArray<TargetRef>& circleSamples = SamplesOf(kCircle);
    // Three circle samples and no plane samples give a plane through the circle samples. Two plane
    // samples give no plane at all, since the circle samples stand in only when the plane step is
    // empty.
    const BKWObArray<TargetRef> planeSamples = PlaneSamples(kCircle, kCircle);

    GFPlane plane;
    bool planeFitted = false;
    // The grid has already been refilled when this returns false, unlike after a failed circle fit
    // below.
    if (!FitStepPlane(planeSamples, plane, planeFitted))
        return false;
    if (planeFitted && circleSamples.GetSize() > 2) {
        FitSummary summary;
        if (!FitCircleInPlane(m_hole != 0, plane, circleSamples, m_circle, summary, &m_fitDetails[kCircle],
                              &m_geometryNotes)) {
            FillGrid();
            return false;
        }
        m_resultTexts[kCircle] = FormatSummary(summary);
        m_resultPoint = m_circle.centre;
        Vector centre;
        GetDoc()->ToWorking(m_circle.centre, centre);
        const int precision = GetDoc()->m_nWatchPrecision;
        // Each "%10.*f" takes two arguments, the precision and then the value. The centre is shown
        // in the working frame, while m_resultPoint keeps it as fitted.
        m_actualText.Format("%10.*f %10.*f %10.*f     %s = %10.*f", precision, AdjustDoubleForRounding(centre.x),
                            precision, AdjustDoubleForRounding(centre.y), precision, AdjustDoubleForRounding(centre.z),
                            LPCSTR(BKWLang.Get("Radius")), precision, AdjustDoubleForRounding(m_circle.radius));
        if (nominal)
            m_differenceText = FormatDifference(m_resultPoint, *nominal->GetPosition());
        m_hasResult = 1;
    }
    // Too few samples is not a failure: the grid is filled without a result and the method returns
    // true.
    FillGrid();
    return true;
}

void IMeasPinHole::FillGrid()
{
    FillGridRows("Nominal Center", m_nominalText, "Actual Center", m_actualText, m_differenceText);
}

void IMeasPinHole::UpdateTitle()
{
    ShowTitle(m_hole ? "Hole Measurement" : "Pin Measurement");
}

void IMeasPinHole::GetDefaultNames(CString& group, CString& point) const
{
    group = BKWLang.Get(m_hole ? "Hole Centers" : "Pin Centers");
    point = "p0";
}

void IMeasPinHole::ClearResultTexts()
{
    m_actualText.Empty();
    m_nominalText.Empty();
    m_differenceText.Empty();
}

void IMeasPinHole::MakeGeometry(const CString& group, const CString& point)
{
    CString name;
    // The group "Hole Centers" and the point "p0" give the name "Hole Centers-p0".
    name.Format("%s-%s", LPCSTR(group), LPCSTR(point));
    AddCircleObject(m_circle, m_geometryNotes, name);
    GetDoc()->UpdateTreeAndView();
}

void IMeasPinHole::Report(const CString&, const CString&, bool appendToReport)
{
    WriteReport(m_hole ? "Hole Measurement" : "Pin Measurement", "Pin/Hole Measurement", appendToReport,
                m_nominalText, m_actualText, m_differenceText);
}
