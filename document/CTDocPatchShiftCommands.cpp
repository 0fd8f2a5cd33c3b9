// The patch normal shift commands from their picks: a picked point, or the centre of a circle of
// picked points, shifted along the normal of a plane fitted to the patch points by the target
// offset of "Add Shifted Point", and written under the name given there.
#include "document/CTDoc.h"

#include "document/DShiftedPoint.h"
#include "document/selection/PickedItems.h"
#include "document/selection/SelectionBodies.h"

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
    if (dialog.DoModal() != IDOK)
        return;
    Vector result;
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
        return doc.ShiftPointAlongPatchNormal(point, patch, offset, result);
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

const bool g_patchShiftBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructPointsPatchNormalShiftSinglePoint",
                              [](SelectionBodyCall& call) { ShiftPointCommand(call.doc); });
    SelectionBodies::Register("CTDoc::OnConstructPointsPatchNormalShiftHoleCenter",
                              [](SelectionBodyCall& call) { HoleCenterCommand(call.doc); });
    return true;
}();
} // namespace
