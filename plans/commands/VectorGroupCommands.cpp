// Plan commands that build, compare, read and edit vector groups: single vectors in working
// coordinates, copies by wildcard, the group to group and area profile comparisons, one vector by
// name or position, deleting a vector, and a group's statistics.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "objects/VectorContainer.h"
#include "objects/VectorRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "plans/FiniteArguments.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

#include <iterator>

namespace
{

// Each result is read just before it is written; a read that fails has failed the step.
bool WriteInt(MPStep& step, int argument, int value)
{
    auto* result = step.GetArgumentAs<MPArgReturnInt>(argument, 100);
    if (result)
        result->m_value = value;
    return result != nullptr;
}

bool WriteDouble(MPStep& step, int argument, double value)
{
    auto* result = step.GetArgumentAs<MPArgReturnDouble>(argument, 101);
    if (result)
        result->m_value = value;
    return result != nullptr;
}

bool WriteVector(MPStep& step, int argument, const Vector& value)
{
    auto* result = step.GetArgumentAs<MPArgReturnVector>(argument, 105);
    if (result)
        result->m_value = value;
    return result != nullptr;
}

// The vector group of a collection object name argument; null after failing the step with the text
// (or after the read failed it).
VectorContainer* VectorGroupArgument(CTDoc& doc, MPStep& step, int argument, const char* notFound)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(argument, 197);
    if (!name)
        return nullptr;
    BlobRef found;
    if (!doc.FindObject(name->m_value.m_collection, name->m_value.m_object, RUNTIME_CLASS(VectorContainer), found)) {
        FailStep(doc, step, BKWLang.Get(notFound));
        return nullptr;
    }
    return doc.GetDatabase().GetVectorGroup(found);
}

// The vector in working terms into five results from the first: begin, end, delta, unit direction
// and signed magnitude.
int WriteVectorInWorking(CTDoc& doc, MPStep& step, int first, const GVector& vector)
{
    Vector begin, end, delta, unit = vector.m_vector;
    doc.ToWorking(vector.m_base, begin);
    doc.ToWorking(vector.m_base + vector.m_vector, end);
    doc.ToWorkingRot(vector.m_vector, delta);
    unit.Normalize();
    doc.ToWorkingRot(unit, unit);
    if (!WriteVector(step, first, begin) || !WriteVector(step, first + 1, end) ||
        !WriteVector(step, first + 2, delta) || !WriteVector(step, first + 3, unit) ||
        !WriteDouble(step, first + 4, vector.GetSignedLength()))
        return 0;
    return StepSucceeded(step);
}

// "Construct a Vector in Working Coordinates(Begin/Delta)" (byMagnitude false) and
// "(Begin/Direction/Mag.)": appended to the active collection's group of the name, made when absent.
// False after failing the step, naming the argument, when the vector's begin or end would lie where the job
// cannot place it, checked before the group is found or made; true when they fit or an argument cannot be
// read (its reader fails the step).
bool WorkingVectorFits(CTDoc& doc, MPStep& step, bool byMagnitude)
{
    auto* begin = step.GetArgumentAs<MPArgReturnVector>(2, 105, true);
    auto* along = step.GetArgumentAs<MPArgReturnVector>(3, 105, true);
    auto* magnitude = byMagnitude ? step.GetArgumentAs<MPArgReturnDouble>(4, 101, true) : nullptr;
    if (!begin || !along || (byMagnitude && !magnitude))
        return true;
    Vector base, vector;
    doc.FromWorking(begin->m_value, base);
    if (!CheckPlacement(doc, step, 2, base))
        return false;
    doc.FromWorkingRot(along->m_value, vector);
    if (byMagnitude) {
        vector.Normalize();
        if (!IsFiniteVector(vector)) {
            FailOverflow(doc, step, 3);
            return false;
        }
        vector = vector * magnitude->m_value;
    }
    const int length = byMagnitude ? 4 : 3;
    if (!IsFiniteVector(vector)) {
        FailOverflow(doc, step, length);
        return false;
    }
    return CheckPlacement(doc, step, length, base + vector);
}

// The point group of a collection object name argument; false after failing the step with
// "Unable to locate group <name>" (or after the read failed it).
bool PointGroupArgument(CTDoc& doc, MPStep& step, int argument, BlobRef& found)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(argument, 197);
    if (!name)
        return false;
    if (doc.FindObject(name->m_value.m_collection, name->m_value.m_object, RUNTIME_CLASS(Container), found))
        return true;
    FailStep(doc, step, NotFoundText("Unable to locate group", name->m_value.m_object));
    return false;
}

} // namespace

