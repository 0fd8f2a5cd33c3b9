// CTDoc: points from picked objects: the centre of a circle or sphere, a line's midpoint, the mean of
// points, a cylinder's ends and centre, where a line crosses a circle, an object's vertices, and
// points laid out along lines.
#include "document/CTDoc.h"

#include "document/constructions/DLayoutPointsOnLines.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/NamedVectorArray.h"
#include "objects/Ball.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/Cylinder.h"
#include "objects/Line.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/VectorArray.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/DlgFontCode.h"
#include "plans/values/MPNames.h"
#include "platform/ui/CWinApp.h"

#include <vector>

namespace points_from_objects
{
// Gives null for an index past the last pick, a pick that is not an object reference, a reference
// the database no longer holds and an object of another kind, so callers need just one null test
// before using the result.
template <class Kind> Kind* PickedObject(const CTDoc& doc, int i)
{
    const SelectionWrapper& selection = *doc.m_pSelection;
    const auto* ref =
        i < selection.GetSelectedCount() ? dynamic_cast<const BlobRef*>(selection.GetSelectedRef(i)) : nullptr;
    return ref && doc.GetDatabase().IsValidBlobRef(*ref) ? dynamic_cast<Kind*>(doc.GetDatabase().GetBlob(*ref))
                                                         : nullptr;
}

// Picks: a line, a circle; the crossings go to the active collection's group "Intersections".
void PointsWhereLineCrossesCircle(CTDoc& doc)
{
    // The picks are read after the mode has ended, so this relies on EndSelectionMode leaving the
    // picks in m_pSelection.
    doc.EndSelectionMode();
    Line* line = PickedObject<Line>(doc, 0);
    Circle* circle = PickedObject<Circle>(doc, 1);
    // The order of picking matters: a circle picked first and a line second fail both casts, and
    // nothing is constructed.
    if (!line || !circle)
        return;
    MPPointName base;
    base.m_group = "Intersections";
    // The base name joins both objects, so line L1 and circle C1 give "L1-C1".
    base.m_target.Format("%s-%s", line->GetName().GetString(), circle->GetName().GetString());
    doc.AddLineCircleIntersections(*line, *circle, base);
}

// The picked objects, in pick order.
BKWObArray<BlobRef> PickedObjects(const CTDoc& doc)
{
    BKWObArray<BlobRef> objects;
    const SelectionWrapper& selection = *doc.m_pSelection;
    // Picks that are not object references are skipped, so the result can be shorter than the pick
    // count. References are not checked against the database here; LayoutPointsOnLines does that.
    for (int i = 0; i < selection.GetSelectedCount(); ++i)
        if (const auto* ref = dynamic_cast<const BlobRef*>(selection.GetSelectedRef(i)))
            objects.Add(*ref);
    return objects;
}

// The flag exists to run this lambda during static initialisation, which ties each command name to
// the CTDoc method that does its work. The lambdas capture nothing and reach the document through
// call.doc.
const bool g_pointsFromObjectsRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructPointsLayoutOnLines",
                              [](SelectionBodyCall& call) { call.doc.LayoutPointsOnLines(PickedObjects(call.doc)); });
    SelectionBodies::Register("CTDoc::OnConstructPointsCenterCircle",
                              [](SelectionBodyCall& call) { call.doc.PointAtCircleCenter(); });
    SelectionBodies::Register("CTDoc::OnConstructPointsCenterSphere",
                              [](SelectionBodyCall& call) { call.doc.PointAtSphereCenter(); });
    SelectionBodies::Register("CTDoc::OnConstructPointsCenterLine",
                              [](SelectionBodyCall& call) { call.doc.PointAtLineMidpoint(); });
    SelectionBodies::Register("CTDoc::OnConstructPointsFitToPoints",
                              [](SelectionBodyCall& call) { call.doc.PointFromAverage(); });
    SelectionBodies::Register("CTDoc::OnConstructPointsCenterCylinder",
                              [](SelectionBodyCall& call) { call.doc.PointsFromCylinder(); });
    SelectionBodies::Register("CTDoc::OnConstructPointsIntersectionLineAndCircle",
                              [](SelectionBodyCall& call) { call.doc.IntersectLineAndCircle(); });
    SelectionBodies::Register("CTDoc::OnConstructPointsLayoutOnObjectsVertices",
                              [](SelectionBodyCall& call) { call.doc.PointsFromObjectVertices(); });
    return true;
}();

// The object's named points; false, after telling the operator, when it has none.
bool NamedPointsOrRefuse(Blob* object, NamedVectorArray& points)
{
    // A null object is refused with the same message as one without points, so the result of
    // PickedObject can be passed in unchecked.
    if (object && object->GetNamedPoints(points) && points.GetSize() > 0)
        return true;

    AfxMessageBox(BKWLang.Get("Not supported for this object type."), MB_OK);
    return false;
}
} // namespace points_from_objects

void CTDoc::IntersectLineAndCircle() { points_from_objects::PointsWhereLineCrossesCircle(*this); }

// Works on the first pick and does nothing when it is not a circle. The point is handed to
// PromptNewPoint, not added here.
void CTDoc::PointAtCircleCenter()
{
    if (Circle* circle = points_from_objects::PickedObject<Circle>(*this, 0))
        PromptNewPoint(circle->GetTranslation(), nullptr);
}

void CTDoc::PointAtSphereCenter()
{
    if (Ball* sphere = points_from_objects::PickedObject<Ball>(*this, 0))
        PromptNewPoint(sphere->GetTransform().GetTranslation(), nullptr);
}

