// CTDoc: the geometry fit with uncertainty fields. The picked points are fitted once as they are (the
// touchstone) and once per field sample with every point moved by its sample; the spread of the
// fitted geometry over the samples, times the confidence factor, is reported.
#include "document/CTDoc.h"

#include "cad/DResiduals.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Blob.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/GenVec.h"
#include "olmarek/MonitorDuration.h"
#include "olmarek/StopNow.h"
#include "olmarek/VectorArray.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"
#include "tessagar/CircleFit.h"
#include "tessagar/CylinderFit.h"
#include "tessagar/LineFit.h"
#include "tessagar/ParaboloidFit.h"
#include "tessagar/PlaneFit.h"
#include "tessagar/SphereFit.h"
#include "uncertainty/dialogs/DTarvoGeometryFit.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
const bool g_uncertaintyFitBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnAnalysisCoordinateUncertaintyFitGeometriesUsing",
                              [](SelectionBodyCall& call) { call.doc.FitGeometryUsingUncertaintyFields(); });
    return true;
}();

std::unique_ptr<GeomFit> NewUncertaintyFit(int kind)
{
    switch (kind) {
    case DTarvoGeometryFit::sphere:
        return std::make_unique<SphereFit>();
    case DTarvoGeometryFit::plane:
        return std::make_unique<PlaneFit>();
    case DTarvoGeometryFit::circle:
        return std::make_unique<CircleFit>();
    case DTarvoGeometryFit::cylinder:
        return std::make_unique<CylinderFit>();
    case DTarvoGeometryFit::line:
        return std::make_unique<LineFit>();
    case DTarvoGeometryFit::paraboloid:
        return std::make_unique<ParaboloidFit>();
    default:
        return nullptr;
    }
}

template <class Shape> std::unique_ptr<GFShape> CopyShapeAs(const GFShape& shape)
{
    if (const auto* same = dynamic_cast<const Shape*>(&shape))
        return std::make_unique<Shape>(*same);
    return nullptr;
}

std::unique_ptr<GFShape> CopyShape(const GFShape& shape)
{
    for (auto copy : {CopyShapeAs<GFSphere>, CopyShapeAs<GFPlane>, CopyShapeAs<GFCircle>, CopyShapeAs<GFCylinder>,
                      CopyShapeAs<GFLine>, CopyShapeAs<GFParaboloid>})
        if (auto made = copy(shape))
            return made;
    return nullptr;
}

// The spreads of one kind of fitted geometry against the touchstone.
class FitSpread
{
public:
    FitSpread(const CTDoc& doc, double factor) : m_doc(doc), m_factor(factor) {}

    // The angle between two directions, the sample's reversed when it points away.
    static double AngleTo(const Vector& touchstone, Vector sample)
    {
        if (sample.Dot(touchstone) < 0.0)
            sample = sample * -1.0;
        return touchstone.AngleBetween(sample);
    }
    double Spread(const std::vector<double>& values) const
    {
        GenVec column(int(values.size()));
        for (size_t i = 0; i < values.size(); ++i)
            column[int(i)] = values[i];
        return column.StandardDeviation() * m_factor;
    }
    // "X = ..., Y = ..., Z = ...   Mag = ..." of differences turned into the working frame's axes.
    CString CentreLine(const VectorArray& worldDifferences) const
    {
        VectorArray working;
        for (INT_PTR i = 0; i < worldDifferences.GetSize(); ++i) {
            Vector turned;
            m_doc.ToWorkingRot(worldDifferences[i], turned);
            working.Add(turned);
        }
        const Vector axes = working.StandardDeviation() * m_factor;
        CString line;
        line.Format("X = %f, Y = %f, Z = %f   Mag = %f", axes.x, axes.y, axes.z, working.RMSLength() * m_factor);
        return line;
    }
    void Report(const GFShape& touchstone, const std::vector<std::unique_ptr<GFShape>>& results,
                CStringArray& lines) const;

private:
    template <class Shape, class Each> void ForEach(const std::vector<std::unique_ptr<GFShape>>& results, Each each) const
    {
        for (const auto& result : results)
            each(static_cast<const Shape&>(*result));
    }
    CString Formatted(const char* format, double value, bool withUnits = false) const
    {
        CString line;
        if (withUnits)
            line.Format(format, value, m_doc.GetUnitsLabel().GetString());
        else
            line.Format(format, value);
        return line;
    }