// "Get Vector From Vector Group By Name": the first vector of the name.
int CTDoc::MPVectorByName(MPStep& step)
{
    VectorContainer* group = ::VectorGroupArgument(*this, step, 0, "Group not found");
    auto* name = group ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    if (!name)
        return 0;
    VectorIndex found;
    if (!group->GetVectors().FindVector(name->m_value, &found))
        return FailStep(*this, step, BKWLang.Get("Match not found for specified Vector Name."));
    return ::WriteVectorInWorking(*this, step, 2, *group->GetVectors().GetVector(found));
}

// "Get i-th Vector From Vector Group": positions from 0; a negative one is out of range too.
int CTDoc::MPVectorAtIndex(MPStep& step)
{
    VectorContainer* group = ::VectorGroupArgument(*this, step, 0, "Group not found");
    auto* index = group ? step.GetArgumentAs<MPArgReturnInt>(1, 100) : nullptr;
    if (!index)
        return 0;
    if (static_cast<unsigned long>(index->m_value) >= static_cast<unsigned long>(group->GetVectors().GetCount()))
        return FailStep(*this, step, BKWLang.Get("Invalid index"));
    const GVector& vector = *group->GetVectors().GetVector(VectorIndex(int(index->m_value)));
    auto* name = step.GetArgumentAs<MPArgReturnString>(2, 103);
    if (!name)
        return 0;
    name->m_value = vector.m_name;
    return ::WriteVectorInWorking(*this, step, 3, vector);
}

// "Delete i-th Vector From Vector Group".
int CTDoc::MPDeleteVectorAtIndex(MPStep& step)
{
    VectorContainer* group = ::VectorGroupArgument(*this, step, 0, "Group not found");
    auto* index = group ? step.GetArgumentAs<MPArgReturnInt>(1, 100) : nullptr;
    if (!index)
        return 0;
    if (!group->RemoveVector(VectorIndex(int(index->m_value))))
        return FailStep(*this, step, BKWLang.Get("Invalid index"));
    return StepSucceeded(step);
}

// "Get Vector Group Properties": counts and statistics of the signed magnitudes, and the tolerances.
int CTDoc::MPVectorGroupProperties(MPStep& step)
{
    VectorContainer* group = ::VectorGroupArgument(*this, step, 0, "Vector Group not found");
    if (!group || !::WriteInt(step, 1, group->GetVectors().GetCount()))
        return 0;
    const ColorObVX& scale = group->GetColorScale();
    int inCount = 0, outCount = 0;
    double inPercent = 0, outPercent = 0;
    if (!scale.GetToleranceCounts(inCount, outCount, inPercent, outPercent))
        return StepFailedWithoutText(step);
    const ColorObOpt& options = scale.GetOptions();
    const double statistics[] = {
        inPercent,      outPercent,          scale.GetMaxofAbs(),      scale.GetMinofAbs(),
        scale.GetMax(), scale.GetMin(),      scale.GetStdDev(),        scale.GetStdDevMeanZero(),
        scale.GetAvg(), scale.GetAvgofAbs(), options.m_dHighTolerance, options.m_dLowTolerance};
    if (!::WriteInt(step, 2, inCount) || !::WriteInt(step, 3, outCount))
        return 0;
    for (int i = 0; i < int(std::size(statistics)); ++i)
        if (!::WriteDouble(step, 4 + i, statistics[i]))
            return 0;
    return StepSucceeded(step);
}

int CTDoc::MPVectorInWorking(MPStep& step, bool byMagnitude)
{
    auto* groupName = step.GetArgumentAs<MPArgReturnString>(0, 103);
    if (!groupName)
        return 0;
    if (!::WorkingVectorFits(*this, step, byMagnitude))
        return 0;
    CollectionBlobs& objects = GetDatabase().GetActiveCollection()->GetBlobs();
    auto* group = static_cast<VectorContainer*>(objects.GetAt(objects.FindOrCreateVectorGroup(groupName->m_value)));
    auto* name = step.GetArgumentAs<MPArgReturnString>(1, 103);
    auto* begin = name ? step.GetArgumentAs<MPArgReturnVector>(2, 105) : nullptr;
    auto* along = begin ? step.GetArgumentAs<MPArgReturnVector>(3, 105) : nullptr;
    if (!along)
        return 0;
    Vector base, vector;
    FromWorking(begin->m_value, base);
    FromWorkingRot(along->m_value, vector);
    int direction = 1;
    if (byMagnitude) {
        auto* magnitude = step.GetArgumentAs<MPArgReturnDouble>(4, 101);
        if (!magnitude)
            return 0;
        vector.Normalize();
        vector = vector * magnitude->m_value;
        direction = magnitude->m_value < 0 ? 0 : 1;
    } else {
        auto* negative = step.GetArgumentAs<MPArgReturnBool>(4, 104);
        if (!negative)
            return 0;
        direction = negative->m_value ? 0 : 1;
    }
    group->AddVector(new GVector(name->m_value, base, vector, direction));
    CString line;
    line.Format("%s: %s",
                BKWLang
                    .Get(byMagnitude ? "MP Construct a Vector in Working Coordinates(Begin/Direction/Mag.)"
                                     : "MP Construct a Vector in Working Coordinates(Begin/Delta)")
                    .GetString(),
                name->m_value.GetString());
    group->GetHistory().AddEntry(line, LogEntry::eHistory);
    StepSucceeded(step);
    DeferViewUpdate();
    return 1;
}

