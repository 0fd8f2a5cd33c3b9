/*
 * Provides what multi-step wizards share: the nominal point, grid clicks, the fits and the text
 * for results. A fit is configured, given its points, run and then reported, in that order.
 * Results per step live in m_resultTexts and m_fitDetails, under the same index as the step.
 * m_hasNominal decides whether m_nominal may be read, and changes to samples or nominal reach the
 * grid through Compute, Refresh or FillGrid.
 */
#include "instruments/wizards/IMeasMultiStep.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/files/MergeHelper.h"
#include "instruments/Instrument.h"
#include "instruments/wizards/IMeasDialogs.h"
#include "instruments/wizards/IMeasWrap.h"
#include "objects/Blob.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "platform/ui/CDialog.h"
#include "tessagar/CircleFit.h"
#include "tessagar/FitShapes.h"
#include "tessagar/FitSummary.h"
#include "tessagar/PlaneFit.h"

IMeasMultiStep::IMeasMultiStep(IMeasWrap* wrap) : IMeas(wrap), m_tracker(*this) {}

bool IMeasMultiStep::OnTargetMeasured(const InstrumentRef& instrument, const TargetRef& point)
{
    if (!IMeas::OnTargetMeasured(instrument, point))
        return false;
    if (IMeasMultiStepDialog* dialog = IMeasMultiStepDialog::Of(m_tracker))
        dialog->Refresh();
    return true;
}

bool IMeasMultiStep::TakeReadingIntoFeature(const InstrumentRef& instrument, const TargetRef& point)
{
    // The qualified call keeps a derived override of OnTargetMeasured from being entered again
    // when that override calls this method.
    if (!IMeasMultiStep::OnTargetMeasured(instrument, point))
        return false;
    // Computes while step 0 holds exactly one sample; with none or with two, the reading is stored
    // without a computation.
    if (SamplesOf(0).GetSize() == 1)
        Compute();
    return true;
}

const Target* IMeasMultiStep::BeginCompute(CString& nominalText)
{
    // Cleared first, so that a Compute that leaves early does not pass off the previous result as
    // its own.
    m_hasResult = 0;
    const Target* nominal = m_hasNominal ? GetDoc()->GetDatabase().GetTarget(*m_nominal) : nullptr;
    // A nominal whose target is not found gives null, just like no nominal, and nominalText then
    // keeps its old content.
    if (nominal)
        nominalText = FormatWorking(*nominal->GetPosition());
    for (int s = 0; s < kMaxSteps; ++s)
        ClearStepResults(s);
    return nominal;
}

const BKWObArray<TargetRef>& IMeasMultiStep::SamplesOf(int step) const
{
    return m_steps.GetAt(static_cast<unsigned long>(step))->GetSamples();
}

BKWObArray<TargetRef> IMeasMultiStep::PlaneSamples(int firstEntity, int lastEntity) const
{
    // Starts from a copy, so appending below leaves the samples of step 0 alone.
    BKWObArray<TargetRef> samples(SamplesOf(0));
    unsigned long entitySamples = 0;
    for (int step = firstEntity; step <= lastEntity; ++step)
        entitySamples += SamplesOf(step).GetSize();
    // The other steps stand in for the plane when step 0 is empty and they hold at least three
    // samples together. Two steps with 2 samples each give 4; a total of 2 gives an empty list. A
    // single sample in step 0 already rules this out.
    if (samples.GetSize() == 0 && entitySamples > 2)
        for (int step = firstEntity; step <= lastEntity; ++step)
            samples.Append(SamplesOf(step));
    return samples;
}

bool IMeasMultiStep::FitStepPlane(const BKWObArray<TargetRef>& samples, GFPlane& plane, bool& fitted)
{
    fitted = false;
    // Too few samples return true with fitted false, so callers must test both values: the return
    // for an error, fitted for a usable plane.
    if (samples.GetSize() <= 2)
        return true;
    FitSummary summary;
    if (!FitPlane(samples, plane, summary, &m_fitDetails[0])) {
        // The grid is filled here because a caller may return at once on false.
        FillGrid();
        return false;
    }
    m_resultTexts[0] = FormatSummary(summary);
    fitted = true;
    return true;
}

void IMeasMultiStep::OnCollectionRemoved(const CollectionRef& removed)
{
    IMeas::OnCollectionRemoved(removed);
    // The flag is tested first because m_nominal is null until SetNominal has run. Afterwards the
    // object stays allocated and clearing the flag is what retires it.
    if (m_hasNominal && m_nominal->AdjustForRemovedCollection(removed))
        m_hasNominal = 0;
}

void IMeasMultiStep::OnBlobRemoved(const BlobRef& removed)
{
    IMeas::OnBlobRemoved(removed);
    if (m_hasNominal && m_nominal->AdjustForRemovedItem(removed))
        m_hasNominal = 0;
}

void IMeasMultiStep::OnBlobMoved(const BlobRef& from, const BlobRef& to)
{
    IMeas::OnBlobMoved(from, to);
    if (m_hasNominal)
        m_nominal->Replace(from, to);
}