void CTDoc::PointAtLineMidpoint()
{
    if (Line* line = points_from_objects::PickedObject<Line>(*this, 0)) {
        Vector middle;
        // The line computes its own midpoint; the fitted ends are not averaged here.
        line->GetMidPoint(middle);
        PromptNewPoint(middle, nullptr);
    }
}

// The mean of the picked points, offered once the mode has ended.
void CTDoc::PointFromAverage()
{
    // This is a reference to the live pick list, not a copy, so the sum is finished before the
    // mode is ended.
    const BKWObArray<TargetRef>& picked = m_pSelection->pointPicks;
    Vector sum(0, 0, 0);
    int count = 0;
    // A pick that no longer resolves to a point is left out of both the sum and the count. With
    // points at x = 0 and x = 3 and a third one gone, the mean is 3 / 2 = 1.5, not 1.
    for (unsigned long i = 0; i < picked.GetSize(); ++i)
        if (const Target* point = GetDatabase().GetTarget(picked[i])) {
            sum += *point->GetPosition();
            ++count;
        }
    // Guards the division below when no pick resolves.
    if (count == 0)
        return;
    EndSelectionMode();
    PromptNewPoint(sum / double(count), nullptr);
}

// Unlike the single-point commands, this adds its three points without a prompt, in a group named
// after the cylinder, and refreshes the tree once at the end.
void CTDoc::PointsFromCylinder()
{
    Cylinder* cylinder = points_from_objects::PickedObject<Cylinder>(*this, 0);
    if (!cylinder)
        return;
    Vector a, b;
    cylinder->GetAxisEndPoints(a, b);
    const CString group = cylinder->GetName();
    AddPointToActiveGroup(group, BKWLang.Get("EndA"), a);
    AddPointToActiveGroup(group, BKWLang.Get("EndB"), b);
    // Halfway between the ends: (0, 0, 0) and (0, 0, 10) give (0, 0, 5).
    AddPointToActiveGroup(group, BKWLang.Get("Center"), (a + b) * 0.5);
    UpdateTreeAndView();
}

// Tests the first pick before asking for a name, so an unsupported object or a Cancel leaves no
// empty group behind.
void CTDoc::PointsFromObjectVertices()
{
    SelectionWrapper& selection = *m_pSelection;
    Blob* first = points_from_objects::PickedObject<Blob>(*this, 0);
    NamedVectorArray vertices;
    if (!first || !points_from_objects::NamedPointsOrRefuse(first, vertices))
        return;
    CollectionBlobs& active = m_pCollections->GetActiveCollection()->GetBlobs();
    // The unique name is a proposal that the operator can edit in the prompt.
    CString name = active.MakeUniqueGroupName(BKWLang.Get("Object Points"), TRUE);
    if (!AskUser(BKWLang.Get("Group to Contain Points"), name))
        return;
    // The cast is unchecked and relies on CreateGroup making a Container.
    Container& group = *static_cast<Container*>(active.CreateGroup(name));
    // The loop starts again at the first pick, because the points fetched above served just to
    // test it.
    for (int i = 0; i < selection.GetSelectedCount(); ++i) {
        NamedVectorArray points;
        // The first object without points ends the loop after its message. Points already added
        // from earlier picks stay in the group, and later picks are not looked at.
        if (!points_from_objects::NamedPointsOrRefuse(points_from_objects::PickedObject<Blob>(*this, i), points))
            break;
        for (INT_PTR k = 0; k < points.GetSize(); ++k)
            group.AddTarget(*points[k], points[k]->m_name, 0.0);
    }
    EndSelectionMode();
}

// Gathers the positions from all lines before creating the group, so that a Cancel or an empty
// result changes nothing in the document.
void CTDoc::LayoutPointsOnLines(const BKWObArray<BlobRef>& objects)
{
    std::vector<Line*> lines;
    for (unsigned long i = 0; i < objects.GetSize(); ++i) {
        const BlobRef& ref = *objects.GetAt(i);
        // Stale references and objects that are not lines are dropped without a message.
        if (Line* line = GetDatabase().IsValidBlobRef(ref) ? dynamic_cast<Line*>(GetDatabase().GetBlob(ref)) : nullptr)
            lines.push_back(line);
    }
    Collection* active = GetDatabase().GetActiveCollection();
    if (lines.empty() || !active)
        return;
    DLayoutPointsOnLines dialog;
    // The dialog works in display units, so one inch is converted for the preset. With a factor of
    // 25.4 the field starts at 25.4.
    dialog.m_distance = InchesToUnitsFactor() * 1.0;
    DlgFontCode::PreModalWithFont(&dialog, DLayoutPointsOnLines::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    // Converts the entry back to inches for the line: with the same units, 50.8 becomes 2.
    const double distance = dialog.m_distance * UnitsToInchesFactor();
    VectorArray positions;
    for (Line* line : lines) {
        VectorArray onLine;
        // The spacing or the count applies to each line separately and is not shared out among
        // them.
        if (dialog.m_spacing == DLayoutPointsOnLines::ByDistance)
            line->GetPointsBySpacing(distance, onLine);
        else
            line->GetPointsByCount(dialog.m_count, onLine);
        positions.Append(onLine);
    }
    if (positions.GetSize() == 0) {
        AfxMessageBox(BKWLang.Get("No points created."), MB_OK);
        return;
    }
    CString name = dialog.m_strGroup;
    Container& group = *static_cast<Container*>(active->GetBlobs().CreateGroup(name));
    // Numbering starts at 0 and runs on from line to line. If the first line gives four points,
    // the second line's first point is "linePt 4".
    for (INT_PTR i = 0; i < positions.GetSize(); ++i) {
        CString pointName;
        pointName.Format("linePt %d", int(i));
        group.AddTarget(positions[i], pointName, 0.0);
    }
    UpdateTreeAndView();
}
