// CTDoc: points, lines and planes constructed from picked planes, lines and circles, and the set-up
// of a newly entered object.
#include "document/CTDoc.h"

#include "document/constructions/DConstructTarget.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Circle.h"
#include "objects/TargetRef.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/EquationSystem3x4.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"

#include <memory>

namespace
{
// Enters the commands by name during static initialisation. Each body calls a method without
// arguments, which fetches its own picks from m_pSelection by position, so the pick order is part
// of each method's contract.
const bool g_constructionBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructPointsEndOfALine",
                              [](SelectionBodyCall& call) { call.doc.PointAtLineEnd(); });
    SelectionBodies::Register("CTDoc::OnConstructPointsIntersection3Planes",
                              [](SelectionBodyCall& call) { call.doc.PointFromThreePlanes(); });
    SelectionBodies::Register("CTDoc::OnConstructLinesProjectionLineOntoCircle",
                              [](SelectionBodyCall& call) { call.doc.ProjectLineOntoCircleCommand(); });
    SelectionBodies::Register("CTDoc::OnConstructPlanesNormalToObjectThroughPoint",
                              [](SelectionBodyCall& call) { call.doc.PlaneNormalToObjectThroughPoint(); });
    SelectionBodies::Register("CTDoc::OnConstructPlanesNormalToLineThroughEnd",
                              [](SelectionBodyCall& call) { call.doc.PlaneNormalToLineAtEnd(); });
    return true;
}();

// The pick as an object of the kind, or null.
template <class Kind> Kind* Picked(const CTDoc& doc, int i)
{
    // The index is tested against the count before the pick is read, and the reference is
    // validated before the lookup. A pick that is absent, is not an object, is no longer valid or
    // is of another kind gives the same null, so callers need one test. Picked<Blob> accepts an
    // object of any kind.
    const SelectionWrapper& selection = *doc.m_pSelection;
    const auto* ref =
        i < selection.GetSelectedCount() ? dynamic_cast<const BlobRef*>(selection.GetSelectedRef(i)) : nullptr;
    return ref && doc.GetDatabase().IsValidBlobRef(*ref) ? dynamic_cast<Kind*>(doc.GetDatabase().GetBlob(*ref))
                                                         : nullptr;
}

// The end of the line the operator picked nearer to.
Vector PickedEnd(const Line& line)
{
    Vector begin, end;
    line.GetEndPoints(begin, end);
    return line.m_pickedEnd ? end : begin;
}

// A plane through the origin normal to the direction, named after the object and unique among the
// active collection's planes.
void AddPlaneNormalTo(CTDoc& doc, const Vector& direction, const Vector& origin, const CString& objectName)
{
    // The working part of both plane commands: the direction becomes the plane's normal through
    // Transform::Set.
    Transform placement;
    placement.Set(origin, direction);
    CString name;
    // A line named "Edge" gives "Edge-Plane", which MakeUniqueName then checks against the planes
    // already there. This has to happen here, since AddNamedPlane sets the name as given.
    name.Format("%s-Plane", objectName);
    name = doc.GetDatabase().GetActiveCollection()->GetBlobs().MakeUniqueName(name, RUNTIME_CLASS(Plane), TRUE);
    BlobRef added;
    // The side is ten inches expressed in the document's units: 254 where the factor is 25.4.
    doc.AddNamedPlane(added, placement, name, 10 * doc.InchesToUnitsFactor());
    doc.UpdateTreeAndView();
}
} // namespace

// Offers the end in the point dialog, where the operator can still cancel. The null means that
// nobody here needs the reference of the new point.
void CTDoc::PointAtLineEnd()
{
    if (Line* line = Picked<Line>(*this, 0))
        PromptNewPoint(PickedEnd(*line), nullptr);
}

// The intersection is tried only when all three picks are planes, and the dialog opens only when
// it has written the point.
void CTDoc::PointFromThreePlanes()
{
    Plane* first = Picked<Plane>(*this, 0);
    Plane* second = Picked<Plane>(*this, 1);
    Plane* third = Picked<Plane>(*this, 2);
    Vector point;
    if (first && second && third && IntersectThreePlanes(*first, *second, *third, point))
        PromptNewPoint(point, nullptr);
}

// Returns 1 with the point set, or 0 after telling the operator, so callers add no message of
// their own.
int CTDoc::IntersectThreePlanes(Plane& first, Plane& second, Plane& third, Vector& point)
{
    EquationSystem3x4 system;
    Plane* planes[] = {&first, &second, &third};
    for (int row = 0; row < 3; ++row) {
        double a, b, c, d;
        planes[row]->GetABCD(a, b, c, d);
        // The plane equation ax + by + cz + d = 0 is entered with its constant on the right, hence
        // the minus. The plane z = 5 has (0, 0, 1, -5) and becomes the row 0 0 1 | 5; together
        // with x = 1 and y = 2 the solution is (1, 2, 5).
        system.SetRow(row, a, b, c, -d);
    }
    // There is no single solution when two planes are parallel, or when all three share a line or
    // run parallel to one.
    if (system.Cramer(point))
        return 1;
    AfxMessageBox(BKWLang.Get("Error Intersecting 3 planes to form a point.") +
                      BKWLang.Get("\nMake sure the planes are not parallel."),
                  MB_OK);
    return 0;
}

