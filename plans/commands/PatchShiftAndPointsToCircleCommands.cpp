// Plan commands that shift a point or a hole's centre through the material along a patch's normal,
// and that record the radial, planar and combined deviations of a group's points from a circle.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/FiniteArguments.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

namespace
{

// The points of the group that the argument names, at least three of them; false after failing the
// step ("Unable to locate Group <name>", or the text for too few).
bool GroupPoints(CTDoc& doc, MPStep& step, int argument, const char* tooFew, BKWObArray<TargetRef>& points)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(argument, 197);
    if (!name)
        return false;
    BlobRef found;
    if (!doc.FindObject(name->m_value.m_collection, name->m_value.m_object, RUNTIME_CLASS(Container), found)) {
        FailStep(doc, step, NotFoundText("Unable to locate Group", name->m_value.m_object));
        return false;
    }
    doc.GetDatabase().GetTargetGroup(found)->GetTargets().GetTargetRefs(points);
    if (points.GetSize() >= 3)
        return true;
    FailStep(doc, step, BKWLang.Get(tooFew));
    return false;
}

// The largest first offset of the points.
double LargestOffset(const CTDoc& doc, const BKWObArray<TargetRef>& points)
{
    double smallest = 0.0, largest = 0.0;
    doc.GetTargetOffsetRange(points, smallest, largest);
    return largest;
}

// Reads the result name and the thickness; null after failing the step when the name is blank.
const MPPointName* ResultNameAndThickness(CTDoc& doc, MPStep& step, int argument, double& thickness)
{
    auto* name = step.GetArgumentAs<MPArgReturnPointName>(argument, 142);
    auto* value = name ? step.GetArgumentAs<MPArgReturnDouble>(argument + 1, 101) : nullptr;
    if (!value)
        return nullptr;
    if (!name->m_value.IsValid()) {
        FailStep(doc, step, BKWLang.Get("Blank Group or Target Names Not Allowed!"));
        return nullptr;
    }
    thickness = value->m_value;
    return &name->m_value;
}

// The result point is moved there or added; a position the job cannot place fails the step, naming the
// thickness argument.
int PlaceResult(CTDoc& doc, MPStep& step, const MPPointName& name, const Vector& position)
{
    if (!CheckPlacement(doc, step, 3, position))
        return 0;
    TargetRef added;
    doc.AddTargetByName(added, name.m_collection, name.m_group, name.m_target, position);
    doc.DeferUpdateAll();
    return StepSucceeded(step);
}

// The object of the kind that the argument names; false after failing the step with
// "Unable to locate object <name>".
bool FindNamed(CTDoc& doc, MPStep& step, int argument, const CRuntimeClass* kind, BlobRef& found)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(argument, 197);
    if (!name)
        return false;
    if (doc.FindObject(name->m_value.m_collection, name->m_value.m_object, kind, found))
        return true;
    FailStep(doc, step, NotFoundText("Unable to locate object", name->m_value.m_object));
    return false;
}

} // namespace

// "Patch Normal Shift - Point": the point moved away from the patch's instrument side by the largest
// patch offset and the thickness.
int CTDoc::MPPatchNormalShiftPoint(MPStep& step)
{
    BKWObArray<TargetRef> patch;
    if (!GroupPoints(*this, step, 0, "Insufficient Points for Plane Fit", patch))
        return 0;
    const double offset = LargestOffset(*this, patch);
    auto* shifted = step.GetArgumentAs<MPArgReturnPointName>(1, 142);
    if (!shifted)
        return 0;
    const MPPointName& source = shifted->m_value;
    if (!source.IsValid())
        return FailStep(*this, step, BKWLang.Get("Blank Group or Target Names Not Allowed!"));
    TargetRef point;
    if (!FindTarget(source.m_collection, source.m_group, source.m_target, nullptr, &point)) {
        CString text;
        text.Format("%s %s::%s", BKWLang.Get("Unable to locate Target").GetString(), source.m_group.GetString(),
                    source.m_target.GetString());
        return FailStep(*this, step, text);
    }
    double thickness = 0.0;
    const MPPointName* name = ResultNameAndThickness(*this, step, 2, thickness);
    if (!name)
        return 0;
    Vector result;
    const double shift = offset + thickness;
    if (!ShiftPointAlongPatchNormal(point, patch, &shift, result))
        return StepFailedWithoutText(step);
    return PlaceResult(*this, step, *name, result);
}

// "Patch Normal Shift - Hole / Pin": the centre of the perimeter circle in the patch plane, moved as
// the single point is.
int CTDoc::MPPatchNormalShiftHole(MPStep& step)
{
    BKWObArray<TargetRef> patch, perimeter;
    if (!GroupPoints(*this, step, 0, "Insufficient Points for Plane Fit", patch))
        return 0;
    const double offset = LargestOffset(*this, patch);
    if (!GroupPoints(*this, step, 1, "Insufficient Points for Circle Fit", perimeter))
        return 0;
    double thickness = 0.0;
    const MPPointName* name = ResultNameAndThickness(*this, step, 2, thickness);
    if (!name)
        return 0;
    Vector result;
    if (!HoleCenterFromPatch(patch, perimeter, offset + thickness, result))
        return StepFailedWithoutText(step);
    return PlaceResult(*this, step, *name, result);
}

// "Query Points to Circle": a vector group for each deviation kind that has a name, in the active
// collection; the names stay as given.
int CTDoc::MPQueryPointsToCircle(MPStep& step)
{
    BlobRef circle, group;
    if (!FindNamed(*this, step, 0, RUNTIME_CLASS(Circle), circle) ||
        !FindNamed(*this, step, 1, RUNTIME_CLASS(Container), group))
        return 0;
    auto* inside = step.GetArgumentAs<MPArgReturnBool>(2, 104);
    auto* percentage = inside ? step.GetArgumentAs<MPArgReturnInt>(3, 100) : nullptr;
    if (!percentage)
        return 0;
    MPArgReturnString* names[3] = {};
    for (int i = 0; i < 3; ++i)
        if (!(names[i] = step.GetArgumentAs<MPArgReturnString>(4 + i, 138)))
            return 0;
    BKWObArray<TargetRef> points;
    GetDatabase().GetTargetGroup(group)->GetTargets().GetTargetRefs(points);
    ComputePointsToCircle(circle, points, inside->m_value != 0, percentage->m_value, names[0]->m_value,
                          names[1]->m_value, names[2]->m_value);
    return StepSucceeded(step);
}

namespace
{

const MPCommandRegistration patchNormalShiftPoint(2870, &DocumentMember<&CTDoc::MPPatchNormalShiftPoint>);
const MPCommandRegistration patchNormalShiftHole(2871, &DocumentMember<&CTDoc::MPPatchNormalShiftHole>);
const MPCommandRegistration queryPointsToCircle(2797, &DocumentMember<&CTDoc::MPQueryPointsToCircle>);

} // namespace
