// Plan commands that compare measured data with nominal objects and return the deviation statistics:
// the points of point groups projected onto objects, and cloud points near a surface.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "objects/TargetRef.h"
#include "objects/TrimmedSurf.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/DoubleArray.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPOptionBlockArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "plans/commands/StepResults.h"
#include "surfacing/SurfProjOpts.h"

#include <algorithm>
#include <cmath>

namespace GroupQueryCommands
{

// The options' switches: four vector group kinds, then three point group kinds.
constexpr int kFirstPointKind = 4;
// One past the last switch: the point kinds are indices 4, 5 and 6.
constexpr int kKinds = 7;

// Decides which class of object the command names and looks for. One point switch is enough even
// when vector switches are on too: with m_bOutput[2] and m_bOutput[5] both set, the answer is
// true.
bool AnyPointKind(const SurfProjOpts& options)
{
    // Options with no switch set at all also end in false, so they are treated like vector output.
    for (int kind = kFirstPointKind; kind < kKinds; ++kind)
        if (options.m_bOutput[kind])
            return true;
    return false;
}

// A tolerance of 0 or less checks nothing.
bool Exceeds(double tolerance, double value)
{
    // A value equal to the tolerance passes: with 0.5 against 0.5 the answer is false, with 0.51
    // it is true.
    return tolerance > 0.0 && tolerance < value;
}

} // namespace GroupQueryCommands

// "Query Groups to Objects": every result object takes the result name itself, made free among objects
// of the result's class; the statistics are those of the vector group made (0 for point groups).
int CTDoc::MPQueryGroupsToObjects(MPStep& step)
{
    BKWObArray<BlobRef> groups, objects;
    bool groupMissing = false, objectMissing = false;
    // The second list is not read when the first one fails. The two flags do not stop the command
    // here; they are kept until the end, where either one turns success into partial success.
    if (!ObjectListArgument(*this, step, 0, "No Objects Found", groups, groupMissing) ||
        !ObjectListArgument(*this, step, 1, "No Objects Found", objects, objectMissing))
        return 0;
    auto* result = step.GetArgumentAs<MPArgReturnCollectionObjectName>(2, 197);
    // A null result skips this read, so the one test of block covers both arguments. The tolerance
    // reads further down are chained in the same way.
    auto* block = result ? step.GetArgumentAs<MPArgReturnProjectionOptions>(3, 180) : nullptr;
    if (!block)
        return 0;
    SurfProjOpts options;
    options.m_bSingleResult = TRUE;
    options.Copy(block->m_value);
    const bool points = GroupQueryCommands::AnyPointKind(options);
    // A copy, because the call below may change the name to a free one; the argument keeps the
    // requested name until a collection has been obtained.
    MPObjectName name = result->m_value;
    Collection* collection =
        NewObjectCollection(*this, name, points ? RUNTIME_CLASS(Container) : RUNTIME_CLASS(VectorContainer));
    if (!collection)
        return StepFailedWithoutText(step);
    // The argument, the prefix given to the projection and the lookup after it must all use this
    // same name; otherwise the object made would not be found again.
    result->m_value = name;
    options.m_strResultsPrefix = name.m_object;

    auto* rmsTolerance = step.GetArgumentAs<MPArgReturnDouble>(4, 101);
    auto* maxTolerance = rmsTolerance ? step.GetArgumentAs<MPArgReturnDouble>(5, 101) : nullptr;
    auto* showResults = maxTolerance ? step.GetArgumentAs<MPArgReturnBool>(6, 104) : nullptr;
    if (!showResults)
        return 0;
    CollectionArray& database = GetDatabase();
    BKWObArray<TargetRef> measured;
    // The points of the groups go into one list for a single projection, so the statistics
    // describe them together, not group by group. A reference that is not valid is skipped and
    // counts as missing.
    for (unsigned long i = 0; i < groups.GetSize(); ++i) {
        const BlobRef& group = *groups.GetAt(i);
        if (database.IsValidGroupRef(group))
            database.GetTargetGroup(group)->GetTargets().GetTargetRefs(measured);
        else
            groupMissing = true;
    }
    if (!ProjectPointsToObjects(measured, objects, options, showResults->m_value != 0, collection->GetName(), nullptr,
                                nullptr, nullptr))
        return StepFailedWithoutText(step);

    // Point output leaves these at 0, and 0 never exceeds a positive tolerance, so such a step
    // cannot fail on its tolerances.
    double rms = 0.0, maxAbs = 0.0, average = 0.0, deviation = 0.0;
    BlobIndex made;
    if (points) {
        if (!collection->GetBlobs().FindGroup(name.m_object, made))
            return StepFailedWithoutText(step);
    } else {
        // The cast below has no runtime check of its own; it relies on this lookup giving the
        // index of a vector group.
        if (!collection->GetBlobs().FindVectorGroup(name.m_object, made))
            return StepFailedWithoutText(step);
        const DoubleArray& values =
            static_cast<VectorContainer*>(collection->GetBlobs().GetAt(made))->GetColorScale().GetValues();
        rms = values.RMS();
        maxAbs = values.AbsMax();
        average = values.Average();
        deviation = values.StandardDeviationMeanZero();
    }
    // Writing starts at argument 7, so the order of the calls decides where each value goes: RMS
    // in 7, maximum in 8, average in 9, deviation in 10.
    if (!StepResults(step, 7).Real(rms).Real(maxAbs).Real(average).Real(deviation).Written())
        return 0;
    // Judged only after the results are written, so a step that fails here still hands out its
    // numbers and keeps the object it made. One exceeded tolerance is enough.
    if (GroupQueryCommands::Exceeds(rmsTolerance->m_value, rms) ||
        GroupQueryCommands::Exceeds(maxTolerance->m_value, maxAbs)) {
        StepFailedWithoutText(step);
        return 1;
    }
    DeferUpdateAll();
    if (groupMissing || objectMissing)
        step.ReportPartialSuccess();
    else
        step.ReportSuccess();
    return 1;
}

