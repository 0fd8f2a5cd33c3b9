// Plan commands that construct one point (two for a circle and a line) from job items: an object's
// origin, plane, line and curve intersections, a line's midpoint, a circle's centre, a projection,
// a centroid, working-frame coordinates, and hidden points of probe rods with the rods themselves.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "objects/BSCurve.h"
#include "objects/Blob.h"
#include "objects/Circle.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "plans/FiniteArguments.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "uncertainty/TarvoUncertaintyField.h"

namespace
{

// The name argument of a new point; null after failing the step when its group or point is blank.
MPPointName* NewPointName(CTDoc& doc, MPStep& step, int argument, const char* blankText)
{
    auto* name = step.GetArgumentAs<MPArgReturnPointName>(argument, 142);
    if (!name)
        return nullptr;
    if (name->m_value.IsValid())
        return &name->m_value;
    FailStep(doc, step, BKWLang.Get(blankText));
    return nullptr;
}

MPPointName* NewPointName(CTDoc& doc, MPStep& step, int argument)
{
    return NewPointName(doc, step, argument, "Blank Group or Target Names Not Allowed! Group::Target");
}

// The object of the kind that the argument names; null after failing the step with the text and the
// object's name.
template <class Kind>
Kind* NamedObject(CTDoc& doc, MPStep& step, int argument, const CRuntimeClass* kind, const char* missingText)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(argument, 197);
    if (!name)
        return nullptr;
    BlobRef found;
    if (doc.FindObject(name->m_value.m_collection, name->m_value.m_object, kind, found))
        if (auto* object = dynamic_cast<Kind*>(doc.GetDatabase().GetBlob(found)))
            return object;
    FailStep(doc, step, NotFoundText(missingText, name->m_value.m_object));
    return nullptr;
}

// Set-or-add: the point of the name is moved to the position or added there.
int SetOrAddPoint(CTDoc& doc, MPStep& step, const MPPointName& name, const Vector& position)
{
    TargetRef added;
    doc.AddTargetByName(added, name.m_collection, name.m_group, name.m_target, position);
    doc.DeferUpdateAll();
    return StepSucceeded(step);
}

// Raises the point name's trailing number while its collection and group hold a point of that name.
void MakePointNameFree(CTDoc& doc, MPPointName& name)
{
    while (doc.FindTarget(name.m_collection, name.m_group, name.m_target))
        StringHelper::IncrementName(name.m_target, 1);
}

// A point under a name that is free.
void AddFreePoint(CTDoc& doc, const MPPointName& name, const Vector& position)
{
    int answer = 0;
    doc.CheckNameForReplace(name.m_group, name.m_target, position, answer, &name.m_collection);
}

} // namespace

// "Construct Point at Object Origin": the point under the next free name; the origin in working
// coordinates as the results.
int CTDoc::MPPointAtObjectOrigin(MPStep& step)
{
    auto* objectName = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    if (!objectName)
        return 0;
    const CRuntimeClass* kind = CTDoc::RuntimeClassFromTypeName(objectName->m_value.m_type);
    BlobRef found;
    if (!FindObject(objectName->m_value.m_collection, objectName->m_value.m_object, kind ? kind : RUNTIME_CLASS(Blob),
                    found))
        return FailStep(*this, step, NotFoundText("Unable to locate object", objectName->m_value.m_object));
    MPPointName* name = NewPointName(*this, step, 1);
    auto* vector = name ? step.GetArgumentAs<MPArgReturnVector>(2, 105) : nullptr;
    MPArgReturnDouble* coordinates[3] = {};
    for (int i = 0; vector && i < 3; ++i)
        if (!(coordinates[i] = step.GetArgumentAs<MPArgReturnDouble>(3 + i, 101)))
            return 0;
    if (!vector)
        return 0;
    const Vector origin = GetDatabase().GetBlob(found)->GetTranslation();
    MakePointNameFree(*this, *name);
    AddFreePoint(*this, *name, origin);
    ToWorking(origin, vector->m_value);
    coordinates[0]->m_value = vector->m_value.x;
    coordinates[1]->m_value = vector->m_value.y;
    coordinates[2]->m_value = vector->m_value.z;
    DeferUpdateAll();
    return StepSucceeded(step);
}

