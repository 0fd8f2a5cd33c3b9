// The patch normal shift commands from their picks: a picked point, or the centre of a circle of
// picked points, shifted along the normal of a plane fitted to the patch points by the target
// offset of "Add Shifted Point", and written under the name given there; and the slot between two
// such circles, reviewed with its length and width before its centre is written.
#include "document/CTDoc.h"

#include "cad/DResiduals.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/PickedItems.h"
#include "document/selection/SelectionBodies.h"
#include "document/surfaces/DShiftedPoint.h"
#include "document/surfaces/PatchFitSetup.h"
#include "objects/Container.h"
#include "olmarek/StopNow.h"
#include "olmarek/ui/DlgFontCode.h"
#include "tessagar/CircleFit.h"
#include "tessagar/PlaneFit.h"

namespace
{
// The point picks of a stage list.
BKWObArray<TargetRef> StagedPoints(const BKWObArray<CollectionRef>& stage)
{
    BKWObArray<TargetRef> points;
    for (unsigned long i = 0; i < stage.GetSize(); ++i)
        if (const auto* point = dynamic_cast<const TargetRef*>(stage.GetAt(i)))
            points.Add(new TargetRef(*point));
    return points;
}

// Asks for the names and the offset, offering the patch points' largest first offset; then the
// shift, and the point written (asking before it replaces one). Cancel or a failed fit does nothing.
template <class Shift>
void AddShiftedPoint(CTDoc& doc, const BKWObArray<TargetRef>& patch, Shift shift)
{
    double smallest = 0.0, largest = 0.0;
    doc.GetTargetOffsetRange(patch, smallest, largest);
    DShiftedPoint dialog(doc);
    dialog.m_targetOffset = largest;
    if (!DlgFontCode::PreModalWithFont(&dialog, dialog.IDD) || dialog.DoModal() != IDOK)
        return;
    Vector result;
    StopNow = 0; // the fits poll it
    if (!shift(dialog.m_targetOffset, result))
        return;
    int answer = 0;
    doc.CheckNameForReplace(dialog.m_strGroup, dialog.m_strName, result, answer, nullptr);
    doc.UpdateTreeAndView();
}

void ShiftPointCommand(CTDoc& doc)
{
    const TargetRef* picked = picked::PointRef(doc, 0);
    const BKWObArray<TargetRef>& patch = doc.m_pSelection->pointPicks;
    if (!picked || patch.GetSize() < 3)
        return;
    const TargetRef point = *picked;
    AddShiftedPoint(doc, patch, [&](double offset, Vector& result) {
        return doc.ShiftPointAlongPatchNormal(point, patch, &offset, result);
    });
}

void HoleCenterCommand(CTDoc& doc)
{
    const BKWObArray<TargetRef> circle = StagedPoints(doc.m_pSelection->firstStagePicks);
    const BKWObArray<TargetRef>& patch = doc.m_pSelection->pointPicks;
    if (circle.GetSize() < 3 || patch.GetSize() < 3)
        return;
    AddShiftedPoint(doc, patch, [&](double offset, Vector& result) {
        return doc.HoleCenterFromPatch(patch, circle, offset, result);
    });
}

// The fit's title line (the shape's name) with the suffix, then its statistics.
void AddFitReport(const GeomFit& fit, const char* suffix, CStringArray& lines)
{
    lines.Add(BKWLang.Get(fit.GetShapeName()) + suffix);
    fit.ReportStats(&lines);
}

// One end of the slot: the points projected onto the plane go into a new group of the name and into
// the circle fit; their raw signed distances from the plane are summed. False when the fit fails.
bool FitSlotEnd(CTDoc& doc, const BKWObArray<TargetRef>& points, const GFPlane& plane, CString groupName,
                CircleFit& fit, double& distanceSum, int& count)
{
    Container& group = *static_cast<Container*>(doc.GetDatabase().GetActiveCollection()->GetBlobs().CreateGroup(groupName));
    PreparePatchFit(doc, fit, true);
    Vector normal = plane.normal;
    normal.Normalize();
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        const Target* point = doc.GetDatabase().GetTarget(*points.GetAt(i));
        if (!point)
            continue;
        const Vector& p = *point->GetPosition();
        const double distance = normal.Dot(p - plane.point);
        const Vector projected = p - normal * distance;
        group.AddTarget(projected, point->GetName(), 0.0);
        fit.AddData(point->GetName(), projected, 0.0, 0.0);
        distanceSum += distance;
        ++count;
    }
    return fit.Fit(1, nullptr) != 0;
}

