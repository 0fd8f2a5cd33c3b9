// Plan commands that construct spheres, circles, cylinders and planes from working-frame values, a
// plane normal to an object through a point, and the two planes that bound a point group.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "objects/Ball.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/Cylinder.h"
#include "objects/Plane.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/FiniteArguments.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

#include <memory>

// Named, so that the helpers cannot meet another file's in a unity batch.
namespace shape_construction_commands
{

// Argument 0: the new object's collection, found or made, and its name made unique there among
// objects of the kind and written back; null after the step failed.
Collection* NewShapeCollection(CTDoc& doc, MPStep& step, const CRuntimeClass* kind, MPObjectName*& name)
{
    auto* value = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    if (!value)
        return nullptr;
    name = &value->m_value;
    Collection* collection = NewObjectCollection(doc, *name, kind);
    if (!collection)
        StepFailedWithoutText(step);
    return collection;
}

// A working-frame position argument in world coordinates; false after the read failed the step.
bool WorkingPosition(CTDoc& doc, MPStep& step, int argument, Vector& world)
{
    auto* value = step.GetArgumentAs<MPArgReturnVector>(argument, 105);
    if (value)
        doc.FromWorking(value->m_value, world);
    return value != nullptr;
}

// False after failing the step when the working-frame position argument lies where the job cannot place
// it in world coordinates: checked before the new object's collection is found or made. True when it
// cannot be read (its reader fails the step).
bool WorkingPositionFits(CTDoc& doc, MPStep& step, int argument)
{
    auto* value = step.GetArgumentAs<MPArgReturnVector>(argument, 105, true);
    if (!value)
        return true;
    Vector world;
    doc.FromWorking(value->m_value, world);
    return CheckPlacement(doc, step, argument, world);
}

// A working-frame direction argument turned to world axes; false after failing the step, with
// "Invalid Normal!" for a zero vector.
bool WorkingDirection(CTDoc& doc, MPStep& step, int argument, Vector& world)
{
    auto* value = step.GetArgumentAs<MPArgReturnVector>(argument, 105);
    if (!value)
        return false;
    if (value->m_value.Length() == 0.0) {
        FailStep(doc, step, BKWLang.Get("Invalid Normal!"));
        return false;
    }
    doc.FromWorkingRot(value->m_value, world);
    return true;
}

// The new object named, in the next working colour, added to the collection; success.
int AddShape(CTDoc& doc, MPStep& step, std::unique_ptr<Blob> shape, const CString& name, Collection& collection)
{
    shape->SetName(name);
    shape->GetColor() = doc.m_pWorkingColor->GetNewObjectColor();
    Blob& added = *shape;
    collection.GetBlobs().Add(shape.release());
    added.UpdateGeometry();
    doc.DeferUpdateAll();
    return StepSucceeded(step);
}

int AddPlane(CTDoc& doc, MPStep& step, const Vector& origin, const Vector& normal, double edge,
             const CString& name, Collection& collection)
{
    Transform placement;
    placement.Set(origin, normal);
    BlobRef added;
    doc.AddNamedPlane(added, placement, name, edge, &collection);
    doc.DeferUpdateAll();
    return StepSucceeded(step);
}

Plane* FindPlane(CTDoc& doc, const MPObjectName& name)
{
    BlobRef found;
    return doc.FindObject(name.m_collection, name.m_object, RUNTIME_CLASS(Plane), found)
               ? static_cast<Plane*>(doc.GetDatabase().GetBlob(found))
               : nullptr;
}

Container* FindGroup(CTDoc& doc, const MPObjectName& name)
{
    BlobRef found;
    return doc.FindObject(name.m_collection, name.m_object, RUNTIME_CLASS(Container), found)
               ? doc.GetDatabase().GetTargetGroup(found)
               : nullptr;
}

} // namespace shape_construction_commands