// "Construct Point at Intersection of Planes".
int CTDoc::MPPointFromThreePlanes(MPStep& step)
{
    Plane* planes[3] = {};
    for (int i = 0; i < 3; ++i)
        if (!(planes[i] = NamedObject<Plane>(*this, step, i, RUNTIME_CLASS(Plane), "Unable to locate Plane")))
            return 0;
    const MPPointName* name = NewPointName(*this, step, 3);
    if (!name)
        return 0;
    Vector point;
    // The document tells the operator why the planes have no common point.
    if (!IntersectThreePlanes(*planes[0], *planes[1], *planes[2], point))
        return StepFailedWithoutText(step);
    return SetOrAddPoint(*this, step, *name, point);
}

// "Construct Point at Intersection of Two Lines": lines that do not meet give the midpoint of their
// common perpendicular.
int CTDoc::MPPointFromTwoLines(MPStep& step)
{
    Line* lines[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto* lineName = step.GetArgumentAs<MPArgReturnCollectionObjectName>(i, 197);
        if (!lineName)
            return 0;
        BlobRef found;
        if (!FindObject(lineName->m_value.m_collection, lineName->m_value.m_object, RUNTIME_CLASS(Line), found))
            return FailStep(*this, step, BKWLang.Get("Line not found"));
        lines[i] = static_cast<Line*>(GetDatabase().GetBlob(found));
    }
    const MPPointName* name = NewPointName(*this, step, 2);
    if (!name)
        return 0;
    Vector point;
    IntersectTwoLines(*lines[0], *lines[1], point);
    return SetOrAddPoint(*this, step, *name, point);
}

// "Construct Point at Intersection of Plane and Line": a line parallel to the plane gives its begin point.
int CTDoc::MPPointFromPlaneAndLine(MPStep& step)
{
    Plane* plane = NamedObject<Plane>(*this, step, 0, RUNTIME_CLASS(Plane), "Unable to locate Plane");
    Line* line = plane ? NamedObject<Line>(*this, step, 1, RUNTIME_CLASS(Line), "Unable to locate Line") : nullptr;
    const MPPointName* name = line ? NewPointName(*this, step, 2) : nullptr;
    if (!name)
        return 0;
    Vector begin, end;
    line->GetEndPoints(begin, end);
    return SetOrAddPoint(*this, step, *name, plane->IntersectSegment(begin, end));
}

// "Construct Point at Intersection of 2 B-Splines": a point of that name must not exist yet.
int CTDoc::MPPointFromTwoCurves(MPStep& step)
{
    BSCurve* curves[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto* curveName = step.GetArgumentAs<MPArgReturnCollectionObjectName>(i, 197);
        if (!curveName)
            return 0;
        BlobRef found;
        const MPObjectName& named = curveName->m_value;
        if (!FindObject(named.m_collection, named.m_object, RUNTIME_CLASS(BSCurve), found)) {
            CString text;
            text.Format("%s %s::%s %s", BKWLang.Get("B-Spline").GetString(), named.m_collection.GetString(),
                        named.m_object.GetString(), BKWLang.Get("not found").GetString());
            return FailStep(*this, step, text);
        }
        curves[i] = static_cast<BSCurve*>(GetDatabase().GetBlob(found));
    }
    const MPPointName* name = NewPointName(*this, step, 2);
    if (!name)
        return 0;
    Vector point;
    if (!curves[0]->GetMidpointBetweenCurves(*curves[1], point))
        return StepFailedWithoutText(step);
    if (FindTarget(name->m_collection, name->m_group, name->m_target)) {
        CString text;
        text.Format("%s %s::%s %s", BKWLang.Get("Point name").GetString(), name->m_group.GetString(),
                    name->m_target.GetString(), BKWLang.Get("already exists.").GetString());
        return FailStep(*this, step, text);
    }
    return SetOrAddPoint(*this, step, *name, point);
}

// "Construct Points at Intersection of Circle and Line": succeeds also when the line misses the circle.
int CTDoc::MPPointsFromCircleAndLine(MPStep& step)
{
    Circle* circle = NamedObject<Circle>(*this, step, 0, RUNTIME_CLASS(Circle), "Unable to locate Circle");
    Line* line = circle ? NamedObject<Line>(*this, step, 1, RUNTIME_CLASS(Line), "Unable to locate Line") : nullptr;
    const MPPointName* base = line ? NewPointName(*this, step, 2) : nullptr;
    if (!base)
        return 0;
    AddLineCircleIntersections(*line, *circle, *base);
    DeferUpdateAll();
    return StepSucceeded(step);
}

// "Construct a Point at line MidPoint".
int CTDoc::MPPointAtLineMidpoint(MPStep& step)
{
    Line* line = NamedObject<Line>(*this, step, 0, RUNTIME_CLASS(Line), "Unable to locate Line");
    const MPPointName* name = line ? NewPointName(*this, step, 1) : nullptr;
    if (!name)
        return 0;
    Vector middle;
    line->GetMidPoint(middle);
    return SetOrAddPoint(*this, step, *name, middle);
}