void IMeasMultiStep::RemapCollectionIndices(MergeHelper& tables)
{
    IMeas::RemapCollectionIndices(tables);
    if (m_hasNominal)
        tables.ConvertCollectionRef(*m_nominal);
}

void IMeasMultiStep::SetNominal(const TargetRef& point)
{
    // The copy and the flag must be in place before Compute, which is virtual and reads the
    // nominal through BeginCompute.
    m_nominal = std::make_unique<TargetRef>(point);
    m_hasNominal = 1;
    Compute();
}

bool IMeasMultiStep::GetNominal(TargetRef& point) const
{
    if (!m_hasNominal)
        return false;
    point = *m_nominal;
    return true;
}

void IMeasMultiStep::OnGridClick()
{
    CGXGridWnd* grid = Grid();
    ROWCOL row = 0, column = 0;
    // Clicks in columns 2 to 4 are ignored for all rows, as is a grid without a current cell.
    if (!grid || !grid->GetCurrentCell(row, column) || (column >= 2 && column <= 4))
        return;
    // Grid rows count from 1 and steps from 0, so row 2 selects step 1. Column 5 shows that step's
    // residuals and leaves the current step alone. Rows outside the steps go straight on to the
    // computation.
    if (row >= 1 && row <= ROWCOL(GetStepCount())) {
        if (column == 5) {
            ShowResiduals(int(row) - 1);
            return;
        }
        SetCurrentStep(int(row) - 1);
    }
    Compute();
    FillGrid();
}

void IMeasMultiStep::ClearItem()
{
    CGXGridWnd* grid = Grid();
    ROWCOL row = 0, column = 0;
    if (!grid || !grid->GetCurrentCell(row, column) || row < 1 || row > ROWCOL(GetStepCount()))
        return;
    // Empties the step but keeps it in the list, since its index is tied to its row and its
    // results.
    m_steps.GetAt(static_cast<unsigned long>(row - 1))->GetSamples().DeleteAll();
    ClearStepResults(int(row) - 1);
    FillGrid();
}

void IMeasMultiStep::GetDefaultNames(CString& group, CString& point) const
{
    group = "Auto Geom";
    point = "p0";
}

void IMeasMultiStep::Reset()
{
    // Samples, results and nominal go, while the steps and the current step stay. The texts are
    // cleared before the grid is filled, so it shows the emptied state.
    for (int s = 0; s < GetStepCount(); ++s) {
        m_steps.GetAt(static_cast<unsigned long>(s))->GetSamples().DeleteAll();
        ClearStepResults(s);
    }
    m_hasNominal = 0;
    ClearResultTexts();
    FillGrid();
}

void IMeasMultiStep::ShowTitle(const char* title)
{
    CDialog* dialog = m_tracker.GetDlg();
    const Instrument* instrument = GetDoc()->GetDatabase().GetInstrument(GetControlledInstrument());
    // Without an open dialog or a known instrument the caption is left as it is.
    if (!dialog || !instrument)
        return;
    CString caption;
    // The title is translated here, so callers pass the untranslated text. The casts are needed
    // because Format takes variable arguments and must receive plain character pointers.
    caption.Format("%s - %s", LPCSTR(instrument->GetFullName()), LPCSTR(BKWLang.Get(title)));
    dialog->SetWindowText(caption);
}

void IMeasMultiStep::ClearStepResults(int step)
{
    m_resultTexts[step].Empty();
    m_fitDetails[step].RemoveAll();
}

void IMeasMultiStep::ConfigureFit(GeomFit& fit) const
{
    CTDoc& document = *GetDoc();
    fit.ShowProgress(0);
    // The instrument's position fixes the side the fit treats as positive; without an instrument
    // this setting is left at the fit's own default.
    if (const Instrument* instrument = document.GetDatabase().GetInstrument(GetControlledInstrument()))
        fit.SetPointOnPositiveSide(instrument->GetPlacement().GetTranslation());
    Blob* frame = document.GetWorkingFrameObject();
    // Without a working frame object the output is labelled WORLD. Unit numbers from 5 up use
    // entry 4 of the name table: 3 gives entry 3, 7 gives entry 4.
    fit.SetOutputParams(frame ? frame->GetFullName() : CString("WORLD"), document.GetWorkingTransform(),
                        BKWLang.Get(CTDoc::m_strUnitNames[document.m_nUnits < 5 ? document.m_nUnits : 4]), 1.0, "");
}

void IMeasMultiStep::ReportFitDetails(const GeomFit& fit, CStringArray* details, CStringArray* second)
{
    CString frame;
    fit.ReportWorkingFrameAndUnits(&frame);
    // Either list may be null. The second gets a shorter report, with frame, geometry and
    // statistics but no points or input parameters.
    if (details) {
        details->Add(frame);
        fit.ReportGeom(details);
        fit.ReportStats(details);
        fit.ReportPtsUsed(details);
        fit.ReportInputParams(details);
        fit.ReportPointResults(details);
    }
    if (second) {
        second->Add(frame);
        fit.ReportGeom(second);
        fit.ReportStats(second);
    }
}

