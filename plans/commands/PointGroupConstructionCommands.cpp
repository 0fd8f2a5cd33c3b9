// Plan commands that fill point groups: shifted copies (about an object's axis, by a working-frame
// vector), wildcard selections, copies of a point list, averages of like-named points, vector ends,
// axis-surface piercings and a cylinder's points; and the deletion of listed points.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Blob.h"
#include "objects/Container.h"
#include "objects/Cylinder.h"
#include "objects/GVector.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/VectorContainer.h"
#include "objects/VectorContainerGVectorArray.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/DoubleArray.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/StringHelper.h"
#include "plans/FiniteArguments.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPArgReturnArgList.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

// The point group that a name argument names: its collection (blank: the active one) and the
// group, each found or made.
Container& DestinationGroup(CTDoc& doc, const MPObjectName& name)
{
    CollectionArray& database = doc.GetDatabase();
    CollectionBlobs& blobs = database.GetCollection(database.FindOrCreateCollection(name.m_collection))->GetBlobs();
    return *static_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(name.m_object, true)));
}

// The points of a list argument; false after failing the step when the list cannot be read.
bool ReadPointList(CTDoc& doc, MPStep& step, int argument, BKWObArray<TargetRef>& points, bool& found, bool& missing)
{
    if (step.GetPointNameList(argument, points, found, missing))
        return true;
    FailStep(doc, step, BKWLang.Get("Error reading Point List Argument"));
    return false;
}

// The objects of a list argument; false after failing the step with the text when it cannot be read.
bool ReadObjectList(CTDoc& doc, MPStep& step, int argument, const char* unreadable, BKWObArray<BlobRef>& objects,
                    bool& found, bool& missing)
{
    if (step.GetObjectNameList(argument, objects, found, missing))
        return true;
    FailStep(doc, step, BKWLang.Get(unreadable));
    return false;
}

// Success, or partial success when the list named points that were missing beside found ones.
int ListStepDone(CTDoc& doc, MPStep& step, bool missing)
{
    doc.DeferUpdateAll();
    if (!missing)
        return StepSucceeded(step);
    step.ReportPartialSuccess();
    return 1;
}

// Each listed point copied (position and name, made unique in the group) where the move takes it; a
// position the job cannot place fails the step, naming the shift argument, before the group is made.
template <class Move>
int CopyPointsMoved(CTDoc& doc, MPStep& step, const BKWObArray<TargetRef>& points, bool missing,
                    const MPObjectName& destination, int shiftArgument, Move move)
{
    if (points.GetSize() == 0)
        return StepFailedWithoutText(step);
    std::vector<Vector> moved(points.GetSize());
    for (unsigned long i = 0; i < points.GetSize(); ++i)
        if (!CheckPlacement(doc, step, shiftArgument,
                            moved[i] = move(*doc.GetDatabase().GetTarget(points[i])->GetPosition())))
            return 0;
    Container& group = DestinationGroup(doc, destination);
    for (unsigned long i = 0; i < points.GetSize(); ++i)
        group.AddTargetWithUniqueName(moved[i], doc.GetDatabase().GetTarget(points[i])->GetName());
    return ListStepDone(doc, step, missing);
}

// Whether the name matches the pattern ("*" any run, "?" one character, either case).
bool Matches(const CString& pattern, const CString& name)
{
    return StringHelper::WildCardTest(pattern, name, TRUE, FALSE) != FALSE;
}

// The positions of the points of one name.
struct NameAverage {
    CString name;
    std::vector<Vector> positions;
};

} // namespace

