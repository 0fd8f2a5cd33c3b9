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

} // namespace
} // namespace object_property_commands

// "Get Line Properties": the stored length, negative for a reversed line; the projected angles of
// the direction in the order XY, YZ, XZ plane whatever the labels of the command's version.
int CTDoc::MPLineProperties(MPStep& step)
{
    Line* line =
        object_property_commands::ObjectArgument<Line>(*this, step, 0, RUNTIME_CLASS(Line), "Unable to locate Line");
    if (!line)
        return 0;
    Vector begin, end, angles;
    line->GetEndPoints(begin, end);
    begin = object_property_commands::Working(*this, begin);
    end = object_property_commands::Working(*this, end);
    line->GetProjectedAngles(angles);
    return object_property_commands::Finish(step, StepResults(step, 1)
                                                      .Vec(begin)
                                                      .Vec(end)
                                                      .Vec(end - begin)
                                                      .Real(line->GetLength())
                                                      .Real(angles.x)
                                                      .Real(angles.y)
                                                      .Real(angles.z));
}

// "Get Plane Properties": the normal, the origin and D of the plane's equation in the working frame.
int CTDoc::MPPlaneProperties(MPStep& step)
{
    Plane* plane =
        object_property_commands::ObjectArgument<Plane>(*this, step, 0, RUNTIME_CLASS(Plane), "Unable to locate Plane");
    if (!plane)
        return 0;
    const Vector normal = object_property_commands::WorkingAxes(*this, plane->GetTransform().GetZAxis());
    const Vector origin = object_property_commands::Working(*this, plane->GetTranslation());
    return object_property_commands::Finish(step,
                                            StepResults(step, 1).Vec(normal).Vec(origin).Real(-normal.Dot(origin)));
}

int CTDoc::MPSphereProperties(MPStep& step)
{
    Ball* sphere =
        object_property_commands::ObjectArgument<Ball>(*this, step, 0, RUNTIME_CLASS(Ball), "Unable to locate Sphere");
    if (!sphere)
        return 0;
    return object_property_commands::Finish(
        step, StepResults(step, 1)
                  .Vec(object_property_commands::Working(*this, sphere->GetSphereCenter()))
                  .Real(sphere->m_radius)
                  .Real(2.0 * sphere->m_radius));
}

int CTDoc::MPCircleProperties(MPStep& step)
{
    Circle* circle = object_property_commands::ObjectArgument<Circle>(*this, step, 0, RUNTIME_CLASS(Circle),
                                                                      "Unable to locate Circle");
    if (!circle)
        return 0;
    Vector normal;
    circle->GetDirection(normal);
    return object_property_commands::Finish(step,
                                            StepResults(step, 1)
                                                .Vec(object_property_commands::Working(*this, circle->GetTranslation()))
                                                .Vec(object_property_commands::WorkingAxes(*this, normal))
                                                .Real(circle->m_radius)
                                                .Real(2.0 * circle->m_radius));
}

// "Get Cylinder Properties": the axis from the base towards the end point.
int CTDoc::MPCylinderProperties(MPStep& step)
{
    Cylinder* cylinder = object_property_commands::ObjectArgument<Cylinder>(*this, step, 0, RUNTIME_CLASS(Cylinder),
                                                                            "Unable to locate Cylinder");
    if (!cylinder)
        return 0;
    Vector begin, end;
    cylinder->GetAxisEndPoints(begin, end);
    begin = object_property_commands::Working(*this, begin);
    end = object_property_commands::Working(*this, end);
    Vector axis = end - begin;
    axis.Normalize();
    return object_property_commands::Finish(step, StepResults(step, 1)
                                                      .Vec(begin)
                                                      .Vec(end)
                                                      .Vec(axis)
                                                      .Real(cylinder->m_length)
                                                      .Real(cylinder->m_diameter / 2.0)
                                                      .Real(cylinder->m_diameter));
}

int CTDoc::MPPlanePlaneAngle(MPStep& step)
{
    Plane* first = object_property_commands::ObjectArgument<Plane>(*this, step, 0, RUNTIME_CLASS(Plane),
                                                                   "Unable to locate Plane", false);
    Plane* second = first ? object_property_commands::ObjectArgument<Plane>(*this, step, 1, RUNTIME_CLASS(Plane),
                                                                            "Unable to locate Plane", false)
                          : nullptr;
    return second ? object_property_commands::CheckAngle(step, CTDoc::AngleBetweenDirections(*first, *second)) : 0;
}

int CTDoc::MPLinePlaneAngle(MPStep& step)
{
    Line* line = object_property_commands::ObjectArgument<Line>(*this, step, 0, RUNTIME_CLASS(Line),
                                                                "Unable to locate Line", false);
    Plane* plane = line ? object_property_commands::ObjectArgument<Plane>(*this, step, 1, RUNTIME_CLASS(Plane),
                                                                          "Unable to locate Plane", false)
                        : nullptr;
    return plane ? object_property_commands::CheckAngle(step, CTDoc::LineToPlaneAngle(*line, *plane)) : 0;
}

int CTDoc::MPLineLineAngle(MPStep& step)
{
    Line* first = object_property_commands::ObjectArgument<Line>(*this, step, 0, RUNTIME_CLASS(Line),
                                                                 "Unable to locate Line", false);
    Line* second = first ? object_property_commands::ObjectArgument<Line>(*this, step, 1, RUNTIME_CLASS(Line),
                                                                          "Unable to locate Line", false)
                         : nullptr;
    if (!second)
        return 0;
    Vector firstDirection, secondDirection;
    first->GetAxisDirection(firstDirection);
    second->GetAxisDirection(secondDirection);
    return object_property_commands::CheckAngle(step, firstDirection.AngleBetween(secondDirection));
}

namespace object_property_commands
{
namespace
{

const MPCommandRegistration lineProperties(2772, &DocumentMember<&CTDoc::MPLineProperties>);
const MPCommandRegistration linePropertiesOld(2809, &DocumentMember<&CTDoc::MPLineProperties>);
const MPCommandRegistration planeProperties(2774, &DocumentMember<&CTDoc::MPPlaneProperties>);
const MPCommandRegistration planePropertiesOld(2815, &DocumentMember<&CTDoc::MPPlaneProperties>);
const MPCommandRegistration sphereProperties(2773, &DocumentMember<&CTDoc::MPSphereProperties>);
const MPCommandRegistration spherePropertiesOld(2817, &DocumentMember<&CTDoc::MPSphereProperties>);
const MPCommandRegistration circleProperties(2775, &DocumentMember<&CTDoc::MPCircleProperties>);
const MPCommandRegistration circlePropertiesOld(2818, &DocumentMember<&CTDoc::MPCircleProperties>);
const MPCommandRegistration cylinderProperties(2776, &DocumentMember<&CTDoc::MPCylinderProperties>);
const MPCommandRegistration cylinderPropertiesOld(2816, &DocumentMember<&CTDoc::MPCylinderProperties>);
const MPCommandRegistration planePlaneAngle(2855, &DocumentMember<&CTDoc::MPPlanePlaneAngle>);
const MPCommandRegistration linePlaneAngle(2856, &DocumentMember<&CTDoc::MPLinePlaneAngle>);
const MPCommandRegistration lineLineAngle(2857, &DocumentMember<&CTDoc::MPLineLineAngle>);

} // namespace
} // namespace object_property_commands
