// CTDoc: a circle centred at a picked point, normal to a picked object's direction, and the circle at
// the maximum material condition of a hole from the points of a scan patch around it.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Circle.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/OptimizationParameters.h"
#include "olmarek/VectorArray.h"
#include "platform/ui/CWinApp.h"
#include "tessagar/CircleFit.h"
#include "tessagar/FitSummary.h"
#include "tessagar/PlaneFit.h"

#include <algorithm>
#include <memory>

namespace circle_constructions
{
// The five pieces are translated one by one and joined into one sentence. The reason opens with
// the quote that closes the type, so an object "P1" of type "Plane" gives: Object 'P1' of type
// 'Plane' has an invalid normal. A new reason has to open the same way.
void RefuseNormal(Blob& object, const char* reason)
{
    CString text;
    text.Format("%s%s%s%s%s", BKWLang.Get("Object '").GetString(), object.GetName().GetString(),
                BKWLang.Get("' of type '").GetString(), object.GetTypeNameTranslated().GetString(),
                BKWLang.Get(reason).GetString());
    AfxMessageBox(text, MB_OK);
}

// The progress goes away before the modal message comes up. The caller still has to return by
// itself afterwards.
void FailPatch(BKWProgress& progress, const char* text)
{
    progress.Kill();
    AfxMessageBox(BKWLang.Get(text), MB_OK);
}

// The bool exists so that the lambda runs during static initialisation and enters the two commands
// by name; its value carries nothing. The scan patch command is handed the point picks, while the
// other reads the selection itself.
const bool g_circleConstructionsRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructCirclesMaximumMaterialConditionFromScanPatch",
                              [](SelectionBodyCall& call) {
                                  call.doc.CircleFromScanPatch(call.doc.m_pSelection->pointPicks);
                              });
    SelectionBodies::Register("CTDoc::OnConstructCirclesNormalToObjectCenteredAtPoint",
                              [](SelectionBodyCall& call) { call.doc.ConstructCircleCenteredAtPoint(); });
    return true;
}();
} // namespace circle_constructions

// Expects the point as the first pick and the object giving the normal as the second. Missing or
// wrong picks end the command silently; the operator gets a message only when the object's
// direction is unusable.
void CTDoc::ConstructCircleCenteredAtPoint()
{
    const SelectionWrapper& selection = *m_pSelection;
    if (selection.GetSelectedCount() < 2)
        return;
    const auto* pointRef = dynamic_cast<const TargetRef*>(selection.GetSelectedRef(0));
    const auto* objectRef = dynamic_cast<const BlobRef*>(selection.GetSelectedRef(1));
    const Target* point = pointRef ? GetDatabase().GetTarget(*pointRef) : nullptr;
    // The reference is checked before the lookup, so one that is no longer valid gives null and
    // ends in the return below.
    Blob* object = objectRef && GetDatabase().IsValidBlobRef(*objectRef) ? GetDatabase().GetBlob(*objectRef) : nullptr;
    // The circle joins the collection of the picked point, which need not be the active one.
    Collection* home = pointRef ? GetDatabase().GetCollection(*pointRef) : nullptr;
    if (!point || !object || !home)
        return;
    Vector normal;
    if (!object->GetDirection(normal)) {
        circle_constructions::RefuseNormal(*object, "' does not contain a valid normal.");
        return;
    }
    // GetDirection can succeed and still give a vector that Normalize rejects, hence the second
    // refusal with its own text.
    if (!normal.Normalize()) {
        circle_constructions::RefuseNormal(*object, "' has an invalid normal.");
        return;
    }
    auto circle = std::make_unique<Circle>();
    // A fixed starting size, not derived from the picks; the properties dialog opens on the new
    // circle at the end.
    circle->m_radius = 10.0;
    Transform placement;
    placement.Set(*point->GetPosition(), normal);
    circle->SetTransform(placement);
    circle->SetName(home->GetBlobs().MakeUniqueName(BKWLang.Get("Circle"), RUNTIME_CLASS(Circle), TRUE));
    circle->GetColor() = m_pWorkingColor->GetNewObjectColor();
    // release() empties the pointer on the next line, so this reference is what the later steps
    // use to reach the circle.
    Circle& added = *circle;
    home->GetBlobs().Add(circle.release());
    added.UpdateGeometry();
    added.OpenPropertiesDialog();
    EndSelectionMode();
    DeferUpdateAll();
}