// "Construct Sphere": the radius is stored as given.
int CTDoc::MPConstructSphere(MPStep& step)
{
    if (!shape_construction_commands::WorkingPositionFits(*this, step, 1))
        return 0;
    MPObjectName* name = nullptr;
    Collection* collection = shape_construction_commands::NewShapeCollection(*this, step, RUNTIME_CLASS(Ball), name);
    Vector centre;
    if (!collection || !shape_construction_commands::WorkingPosition(*this, step, 1, centre))
        return 0;
    auto* radius = step.GetArgumentAs<MPArgReturnDouble>(2, 101);
    if (!radius)
        return 0;
    auto sphere = std::make_unique<Ball>();
    sphere->m_radius = radius->m_value;
    sphere->SetTranslation(centre);
    return shape_construction_commands::AddShape(*this, step, std::move(sphere), name->m_object, *collection);
}

// "Construct Circle".
int CTDoc::MPConstructCircle(MPStep& step)
{
    if (!shape_construction_commands::WorkingPositionFits(*this, step, 1))
        return 0;
    MPObjectName* name = nullptr;
    Collection* collection = shape_construction_commands::NewShapeCollection(*this, step, RUNTIME_CLASS(Circle), name);
    Vector centre, normal;
    if (!collection || !shape_construction_commands::WorkingPosition(*this, step, 1, centre) ||
        !shape_construction_commands::WorkingDirection(*this, step, 2, normal))
        return 0;
    auto* radius = step.GetArgumentAs<MPArgReturnDouble>(3, 101);
    if (!radius)
        return 0;
    normal.Normalize();
    auto circle = std::make_unique<Circle>();
    circle->m_radius = radius->m_value;
    Transform placement;
    placement.Set(centre, normal);
    circle->SetTransform(placement);
    return shape_construction_commands::AddShape(*this, step, std::move(circle), name->m_object, *collection);
}

// "Construct Cylinder": placed at its end point, the axis along local Z.
int CTDoc::MPConstructCylinder(MPStep& step)
{
    if (!shape_construction_commands::WorkingPositionFits(*this, step, 1))
        return 0;
    MPObjectName* name = nullptr;
    Collection* collection =
        shape_construction_commands::NewShapeCollection(*this, step, RUNTIME_CLASS(Cylinder), name);
    Vector end, axis;
    if (!collection || !shape_construction_commands::WorkingPosition(*this, step, 1, end) ||
        !shape_construction_commands::WorkingDirection(*this, step, 2, axis))
        return 0;
    auto* diameter = step.GetArgumentAs<MPArgReturnDouble>(3, 101);
    auto* length = diameter ? step.GetArgumentAs<MPArgReturnDouble>(4, 101) : nullptr;
    if (!length)
        return 0;
    auto cylinder = std::make_unique<Cylinder>();
    cylinder->m_diameter = diameter->m_value;
    cylinder->m_length = length->m_value;
    Transform placement;
    placement.Set(end, axis);
    cylinder->SetTransform(placement);
    return shape_construction_commands::AddShape(*this, step, std::move(cylinder), name->m_object, *collection);
}

// "Construct Plane": a square outline of the edge about the centre.
int CTDoc::MPConstructPlane(MPStep& step)
{
    if (!shape_construction_commands::WorkingPositionFits(*this, step, 1))
        return 0;
    MPObjectName* name = nullptr;
    Collection* collection = shape_construction_commands::NewShapeCollection(*this, step, RUNTIME_CLASS(Plane), name);
    Vector centre, normal;
    if (!collection || !shape_construction_commands::WorkingPosition(*this, step, 1, centre) ||
        !shape_construction_commands::WorkingDirection(*this, step, 2, normal))
        return 0;
    auto* edge = step.GetArgumentAs<MPArgReturnDouble>(3, 101);
    if (!edge)
        return 0;
    normal.Normalize();
    return shape_construction_commands::AddPlane(*this, step, centre, normal, edge->m_value, name->m_object,
                                                 *collection);
}

