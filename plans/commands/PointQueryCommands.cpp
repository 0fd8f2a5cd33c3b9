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

// The vector in working axes, its components and its length from argument first on.
int WriteDifference(CTDoc& doc, MPStep& step, int first, const Vector& world)
{
    Vector working;
    doc.ToWorkingRot(world, working);
    return Finish(
        step,
        StepResults(step, first).Vec(working).Real(working.x).Real(working.y).Real(working.z).Real(working.Length()));
}

} // namespace
} // namespace point_query_commands

// "Get Point Coordinate": the working position, then its x, y and z.
int CTDoc::MPPointCoordinate(MPStep& step)
{
    Vector world, working;
    if (!point_query_commands::PointArgument(*this, step, 0, world))
        return 0;
    ToWorking(world, working);
    return point_query_commands::Finish(
        step, StepResults(step, 1).Vec(working).Real(working.x).Real(working.y).Real(working.z));
}

// "Get Point Coordinate (Polar)" and "(Cylindrical)": the working position converted.
int CTDoc::MPPointCoordinateConverted(MPStep& step, bool cylindrical)
{
    Vector world, working, converted;
    if (!point_query_commands::PointArgument(*this, step, 0, world))
        return 0;
    ToWorking(world, working);
    if (cylindrical)
        working.XYZtoRTZ(converted);
    else
        working.XYZtoRTP(converted);
    return point_query_commands::Finish(step,
                                        StepResults(step, 1).Real(converted.x).Real(converted.y).Real(converted.z));
}

// "Get i-th Point From Group": the point at the index gives the names and the position, so a name
// that the group holds twice still gives this point's position, in the same time at any index.
int CTDoc::MPPointOfGroup(MPStep& step)
{
    auto* groupName = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    auto* index = groupName ? step.GetArgumentAs<MPArgReturnInt>(1, 100) : nullptr;
    if (!index)
        return 0;
    CollectionArray& database = GetDatabase();
    BlobRef found;
    if (!FindObject(groupName->m_value.m_collection, groupName->m_value.m_object, RUNTIME_CLASS(Container), found))
        return FailStep(*this, step, BKWLang.Get("Group not found"));
    const Container& group = *database.GetTargetGroup(found);
    const unsigned long position = static_cast<unsigned long>(index->m_value);
    if (position >= group.GetTargets().GetSize())
        return FailStep(*this, step, BKWLang.Get("Invalid index"));
    auto* complete = step.GetArgumentAs<MPArgReturnPointName>(2, 142);
    if (!complete)
        return 0;
    const Target& point = *group.GetTargets().GetAt(position);
    MPPointName& name = complete->m_value;
    name.m_collection = database.GetCollection(found)->GetName();
    name.m_group = group.GetName();
    name.m_target = point.GetName();
    Vector working;
    ToWorking(*point.GetPosition(), working);
    return point_query_commands::Finish(step, StepResults(step, 3).Text(name.m_target).Vec(working));
}

// "Get Point To Point Distance": second point minus first.
int CTDoc::MPPointToPointDistance(MPStep& step)
{
    Vector first, second;
    if (!point_query_commands::PointArgument(*this, step, 0, first) ||
        !point_query_commands::PointArgument(*this, step, 1, second))
        return 0;
    return point_query_commands::WriteDifference(*this, step, 2, second - first);
}

// "Get Point To Line Distance": from the point to its foot on the unbounded line.
int CTDoc::MPPointToLineDistance(MPStep& step)
{
    Vector point;
    if (!point_query_commands::PointArgument(*this, step, 0, point))
        return 0;
    auto* lineName = step.GetArgumentAs<MPArgReturnCollectionObjectName>(1, 197);
    if (!lineName)
        return 0;
    BlobRef found;
    if (!FindObject(lineName->m_value.m_collection, lineName->m_value.m_object, RUNTIME_CLASS(Line), found)) {
        CString text;
        text.Format("%s %s::%s", BKWLang.Get("Unable to locate Line"), lineName->m_value.m_collection,
                    lineName->m_value.m_object);
        return FailStep(*this, step, text);
    }
    Vector foot, normal;
    int face = 0;
    GetDatabase().GetBlob(found)->ProjectPointOnFace(point, foot, normal, face);
    return point_query_commands::WriteDifference(*this, step, 2, foot - point);
}

// "Get Number of Points in Group": a group that is not there has no points.
int CTDoc::MPPointCount(MPStep& step)
{
    auto* groupName = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    if (!groupName)
        return 0;
    BlobRef found;
    LONG count = 0;
    if (FindObject(groupName->m_value.m_collection, groupName->m_value.m_object, RUNTIME_CLASS(Container), found))
        count = LONG(GetDatabase().GetTargetGroup(found)->GetTargets().GetSize());
    return point_query_commands::Finish(step, StepResults(step, 1).Integer(count));
}

// "Get Number of Vectors in Vector Group".
int CTDoc::MPVectorCount(MPStep& step)
{
    auto* groupName = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    if (!groupName)
        return 0;
    BlobRef found;
    if (!FindObject(groupName->m_value.m_collection, groupName->m_value.m_object, RUNTIME_CLASS(VectorContainer),
                    found))
        return FailStep(*this, step, BKWLang.Get("Vector Group not found"));
    const LONG count = LONG(GetDatabase().GetVectorGroup(found)->GetVectors().GetSize());
    return point_query_commands::Finish(step, StepResults(step, 1).Integer(count));
}

// "Get Number of characters in a string": in 16-bit code units.
int CTDoc::MPCharacterCount(MPStep& step)
{
    auto* text = step.GetArgumentAs<MPArgReturnString>(0, 103);
    if (!text)
        return 0;
    const std::string_view bytes(text->m_value, size_t(text->m_value.GetLength()));
    return point_query_commands::Finish(step, StepResults(step, 1).Integer(LONG(platform::Utf8ToUtf16(bytes).size())));
}

namespace point_query_commands
{
namespace
{

const MPCommandRegistration pointCoordinate(2804, &DocumentMember<&CTDoc::MPPointCoordinate>);
const MPCommandRegistration pointCoordinatePolar(2801, &DocumentMember<&CTDoc::MPPointCoordinateConverted, false>);
const MPCommandRegistration pointCoordinateCylindrical(2803, &DocumentMember<&CTDoc::MPPointCoordinateConverted, true>);
const MPCommandRegistration pointOfGroup(2812, &DocumentMember<&CTDoc::MPPointOfGroup>);
const MPCommandRegistration pointToPointDistance(2806, &DocumentMember<&CTDoc::MPPointToPointDistance>);
const MPCommandRegistration pointToLineDistance(2807, &DocumentMember<&CTDoc::MPPointToLineDistance>);
const MPCommandRegistration pointCount(2805, &DocumentMember<&CTDoc::MPPointCount>);
const MPCommandRegistration vectorCount(2813, &DocumentMember<&CTDoc::MPVectorCount>);
const MPCommandRegistration characterCount(2841, &DocumentMember<&CTDoc::MPCharacterCount>);

} // namespace
} // namespace point_query_commands
