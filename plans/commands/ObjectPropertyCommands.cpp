// Plan commands that read the properties of lines, planes, spheres, circles and cylinders, and the
// angles between planes and lines checked against a nominal angle. Positions are working-frame
// values, directions in working axes, angles in degrees.
#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/CollectionArray.h"
#include "objects/Ball.h"
#include "objects/Circle.h"
#include "objects/Cylinder.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/MPStep.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "plans/commands/StepResults.h"

namespace object_property_commands
{
namespace
{

// The object of the kind that argument names; null after failing the step with the text and the
// names ("%s %s::%s", or "%s %s" with the object name alone), or after the read failed it.
template <class Kind>
Kind* ObjectArgument(CTDoc& doc, MPStep& step, int argument, const CRuntimeClass* kind, const char* notFound,
                     bool withCollection = true)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(argument, 197);
    if (!name)
        return nullptr;
    BlobRef found;
    if (doc.FindObject(name->m_value.m_collection, name->m_value.m_object, kind, found))
        return static_cast<Kind*>(doc.GetDatabase().GetBlob(found));
    CString text;
    if (withCollection)
        text.Format("%s %s::%s", BKWLang.Get(notFound), name->m_value.m_collection, name->m_value.m_object);
    else
        text.Format("%s %s", BKWLang.Get(notFound), name->m_value.m_object);
    FailStep(doc, step, text);
    return nullptr;
}

int Finish(MPStep& step, const StepResults& results)
{
    return results.Written() ? StepSucceeded(step) : 0;
}

Vector Working(const CTDoc& doc, const Vector& world)
{
    Vector working;
    doc.ToWorking(world, working);
    return working;
}

Vector WorkingAxes(const CTDoc& doc, const Vector& world)
{
    Vector working;
    doc.ToWorkingRot(world, working);
    return working;
}

// "Get Line Properties": the stored length, negative for a reversed line; the projected angles of
// the direction in the order XY, YZ, XZ plane whatever the labels of the command's version.
int LineProperties(CTDoc& doc, MPStep& step)
{
    Line* line = ObjectArgument<Line>(doc, step, 0, RUNTIME_CLASS(Line), "Unable to locate Line");
    if (!line)
        return 0;
    Vector begin, end, angles;
    line->GetEndPoints(begin, end);
    begin = Working(doc, begin);
    end = Working(doc, end);
    line->GetProjectedAngles(angles);
    return Finish(step, StepResults(step, 1)
                            .Vec(begin)
                            .Vec(end)
                            .Vec(end - begin)
                            .Real(line->GetLength())
                            .Real(angles.x)
                            .Real(angles.y)
                            .Real(angles.z));
}

// "Get Plane Properties": the normal, the origin and D of the plane's equation in the working frame.
int PlaneProperties(CTDoc& doc, MPStep& step)
{
    Plane* plane = ObjectArgument<Plane>(doc, step, 0, RUNTIME_CLASS(Plane), "Unable to locate Plane");
    if (!plane)
        return 0;
    const Vector normal = WorkingAxes(doc, plane->GetTransform().GetZAxis());
    const Vector origin = Working(doc, plane->GetTranslation());
    return Finish(step, StepResults(step, 1).Vec(normal).Vec(origin).Real(-normal.Dot(origin)));
}

int SphereProperties(CTDoc& doc, MPStep& step)
{
    Ball* sphere = ObjectArgument<Ball>(doc, step, 0, RUNTIME_CLASS(Ball), "Unable to locate Sphere");
    if (!sphere)
        return 0;
    return Finish(step, StepResults(step, 1)
                            .Vec(Working(doc, sphere->GetSphereCenter()))
                            .Real(sphere->m_radius)
                            .Real(2.0 * sphere->m_radius));
}

int CircleProperties(CTDoc& doc, MPStep& step)
{
    Circle* circle = ObjectArgument<Circle>(doc, step, 0, RUNTIME_CLASS(Circle), "Unable to locate Circle");
    if (!circle)
        return 0;
    Vector normal;
    circle->GetDirection(normal);
    return Finish(step, StepResults(step, 1)
                            .Vec(Working(doc, circle->GetTranslation()))
                            .Vec(WorkingAxes(doc, normal))
                            .Real(circle->m_radius)
                            .Real(2.0 * circle->m_radius));
}

// "Get Cylinder Properties": the axis from the base towards the end point.
int CylinderProperties(CTDoc& doc, MPStep& step)
{
    Cylinder* cylinder = ObjectArgument<Cylinder>(doc, step, 0, RUNTIME_CLASS(Cylinder), "Unable to locate Cylinder");
    if (!cylinder)
        return 0;
    Vector begin, end;
    cylinder->GetAxisEndPoints(begin, end);
    begin = Working(doc, begin);
    end = Working(doc, end);
    Vector axis = end - begin;
    axis.Normalize();
    return Finish(step, StepResults(step, 1)
                            .Vec(begin)
                            .Vec(end)
                            .Vec(axis)
                            .Real(cylinder->m_length)
                            .Real(cylinder->m_diameter / 2.0)
                            .Real(cylinder->m_diameter));
}

// Writes the angle, then fails the step without a text when a positive tolerance is exceeded; the
// bounds themselves pass.
int CheckAngle(MPStep& step, double angle)
{
    auto* nominal = step.GetArgumentAs<MPArgReturnDouble>(2, 101);
    auto* tolerance = nominal ? step.GetArgumentAs<MPArgReturnDouble>(3, 101) : nullptr;
    auto* result = tolerance ? step.GetArgumentAs<MPArgReturnDouble>(4, 101) : nullptr;
    if (!result)
        return 0;
    result->m_value = angle;
    const double n = nominal->m_value, t = tolerance->m_value;
    if (t > 0.0 && (angle > n + t || angle < n - t))
        return StepFailedWithoutText(step);
    return StepSucceeded(step);
}

int PlanePlaneAngle(CTDoc& doc, MPStep& step)
{
    Plane* first = ObjectArgument<Plane>(doc, step, 0, RUNTIME_CLASS(Plane), "Unable to locate Plane", false);
    Plane* second =
        first ? ObjectArgument<Plane>(doc, step, 1, RUNTIME_CLASS(Plane), "Unable to locate Plane", false) : nullptr;
    return second ? CheckAngle(step, CTDoc::AngleBetweenDirections(*first, *second)) : 0;
}

int LinePlaneAngle(CTDoc& doc, MPStep& step)
{
    Line* line = ObjectArgument<Line>(doc, step, 0, RUNTIME_CLASS(Line), "Unable to locate Line", false);
    Plane* plane =
        line ? ObjectArgument<Plane>(doc, step, 1, RUNTIME_CLASS(Plane), "Unable to locate Plane", false) : nullptr;
    return plane ? CheckAngle(step, CTDoc::LineToPlaneAngle(*line, *plane)) : 0;
}

int LineLineAngle(CTDoc& doc, MPStep& step)
{
    Line* first = ObjectArgument<Line>(doc, step, 0, RUNTIME_CLASS(Line), "Unable to locate Line", false);
    Line* second =
        first ? ObjectArgument<Line>(doc, step, 1, RUNTIME_CLASS(Line), "Unable to locate Line", false) : nullptr;
    if (!second)
        return 0;
    Vector firstDirection, secondDirection;
    first->GetAxisDirection(firstDirection);
    second->GetAxisDirection(secondDirection);
    return CheckAngle(step, firstDirection.AngleBetween(secondDirection));
}

const MPCommandRegistration lineProperties(2772, &WithDocument<LineProperties>);
const MPCommandRegistration linePropertiesOld(2809, &WithDocument<LineProperties>);
const MPCommandRegistration planeProperties(2774, &WithDocument<PlaneProperties>);
const MPCommandRegistration planePropertiesOld(2815, &WithDocument<PlaneProperties>);
const MPCommandRegistration sphereProperties(2773, &WithDocument<SphereProperties>);
const MPCommandRegistration spherePropertiesOld(2817, &WithDocument<SphereProperties>);
const MPCommandRegistration circleProperties(2775, &WithDocument<CircleProperties>);
const MPCommandRegistration circlePropertiesOld(2818, &WithDocument<CircleProperties>);
const MPCommandRegistration cylinderProperties(2776, &WithDocument<CylinderProperties>);
const MPCommandRegistration cylinderPropertiesOld(2816, &WithDocument<CylinderProperties>);
const MPCommandRegistration planePlaneAngle(2855, &WithDocument<PlanePlaneAngle>);
const MPCommandRegistration linePlaneAngle(2856, &WithDocument<LinePlaneAngle>);
const MPCommandRegistration lineLineAngle(2857, &WithDocument<LineLineAngle>);

} // namespace
} // namespace object_property_commands