// "Construct a Point at Circle Center".
int CTDoc::MPPointAtCircleCentre(MPStep& step)
{
    Circle* circle = NamedObject<Circle>(*this, step, 0, RUNTIME_CLASS(Circle), "Unable to locate Circle");
    const MPPointName* name = circle ? NewPointName(*this, step, 1) : nullptr;
    return name ? SetOrAddPoint(*this, step, *name, circle->GetTranslation()) : 0;
}

// "Construct a Point at Projection of Point onto An Object": an object that cannot project the
// point gives the new point the projected point's own position.
int CTDoc::MPPointProjectedOntoObject(MPStep& step)
{
    auto* source = step.GetArgumentAs<MPArgReturnPointName>(0, 142);
    if (!source)
        return 0;
    Vector position;
    if (!FindTargetByMPName(source->m_value, &position))
        return FailStep(*this, step, BKWLang.Get("Point to project not found"));
    Blob* object = NamedObject<Blob>(*this, step, 1, RUNTIME_CLASS(Blob), "Unable to locate Object");
    const MPPointName* name = object ? NewPointName(*this, step, 2) : nullptr;
    if (!name)
        return 0;
    Vector projected, normal;
    if (!object->ProjectPoint(position, projected, normal))
        projected = position;
    return SetOrAddPoint(*this, step, *name, projected);
}

// "Construct Point (Fit to Points)": the centroid of the points found, under the name with "*"
// appended while it is taken.
int CTDoc::MPPointAtCentroid(MPStep& step)
{
    BKWObArray<TargetRef> points;
    bool found = false, missing = false;
    if (!step.GetPointNameList(0, points, found, missing))
        return FailStep(*this, step, BKWLang.Get("Error reading Point List Argument"));
    auto* name = step.GetArgumentAs<MPArgReturnPointName>(1, 142);
    if (!name)
        return 0;
    if (StringHelper::IsBlank(name->m_value.m_group))
        return FailStep(*this, step, BKWLang.Get("Blank group names are not allowed!"));
    if (StringHelper::IsBlank(name->m_value.m_target))
        return FailStep(*this, step, BKWLang.Get("Blank point names are not allowed!"));
    if (points.GetSize() == 0)
        return StepFailedWithoutText(step);
    Vector sum;
    for (unsigned long i = 0; i < points.GetSize(); ++i)
        sum += *GetDatabase().GetTarget(points[i])->GetPosition();
    AddPointToGroup(name->m_value.m_collection, name->m_value.m_group, name->m_value.m_target,
                    sum * (1.0 / double(points.GetSize())));
    DeferUpdateAll();
    if (missing) {
        step.ReportPartialSuccess();
        return 1;
    }
    return StepSucceeded(step);
}

// "Construct a Point in Working Coordinates": the free name is written back before the position is read.
int CTDoc::MPPointInWorkingCoordinates(MPStep& step)
{
    MPPointName* name = NewPointName(*this, step, 0);
    if (!name)
        return 0;
    MakePointNameFree(*this, *name);
    auto* working = step.GetArgumentAs<MPArgReturnVector>(1, 105);
    if (!working)
        return 0;
    Vector world;
    FromWorking(working->m_value, world);
    if (!CheckPlacement(*this, step, 1, world))
        return 0;
    AddFreePoint(*this, *name, world);
    DeferUpdateAll();
    return StepSucceeded(step);
}

// "Create Hidden Point Rod": a rod measured from A; its index as the result.
int CTDoc::MPCreateHiddenPointRod(MPStep& step)
{
    MPArgReturnDouble* values[3] = {};
    for (int i = 0; i < 3; ++i)
        if (!(values[i] = step.GetArgumentAs<MPArgReturnDouble>(i, 101)))
            return 0;
    auto* index = step.GetArgumentAs<MPArgReturnInt>(3, 100);
    if (!index)
        return 0;
    index->m_value = AddHiddenPointBar(values[0]->m_value, values[1]->m_value, values[2]->m_value);
    DeferUpdateAll();
    return StepSucceeded(step);
}

