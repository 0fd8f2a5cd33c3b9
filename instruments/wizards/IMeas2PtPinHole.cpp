/*
 * Finds a pin or hole centre from a plane step and two single-point steps. Each accepted reading
 * trims the point steps and recomputes. With a fitted plane the centre is where the line through
 * the points meets it; without one, a nominal is projected onto that line instead. m_hasResult
 * tells whether m_resultPoint may be used.
 */
#include "instruments/wizards/IMeas2PtPinHole.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "tessagar/FitShapes.h"
#include "tessagar/FitSummary.h"

IMeas2PtPinHole::IMeas2PtPinHole(IMeasWrap* wrap) : IMeasMultiStep(wrap)
{
    // The order of the names must match the Step enum, because its values serve as indices into
    // m_steps.
    for (const char* name : {"Plane", "Point 1", "Point 2"})
        m_steps.Add(new IMeasStep(this, BKWLang.Get(name)));
    SetCurrentStep(kPlane);
}

bool IMeas2PtPinHole::OnTargetMeasured(const InstrumentRef& instrument, const TargetRef& point)
{
    // Calls the IMeas version directly, which leaves out the dialog refresh of IMeasMultiStep;
    // Compute fills the grid on each of its ways out.
    if (!IMeas::OnTargetMeasured(instrument, point))
        return false;
    // Older readings go from the front, so the last one remains. This must precede Compute, which
    // reads entry 0 of each point step.
    for (int step : {kPoint1, kPoint2}) {
        BKWObArray<TargetRef>& samples = m_steps.GetAt(static_cast<unsigned long>(step))->GetSamples();
        while (samples.GetSize() > 1)
            samples.DeleteAt(0ul);
    }
    if (GetCurrentStep() == kPoint1)
        SetCurrentStep(kPoint2);
    Compute();
    return true;
}

bool IMeas2PtPinHole::IntersectLineWithPlane(const Vector& planePoint, const Vector& planeNormal, const Vector& p1,
                                             const Vector& p2, Vector& point)
{
    // Signed distances of the two points from the plane. With d1 = 3, d2 = -1 and a length of 4, q
    // is -4 and the point lies -3 * 4 / -4 = 3 from p1.
    const double d1 = (p1 - planePoint).Dot(planeNormal);
    const double d2 = (p2 - planePoint).Dot(planeNormal);
    const double q = d2 - d1;
    point = p1;
    // Two coinciding points also give a q of zero and leave here, before a zero-length axis could
    // be normalized.
    if (prec(q, 8) == 0.0)
        return false;
    Vector axis = p2 - p1;
    const double length = axis.Length();
    axis.Normalize();
    point = p1 + axis * (-d1 * length / q);
    return true;
}

Vector IMeas2PtPinHole::ProjectOntoLine(const Vector& p1, const Vector& p2, const Vector& nominal)
{
    Vector axis = p2 - p1;
    axis.Normalize();
    // With p1 at the origin, p2 at (10, 0, 0) and the nominal at (4, 3, 0), the distance is 4 and
    // the result (4, 0, 0).
    return p1 + axis * Vector::DistanceAlongAxisToPoint(p1, axis, nominal);
}

bool IMeas2PtPinHole::Compute()
{
    CollectionArray& database = GetDoc()->GetDatabase();
    const Target* nominal = BeginCompute(m_nominalText);

    GFPlane plane;
    bool planeFitted = false;
    // False means a failed fit. Two or fewer plane samples are no failure: planeFitted stays false
    // and the nominal may take over below.
    if (!FitStepPlane(SamplesOf(kPlane), plane, planeFitted))
        return false;
    Vector ends[2];
    bool haveEnds = true;
    for (int step : {kPoint1, kPoint2}) {
        const BKWObArray<TargetRef>& samples = m_steps.GetAt(static_cast<unsigned long>(step))->GetSamples();
        const Target* target = samples.GetSize() ? database.GetTarget(*samples.GetAt(0ul)) : nullptr;
        haveEnds = haveEnds && target;
        // A single measured point still shows its coordinates, although no centre can be computed
        // yet.
        if (target) {
            ends[step - kPoint1] = *target->GetPosition();
            m_resultTexts[step] = FormatWorking(ends[step - kPoint1], true);
        }
    }
    if (haveEnds && planeFitted) {
        // On failure m_resultPoint holds the first end, but m_hasResult is still 0 from
        // BeginCompute.
        if (!IntersectLineWithPlane(plane.point, plane.normal, ends[0], ends[1], m_resultPoint)) {
            FillGrid();
            return false;
        }
        m_hasResult = 1;
    } else if (haveEnds && nominal) {
        m_resultPoint = ProjectOntoLine(ends[0], ends[1], *nominal->GetPosition());
        m_hasResult = 1;
    }
    if (m_hasResult) {
        m_actualText = FormatWorking(m_resultPoint);
        if (nominal)
            m_differenceText = FormatDifference(m_resultPoint, *nominal->GetPosition());
    }
    FillGrid();
    return true;
}

void IMeas2PtPinHole::SetNominal(const TargetRef& point)
{
    IMeasMultiStep::SetNominal(point);
    // The base call has already filled the grid through Compute; changing the step afterwards is
    // why it is filled again.
    if (GetCurrentStep() == kPlane && m_steps.GetAt(static_cast<unsigned long>(kPlane))->GetSamples().GetSize() == 0)
        SetCurrentStep(kPoint1);
    FillGrid();
}

void IMeas2PtPinHole::FillGrid()
{
    FillGridRows("Nominal Center", m_nominalText, "Actual Center", m_actualText, m_differenceText);
}

void IMeas2PtPinHole::UpdateTitle()
{
    ShowTitle("Two Point Pin/Hole Measurement");
}

void IMeas2PtPinHole::GetDefaultNames(CString& group, CString& point) const
{
    group = BKWLang.Get("Two Point Pins");
    point = "p0";
}

void IMeas2PtPinHole::ClearResultTexts()
{
    m_actualText.Empty();
    m_nominalText.Empty();
    m_differenceText.Empty();
}

void IMeas2PtPinHole::Report(const CString&, const CString&, bool appendToReport)
{
    WriteReport("Two Point Pin/Hole Measurement", "Two Point Pin/Hole Measurement", appendToReport, m_nominalText,
                m_actualText, m_differenceText);
}