    const CTDoc& m_doc;
    double m_factor;
};

void FitSpread::Report(const GFShape& touchstone, const std::vector<std::unique_ptr<GFShape>>& results,
                       CStringArray& lines) const
{
    std::vector<double> angles, lengths;
    VectorArray centres;
    if (const auto* t = dynamic_cast<const GFSphere*>(&touchstone)) {
        ForEach<GFSphere>(results, [&](const GFSphere& r) {
            centres.Add(r.centre - t->centre);
            lengths.push_back(2.0 * r.radius - 2.0 * t->radius);
        });
        lines.Add("Sphere:");
        lines.Add(BKWLang.Get("Center Uncertainty:"));
        lines.Add(CentreLine(centres));
        lines.Add(Formatted("Diameter Uncertainty: %f", Spread(lengths)));
    } else if (const auto* t = dynamic_cast<const GFPlane*>(&touchstone)) {
        auto workingNormalAndOffset = [this](const GFPlane& plane, Vector& normal) {
            Vector point;
            m_doc.ToWorking(plane.point, point);
            m_doc.ToWorkingRot(plane.normal, normal);
            return -normal.Dot(point);
        };
        Vector touchstoneNormal;
        const double touchstoneOffset = workingNormalAndOffset(*t, touchstoneNormal);
        ForEach<GFPlane>(results, [&](const GFPlane& r) {
            Vector normal;
            const double offset = workingNormalAndOffset(r, normal);
            angles.push_back(AngleTo(touchstoneNormal, normal));
            lengths.push_back(touchstoneOffset - offset);
        });
        lines.Add("Plane:");
        lines.Add(Formatted("Normal vector uncertainty: %f (deg.)", Spread(angles)));
        lines.Add(Formatted("D Uncertainty: %f %s", Spread(lengths), true));
    } else if (const auto* t = dynamic_cast<const GFCircle*>(&touchstone)) {
        ForEach<GFCircle>(results, [&](const GFCircle& r) {
            angles.push_back(AngleTo(t->normal, r.normal));
            lengths.push_back(2.0 * t->radius - 2.0 * r.radius);
            centres.Add(t->centre - r.centre);
        });
        lines.Add("Circle:");
        lines.Add(BKWLang.Get("Center Uncertainty:"));
        lines.Add(CentreLine(centres));
        lines.Add(Formatted("Diameter Uncertainty: %f", Spread(lengths)));
        lines.Add(Formatted("Normal vector uncertainty: %f (deg.)", Spread(angles)));
    } else if (const auto* t = dynamic_cast<const GFCylinder*>(&touchstone)) {
        ForEach<GFCylinder>(results, [&](const GFCylinder& r) {
            angles.push_back(AngleTo(t->second - t->first, r.second - r.first));
            lengths.push_back(2.0 * r.radius - 2.0 * t->radius);
        });
        lines.Add("Cylinder:");
        lines.Add(Formatted("Cylinder axis uncertainty: %f (deg.)", Spread(angles)));
        lines.Add(Formatted("Diameter Uncertainty: %f %s", Spread(lengths), true));
    } else if (const auto* t = dynamic_cast<const GFLine*>(&touchstone)) {
        auto direction = [](const GFLine& line) {
            Vector along = line.second - line.first;
            along.Normalize();
            return along;
        };
        ForEach<GFLine>(results, [&](const GFLine& r) { angles.push_back(AngleTo(direction(*t), direction(r))); });
        lines.Add("Line:");
        lines.Add(Formatted("Line axis uncertainty: %f (deg.)", Spread(angles)));
    } else if (const auto* t = dynamic_cast<const GFParaboloid*>(&touchstone)) {
        ForEach<GFParaboloid>(results, [&](const GFParaboloid& r) {
            angles.push_back(AngleTo(t->axis, r.axis));
            lengths.push_back(r.focalLength - t->focalLength);
        });
        lines.Add("Paraboloid:");
        lines.Add(Formatted("Paraboloid axis uncertainty: %f (deg.)", Spread(angles)));
        lines.Add(Formatted("Focal Length Uncertainty: %f %s", Spread(lengths), true));
    }
}
} // namespace