// The plane of the patch, the outline of its points in that plane, and the circle through the outline,
// widened to reach its farthest point.
void CTDoc::CircleFromScanPatch(const BKWObArray<TargetRef>& picked)
{
    using circle_constructions::FailPatch;
    // Steps passed to each Update call below; the last call reports 5 of 5.
    constexpr long kSteps = 5;
    BKWProgress progress(BKWLang.Get("Processing patch data..."));
    PlaneFit plane;
    plane.ShowProgress(0);
    plane.SetOptParams(m_optimizationParameters);
    // Picks that no longer resolve to a point are passed over, so the check below counts the
    // points really added, not the picks.
    for (unsigned long i = 0; i < picked.GetSize(); ++i)
        if (const Target* point = GetDatabase().GetTarget(picked[i]))
            plane.AddData(point->GetName(), *point->GetPosition(), 0.0, 0.0);
    FitSummary summary;
    // With too few points the fit is not attempted, as the first test already decides. Both cases
    // give the same message.
    if (plane.GetNumPoints() < plane.GetMinPoints() || !plane.Fit(1, &summary)) {
        FailPatch(progress, "Unable to fit plane of circle points.");
        return;
    }
    progress.Update(1, kSteps);
    VectorArray outline;
    plane.GetBoundingPoints(outline, true);
    // A circle needs three points, so an outline of two or fewer stops here.
    if (outline.GetSize() <= 2) {
        FailPatch(progress, "Unable to locate exterior bounding points.");
        return;
    }
    progress.Update(2, kSteps);
    const Transform placement = plane.GetPlacement();
    CircleFit circleFit;
    circleFit.ShowProgress(0);
    circleFit.SetOptParams(m_optimizationParameters);
    for (INT_PTR i = 0; i < outline.GetSize(); ++i) {
        // The outline comes in the plane's own coordinates. The moved point is written back as
        // well as fitted, because the widening loop below measures from the circle's centre and
        // needs both in the same coordinates.
        outline[i] = placement * outline[i];
        circleFit.AddData(CString(), outline[i], 0.0, 0.0);
    }
    progress.Update(3, kSteps);
    auto circle = std::make_unique<Circle>();
    // The fit must succeed before its result is applied to the circle. On failure the unique_ptr
    // frees the circle, which is in no collection yet.
    if (!circleFit.Fit(1, &summary) || !circle->ApplyGeomFit(&circleFit)) {
        FailPatch(progress, "Unable to fit circle to edge points.");
        return;
    }
    // The centre stays as fitted and only the radius grows. With a fitted radius of 5.00 and
    // outline distances of 4.98, 5.03 and 5.01 the radius ends at 5.03; if all points lie inside,
    // it stays 5.00.
    const Vector centre = circle->GetTranslation();
    for (INT_PTR i = 0; i < outline.GetSize(); ++i)
        circle->m_radius = std::max(circle->m_radius, centre.Distance(outline[i]));
    progress.Update(4, kSteps);
    circle->GetColor() = m_pWorkingColor->GetNewObjectColor();
    Circle& added = *circle;
    GetDatabase().GetActiveCollection()->GetBlobs().Add(circle.release());
    added.UpdateGeometry();
    progress.Update(5, kSteps);
    // Taken down before the view is refreshed and the modal properties dialog opens.
    progress.Kill();
    UpdateTreeAndView();
    added.OpenPropertiesDialog();
}