// "Construct Vectors WildCard Selection": copies of the vectors whose collection, group and name match
// the three patterns, appended to the target group. A group scans only the vectors it held when its
// scan began, so a target among the sources does not match its own new copies.
int CTDoc::MPVectorsByWildcard(MPStep& step)
{
    BKWObArray<BlobRef> sources;
    bool found = false, missing = false;
    if (!step.GetObjectNameList(0, sources, found, missing))
        return FailStep(*this, step, BKWLang.Get("Error reading List Argument"));
    if (!found)
        return StepFailedWithoutText(step);
    auto* patterns = step.GetArgumentAs<MPArgReturnPointName>(1, 142);
    if (!patterns)
        return 0;
    if (!patterns->m_value.IsValid())
        return FailStep(*this, step, BKWLang.Get("Blank Group or Target Names Not Allowed! Group::Target"));
    auto* targetName = step.GetArgumentAs<MPArgReturnCollectionObjectName>(2, 197);
    auto* priorName = targetName ? step.GetArgumentAs<MPArgReturnBool>(3, 104) : nullptr;
    if (!priorName)
        return 0;
    CollectionArray& database = GetDatabase();
    Collection* targetCollection =
        database.GetCollection(database.FindOrCreateCollection(targetName->m_value.m_collection));
    CollectionBlobs& targetObjects = targetCollection->GetBlobs();
    auto* target = static_cast<VectorContainer*>(
        targetObjects.GetAt(targetObjects.FindOrCreateVectorGroup(targetName->m_value.m_object)));
    const MPPointName& pattern = patterns->m_value;
    CStringArray lines;
    for (unsigned long i = 0; i < sources.GetSize(); ++i) {
        const BlobRef& source = *sources.GetAt(i);
        auto* group = DYNAMIC_DOWNCAST(VectorContainer, database.GetBlob(source));
        if (!group)
            continue;
        const CString collection = database.GetCollection(source)->GetName();
        if (!StringHelper::WildCardTest(pattern.m_collection, collection, TRUE, FALSE) ||
            !StringHelper::WildCardTest(pattern.m_group, group->GetName(), TRUE, FALSE))
            continue;
        const VectorContainerGVectorArray& vectors = group->GetVectors();
        const int count = vectors.GetCount();
        for (int k = 0; k < count; ++k) {
            const GVector& vector = *vectors.GetVector(VectorIndex(k));
            if (!StringHelper::WildCardTest(pattern.m_target, vector.m_name, TRUE, FALSE))
                continue;
            auto* copy = new GVector;
            copy->Copy(vector);
            if (priorName->m_value)
                copy->m_name.Format("%s_%s_%s", collection.GetString(), group->GetName().GetString(),
                                    vector.m_name.GetString());
            CString line;
            line.Format("%s::%s::%s", collection.GetString(), group->GetName().GetString(), vector.m_name.GetString());
            lines.Add(line);
            target->AddVector(copy);
        }
    }
    if (lines.GetSize() > 0)
        target->GetHistory().AddEntry(BKWLang.Get("MP Construct Vectors (Wildcard Match)"), lines, LogEntry::eHistory);
    DeferUpdateAll();
    if (missing)
        step.ReportPartialSuccess();
    else
        step.ReportSuccess();
    return 1;
}

