// Plan commands that read points out of the job: a point's coordinates (Cartesian, polar,
// cylindrical) and the i-th point of a group, the vector from a point to a point or to a line, and
// the counts of points, vectors and characters. Positions are working-frame values, difference
// vectors are in working axes.
#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "objects/Container.h"
#include "objects/Line.h"
#include "objects/Target.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/MPStep.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "plans/commands/StepResults.h"
#include "platform/archive/TextEncoding.h"

#include <string_view>

namespace point_query_commands
{
namespace
{

// The world position of the point that argument names; false, the step failed without a text, when
// the point is not there (or the read failed it).
bool PointArgument(CTDoc& doc, MPStep& step, int argument, Vector& position)
{
    auto* name = step.GetArgumentAs<MPArgReturnPointName>(argument, 142);
    if (!name)
        return false;
    if (doc.FindTarget(name->m_value.m_collection, name->m_value.m_group, name->m_value.m_target, &position))
        return true;
    StepFailedWithoutText(step);
    return false;
}

int Finish(MPStep& step, const StepResults& results)
{
    return results.Written() ? StepSucceeded(step) : 0;
}

// "Get Point Coordinate": the working position, then its x, y and z.
int PointCoordinate(CTDoc& doc, MPStep& step)
{
    Vector world, working;
    if (!PointArgument(doc, step, 0, world))
        return 0;
    doc.ToWorking(world, working);
    return Finish(step, StepResults(step, 1).Vec(working).Real(working.x).Real(working.y).Real(working.z));
}

// "Get Point Coordinate (Polar)" and "(Cylindrical)": the working position converted.
template <void (Vector::*Convert)(Vector&) const> int PointCoordinateConverted(CTDoc& doc, MPStep& step)
{
    Vector world, working, converted;
    if (!PointArgument(doc, step, 0, world))
        return 0;
    doc.ToWorking(world, working);
    (working.*Convert)(converted);
    return Finish(step, StepResults(step, 1).Real(converted.x).Real(converted.y).Real(converted.z));
}

// "Get i-th Point From Group": the point at the index gives the names and the position, so a name
// that the group holds twice still gives this point's position, in the same time at any index.
int PointOfGroup(CTDoc& doc, MPStep& step)
{
    auto* groupName = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    auto* index = groupName ? step.GetArgumentAs<MPArgReturnInt>(1, 100) : nullptr;
    if (!index)
        return 0;
    CollectionArray& database = doc.GetDatabase();
    BlobRef found;
    if (!doc.FindObject(groupName->m_value.m_collection, groupName->m_value.m_object, RUNTIME_CLASS(Container), found))
        return FailStep(doc, step, BKWLang.Get("Group not found"));
    const Container& group = *database.GetTargetGroup(found);
    const unsigned long position = static_cast<unsigned long>(index->m_value);
    if (position >= group.GetTargets().GetSize())
        return FailStep(doc, step, BKWLang.Get("Invalid index"));
    auto* complete = step.GetArgumentAs<MPArgReturnPointName>(2, 142);
    if (!complete)
        return 0;
    const Target& point = *group.GetTargets().GetAt(position);
    MPPointName& name = complete->m_value;
    name.m_collection = database.GetCollection(found)->GetName();
    name.m_group = group.GetName();
    name.m_target = point.GetName();
    Vector working;
    doc.ToWorking(*point.GetPosition(), working);
    return Finish(step, StepResults(step, 3).Text(name.m_target).Vec(working));
}

// The vector in working axes, its components and its length from argument first on.
int WriteDifference(CTDoc& doc, MPStep& step, int first, const Vector& world)
{
    Vector working;
    doc.ToWorkingRot(world, working);
    return Finish(
        step,
        StepResults(step, first).Vec(working).Real(working.x).Real(working.y).Real(working.z).Real(working.Length()));
}

// "Get Point To Point Distance": second point minus first.
int PointToPointDistance(CTDoc& doc, MPStep& step)
{
    Vector first, second;
    if (!PointArgument(doc, step, 0, first) || !PointArgument(doc, step, 1, second))
        return 0;
    return WriteDifference(doc, step, 2, second - first);
}

// "Get Point To Line Distance": from the point to its foot on the unbounded line.
int PointToLineDistance(CTDoc& doc, MPStep& step)
{
    Vector point;
    if (!PointArgument(doc, step, 0, point))
        return 0;
    auto* lineName = step.GetArgumentAs<MPArgReturnCollectionObjectName>(1, 197);
    if (!lineName)
        return 0;
    BlobRef found;
    if (!doc.FindObject(lineName->m_value.m_collection, lineName->m_value.m_object, RUNTIME_CLASS(Line), found)) {
        CString text;
        text.Format("%s %s::%s", BKWLang.Get("Unable to locate Line"), lineName->m_value.m_collection,
                    lineName->m_value.m_object);
        return FailStep(doc, step, text);
    }
    Vector foot, normal;
    int face = 0;
    doc.GetDatabase().GetBlob(found)->ProjectPointOnFace(point, foot, normal, face);
    return WriteDifference(doc, step, 2, foot - point);
}

// "Get Number of Points in Group": a group that is not there has no points.
int PointCount(CTDoc& doc, MPStep& step)
{
    auto* groupName = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    if (!groupName)
        return 0;
    BlobRef found;
    LONG count = 0;
    if (doc.FindObject(groupName->m_value.m_collection, groupName->m_value.m_object, RUNTIME_CLASS(Container), found))
        count = LONG(doc.GetDatabase().GetTargetGroup(found)->GetTargets().GetSize());
    return Finish(step, StepResults(step, 1).Integer(count));
}

// "Get Number of Vectors in Vector Group".
int VectorCount(CTDoc& doc, MPStep& step)
{
    auto* groupName = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    if (!groupName)
        return 0;
    BlobRef found;
    if (!doc.FindObject(groupName->m_value.m_collection, groupName->m_value.m_object, RUNTIME_CLASS(VectorContainer),
                        found))
        return FailStep(doc, step, BKWLang.Get("Vector Group not found"));
    const LONG count = LONG(doc.GetDatabase().GetVectorGroup(found)->GetVectors().GetSize());
    return Finish(step, StepResults(step, 1).Integer(count));
}

// "Get Number of characters in a string": in 16-bit code units.
int CharacterCount(CTDoc*, MPStep& step)
{
    auto* text = step.GetArgumentAs<MPArgReturnString>(0, 103);
    if (!text)
        return 0;
    const std::string_view bytes(text->m_value, size_t(text->m_value.GetLength()));
    return Finish(step, StepResults(step, 1).Integer(LONG(platform::Utf8ToUtf16(bytes).size())));
}

const MPCommandRegistration pointCoordinate(2804, &WithDocument<PointCoordinate>);
const MPCommandRegistration pointCoordinatePolar(2801, &WithDocument<PointCoordinateConverted<&Vector::XYZtoRTP>>);
const MPCommandRegistration pointCoordinateCylindrical(2803,
                                                       &WithDocument<PointCoordinateConverted<&Vector::XYZtoRTZ>>);
const MPCommandRegistration pointOfGroup(2812, &WithDocument<PointOfGroup>);
const MPCommandRegistration pointToPointDistance(2806, &WithDocument<PointToPointDistance>);
const MPCommandRegistration pointToLineDistance(2807, &WithDocument<PointToLineDistance>);
const MPCommandRegistration pointCount(2805, &WithDocument<PointCount>);
const MPCommandRegistration vectorCount(2813, &WithDocument<VectorCount>);
const MPCommandRegistration characterCount(2841, &CharacterCount);

} // namespace
} // namespace point_query_commands
