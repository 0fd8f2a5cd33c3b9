// CTDoc: lines from two planes, normal to an object through a point and projected onto an object's
// reference plane, from the picks or for a plan; the planes that bound a group's points.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/EquationSystem3x4.h"
#include "platform/ui/CWinApp.h"

#include <algorithm>
#include <memory>

namespace
{
// Below this a point's height above the object's XY plane gives a line of unit length.
constexpr double kFlat = 1e-6;

// The pick as an object of the kind, or null.
template <class Kind> Kind* PickedOfKind(const CTDoc& doc, int i)
{
    const SelectionWrapper& selection = *doc.m_pSelection;
    const auto* ref =
        i < selection.GetSelectedCount() ? dynamic_cast<const BlobRef*>(selection.GetSelectedRef(i)) : nullptr;
    return ref && doc.GetDatabase().IsValidBlobRef(*ref) ? dynamic_cast<Kind*>(doc.GetDatabase().GetBlob(*ref))
                                                         : nullptr;
}

// Picks: an object, a point.
void LineNormalToPickedObject(CTDoc& doc)
{
    Blob* object = PickedOfKind<Blob>(doc, 0);
    const SelectionWrapper& selection = *doc.m_pSelection;
    const auto* point =
        selection.GetSelectedCount() > 1 ? dynamic_cast<const TargetRef*>(selection.GetSelectedRef(1)) : nullptr;
    const Target* target = point ? doc.GetDatabase().GetTarget(*point) : nullptr;
    if (object && target)
        doc.CreateLineBasedOnObject(object->GetName() + "-" + target->GetName(), *object, *point, true, nullptr);
}

// Picks: a line, a plane; the projection is named after both.
void LineProjectedOntoPickedPlane(CTDoc& doc)
{
    Line* line = PickedOfKind<Line>(doc, 0);
    Plane* plane = PickedOfKind<Plane>(doc, 1);
    if (line && plane)
        doc.CreateProjectedLine(*line, *plane, line->GetName() + BKWLang.Get("On") + plane->GetName(), true);
}

const bool g_linesFromObjectsRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructLines2PlaneIntersection",
                              [](SelectionBodyCall& call) { call.doc.ConstructLineFrom2Planes(); });
    SelectionBodies::Register("CTDoc::OnConstructLinesNormalToObjectThroughPoint",
                              [](SelectionBodyCall& call) { call.doc.LineFromObjectThroughPoint(); });
    SelectionBodies::Register("CTDoc::OnConstructLinesProjectionLineOntoPlane",
                              [](SelectionBodyCall& call) { call.doc.ProjectLineOntoPlane(); });
    return true;
}();

// The smallest and largest position along the unit direction, from the point, of the plane's outline
// corners.
void SpanOfOutline(const Plane& plane, const Vector& point, const Vector& direction, double& smallest,
                   double& largest)
{
    const Transform placement = plane.GetTransform();
    for (const Vector2D& corner : plane.GetOutline()) {
        const double along = (placement * Vector(corner.x, corner.y, 0)).Dot(direction) - point.Dot(direction);
        smallest = std::min(smallest, along);
        largest = std::max(largest, along);
    }
}

// A new line of the next working colour, added to the collection; tree and view refreshed, properties
// shown when asked.
void AddLine(CTDoc& doc, std::unique_ptr<Line> line, const CString& name, Collection& collection,
             bool openProperties)
{
    line->GetColor() = doc.m_pWorkingColor->GetNewObjectColor();
    line->SetName(name);
    Line& added = *line;
    collection.GetBlobs().Add(line.release());
    added.UpdateGeometry();
    doc.UpdateTreeAndView();
    if (openProperties)
        added.OpenPropertiesDialog();
}

// A copy of the reference plane moved along its normal by the distance, with exactly that name.
void AddBoundingPlane(CTDoc& doc, Plane& reference, const Vector& position, const CString& collectionName,
                      const CString& name)
{
    CollectionArray& database = doc.GetDatabase();
    Collection* collection = database.GetCollection(database.FindOrCreateCollection(collectionName));
    if (!collection)
        return;
    std::unique_ptr<Blob> copy(reference.Clone());
    copy->GetColor() = doc.m_pWorkingColor->GetNewObjectColor();
    copy->SetTranslation(position);
    copy->SetName(name);
    Blob& added = *copy;
    collection->GetBlobs().Add(copy.release());
    added.UpdateGeometry();
}
} // namespace

void CTDoc::LineFromObjectThroughPoint() { LineNormalToPickedObject(*this); }

void CTDoc::ProjectLineOntoPlane() { LineProjectedOntoPickedPlane(*this); }