// "Query Clouds to Surface": the deviations of the cloud points within the proximity of the surface, in
// a vector group of the result name made free. The RMS tolerance is in the job's length unit, the
// maximum's in inches.
int CTDoc::MPQueryCloudsToSurface(MPStep& step)
{
    BKWObArray<BlobRef> clouds;
    bool missing = false;
    if (!ObjectListArgument(*this, step, 0, "No clouds found", clouds, missing))
        return 0;
    BlobRef surface;
    auto* surfaceName = step.GetArgumentAs<MPArgReturnCollectionObjectName>(1, 197);
    if (!surfaceName)
        return 0;
    if (!FindObject(surfaceName->m_value.m_collection, surfaceName->m_value.m_object, RUNTIME_CLASS(TrimmedSurf),
                    surface))
        return FailStep(*this, step, NotFoundText("Unable to locate Surface", surfaceName->m_value.m_object));
    auto* block = step.GetArgumentAs<MPArgReturnProjectionOptions>(3, 180);
    auto* result = block ? step.GetArgumentAs<MPArgReturnCollectionObjectName>(2, 197) : nullptr;
    if (!result)
        return 0;
    SurfProjOpts options;
    options.Copy(block->m_value);
    MPObjectName name = result->m_value;
    CollectionArray& database = GetDatabase();
    // A collection that does not exist yet is created, so a new collection name in the result
    // argument is no error.
    Collection* collection = database.GetCollection(database.FindOrCreateCollection(name.m_collection));
    if (!collection)
        return StepFailedWithoutText(step);
    // From here on the name holds the collection's own name, which is also what goes back into the
    // argument.
    name.m_collection = collection->GetName();
    name.m_object = GroupQueryCommands::AnyPointKind(options)
                        ? collection->GetBlobs().MakeUniqueGroupName(name.m_object, FALSE)
                        : collection->GetBlobs().MakeUniqueName(name.m_object, RUNTIME_CLASS(VectorContainer), TRUE);
    result->m_value = name;
    options.m_strResultsPrefix = name.m_object;

    auto* proximity = step.GetArgumentAs<MPArgReturnDouble>(4, 101);
    auto* skip = proximity ? step.GetArgumentAs<MPArgReturnInt>(5, 100) : nullptr;
    auto* rmsTolerance = skip ? step.GetArgumentAs<MPArgReturnDouble>(6, 101) : nullptr;
    auto* maxTolerance = rmsTolerance ? step.GetArgumentAs<MPArgReturnDouble>(7, 101) : nullptr;
    if (!maxTolerance)
        return 0;
    // The cast gives null when the object is not a TrimmedSurf; the test below then fails the step
    // before the pointer is dereferenced.
    auto* filter = dynamic_cast<TrimmedSurf*>(GetDatabase().GetBlob(surface));
    if (!filter || !QueryCloudsToSurface(clouds, *filter, proximity->m_value, options, int(skip->m_value), collection))
        return StepFailedWithoutText(step);
    BlobIndex made;
    if (!collection->GetBlobs().FindVectorGroup(name.m_object, made))
        return StepFailedWithoutText(step);
    const DoubleArray& values =
        static_cast<VectorContainer*>(collection->GetBlobs().GetAt(made))->GetColorScale().GetValues();
    const double rms = values.StandardDeviationMeanZero();
    // The largest deviation on either side of the surface: a Max of 0.2 and a Min of -0.5 give
    // 0.5, where Max alone would give 0.2.
    const double maxAbs = std::max(std::fabs(values.Max()), std::fabs(values.Min()));
    if (!StepResults(step, 8).Real(rms).Real(maxAbs).Written())
        return 0;
    // Requested before the tolerances are judged, so the update also happens when the step then
    // fails on them.
    DeferUpdateAll();
    // Only the RMS is converted for the comparison: with a factor of 25.4, an rms of 0.01 is
    // compared as 0.254 and exceeds a tolerance of 0.25.
    if (GroupQueryCommands::Exceeds(rmsTolerance->m_value, rms * InchesToUnitsFactor()) ||
        GroupQueryCommands::Exceeds(maxTolerance->m_value, maxAbs)) {
        StepFailedWithoutText(step);
        return 1;
    }
    return StepSucceeded(step);
}

namespace GroupQueryCommands
{

// Constructing these objects at program start ties each id to its member. Ids 2839 and 2810 share
// one member, so a change to it affects both.
const MPCommandRegistration queryGroupsToObjects(2839, &DocumentMember<&CTDoc::MPQueryGroupsToObjects>);
const MPCommandRegistration queryGroupsToObjectsFirst(2810, &DocumentMember<&CTDoc::MPQueryGroupsToObjects>);
const MPCommandRegistration queryCloudsToSurface(2811, &DocumentMember<&CTDoc::MPQueryCloudsToSurface>);

} // namespace GroupQueryCommands