// "Construct Plane, Normal to Object, Through Point".
int CTDoc::MPPlaneNormalToObjectThroughPoint(MPStep& step)
{
    MPObjectName* name = nullptr;
    Collection* collection = shape_construction_commands::NewShapeCollection(*this, step, RUNTIME_CLASS(Plane), name);
    auto* objectName = collection ? step.GetArgumentAs<MPArgReturnCollectionObjectName>(1, 197) : nullptr;
    if (!objectName)
        return 0;
    BlobRef object;
    if (!FindObject(objectName->m_value.m_collection, objectName->m_value.m_object, RUNTIME_CLASS(Blob), object))
        return FailStep(*this, step, BKWLang.Get("Object not found!"));
    Vector direction;
    if (!GetDatabase().GetBlob(object)->GetDirection(direction))
        return FailStep(*this, step, BKWLang.Get("Invalid Object Type!"));
    auto* point = step.GetArgumentAs<MPArgReturnPointName>(2, 142);
    if (!point)
        return 0;
    Vector through;
    if (!FindTarget(point->m_value.m_collection, point->m_value.m_group, point->m_value.m_target, &through))
        return FailStep(*this, step, BKWLang.Get("Point not found!"));
    auto* edge = step.GetArgumentAs<MPArgReturnDouble>(3, 101);
    if (!edge)
        return 0;
    return shape_construction_commands::AddPlane(*this, step, through, direction, edge->m_value, name->m_object,
                                                 *collection);
}

// "Construct Planes, Bounding Point Group": a named high or low plane replaces one of that name.
int CTDoc::MPBoundingPlanes(MPStep& step)
{
    MPArgReturnCollectionObjectName* names[4] = {};
    for (int i = 0; i < 2; ++i)
        if (!(names[i] = step.GetArgumentAs<MPArgReturnCollectionObjectName>(i, 197)))
            return 0;
    const MPObjectName reference = names[0]->m_value, group = names[1]->m_value;
    Plane* plane = shape_construction_commands::FindPlane(*this, reference);
    if (!plane)
        return FailStep(*this, step, NotFoundText("Reference Plane not found", reference.m_object));
    if (!shape_construction_commands::FindGroup(*this, group))
        return FailStep(*this, step, NotFoundText("Unable to locate group", group.m_object));
    for (int i = 2; i < 4; ++i)
        if (!(names[i] = step.GetArgumentAs<MPArgReturnCollectionObjectName>(i, 197)))
            return 0;
    const CString* made[2] = {};
    for (int i = 0; i < 2; ++i) {
        const MPObjectName& bound = names[2 + i]->m_value;
        if (bound.m_object.IsEmpty())
            continue;
        // Replacing the reference plane would remove what the planes are made from.
        if (shape_construction_commands::FindPlane(*this, bound) == plane)
            return FailStep(*this, step, BKWLang.Get("A bounding plane cannot replace the reference plane"));
        made[i] = &bound.m_object;
    }
    for (int i = 0; i < 2; ++i)
        if (Plane* old = made[i] ? shape_construction_commands::FindPlane(*this, names[2 + i]->m_value) : nullptr)
            GetDatabase().RemoveBlob(old->GetRef());
    auto* override = step.GetArgumentAs<MPArgReturnBool>(4, 104);
    auto* offset = override ? step.GetArgumentAs<MPArgReturnDouble>(5, 101) : nullptr;
    if (!offset)
        return 0;
    // The removals may have moved the reference plane and the group within their lists.
    plane = shape_construction_commands::FindPlane(*this, reference);
    BKWObArray<TargetRef> points;
    shape_construction_commands::FindGroup(*this, group)
        ->GetTargets()
        .GetTargetRefs(points); // the removals take planes only
    if (!MakeBoundingCopies(*plane, points, names[2]->m_value.m_collection, made[0], names[3]->m_value.m_collection,
                            made[1], override->m_value ? &offset->m_value : nullptr))
        return FailStep(*this, step, BKWLang.Get("Error Constructing Bounding Planes"));
    return StepSucceeded(step);
}

namespace shape_construction_commands
{

const MPCommandRegistration constructSphere(341, &DocumentMember<&CTDoc::MPConstructSphere>);
const MPCommandRegistration constructCircle(331, &DocumentMember<&CTDoc::MPConstructCircle>);
const MPCommandRegistration constructCylinder(2571, &DocumentMember<&CTDoc::MPConstructCylinder>);
const MPCommandRegistration constructPlane(352, &DocumentMember<&CTDoc::MPConstructPlane>);
const MPCommandRegistration planeNormalToObject(354, &DocumentMember<&CTDoc::MPPlaneNormalToObjectThroughPoint>);
const MPCommandRegistration boundingPlanes(2517, &DocumentMember<&CTDoc::MPBoundingPlanes>);

} // namespace shape_construction_commands