// "Construct Points Cylindrically Shifted": radius, angle (degrees) and height shifted about the
// reference object's Z axis; a point on the axis keeps radius 0.
int CTDoc::MPPointsShiftedCylindrically(MPStep& step)
{
    if (!step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197))
        return 0;
    MPObjectName referenceName;
    Blob* reference = nullptr;
    if (!GetObjectFromArgument(step, 0, referenceName, reference, nullptr))
        return StepFailedWithoutText(step);
    BKWObArray<TargetRef> points;
    bool found = false, missing = false;
    if (!ReadPointList(*this, step, 1, points, found, missing))
        return 0;
    auto* destination = step.GetArgumentAs<MPArgReturnCollectionObjectName>(2, 197);
    MPArgReturnDouble* shifts[3] = {};
    for (int i = 0; destination && i < 3; ++i)
        if (!(shifts[i] = step.GetArgumentAs<MPArgReturnDouble>(3 + i, 101)))
            return 0;
    if (!destination)
        return 0;
    const Transform placement = reference->GetTransform();
    const Transform toLocal = placement.GetInverse();
    const double radial = shifts[0]->m_value, theta = shifts[1]->m_value, planar = shifts[2]->m_value;
    // An angle moves a point within its circle: only the larger of the other shifts can overflow.
    const int larger = std::fabs(planar) > std::fabs(radial) ? 5 : 3;
    return CopyPointsMoved(*this, step, points, missing, destination->m_value, larger, [&](const Vector& position) {
        Vector cylindric;
        (toLocal * position).XYZtoRTZ(cylindric);
        if (prec(cylindric.x, 8) != 0.0)
            cylindric.x += radial;
        cylindric.y += theta;
        cylindric.z += planar;
        Vector local;
        cylindric.RTZtoXYZ(local);
        return placement * local;
    });
}

// "Construct Points Shifted in Working Frame": the shift is given in working-frame axes.
int CTDoc::MPPointsShiftedInWorkingFrame(MPStep& step)
{
    BKWObArray<TargetRef> points;
    bool found = false, missing = false;
    if (!ReadPointList(*this, step, 0, points, found, missing))
        return 0;
    auto* destination = step.GetArgumentAs<MPArgReturnCollectionObjectName>(1, 197);
    auto* shift = destination ? step.GetArgumentAs<MPArgReturnVector>(2, 105) : nullptr;
    if (!shift)
        return 0;
    Vector world;
    FromWorkingRot(shift->m_value, world);
    return CopyPointsMoved(*this, step, points, missing, destination->m_value, 2,
                           [&](const Vector& position) { return position + world; });
}

// "Construct Point Group from Point Name Ref List".
int CTDoc::MPPointGroupFromPointList(MPStep& step)
{
    BKWObArray<TargetRef> points;
    bool found = false, missing = false;
    if (!ReadPointList(*this, step, 0, points, found, missing))
        return 0;
    auto* destination = step.GetArgumentAs<MPArgReturnCollectionObjectName>(1, 197);
    if (!destination)
        return 0;
    return CopyPointsMoved(*this, step, points, missing, destination->m_value, 1,
                           [](const Vector& position) { return position; });
}