// "Construct a Vector Group - Group to Group Compare": the name made unique among the active
// collection's vector groups and written back; the statistics of the lengths written, then tested
// against the tolerances that are set (a statistic equal to its tolerance passes).
int CTDoc::MPGroupToGroupCompare(MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnString>(0, 103);
    if (!name)
        return 0;
    CollectionBlobs& objects = GetDatabase().GetActiveCollection()->GetBlobs();
    name->m_value = objects.MakeUniqueName(name->m_value, RUNTIME_CLASS(VectorContainer), TRUE);
    BlobRef groupA, groupB;
    if (!::PointGroupArgument(*this, step, 1, groupA) || !::PointGroupArgument(*this, step, 2, groupB))
        return 0;
    if (!MakeGroupToGroupVectors(groupA, groupB, name->m_value, false))
        return FailStep(*this, step, BKWLang.Get("Error computing Vector differences"));
    BlobRef made;
    if (!FindObjectInActiveCollection(name->m_value, RUNTIME_CLASS(VectorContainer), made))
        return StepFailedWithoutText(step);
    const VectorContainer& group = *GetDatabase().GetVectorGroup(made);
    if (!::WriteInt(step, 3, group.GetVectors().GetCount()))
        return 0;
    double tolerances[3];
    for (int i = 0; i < 3; ++i) {
        auto* tolerance = step.GetArgumentAs<MPArgReturnDouble>(4 + i, 101);
        if (!tolerance)
            return 0;
        tolerances[i] = tolerance->m_value;
    }
    const double statistics[3] = {group.GetValueRms(), group.GetValueAbsMax(), group.GetValueAverage()};
    for (int i = 0; i < 3; ++i)
        if (!::WriteDouble(step, 7 + i, statistics[i]))
            return 0;
    for (int i = 0; i < 3; ++i)
        if (tolerances[i] > 0 && tolerances[i] < statistics[i])
            return StepFailedWithoutText(step);
    DeferUpdateAll();
    return StepSucceeded(step);
}

// "Construct a Vector Group - Area Profile Check": the result takes the name of argument 4 unchanged.
int CTDoc::MPAreaProfileCheck(MPStep& step)
{
    BKWObArray<VectorRef> references;
    bool foundReferences = false, missingReferences = false;
    if (!step.GetVectorNameList(0, references, foundReferences, missingReferences))
        return FailStep(*this, step, BKWLang.Get("Error reading Vector List Argument"));
    if (!foundReferences)
        return FailStep(*this, step, BKWLang.Get("No Ref Vectors Found"));
    BKWObArray<BlobRef> groups;
    bool foundGroups = false, missingGroups = false;
    if (!step.GetVectorGroupList(1, groups, foundGroups, missingGroups))
        return FailStep(*this, step, BKWLang.Get("Error reading List Argument"));
    if (!foundGroups)
        return FailStep(*this, step, BKWLang.Get("No Vector Groups Found"));
    auto* radius = step.GetArgumentAs<MPArgReturnDouble>(2, 101);
    auto* tolerance = radius ? step.GetArgumentAs<MPArgReturnDouble>(3, 101) : nullptr;
    auto* result = tolerance ? step.GetArgumentAs<MPArgReturnCollectionObjectName>(4, 506) : nullptr;
    if (!result)
        return 0;
    if (!AreaProfileCheck(references, groups, radius->m_value, tolerance->m_value, result->m_value.m_collection,
                          &result->m_value.m_object))
        return FailStep(*this, step, BKWLang.Get("Error - Area Profile Check "));
    if (missingReferences || missingGroups)
        step.ReportPartialSuccess();
    else
        step.ReportSuccess();
    return 1;
}

namespace
{

const MPCommandRegistration vectorsByWildcard(2837, &DocumentMember<&CTDoc::MPVectorsByWildcard>);
const MPCommandRegistration vectorBeginDelta(1070, &DocumentMember<&CTDoc::MPVectorInWorking, false>);
const MPCommandRegistration vectorBeginDirection(1071, &DocumentMember<&CTDoc::MPVectorInWorking, true>);
const MPCommandRegistration areaProfileCheck(1072, &DocumentMember<&CTDoc::MPAreaProfileCheck>);
const MPCommandRegistration groupToGroupCompare(2540, &DocumentMember<&CTDoc::MPGroupToGroupCompare>);
const MPCommandRegistration vectorByName(2795, &DocumentMember<&CTDoc::MPVectorByName>);
const MPCommandRegistration vectorAtIndex(2814, &DocumentMember<&CTDoc::MPVectorAtIndex>);
const MPCommandRegistration deleteVectorAtIndex(2796, &DocumentMember<&CTDoc::MPDeleteVectorAtIndex>);
const MPCommandRegistration vectorGroupProperties(2834, &DocumentMember<&CTDoc::MPVectorGroupProperties>);

} // namespace