int IMeasMultiStep::AddTargetsToFit(const BKWObArray<TargetRef>& samples, GeomFit& fit, const GFPlane* plane) const
{
    CTDoc& document = *GetDoc();
    int added = 0;
    // Samples whose target is not found are skipped, so the returned count can be lower than the
    // number of samples.
    for (unsigned long i = 0; i < samples.GetSize(); ++i)
        if (const Target* target = document.GetDatabase().GetTarget(*samples.GetAt(i))) {
            CString name;
            document.FormatTargetName(*samples.GetAt(i), name);
            const Vector& position = *target->GetPosition();
            // Given a plane, the point is moved onto it by taking off its distance along the
            // normal, which must have unit length. For a plane through the origin with normal (0,
            // 0, 1), the point (3, 4, 2) becomes (3, 4, 0). The first offset is then passed as
            // zero, while the second is kept.
            if (plane)
                fit.AddData(name, position - plane->normal * (position - plane->point).Dot(plane->normal), 0.0,
                            target->GetOffset2());
            else
                fit.AddData(name, position, target->GetOffset1(), target->GetOffset2());
            ++added;
        }
    return added;
}

bool IMeasMultiStep::FitPlane(const BKWObArray<TargetRef>& samples, GFPlane& plane, FitSummary& summary,
                              CStringArray* details, CStringArray* second, bool requireSpread)
{
    PlaneFit fit;
    fit.m_bRequireSpread = requireSpread ? 1 : 0;
    ConfigureFit(fit);
    AddTargetsToFit(samples, fit, nullptr);
    // The plane is assigned on success alone, but the details are written after a failed fit too.
    // The second list is filled just when details is given as well.
    const bool fitted = fit.Fit(1, &summary) != 0;
    if (fitted)
        plane = *fit.GetGeometry();
    if (details)
        ReportFitDetails(fit, details, second);
    return fitted;
}

bool IMeasMultiStep::FitInPlane(GeomFit& fit, const GFPlane& plane, const BKWObArray<TargetRef>& samples,
                                FitSummary& summary, CStringArray* details, CStringArray* second)
{
    // The caller keeps the fit object and reads the geometry from it, so options of its concrete
    // type must be set before this call.
    ConfigureFit(fit);
    AddTargetsToFit(samples, fit, &plane);
    const bool fitted = fit.Fit(1, &summary) != 0;
    ReportFitDetails(fit, details, second);
    return fitted;
}

bool IMeasMultiStep::FitCircleInPlane(bool hole, const GFPlane& plane, const BKWObArray<TargetRef>& samples,
                                      GFCircle& circle, FitSummary& summary, CStringArray* details,
                                      CStringArray* second)
{
    CircleFit fit;
    // Set before the fit runs: 0 for a hole, 1 for a pin. The circle is left untouched when the
    // fit fails.
    fit.m_bOutsideOffsets = hole ? 0 : 1;
    if (!FitInPlane(fit, plane, samples, summary, details, second))
        return false;
    circle = *fit.GetGeometry();
    return true;
}

CString IMeasMultiStep::FormatSummary(const FitSummary& summary) const
{
    const int precision = GetDoc()->m_nWatchPrecision;
    CString text;
    // Each .* takes the precision from the argument before its number, so the two must stay
    // paired. With a precision of 3, a maximum of 0.0121 is printed as 0.012.
    text.Format("%s=%.*f  %s=%.*f", LPCSTR(BKWLang.Get("MaxAbs")), precision, AdjustDoubleForRounding(summary.m_maxAbs),
                LPCSTR(BKWLang.Get("RMS")), precision, AdjustDoubleForRounding(summary.m_rms));
    return text;
}

namespace
{
CString FormatCoordinates(const Vector& v, int precision, const char* format = "%10.*f %10.*f %10.*f")
{
    CString text;
    // A format passed in must have exactly three precision and number pairs. Values are padded to
    // ten characters, which keeps the columns aligned until a number needs more.
    text.Format(format, precision, AdjustDoubleForRounding(v.x), precision,
                AdjustDoubleForRounding(v.y), precision, AdjustDoubleForRounding(v.z));
    return text;
}
} // namespace

CString IMeasMultiStep::FormatWorking(const Vector& world, bool wide) const
{
    Vector working;
    GetDoc()->ToWorking(world, working);
    // The wide form differs just in having two spaces between the numbers instead of one.
    return FormatCoordinates(working, GetDoc()->m_nWatchPrecision,
                             wide ? "%10.*f  %10.*f  %10.*f" : "%10.*f %10.*f %10.*f");
}

CString IMeasMultiStep::FormatDifference(const Vector& actual, const Vector& nominal) const
{
    Vector a, n;
    GetDoc()->ToWorking(actual, a);
    GetDoc()->ToWorking(nominal, n);
    // Both points are converted before subtracting, so the components follow the working axes and
    // not the world axes. The sign is actual minus nominal: 10.2 against 10.0 gives 0.2.
    return FormatCoordinates(a - n, GetDoc()->m_nWatchPrecision);
}
