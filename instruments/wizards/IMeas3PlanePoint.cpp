/*
 * Fits a plane to each of three steps and intersects them to get a corner point. Compute can run
 * at any stage of the measurement: it shows the planes it can fit and sets m_hasResult once all
 * three give a corner. Each way out of it refills the grid.
 */
#include "instruments/wizards/IMeas3PlanePoint.h"

#include "document/CTDoc.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/Transform.h"
#include "tessagar/FitShapes.h"
#include "tessagar/FitSummary.h"

IMeas3PlanePoint::IMeas3PlanePoint(IMeasWrap* wrap) : IMeasMultiStep(wrap)
{
    for (const char* name : {"Plane 1", "Plane 2", "Plane 3"})
        m_steps.Add(new IMeasStep(this, BKWLang.Get(name)));
    SetCurrentStep(0);
}

bool IMeas3PlanePoint::Compute()
{
    const Target* nominal = BeginCompute(m_nominalText);
    GFPlane planes[3];
    int fitted = 0;
    for (int s = 0; s < 3; ++s) {
        const BKWObArray<TargetRef>& samples = m_steps.GetAt(static_cast<unsigned long>(s))->GetSamples();
        // A plane needs three points. A step with fewer is skipped without an error, and its
        // result text stays empty from BeginCompute.
        if (samples.GetSize() <= 2)
            continue;
        FitSummary summary;
        // A failed fit ends the run, so later planes are not tried, but FitPlane has by then
        // written the details of the failed one.
        if (!FitPlane(samples, planes[s], summary, &m_fitDetails[s], nullptr, true)) {
            FillGrid();
            return false;
        }
        m_resultTexts[s] = FormatSummary(summary);
        ++fitted;
    }
    // With one or two planes the method still returns true, while m_hasResult remains 0; callers
    // must not take true as a sign of a corner.
    if (fitted == 3) {
        Vector corner;
        if (!IntersectPlanes(planes, corner)) {
            FillGrid();
            return false;
        }
        m_resultPoint = corner;
        m_actualText = FormatWorking(corner);
        if (nominal)
            m_differenceText = FormatDifference(corner, *nominal->GetPosition());
        m_hasResult = 1;
    }
    FillGrid();
    return true;
}

bool IMeas3PlanePoint::IntersectPlanes(const GFPlane (&fitted)[3], Vector& corner) const
{
    // The document intersects Plane objects, so each fitted point and normal is first turned into
    // a placement. These planes are local and end with the call.
    Plane planes[3];
    for (int s = 0; s < 3; ++s) {
        Transform placement;
        placement.Set(fitted[s].point, fitted[s].normal);
        planes[s].SetTransform(placement);
    }
    return GetDoc()->IntersectThreePlanes(planes[0], planes[1], planes[2], corner);
}

void IMeas3PlanePoint::FillGrid()
{
    FillGridRows("Nominal Corner", m_nominalText, "Actual Corner", m_actualText, m_differenceText);
}

void IMeas3PlanePoint::UpdateTitle()
{
    ShowTitle("3 Plane Point Measurement");
}

void IMeas3PlanePoint::GetDefaultNames(CString& group, CString& point) const
{
    group = BKWLang.Get("3 Plane Points");
    point = "p0";
}

void IMeas3PlanePoint::ClearResultTexts()
{
    m_actualText.Empty();
    m_nominalText.Empty();
    m_differenceText.Empty();
}

void IMeas3PlanePoint::Report(const CString&, const CString&, bool appendToReport)
{
    WriteReport("3 Plane Point Measurement", "3 Plane Point Measurement", appendToReport, m_nominalText,
                m_actualText, m_differenceText);
}