// "Construct Points WildCard Selection": copies of the points of the listed groups whose collection,
// group and point names match the three patterns; a blank collection pattern stands for the active
// collection.
int CTDoc::MPPointsByWildCard(MPStep& step)
{
    BKWObArray<BlobRef> groups;
    bool found = false, missing = false;
    if (!ReadObjectList(*this, step, 0, "Error reading List Argument", groups, found, missing))
        return 0;
    auto* patterns = step.GetArgumentAs<MPArgReturnPointName>(1, 142);
    if (!patterns)
        return 0;
    if (!patterns->m_value.IsValid())
        return FailStep(*this, step, BKWLang.Get("Blank Group or Target Names Not Allowed! Group::Target"));
    auto* destination = step.GetArgumentAs<MPArgReturnCollectionObjectName>(2, 197);
    auto* fullNames = destination ? step.GetArgumentAs<MPArgReturnBool>(3, 104) : nullptr;
    if (!fullNames)
        return 0;
    if (groups.GetSize() == 0)
        return StepFailedWithoutText(step);
    CollectionArray& database = GetDatabase();
    const MPPointName& pattern = patterns->m_value;
    const CString collectionPattern =
        StringHelper::IsBlank(pattern.m_collection) ? database.GetActiveCollection()->GetName() : pattern.m_collection;
    // The matches are gathered first: copies may land in a group of the list.
    std::vector<std::pair<const Target*, CString>> copies;
    for (unsigned long i = 0; i < groups.GetSize(); ++i) {
        auto* group = dynamic_cast<Container*>(database.GetBlob(groups[i]));
        const Collection* owner = database.GetCollection(CollectionRef(groups[i].GetCollectionIndex()));
        if (!group || !owner || !Matches(collectionPattern, owner->GetName()) ||
            !Matches(pattern.m_group, group->GetName()))
            continue;
        const ContainerTargetArray& targets = group->GetTargets();
        for (unsigned long t = 0; t < targets.GetSize(); ++t) {
            const Target* point = targets.GetTarget(TargetIndex(int(t)));
            if (!Matches(pattern.m_target, point->GetName()))
                continue;
            CString name = point->GetName();
            if (fullNames->m_value)
                name.Format("%s_%s_%s", owner->GetName().GetString(), group->GetName().GetString(),
                            point->GetName().GetString());
            copies.emplace_back(point, name);
        }
    }
    Container& into = DestinationGroup(*this, destination->m_value);
    for (const auto& [point, name] : copies)
        into.AddTargetCopy(*point, name);
    return ListStepDone(*this, step, missing);
}

// "Average a set of Groups": each distinct point name of the listed groups at the average of its
// positions; the largest per-name RMS, maximum and mean distance from the averages as the results,
// each tested against its tolerance (0: none) after the group was made.
int CTDoc::MPAverageGroups(MPStep& step)
{
    BKWObArray<BlobRef> groups;
    bool found = false, missing = false;
    if (!ReadObjectList(*this, step, 0, "Error reading Group List Argument", groups, found, missing))
        return 0;
    if (!found)
        return FailStep(*this, step, BKWLang.Get("No Point Groups Found"));
    auto* resultName = step.GetArgumentAs<MPArgReturnCollectionObjectName>(1, 197);
    if (!resultName)
        return 0;
    CollectionArray& database = GetDatabase();
    // Only the group name goes back into the argument: a blank collection stays the active one.
    Collection* collection = database.GetCollection(database.FindOrCreateCollection(resultName->m_value.m_collection));
    resultName->m_value.m_object =
        collection->GetBlobs().MakeUniqueName(resultName->m_value.m_object, RUNTIME_CLASS(Container), TRUE);
    Container& result = DestinationGroup(*this, resultName->m_value);
    MPArgReturnDouble* values[6] = {};
    for (int i = 0; i < 6; ++i)
        if (!(values[i] = step.GetArgumentAs<MPArgReturnDouble>(2 + i, 101)))
            return 0;
    std::vector<NameAverage> names;
    for (unsigned long i = 0; i < groups.GetSize(); ++i) {
        if (!database.IsValidGroupRef(groups[i]))
            continue;
        const ContainerTargetArray& targets = database.GetTargetGroup(groups[i])->GetTargets();
        for (unsigned long t = 0; t < targets.GetSize(); ++t) {
            const Target& point = *targets.GetTarget(TargetIndex(int(t)));
            auto same = std::find_if(names.begin(), names.end(), [&](const NameAverage& entry) {
                return StringHelper::NameCompare(entry.name, point.GetName());
            });
            if (same == names.end())
                same = names.insert(names.end(), NameAverage{point.GetName(), {}});
            same->positions.push_back(*point.GetPosition());
        }
    }
    DoubleArray worstRms, worstMaximum, worstMean;
    for (const NameAverage& entry : names) {
        Vector sum;
        for (const Vector& position : entry.positions)
            sum += position;
        const Vector average = sum * (1.0 / double(entry.positions.size()));
        result.AddTarget(average, entry.name, 0.0);
        DoubleArray distances;
        for (const Vector& position : entry.positions)
            distances.Add(position.Distance(average));
        worstRms.Add(distances.RMS());
        worstMaximum.Add(distances.AbsMax());
        worstMean.Add(distances.Average());
    }
    const double deviations[3] = {worstRms.AbsMax(), worstMaximum.AbsMax(), worstMean.AbsMax()};
    for (int i = 0; i < 3; ++i)
        values[3 + i]->m_value = deviations[i];
    for (int i = 0; i < 3; ++i)
        if (values[i]->m_value > 0.0 && values[i]->m_value < deviations[i])
            return StepFailedWithoutText(step);
    DeferUpdateAll();
    return StepSucceeded(step);
}

