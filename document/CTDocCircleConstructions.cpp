// CTDoc: a circle centred at a picked point, normal to a picked object's direction.
#include "document/CTDoc.h"

#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Circle.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"

#include <memory>

namespace circle_constructions
{
// The reason is a translation key that starts with the quote closing the type name. For a plane
// named P1 the pieces join as: Object 'P1' of type 'Plane' does not contain a valid normal.
void RefuseNormal(Blob& object, const char* reason)
{
    CString text;
    text.Format("%s%s%s%s%s", BKWLang.Get("Object '").GetString(), object.GetName().GetString(),
                BKWLang.Get("' of type '").GetString(), object.GetTypeNameTranslated().GetString(),
                BKWLang.Get(reason).GetString());
    AfxMessageBox(text, MB_OK);
}

const bool g_circleConstructionsRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructCirclesNormalToObjectCenteredAtPoint",
                              [](SelectionBodyCall& call) { call.doc.ConstructCircleCenteredAtPoint(); });
    return true;
}();
} // namespace circle_constructions

// Pick 0 gives the centre and pick 1 the direction; further picks are ignored. The circle joins
// the point's collection, even when the object belongs to another one.
void CTDoc::ConstructCircleCenteredAtPoint()
{
    const SelectionWrapper& selection = *m_pSelection;
    if (selection.GetSelectedCount() < 2)
        return;
    const auto* pointRef = dynamic_cast<const TargetRef*>(selection.GetSelectedRef(0));
    const auto* objectRef = dynamic_cast<const BlobRef*>(selection.GetSelectedRef(1));
    // Each lookup runs only on a reference that cast successfully, so a pick of the wrong kind
    // becomes null here and is caught by the single check below.
    const Target* point = pointRef ? GetDatabase().GetTarget(*pointRef) : nullptr;
    Blob* object = objectRef && GetDatabase().IsValidBlobRef(*objectRef) ? GetDatabase().GetBlob(*objectRef) : nullptr;
    Collection* home = pointRef ? GetDatabase().GetCollection(*pointRef) : nullptr;
    if (!point || !object || !home)
        return;
    Vector normal;
    // Having no direction and having one that cannot be normalized are refused with different
    // messages; in both cases nothing has been created yet.
    if (!object->GetDirection(normal)) {
        circle_constructions::RefuseNormal(*object, "' does not contain a valid normal.");
        return;
    }
    if (!normal.Normalize()) {
        circle_constructions::RefuseNormal(*object, "' has an invalid normal.");
        return;
    }
    auto circle = std::make_unique<Circle>();
    // The starting radius is fixed and does not depend on the picked object.
    circle->m_radius = 10.0;
    Transform placement;
    placement.Set(*point->GetPosition(), normal);
    circle->SetTransform(placement);
    circle->SetName(home->GetBlobs().MakeUniqueName(BKWLang.Get("Circle"), RUNTIME_CLASS(Circle), TRUE));
    circle->GetColor() = m_pWorkingColor->GetNewObjectColor();
    // The reference is taken before release() empties the pointer, because the circle is still
    // needed after it joins the collection.
    Circle& added = *circle;
    home->GetBlobs().Add(circle.release());
    added.UpdateGeometry();
    added.OpenPropertiesDialog();
    // Reached only on success; the early returns leave selection mode as it was.
    EndSelectionMode();
    DeferUpdateAll();
}