void SlotAnalysis(CTDoc& doc)
{
    const BKWObArray<TargetRef> endA = StagedPoints(doc.m_pSelection->firstStagePicks);
    const BKWObArray<TargetRef> endB = StagedPoints(doc.m_pSelection->secondStagePicks);
    const BKWObArray<TargetRef>& patch = doc.m_pSelection->pointPicks;
    if (endA.GetSize() < 3 || endB.GetSize() < 3 || patch.GetSize() < 3)
        return;
    double smallest = 0.0, largest = 0.0;
    doc.GetTargetOffsetRange(patch, smallest, largest);
    DShiftedPoint dialog(doc);
    dialog.m_targetOffset = largest;
    if (!DlgFontCode::PreModalWithFont(&dialog, dialog.IDD) || dialog.DoModal() != IDOK)
        return;
    const double target = dialog.m_targetOffset;

    StopNow = 0; // the fits poll it
    PlaneFit planeFit;
    PreparePatchFit(doc, planeFit, true);
    planeFit.SetPointOnPositiveSide(doc.GetWorkingTransform().GetTranslation());
    for (unsigned long i = 0; i < patch.GetSize(); ++i)
        if (const Target* point = doc.GetDatabase().GetTarget(*patch.GetAt(i)))
            planeFit.AddData(point->GetName(), *point->GetPosition(), 0.0, 0.0);
    if (!planeFit.Fit(1, nullptr))
        return;
    const GFPlane& plane = *static_cast<const GFPlane*>(planeFit.GetGeometry());

    CircleFit fitA, fitB;
    double distanceSum = 0.0;
    int count = 0;
    CString nameA, nameB;
    nameA.Format("%s::%sA", dialog.m_strGroup.GetString(), dialog.m_strName.GetString());
    nameB.Format("%s::%sB", dialog.m_strGroup.GetString(), dialog.m_strName.GetString());
    if (!FitSlotEnd(doc, endA, plane, nameA, fitA, distanceSum, count) ||
        !FitSlotEnd(doc, endB, plane, nameB, fitB, distanceSum, count))
        return;
    const GFCircle& circleA = *static_cast<const GFCircle*>(fitA.GetGeometry());
    const GFCircle& circleB = *static_cast<const GFCircle*>(fitB.GetGeometry());

    // The normal towards the side the circle points lie on.
    const double mean = distanceSum / (count == 0 ? 1 : count);
    Vector normal = plane.normal;
    normal.Normalize();
    if (mean < 0.0)
        normal = -normal;
    const Vector centre = (circleA.centre + circleB.centre) * 0.5 + normal * (target + DShiftedPoint::s_additionalOffset);
    const double length = circleA.centre.Distance(circleB.centre) + circleA.radius + circleB.radius + 2.0 * target;
    const double width = 2.0 * ((circleA.radius + circleB.radius) / 2.0 + target);

    CStringArray lines;
    lines.Add(BKWLang.Get("Slot Routine Summary:"));
    CString line;
    line.Format(" %s %f   %s %f", BKWLang.Get("Length").GetString(), length, BKWLang.Get("Width").GetString(), width);
    lines.Add(line);
    Vector working;
    doc.ToWorking(centre, working);
    line.Format(" %s %f %f %f", BKWLang.Get("Slot Center Point:").GetString(), working.x, working.y, working.z);
    lines.Add(line);
    lines.Add(" ");
    AddFitReport(planeFit, "", lines);
    AddFitReport(fitA, "  A", lines);
    AddFitReport(fitB, "  B", lines);

    DResiduals review;
    review.m_pLines = &lines;
    review.m_strHeading = BKWLang.Get("Slot Analysis Routine");
    if (review.DoModal() != IDOK)
        return;
    int answer = 0;
    doc.CheckNameForReplace(dialog.m_strGroup, dialog.m_strName, centre, answer, nullptr);
    doc.UpdateTreeAndView();
}

const bool g_patchShiftBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructPointsPatchNormalShiftSinglePoint",
                              [](SelectionBodyCall& call) { ShiftPointCommand(call.doc); });
    SelectionBodies::Register("CTDoc::OnConstructPointsPatchNormalShiftHoleCenter",
                              [](SelectionBodyCall& call) { HoleCenterCommand(call.doc); });
    SelectionBodies::Register("CTDoc::OnConstructPointsPatchNormalShiftSlot",
                              [](SelectionBodyCall& call) { SlotAnalysis(call.doc); });
    return true;
}();
} // namespace
