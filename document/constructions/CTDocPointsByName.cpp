// CTDoc: points placed by collection, group and point name, and the points where lines meet planes,
// lines and circles and where curves come closest, for the plans and the picking commands.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/BSCurve.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/TargetRef.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/Ray.h"
#include "plans/values/MPNames.h"

namespace
{

// Runs during static initialization and makes the three intersection commands reachable by name.
// The other methods here are called directly with names or objects instead of picks.
const bool g_pointsByNameBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructPointsIntersectionLineAndPlane",
                              [](SelectionBodyCall& call) { call.doc.PointFromLineAndPlane(); });
    SelectionBodies::Register("CTDoc::OnConstructPointsIntersection2LinesMutualPerpendicular",
                              [](SelectionBodyCall& call) { call.doc.PointAtClosestApproach(); });
    SelectionBodies::Register("CTDoc::OnConstructPointsIntersection2BSplines",
                              [](SelectionBodyCall& call) { call.doc.ConstructCurveIntersectionPoint(); });
    return true;
}();

// The pick as an object of the kind, or null.
template <class Kind> Kind* PickedObject(const CTDoc& doc, int i)
{
    const SelectionWrapper& selection = *doc.m_pSelection;
    // The reference is checked for range, kind and validity before the object is fetched, and the
    // final cast turns an object of another kind into null. Callers therefore test for null alone.
    const auto* ref =
        i < selection.GetSelectedCount() ? dynamic_cast<const BlobRef*>(selection.GetSelectedRef(i)) : nullptr;
    return ref && doc.GetDatabase().IsValidBlobRef(*ref) ? dynamic_cast<Kind*>(doc.GetDatabase().GetBlob(*ref))
                                                         : nullptr;
}

// The named group (found or made) of the named collection (blank: the active one; missing: made).
Container& GroupByName(CollectionArray& database, const CString& collection, const CString& group)
{
    CollectionBlobs& blobs = database.GetCollection(database.FindOrCreateCollection(collection))->GetBlobs();
    return *static_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(group, true)));
}

} // namespace

TargetRef& CTDoc::AddTargetByName(TargetRef& added, const CString& collection, const CString& group,
                                  const CString& name, const Vector& position)
{
    Container& container = GroupByName(*m_pCollections, collection, group);
    // Uses the set-or-add call, so a name already in the group is meant to be reused rather than
    // varied; AddPointToGroup asks for a unique name instead. The reference is built from the
    // group and the index returned for the point.
    added = TargetRef(container.GetRef(), container.SetOrAddTarget(position, name));
    return added;
}

void CTDoc::AddPointToGroup(const CString& collection, const CString& group, const CString& name,
                            const Vector& position)
{
    Container& container = GroupByName(*m_pCollections, collection, group);
    // Beyond adding the point, this makes the group the document's current one, which
    // AddTargetByName does not do.
    m_strCurrentGroupName = group;
    container.AddTargetWithUniqueName(position, name);
}

TargetRef& CTDoc::AddTargetInActive(TargetRef& added, const CString& group, const CString& name,
                                    const Vector& position)
{
    return AddTargetByName(added, CString(), group, name, position);
}

void CTDoc::AddPointToActiveGroup(const CString& group, const CString& name, const Vector& position)
{
    AddPointToGroup(CString(), group, name, position);
}

