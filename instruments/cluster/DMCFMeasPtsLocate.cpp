// DMCFMeasPts: the tracker located on the part by its tie-in points.
#include "instruments/cluster/DMCFMeasPts.h"

#include "cad/DResiduals.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/Instrument.h"
#include "instruments/cluster/ClusterFile.h"
#include "instruments/cluster/DMCF.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/Buck.h"
#include "olmarek/StringHelper.h"
#include "olmarek/VectorArray.h"
#include "olmarek/packets/VXIPInstReportItem.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"

namespace
{
// Translated for the dialog's heading, but sent as it stands in the report to the tracker.
constexpr const char* kTieInFitTitle = "Tie-In Fit Results:";

// Returns null for a missing collection as well as for an unknown name, so callers need only test
// the result. The cast relies on FindGroup finding nothing but groups.
Container* FindActualsGroup(Collection* collection, const CString& name)
{
    BlobIndex found;
    if (!collection || !collection->GetBlobs().FindGroup(name, found))
        return nullptr;
    return static_cast<Container*>(collection->GetBlobs().GetAt(found));
}
} // namespace

// Works in three stages: collects the tie-in points of the current group, computes the fit and
// shows its residuals, and applies the fit once the operator presses OK. Every return up to and
// including the dialog leaves the tracker, the targets and the cluster file as they were.
void DMCFMeasPts::LocateTracker()
{
    ClusterFile& cluster = m_bar->GetClusterFile();
    CTDoc& document = m_bar->GetDocument();
    Instrument* tracker = m_bar->GetTracker();
    if (!tracker || m_currentGroup < 0 || m_currentGroup >= int(cluster.m_Measurements.GetSize()))
        return;
    TMeas& group = *cluster.m_Measurements[m_currentGroup];

    CStringArray names;
    VectorArray nominals;
    VectorArray measured;
    VectorArray weights;
    int axes = 0;
    for (INT_PTR i = 0; i < group.m_points.GetSize(); ++i) {
        const TPoint& point = *group.m_points[i];
        if (point.m_TieIn.GetLength() < 3)
            continue;
        const Vector weight(point.IsTieIn1() ? 1 : 0, point.IsTieIn2() ? 1 : 0, point.IsTieIn3() ? 1 : 0);
        axes += point.CountTieIns();
        // The weights are 0 or 1, so the length is 0 with no axis flagged and at least 1
        // otherwise; 0.1 separates the two cases.
        if (weight.Length() <= 0.1)
            continue;
        // The four arrays grow together: one index means the same point in all of them and in the
        // residuals.
        names.Add(point.GetDisplayName());
        nominals.Add(Vector(point.m_NominalX, point.m_NominalY, point.m_NominalZ));
        measured.Add(point.m_measuredPosition);
        weights.Add(weight);
    }
    // A rigid pose has six unknowns, so six tie-in axes are needed, spread over at least three
    // points. Points with 3, 2 and 1 axes pass; two points with 3 axes each also give 6 but are
    // refused.
    if (names.GetSize() < 3 || axes < 6) {
        AfxMessageBox(BKWLang.Get("Insufficient information to locate instrument\n\tContact Administrator!"));
        return;
    }
    BuckWW fitter(nominals, measured, document.m_optimizationParameters, weights);
    Transform fit;
    VectorArray residuals;
    if (!fitter.ComputeWOWeightsFirst(fit, residuals, 1.0)) {
        AfxMessageBox(BKWLang.Get("Could not fit frame!"));
        return;
    }

    CStringArray lines;
    lines.Add(StringHelper::GetCurrentTimeString());
    lines.Add("                Name                Residuals                          Weights");
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        CString line;
        line.Format(" %20s  %10.5f %10.5f %10.5f    %3.1f   %3.1f   %3.1f", names[i].GetString(), residuals[i].x,
                    residuals[i].y, residuals[i].z, weights[i].x, weights[i].y, weights[i].z);
        lines.Add(line);
    }
    DResiduals results(this);
    results.m_pLines = &lines;
    results.m_strHeading = BKWLang.Get(kTieInFitTitle);
    DlgFontCode::PreModalWithFont(&results, DResiduals::IDD);
    if (results.DoModal() != IDOK)
        return;

    VXIPInstReportItem report;
    report.m_title = kTieInFitTitle;
    report.m_lines.Copy(lines);
    tracker->OnInstReportItem(report);
    m_grid.SetStyleRange(CGXRange(1, 1, m_grid.GetRowCount(), m_grid.GetColCount()),
                         CGXStyle().SetInterior(RGB(255, 255, 255)));
    m_bar->m_located = 1;
    // The fit corrects positions that already include the old placement, so it multiplies from the
    // left. Locating again therefore refines the present pose instead of starting afresh.
    tracker->SetPlacement(fit * tracker->GetPlacement());
    tracker->UpdateModelPose();

    Collection* collection = m_bar->GetActiveCollection();
    Container* actuals = FindActualsGroup(collection, group.m_MeasurementID);
    if (!actuals) {
        AfxMessageBox(BKWLang.Get("The actuals measurement group does not exist yet!"));
        return;
    }
    ContainerTargetArray& targets = actuals->GetTargets();
    for (unsigned long i = 0; i < targets.GetSize(); ++i) {
        Target& target = *targets.GetAt(i);
        // A measured target is computed again from its measurements, which is why the new
        // placement has to be set first. A target without measurements has only its position, so
        // the fit is applied to that directly; doing both would shift a target twice.
        if (target.IsMeasured())
            document.ComputeTargetFromMeasurements(target, nullptr, true);
        else
            *target.GetPosition() = fit * *target.GetPosition();
    }
    // The group of adapter points is optional, so its absence is passed over without a message.
    if (Container* adapterPoints = FindActualsGroup(collection, group.m_MeasurementID + "Adapt")) {
        ContainerTargetArray& positions = adapterPoints->GetTargets();
        for (unsigned long i = 0; i < positions.GetSize(); ++i)
            *positions.GetAt(i)->GetPosition() = fit * *positions.GetAt(i)->GetPosition();
    }
    document.UpdateTreeAndView();

    for (int i = 0; i < int(group.m_points.GetSize()); ++i) {
        TPoint& point = *group.m_points[i];
        TargetIndex found;
        if (!point.m_SessionMeasured || !targets.FindTarget(point.GetDisplayName(), found))
            continue;
        // The moved target is the source for the cluster point. Its measured position must be
        // refreshed along with the actuals, because the next call of this method fits from it.
        point.m_measuredPosition = *targets.GetAt(found)->GetPosition();
        point.m_ActualX = point.m_measuredPosition.x;
        point.m_ActualY = point.m_measuredPosition.y;
        point.m_ActualZ = point.m_measuredPosition.z;
        // A failed compensation is reported, but the point is still evaluated and shown.
        if (!m_bar->CompensateTemperature(m_bar->m_startTemperature, m_bar->m_expansionCoefficient, m_currentGroup, i)) {
            CString message;
            message.Format(BKWLang.Get("Error compensating for temperature, See Administrator(%s::%s)"),
                           group.m_MeasurementID.GetString(), point.m_Description.GetString());
            AfxMessageBox(message);
        }
        CString error;
        if (!m_bar->EvaluatePoint(m_currentGroup, i, error))
            AfxMessageBox(error);
        point.m_resultFlag = 1;
        cluster.m_Processed = 1;
        const int row = DMCF::FindGridRow(m_grid, m_currentGroup, i);
        if (row > 0 && ROWCOL(row) <= m_grid.GetRowCount()) {
            ShowActuals(ROWCOL(row), point.m_ActualX, point.m_ActualY, point.m_ActualZ);
            ShowCheckIcon(ROWCOL(row), group);
            ShowDeviation(ROWCOL(row), point.m_GDTMag);
        }
    }
    // The objects that follow the tracker get the same fit, so they keep their place relative to
    // it.
    document.MoveObjectsWithInstrument(m_bar->m_tracker, fit, 1.0);
    document.UpdateTreeAndView();
}