// "Construct Point Groups from Vector Groups": per vector group a point group of its name and the
// suffix in its collection, with the begin and/or end point of each vector; the groups are appended
// to the result list.
int CTDoc::MPPointGroupsFromVectorGroups(MPStep& step)
{
    BKWObArray<BlobRef> vectorGroups;
    bool found = false, missing = false;
    if (!ReadObjectList(*this, step, 0, "Error reading List Argument", vectorGroups, found, missing))
        return 0;
    auto* suffix = step.GetArgumentAs<MPArgReturnString>(1, 103);
    auto* begins = suffix ? step.GetArgumentAs<MPArgReturnBool>(2, 104) : nullptr;
    auto* ends = begins ? step.GetArgumentAs<MPArgReturnBool>(3, 104) : nullptr;
    if (!ends)
        return 0;
    if (!begins->m_value && !ends->m_value) {
        step.ReportPartialSuccess();
        return 1;
    }
    auto* made = step.GetArgumentAs<MPArgReturnArgList>(4, 198);
    if (!made)
        return 0;
    if (vectorGroups.GetSize() == 0)
        return StepFailedWithoutText(step);
    CollectionArray& database = GetDatabase();
    const CollectionRef active = database.GetActiveCollectionRef();
    const CString beginSuffix = BKWLang.Get("_Begin"), endSuffix = BKWLang.Get("_End");
    for (unsigned long i = 0; i < vectorGroups.GetSize(); ++i) {
        auto* vectors = dynamic_cast<VectorContainer*>(database.GetBlob(vectorGroups[i]));
        if (!vectors)
            continue;
        database.SetActiveCollection(CollectionRef(vectorGroups[i].GetCollectionIndex()));
        const BlobRef groupRef = GetOrCreateGroup(vectors->GetName() + suffix->m_value, true);
        Container& group = *database.GetTargetGroup(groupRef);
        auto* entry = new MPCollectionObjectNameArguement;
        entry->SetWrapper(step.GetWrapper());
        entry->SetStep(&step);
        entry->Own().m_value.m_collection = database.GetActiveCollection()->GetName();
        entry->Own().m_value.m_object = group.GetName();
        CTDoc::TypeNameFromObject(&group, entry->Own().m_value.m_type);
        made->m_entries.Add(entry);
        const VectorContainerGVectorArray& list = vectors->GetVectors();
        for (int v = 0; v < list.GetCount(); ++v) {
            const GVector& vector = *list.GetVector(VectorIndex(v));
            const Vector end = vector.m_base + vector.m_vector;
            if (begins->m_value && ends->m_value) {
                group.AddTarget(vector.m_base, vector.m_name + beginSuffix, 0.0);
                group.AddTarget(end, vector.m_name + endSuffix, 0.0);
            } else {
                group.AddTarget(begins->m_value ? vector.m_base : end, vector.m_name, 0.0);
            }
        }
    }
    database.SetActiveCollection(active);
    DeferUpdateAll();
    return StepSucceeded(step);
}