int CTDoc::AddLineCircleIntersections(const Line& line, const Circle& circle, const MPPointName& base)
{
    Vector begin, end;
    line.GetEndPoints(begin, end);
    Vector p0, p1;
    // The line is projected into the circle's plane first, so the task becomes a flat one and a
    // line that passes above the circle still gives intersections.
    circle.ProjectOntoPlane(begin, p0);
    circle.ProjectOntoPlane(end, p1);
    Vector direction = p1 - p0;
    // A line perpendicular to the circle's plane projects to a single point and has no direction
    // there.
    if (direction.Length() == 0.0)
        return 0;
    direction.Normalize();
    const Vector centre = circle.GetTranslation();
    // h is the distance from the centre to the projected line, and along is where the foot of that
    // perpendicular lies, measured from p0.
    const double h = Vector::DistanceFromAxisToPoint(p0, direction, centre);
    const double along = Vector::DistanceAlongAxisToPoint(p0, direction, centre);
    if (circle.m_radius < h)
        return 0;
    // Half the chord, by Pythagoras. With radius 5, h = 3 and along = 10, s is 4 and the points
    // lie at 6 and 14 from p0. They are not limited to the line's end points, so the line acts as
    // an unbounded one.
    const double s = SafeSqrt(circle.m_radius * circle.m_radius - h * h);
    const bool touching = circle.m_radius == h;
    TargetRef added;
    // Suffix 1 goes to the point nearer the line's begin side and 2 to the one further along, so
    // swapping the line's ends swaps the names.
    AddTargetByName(added, base.m_collection, base.m_group, base.m_target + "1", p0 + direction * (along - s));
    AddTargetByName(added, base.m_collection, base.m_group, base.m_target + "2", p0 + direction * (along + s));
    UpdateTreeAndView();
    return touching ? 1 : 2;
}

bool CTDoc::IntersectTwoLines(const Line& first, const Line& second, Vector& point) const
{
    // A true intersection is preferred. Otherwise the fallback drops the first line's begin point
    // onto the second line and takes the middle, so this method returns true in either case.
    if (IntersectLines(first, second, point))
        return true;
    Vector begin, end, otherBegin, otherEnd;
    first.GetEndPoints(begin, end);
    second.GetEndPoints(otherBegin, otherEnd);
    Vector direction;
    second.GetAxisDirection(direction);
    // The foot is found by distance along the axis from otherBegin, so it may lie beyond the
    // second line's end points.
    const Vector foot = otherBegin + direction * Vector::DistanceAlongAxisToPoint(otherBegin, direction, begin);
    point.SetMid(begin, foot);
    return true;
}

void CTDoc::PointFromLineAndPlane()
{
    EndSelectionMode();
    Line* line = PickedObject<Line>(*this, 0);
    Plane* plane = PickedObject<Plane>(*this, 1);
    if (!line || !plane)
        return;
    Vector begin, end;
    line->GetEndPoints(begin, end);
    // The position is offered through the new-point prompt instead of being stored here, unlike
    // the methods above that add by name.
    PromptNewPoint(plane->IntersectSegment(begin, end), nullptr);
}

bool CTDoc::ClosestApproachMidpoint(const Line& first, const Line& second, Vector& point) const
{
    Vector firstDirection, secondDirection;
    first.GetAxisDirection(firstDirection);
    second.GetAxisDirection(secondDirection);
    // The lines are treated as rays from their transform origins, so their lengths play no part in
    // the result.
    const Ray firstRay(first.GetTransform().GetTranslation(), firstDirection);
    const Ray secondRay(second.GetTransform().GetTranslation(), secondDirection);
    if (firstRay.RayCompare(secondRay, point))
        return true;
    // Parallel lines: every point of one is as close to the other.
    const Vector origin = firstRay.GetOrigin();
    const Vector along = secondRay.GetNormal();
    // Drops the first origin perpendicularly onto the second line. With origin (0,0,0) and a
    // second line through (5,2,0) along X, the dot product is -5, the foot is (0,2,0) and the
    // midpoint (0,1,0).
    const Vector foot = secondRay.GetOrigin() + along * along.Dot(origin - secondRay.GetOrigin());
    point.SetMid(origin, foot);
    return true;
}

void CTDoc::PointAtClosestApproach()
{
    Line* first = PickedObject<Line>(*this, 0);
    Line* second = PickedObject<Line>(*this, 1);
    Vector point;
    // A missing or unsuitable pick ends the command without a message, since the helper is called
    // only when both lines exist.
    if (first && second && ClosestApproachMidpoint(*first, *second, point))
        PromptNewPoint(point, nullptr);
}
