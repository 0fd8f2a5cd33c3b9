#include "instruments/wizards/IMeasPinHole.h"

#include "document/CTDoc.h"
#include "document/CollectionArray.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "tessagar/FitSummary.h"

IMeasPinHole::IMeasPinHole(IMeasWrap* wrap) : IMeasMultiStep(wrap)
{
    for (const char* name : {"Plane", "Circle"})
        m_steps.Add(new IMeasStep(this, BKWLang.Get(name)));
    SetCurrentStep(kCircle);
}

bool IMeasPinHole::OnTargetMeasured(const InstrumentRef& instrument, const TargetRef& point)
{
    if (!IMeasMultiStep::OnTargetMeasured(instrument, point))
        return false;
    if (m_steps.GetAt(static_cast<unsigned long>(kPlane))->GetSamples().GetSize() == 1)
        Compute();
    return true;
}

bool IMeasPinHole::Compute()
{
    m_hasResult = 0;
    CTDoc& document = *GetDoc();
    const Target* nominal = m_hasNominal ? document.GetDatabase().GetTarget(*m_nominal) : nullptr;
    if (nominal)
        m_nominalText = FormatWorking(*nominal->GetPosition());
    for (int s = 0; s < kMaxSteps; ++s)
        ClearStepResults(s);

    const BKWObArray<TargetRef>& circleSamples = m_steps.GetAt(static_cast<unsigned long>(kCircle))->GetSamples();
    const BKWObArray<TargetRef>* planeSamples = &m_steps.GetAt(static_cast<unsigned long>(kPlane))->GetSamples();
    if (planeSamples->GetSize() == 0 && circleSamples.GetSize() > 2)
        planeSamples = &circleSamples;

    GFPlane plane;
    bool planeFitted = false;
    if (planeSamples->GetSize() > 2) {
        FitSummary summary;
        if (!FitPlane(*planeSamples, plane, summary, &m_fitDetails[kPlane])) {
            FillGrid();
            return false;
        }
        m_resultTexts[kPlane] = FormatSummary(summary);
        planeFitted = true;
    }
    if (planeFitted && circleSamples.GetSize() > 2) {
        FitSummary summary;
        if (!FitCircleInPlane(plane, circleSamples, m_circle, summary, &m_fitDetails[kCircle], &m_geometryNotes)) {
            FillGrid();
            return false;
        }
        m_resultTexts[kCircle] = FormatSummary(summary);
        m_resultPoint = m_circle.centre;
        Vector centre;
        document.ToWorking(m_circle.centre, centre);
        const int precision = document.m_nWatchPrecision;
        m_actualText.Format("%10.*f %10.*f %10.*f     %s = %10.*f", precision, AdjustDoubleForRounding(centre.x),
                            precision, AdjustDoubleForRounding(centre.y), precision, AdjustDoubleForRounding(centre.z),
                            LPCSTR(BKWLang.Get("Radius")), precision, AdjustDoubleForRounding(m_circle.radius));
        if (nominal)
            m_differenceText = FormatDifference(m_resultPoint, *nominal->GetPosition());
        m_hasResult = 1;
    }
    FillGrid();
    return true;
}

void IMeasPinHole::FillGrid()
{
    FillStepRows();
    AddResultRows("Nominal Center", m_nominalText, "Actual Center", m_actualText, m_differenceText);
    ShowRows();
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
