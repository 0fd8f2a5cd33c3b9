// Edit > Set Properties for multiple points.
#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/CollectionArray.h"
#include "document/editing/DSetPointsProperties.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/VectorTolerance.h"
#include "olmarek/ui/DlgFontCode.h"

namespace
{
// Registration happens as a side effect of initialising this constant. The name is the key under
// which the body is stored, so it must match the one used to look it up.
const bool g_pointsPropertiesBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnEditSetPropertiesForMultiplePoints", [](SelectionBodyCall& call) {
        // A copy of the picks, so the list stays fixed while the dialog is open.
        const BKWObArray<TargetRef> points(call.doc.m_pSelection->pointPicks);
        call.doc.SetPropertiesOfPoints(points);
    });
    return true;
}();
} // namespace

void CTDoc::SetPropertiesOfPoints(const BKWObArray<TargetRef>& points)
{
    DSetPointsProperties dialog;
    DlgFontCode::PreModalWithFont(&dialog, DSetPointsProperties::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    BlobRef frame;
    VectorTolerance tolerance;
    // Read once, before the loop, as all points get the same tolerance. False means that the
    // dialog defines none, which turns "Set Tolerances" into a removal below.
    const bool defined = dialog.m_tolerance.GetTolerance(frame, tolerance);
    CollectionArray& job = GetDatabase();
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        // Entries that no longer name a point are passed over, and the rest are still handled.
        if (!job.IsValidTargetRef(points[i]))
            continue;
        Target& point = *job.GetTarget(points[i]);
        if (dialog.m_setOffsets) {
            point.SetOffsets(dialog.m_offset1, dialog.m_offset2);
            // Comes after SetOffsets, so that the point already has its new offsets when they are
            // applied to its measurements.
            if (dialog.m_setMeasurementOffsets)
                ApplyTargetOffsetsToMeasurements(points[i]);
        }
        if (dialog.m_setTolerances) {
            if (defined)
                point.GetTolerance().SetTolerance(frame, tolerance);
            else
                point.GetTolerance().DeleteTolerance();
        }
    }
    UpdateView();
}