// "Construct Points at Intersection of Principle Object Axes and Surfaces": the free group name
// ("*" appended) is written back whether or not an axis meets a surface.
int CTDoc::MPPointsWhereAxesPierceSurfaces(MPStep& step)
{
    BKWObArray<BlobRef> axes, surfaces;
    bool axesFound = false, axesMissing = false, surfacesFound = false, surfacesMissing = false;
    if (!ReadObjectList(*this, step, 0, "Error reading Axis Object List Argument", axes, axesFound, axesMissing) ||
        !ReadObjectList(*this, step, 1, "Error reading Surface List Argument", surfaces, surfacesFound,
                        surfacesMissing))
        return 0;
    if (axes.GetSize() == 0 || surfaces.GetSize() == 0)
        return StepFailedWithoutText(step);
    auto* suffix = step.GetArgumentAs<MPArgReturnString>(2, 103);
    auto* groupName = suffix ? step.GetArgumentAs<MPArgReturnCollectionObjectName>(3, 197) : nullptr;
    if (!groupName)
        return 0;
    CollectionArray& database = GetDatabase();
    Collection* collection = database.GetCollection(database.FindOrCreateCollection(groupName->m_value.m_collection));
    groupName->m_value.m_object = collection->GetBlobs().MakeUniqueGroupName(groupName->m_value.m_object, FALSE);
    AxisSurfaceIntersections(axes, surfaces, collection->GetName(), groupName->m_value.m_object, suffix->m_value);
    DeferUpdateAll();
    return StepSucceeded(step);
}

// "Construct Points from Cylinder": "Mid", "End A" and "End B" of its axis, set or added.
int CTDoc::MPPointsFromCylinder(MPStep& step)
{
    auto* cylinderName = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    if (!cylinderName)
        return 0;
    BlobRef found;
    if (!FindObject(cylinderName->m_value.m_collection, cylinderName->m_value.m_object, RUNTIME_CLASS(Cylinder), found))
        return FailStep(*this, step, NotFoundText("Unable to locate Cylinder", cylinderName->m_value.m_object));
    auto* groupName = step.GetArgumentAs<MPArgReturnCollectionObjectName>(1, 197);
    if (!groupName)
        return 0;
    Vector base, top;
    static_cast<Cylinder*>(GetDatabase().GetBlob(found))->GetAxisEndPoints(base, top);
    const MPObjectName& group = groupName->m_value;
    TargetRef added;
    AddTargetByName(added, group.m_collection, group.m_object, BKWLang.Get("Mid"), (base + top) * 0.5);
    AddTargetByName(added, group.m_collection, group.m_object, BKWLang.Get("End A"), base);
    AddTargetByName(added, group.m_collection, group.m_object, BKWLang.Get("End B"), top);
    DeferUpdateAll();
    return StepSucceeded(step);
}

// "Delete Points": without a question; success whatever was found.
int CTDoc::MPDeletePoints(MPStep& step)
{
    BKWObArray<TargetRef> points;
    bool found = false, missing = false;
    if (!ReadPointList(*this, step, 0, points, found, missing))
        return 0;
    DeleteTargets(points, false);
    DeferUpdateAll();
    return StepSucceeded(step);
}

namespace
{

const MPCommandRegistration pointsShiftedCylindrically(2832, &DocumentMember<&CTDoc::MPPointsShiftedCylindrically>);
const MPCommandRegistration pointsShiftedInWorkingFrame(2831, &DocumentMember<&CTDoc::MPPointsShiftedInWorkingFrame>);
const MPCommandRegistration pointsByWildCard(2836, &DocumentMember<&CTDoc::MPPointsByWildCard>);
const MPCommandRegistration pointGroupFromPointList(2859, &DocumentMember<&CTDoc::MPPointGroupFromPointList>);
const MPCommandRegistration averageGroups(2808, &DocumentMember<&CTDoc::MPAverageGroups>);
const MPCommandRegistration pointGroupsFromVectorGroups(2854, &DocumentMember<&CTDoc::MPPointGroupsFromVectorGroups>);
const MPCommandRegistration pointsWhereAxesPierceSurfaces(5511,
                                                          &DocumentMember<&CTDoc::MPPointsWhereAxesPierceSurfaces>);
const MPCommandRegistration pointsFromCylinder(6000, &DocumentMember<&CTDoc::MPPointsFromCylinder>);
const MPCommandRegistration deletePoints(1065, &DocumentMember<&CTDoc::MPDeletePoints>);

} // namespace