void CTDoc::FitGeometryUsingUncertaintyFields()
{
    CollectionArray& database = GetDatabase();
    std::vector<const Target*> points;
    std::vector<CString> names;
    const BKWObArray<TargetRef>& picks = m_pSelection->pointPicks;
    for (unsigned long i = 0; i < picks.GetSize(); ++i)
        if (database.IsValidTargetRef(*picks.GetAt(i))) {
            points.push_back(database.GetTarget(*picks.GetAt(i)));
            names.push_back(GetTargetName(*picks.GetAt(i)));
        }
    if (points.size() < 2)
        return;
    int fewest = 1000000, most = 0;
    for (const Target* point : points) {
        fewest = std::min(fewest, point->GetUncertaintyField().GetSampleCount());
        most = std::max(most, point->GetUncertaintyField().GetSampleCount());
    }
    if (most <= 0) {
        AfxMessageBox(BKWLang.Get("The points you selected do not have uncertainty fields.  Create the fields first."),
                      MB_OK);
        return;
    }
    DTarvoGeometryFit dialog;
    dialog.m_information.Format("%d points:  Uncertainty field count ranges from %d to %d", int(points.size()), fewest,
                                most);
    DlgFontCode::PreModalWithFont(&dialog, DTarvoGeometryFit::IDD);
    if (dialog.DoModal() != IDOK)
        return;

    const MonitorDuration duration("Geometry Fit Uncertainty");
    std::unique_ptr<GeomFit> fit = NewUncertaintyFit(dialog.m_kind);
    if (!fit) {
        AfxMessageBox(BKWLang.Get("Unsupported fit type."), MB_OK);
        return;
    }
    fit->SetOptParams(m_optimizationParameters);
    fit->ScaleGuessParamsToJobUnits(InchesToUnitsFactor());
    fit->SetPointOnPositiveSide(GetWorkingTransform().GetTranslation());
    Blob* frame = GetWorkingFrameObject();
    fit->SetOutputParams(frame ? frame->GetFullName() : CString("WORLD"), GetWorkingTransform(), GetUnitsLabel(), 1.0,
                         "");
    for (size_t i = 0; i < points.size(); ++i)
        fit->AddData(names[i], *points[i]->GetPosition(), points[i]->GetOffset1(), points[i]->GetOffset2());

    FitSummary summary;
    if (!fit->Fit(1, &summary) || !fit->GetGeometry()) {
        AfxMessageBox(BKWLang.Get("Unable to perform the initial, touchstone fit."), MB_OK);
        return;
    }
    fit->Stats(&summary);
    const std::unique_ptr<GFShape> touchstone = CopyShape(*fit->GetGeometry());
    fit->ShowProgress(0);

    std::vector<std::unique_ptr<GFShape>> results;
    {
        BKWProgress progress(BKWLang.Get("Fitting Geometry using Uncertainty Fields..."));
        for (int sample = 0; sample < most && !StopNow; ++sample) {
            for (size_t j = 0; j < points.size(); ++j)
                fit->SetPointPosition(int(j), *points[j]->GetPosition() +
                                                  points[j]->GetUncertaintyField().GetSampleWrapped(sample));
            if (fit->Fit(0, nullptr) && fit->GetGeometry())
                results.push_back(CopyShape(*fit->GetGeometry()));
            progress.Update(sample, most);
        }
    }

    CString confidence;
    const double factor = GetConfidenceFactor(&confidence);
    CStringArray lines;
    lines.Add(BKWLang.Get("Geometry Fit Uncertainty Analysis"));
    lines.Add(dialog.m_information);
    lines.Add(confidence);
    CString frameLine;
    fit->ReportWorkingFrameAndUnits(&frameLine);
    lines.Add(frameLine);
    lines.Add("");
    FitSpread(*this, factor).Report(*touchstone, results, lines);
    lines.Add("");
    CString time;
    time.Format("Analysis time: %s", duration.GetTimeIntervalString().GetString());
    lines.Add(time);
    lines.Add("");
    fit->ReportGeom(&lines);
    lines.Add("");
    fit->ReportStats(&lines);
    fit.reset();

    DResiduals report;
    report.m_pLines = &lines;
    report.m_strHeading = BKWLang.Get("Residuals");
    DlgFontCode::PreModalWithFont(&report, DResiduals::IDD);
    report.DoModal();
    AddLogLines(lines, LogEntry::eOperation);
}