// Line first, circle second. The name joins both, so "L1" and "C1" give "L1OnC1" where "On" is
// left untranslated.
void CTDoc::ProjectLineOntoCircleCommand()
{
    Line* line = Picked<Line>(*this, 0);
    Circle* circle = Picked<Circle>(*this, 1);
    if (line && circle)
        ProjectLineOntoCircle(*line, *circle, line->GetName() + BKWLang.Get("On") + circle->GetName(), true);
}

// Projects the two ends onto the plane of the circle, not onto its circumference, and the radius
// plays no part in it. The new line goes to the active collection under the name as given. The
// result is 1 on every path.
int CTDoc::ProjectLineOntoCircle(Line& line, Circle& circle, const CString& name, bool openProperties)
{
    Vector begin, end;
    line.GetEndPoints(begin, end);
    auto projected = std::make_unique<Line>();
    Vector beginOnPlane, endOnPlane;
    circle.ProjectOntoPlane(begin, beginOnPlane);
    circle.ProjectOntoPlane(end, endOnPlane);
    projected->SetFromPoints(beginOnPlane, endOnPlane);
    projected->GetColor() = m_pWorkingColor->GetNewObjectColor();
    projected->SetName(name);
    Line& added = *projected;
    m_pCollections->GetActiveCollection()->GetBlobs().Add(projected.release());
    added.UpdateGeometry();
    UpdateTreeAndView();
    if (openProperties)
        added.OpenPropertiesDialog();
    return 1;
}

// Object first, point second, the reverse of the order that ConstructCircleCenteredAtPoint
// expects.
void CTDoc::PlaneNormalToObjectThroughPoint()
{
    Blob* object = Picked<Blob>(*this, 0);
    const auto* pointRef = m_pSelection->GetSelectedCount() > 1
                               ? dynamic_cast<const TargetRef*>(m_pSelection->GetSelectedRef(1))
                               : nullptr;
    const Target* point = pointRef ? m_pCollections->GetTarget(*pointRef) : nullptr;
    if (!object || !point)
        return;
    Vector direction;
    if (!object->GetDirection(direction)) {
        AfxMessageBox(BKWLang.Get("Object does not provide direction information."), MB_OK);
        return;
    }
    AddPlaneNormalTo(*this, direction, *point->GetPosition(), object->GetName());
}

// The plane passes through the end that PickedEnd chooses, with the line's direction as its
// normal. A wrong pick or a line without a direction ends it silently.
void CTDoc::PlaneNormalToLineAtEnd()
{
    Line* line = Picked<Line>(*this, 0);
    Vector direction;
    if (line && line->GetDirection(direction))
        AddPlaneNormalTo(*this, direction, PickedEnd(*line), line->GetName());
}

void CTDoc::InitNewObject(Blob& object)
{
    // Runs before the object is changed in any way.
    AutoSaveBeforeAction();
    object.AssignDefaultName();
    object.GetColor() = m_pWorkingColor->GetNewObjectColor();
    Blob* working = GetWorkingFrameObject();
    // The object starts at the working frame's placement, or at a default Transform when no object
    // serves as working frame. It has to be set before UpdateGeometry.
    object.SetTransform(working ? working->GetTransform() : Transform());
    object.UpdateGeometry();
    UpdateTreeAndView();
    CString entry;
    entry.Format("%s %s: %s", BKWLang.Get("New"), BKWLang.Get(object.GetTypeName()), object.GetName());
    AddLogEntry(entry, LogEntry::eOperation);
}

// Makes the bare outline and adds it to the given collection, or to the active one when that is
// null. Name, colour, placement and the geometry update are left to the caller. The result is the
// caller's own variable, not a new reference.
BlobRef& CTDoc::CreateSquarePlane(BlobRef& added, double size, Collection* collection)
{
    auto plane = std::make_unique<Plane>();
    plane->MakeSquareOutline(size);
    Plane& object = *plane;
    (collection ? collection : m_pCollections->GetActiveCollection())->GetBlobs().Add(plane.release());
    // Read once the plane is in its collection, since callers use it to look the plane up there.
    added = object.GetRef();
    return added;
}

// Completes the plane from CreateSquarePlane. The name is not made unique here; a caller that
// needs this does it first, as AddPlaneNormalTo does.
BlobRef& CTDoc::AddNamedPlane(BlobRef& added, const Transform& placement, const CString& name, double size,
                         Collection* collection)
{
    CreateSquarePlane(added, size, collection);
    // Dereferenced without a test because the plane was added on the line before.
    Blob& plane = *m_pCollections->GetBlob(added);
    plane.SetTransform(placement);
    plane.SetName(name);
    plane.GetColor() = m_pWorkingColor->GetNewObjectColor();
    plane.UpdateGeometry();
    return added;
}

// The position fills the dialog's fields as it is, without conversion to the working frame. False
// means the operator cancelled, and then the optional reference is left untouched.
bool CTDoc::PromptNewPoint(const Vector& position, TargetRef* added)
{
    DConstructTarget dialog(*this);
    dialog.m_x = position.x;
    dialog.m_y = position.y;
    dialog.m_z = position.z;
    dialog.m_strGroup = m_strCurrentGroupName;
    DlgFontCode::PreModalWithFont(&dialog, DConstructTarget::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    if (added)
        *added = *dialog.m_pResult;
    UpdateTreeAndView();
    return true;
}