int CTDoc::IntersectTwoPlanes(Plane& first, Plane& second, Vector& start, Vector& end)
{
    const Vector n1 = first.GetTransform().GetZAxis();
    const Vector n2 = second.GetTransform().GetZAxis();
    Vector direction = n1.Cross(n2);
    EquationSystem3x4 system;
    double a, b, c, d;
    first.GetABCD(a, b, c, d);
    system.SetRow(0, a, b, c, -d);
    second.GetABCD(a, b, c, d);
    system.SetRow(1, a, b, c, -d);
    // The third plane passes through the first plane's origin, across the line.
    system.SetRow(2, direction.x, direction.y, direction.z, direction.Dot(first.GetTransform().GetTranslation()));
    Vector point;
    if (!direction.Normalize() || !system.Cramer(point)) {
        AfxMessageBox(BKWLang.Get("Error Intersecting 3 planes to form a point.") +
                          BKWLang.Get("\nMake sure the planes are not parallel."),
                      MB_OK);
        return 0;
    }
    double smallest = 1000000, largest = -1000000;
    SpanOfOutline(first, point, direction, smallest, largest);
    SpanOfOutline(second, point, direction, smallest, largest);
    // Planes without outlines give a unit line from the point.
    if (smallest > largest)
        smallest = 0, largest = 1;
    start = point + direction * smallest;
    end = point + direction * largest;
    return 1;
}

int CTDoc::ConstructLineFrom2Planes()
{
    Plane* first = PickedOfKind<Plane>(*this, 0);
    Plane* second = PickedOfKind<Plane>(*this, 1);
    Collection* active = GetDatabase().GetActiveCollection();
    Vector start, end;
    if (!first || !second || !active || !IntersectTwoPlanes(*first, *second, start, end))
        return 0;
    auto line = std::make_unique<Line>();
    line->SetFromPoints(start, end);
    // The line takes its default name from its geometry.
    AddLine(*this, std::move(line), CString(), *active, true);
    return 1;
}

bool CTDoc::CreateLineBasedOnObject(const CString& name, Blob& object, const TargetRef& point,
                                         bool openProperties, Collection* collection)
{
    const Target* target = m_pCollections->GetTarget(point);
    if (!target)
        return false;
    Vector direction;
    if (!object.GetDirection(direction)) {
        AfxMessageBox(BKWLang.Get("Unable to create line based on the selected object.\n"
                                  "    Object type is incompatible with this function."),
                      MB_OK);
        return false;
    }
    const Transform placement = object.GetTransform();
    const Vector local = placement.GetInverse() * *target->GetPosition();
    const Vector foot = placement * Vector(local.x, local.y, 0);
    const double height = local.z < kFlat ? 1.0 : local.z;
    if (!collection)
        collection = m_pCollections->GetActiveCollection();
    auto line = std::make_unique<Line>();
    line->SetFromPoints(foot, foot + placement.GetZAxis() * height);
    line->SetArrowDrawn(true);
    AddLine(*this, std::move(line), collection->GetBlobs().MakeUniqueName(name, RUNTIME_CLASS(Line), FALSE),
            *collection, openProperties);
    return true;
}

int CTDoc::CreateProjectedLine(Line& line, Blob& goal, const CString& name, bool openProperties)
{
    Vector normal;
    if (!goal.GetDirection(normal) || !normal.Normalize())
        return 0;
    Plane reference;
    Transform placement;
    placement.Set(goal.GetTransform().GetTranslation(), normal);
    reference.SetTransform(placement);
    Vector begin, end;
    line.GetEndPoints(begin, end);
    auto projected = std::make_unique<Line>();
    projected->SetFromPoints(reference.ProjectPoint(begin), reference.ProjectPoint(end));
    AddLine(*this, std::move(projected), name, *m_pCollections->GetActiveCollection(), openProperties);
    return 1;
}

int CTDoc::MakeBoundingCopies(Plane& reference, const BKWObArray<TargetRef>& points, const CString& highCollection,
                              const CString* highName, const CString& lowCollection, const CString* lowName,
                              const double* offset)
{
    double largest = -1000000, smallest = 1000000;
    bool measured = false;
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        if (!m_pCollections->IsValidTargetRef(points[i]))
            continue;
        const Target* target = m_pCollections->GetTarget(points[i]);
        const double d = reference.SignedDistance(*target->GetPosition()) - (offset ? *offset : 0.0);
        largest = std::max(largest, d);
        smallest = std::min(smallest, d);
        measured = true;
    }
    // Without one existing point the start values would place the copies a million units away.
    if (!measured)
        return 0;
    Vector normal;
    reference.GetDirection(normal);
    const Vector origin = reference.GetTranslation();
    if (highName)
        AddBoundingPlane(*this, reference, origin + normal * largest, highCollection, *highName);
    if (lowName)
        AddBoundingPlane(*this, reference, origin + normal * smallest, lowCollection, *lowName);
    UpdateTreeAndView();
    return 1;
}