// "Create Hidden Point": the tip of the rod from its measured ends A and B. An existing point of the
// name is deleted (the operator confirms) or the name raised to a free one.
int CTDoc::MPCreateHiddenPoint(MPStep& step)
{
    auto* endA = step.GetArgumentAs<MPArgReturnPointName>(0, 142);
    auto* endB = endA ? step.GetArgumentAs<MPArgReturnPointName>(1, 142) : nullptr;
    auto* rod = endB ? step.GetArgumentAs<MPArgReturnInt>(2, 100) : nullptr;
    if (!rod)
        return 0;
    TargetRef a, b;
    if (!FindTarget(endA->m_value.m_collection, endA->m_value.m_group, endA->m_value.m_target, nullptr, &a) ||
        !FindTarget(endB->m_value.m_collection, endB->m_value.m_group, endB->m_value.m_target, nullptr, &b))
        return FailStep(*this, step, BKWLang.Get("Hidden point rod targets not found"));
    auto* overwrite = step.GetArgumentAs<MPArgReturnBool>(3, 104);
    MPPointName* name = overwrite ? NewPointName(*this, step, 4, "Blank Group or Target Names Not Allowed!") : nullptr;
    if (!name)
        return 0;
    // The tip is computed before an existing point is deleted: a missing rod, or a tip the job cannot place,
    // fails the step with the job as it was. The deletion moves no point, so the tip stays.
    Vector tip;
    TarvoUncertaintyField field;
    const int code = ComputeHiddenPointFromBar(rod->m_value, a, b, tip, field);
    if (code == 3)
        return FailStep(*this, step, BKWLang.Get("Hidden Point Rod missing in database!"));
    if (!CheckPlacement(*this, step, 2, tip))
        return 0;
    TargetRef existing;
    if (FindTarget(name->m_collection, name->m_group, name->m_target, nullptr, &existing)) {
        if (overwrite->m_value) {
            DeleteTarget(existing, true);
            // Kept on the operator's No: a second point of the name is not made.
            if (FindTarget(name->m_collection, name->m_group, name->m_target))
                return StepFailedWithoutText(step);
            // The deletion may have moved the ends to other indices, or taken one of them.
            if (!FindTarget(endA->m_value.m_collection, endA->m_value.m_group, endA->m_value.m_target, nullptr, &a) ||
                !FindTarget(endB->m_value.m_collection, endB->m_value.m_group, endB->m_value.m_target, nullptr, &b))
                return FailStep(*this, step, BKWLang.Get("Hidden point rod targets not found"));
        } else {
            MakePointNameFree(*this, *name);
        }
    }
    TargetRef added;
    AddTargetByName(added, name->m_collection, name->m_group, name->m_target, tip);
    if (field.GetSampleCount() > 0)
        if (Target* point = GetDatabase().GetTarget(added))
            point->GetUncertaintyField() = field;
    DeferUpdateAll();
    if (code == 1) {
        ReportMPError(BKWLang.Get("Hidden point interpoint distance checks out of tolerance"));
        step.ReportPartialSuccess();
        return 1;
    }
    return StepSucceeded(step);
}

namespace
{

const MPCommandRegistration pointAtObjectOrigin(2824, &DocumentMember<&CTDoc::MPPointAtObjectOrigin>);
const MPCommandRegistration pointFromThreePlanes(2822, &DocumentMember<&CTDoc::MPPointFromThreePlanes>);
const MPCommandRegistration pointFromTwoLines(2833, &DocumentMember<&CTDoc::MPPointFromTwoLines>);
const MPCommandRegistration pointFromPlaneAndLine(2821, &DocumentMember<&CTDoc::MPPointFromPlaneAndLine>);
const MPCommandRegistration pointFromTwoCurves(1054, &DocumentMember<&CTDoc::MPPointFromTwoCurves>);
const MPCommandRegistration pointsFromCircleAndLine(2819, &DocumentMember<&CTDoc::MPPointsFromCircleAndLine>);
const MPCommandRegistration pointAtLineMidpoint(2823, &DocumentMember<&CTDoc::MPPointAtLineMidpoint>);
const MPCommandRegistration pointAtCircleCentre(2825, &DocumentMember<&CTDoc::MPPointAtCircleCentre>);
const MPCommandRegistration pointProjectedOntoObject(3500, &DocumentMember<&CTDoc::MPPointProjectedOntoObject>);
const MPCommandRegistration pointAtCentroid(2527, &DocumentMember<&CTDoc::MPPointAtCentroid>);
const MPCommandRegistration pointInWorkingCoordinates(2520, &DocumentMember<&CTDoc::MPPointInWorkingCoordinates>);
const MPCommandRegistration createHiddenPointRod(2748, &DocumentMember<&CTDoc::MPCreateHiddenPointRod>);
const MPCommandRegistration createHiddenPoint(2746, &DocumentMember<&CTDoc::MPCreateHiddenPoint>);

} // namespace
