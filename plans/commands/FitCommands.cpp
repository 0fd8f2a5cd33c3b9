// Plan commands that fit geometry to point groups, import fit profiles, best fit one point group onto
// another and make a temperature-compensated copy of a group.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "objects/ContainerTargetArray.h"
#include "objects/Frame.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/ScalingTransform.h"
#include "plans/FiniteArguments.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "platform/ui/CWinApp.h"
#include "tessagar/FitSummary.h"
#include "tessagar/GFitProfileWrapper.h"

#include <cmath>
#include <string_view>
#include <vector>

namespace
{

// The fit type code of a geometry type text (compared with case); -1 for any other text.
int FitTypeCode(const CString& text)
{
    // The codes are what FitGeometry receives as its geometry kind, so a new entry needs a kind
    // that both FitGeometry and RuntimeClassFromTypeName accept. Both fit commands reject a
    // negative code before fitting: "Cone" gives 5, while "cone" gives -1 and fails the step.
    static constexpr std::pair<std::string_view, int> kCodes[] = {
        {"Line", 6}, {"Plane", 2}, {"Circle", 1}, {"Sphere", 0}, {"Cylinder", 4}, {"Cone", 5}, {"Paraboloid", 3}};
    for (const auto& [name, code] : kCodes)
        if (name == text.GetString())
            return code;
    return -1;
}

// Marks the step failed and hands back 0, so that a command can fail and leave in one return
// statement.
int FailWithoutText(MPStep& step)
{
    step.ReportFailure();
    return 0;
}

// A resulting object needs a name that later steps can find it by.
bool IsBlankName(const CString& name)
{
    // Trim changes the string in place, so it works on a copy and the caller's name keeps its
    // spaces. A name of three spaces counts as blank here, just like an empty one.
    CString trimmed = name;
    trimmed.Trim();
    return trimmed.IsEmpty();
}

// Both fit commands call this before they make a unique name or look for the output collection, so
// a blank name changes nothing in the job.
int FailForBlankName(CTDoc& doc, MPStep& step)
{
    return FailStep(doc, step, BKWLang.Get("Resulting Object Name: the fitted object needs a name."));
}

// A profile the job does not hold fails the fit; the step says which.
bool HasProfile(const CTDoc& doc, const CString& profile)
{
    // An empty name asks for no particular profile and passes. A named one needs the list to exist
    // first; the order of the && keeps a null list from being searched and makes it count as not
    // holding the name.
    return profile.IsEmpty() || (doc.m_pFitProfiles && doc.m_pFitProfiles->FindProfile(profile));
}

// Called when HasProfile says no, ahead of the fit, so that the step names the profile instead of
// giving the general text alone.
int FailForMissingProfile(CTDoc& doc, MPStep& step, const CString& profile)
{
    CString text;
    // The format string is itself translated, so each translation must keep two %s in this order:
    // the general failure text, then the profile name.
    text.Format(BKWLang.Get("%s The job has no fit profile named \"%s\".").GetString(),
                BKWLang.Get("Unable to fit geometry.").GetString(), profile.GetString());
    return FailStep(doc, step, text);
}

// RMS first, then the largest deviation; a tolerance of 0.0 or less checks nothing.
int ReportAgainstTolerances(MPStep& step, double rms, double rmsTolerance, double maximum, double maximumTolerance)
{
    // Each tolerance is tested on its own, and equality passes. With an RMS of 0.03 against 0.02
    // the step fails whatever the maximum is; with tolerances 0.0 and 0.5 and a maximum of 0.4 it
    // succeeds, however large the RMS. Both outcomes return 1, unlike the early exits with 0,
    // because the fit ran and its results are already stored in the step.
    if ((rmsTolerance > 0.0 && rms > rmsTolerance) || (maximumTolerance > 0.0 && maximum > maximumTolerance)) {
        step.ReportFailure();
        return 1;
    }
    step.ReportSuccess();
    return 1;
}

// Gathers references to the group's targets in the form the fitting methods take. The callers pass
// a newly made, empty array.
void AllTargets(const Container& group, BKWObArray<TargetRef>& points)
{
    group.GetTargets().GetTargetRefs(points);
}

// Makes the fitted object's tree label current, refreshes, and reports by the fit's summary.
int ReportFitted(CTDoc& doc, MPStep& step, const BlobRef& result, const FitSummary* summary)
{
    // A fit can succeed and still give no valid reference or no object behind it; then the label
    // is skipped and the step is reported as usual.
    if (result.IsValid())
        if (Blob* object = doc.GetDatabase().GetBlob(result))
            object->UpdateTreeLabel();
    doc.DeferUpdateAll();
    // A nonzero status means a fit that was made with reservations, hence partial success. The
    // command for the active collection passes no summary, so it reports full success here.
    if (summary && summary->m_status != 0)
        step.ReportPartialSuccess();
    else
        step.ReportSuccess();
    return 1;
}

// Gives null both when no group has the name and when the database returns none for the reference,
// so callers need a single check.
Container* GroupInActiveCollection(CTDoc& doc, const CString& name)
{
    BlobRef found;
    return doc.FindObjectInActiveCollection(name, RUNTIME_CLASS(Container), found)
               ? doc.GetDatabase().GetTargetGroup(found)
               : nullptr;
}

} // namespace

// "Fit Geometry to Point Group", with collection object names.
int CTDoc::MPFitGeometryToGroup(MPStep& step)
{
    auto* type = step.GetArgumentAs<MPArgReturnString>(0, 103);
    MPObjectName groupName;
    Container* group = nullptr;
    if (!type)
        return 0;
    if (!GetGroupFromArgument(step, 1, groupName, group))
        return ::FailWithoutText(step);
    auto* output = step.GetArgumentAs<MPArgReturnCollectionObjectName>(2, 197);
    if (!output)
        return 0;
    // This test has to stay ahead of FindOrCreateCollection, which may add a collection to the
    // job.
    if (::IsBlankName(output->m_value.m_object))
        return ::FailForBlankName(*this, step);
    CollectionArray& database = GetDatabase();
    Collection* collection = database.GetCollection(database.FindOrCreateCollection(output->m_value.m_collection));
    // The same text is looked up twice: the class is needed to make the name unique among objects
    // of its kind, the code to choose the fit.
    const CRuntimeClass* kind = CTDoc::RuntimeClassFromTypeName(type->m_value);
    const int code = ::FitTypeCode(type->m_value);
    if (!collection || !kind || code < 0)
        return ::FailWithoutText(step);
    // The unique name may differ from the one asked for, so the final collection and object names
    // go back into argument 2. Later steps that read this argument then find the object that was
    // really made. This happens before the fit, so the argument changes even if the fit fails.
    const CString name = collection->GetBlobs().MakeUniqueName(output->m_value.m_object, kind, TRUE);
    output->m_value.m_collection = collection->GetName();
    output->m_value.m_object = name;

    // Each read runs only if the one before it succeeded, so the last pointer being set proves
    // that the whole chain is. Adding an argument means linking it into the chain and testing the
    // new last pointer.
    auto* profile = step.GetArgumentAs<MPArgReturnString>(3, 103);
    auto* report = profile ? step.GetArgumentAs<MPArgReturnBool>(4, 104) : nullptr;
    auto* tolerance = report ? step.GetArgumentAs<MPArgReturnDouble>(5, 101) : nullptr;
    auto* ignore = tolerance ? step.GetArgumentAs<MPArgReturnBool>(6, 104) : nullptr;
    auto* start = ignore ? step.GetArgumentAs<MPArgReturnCollectionObjectName>(7, 197) : nullptr;
    if (!start)
        return 0;
    BKWObArray<TargetRef> points;
    ::AllTargets(*group, points);
    Blob* startObject = nullptr;
    // A blank object name means no starting geometry, and startObject stays null. A name that is
    // given but not found fails the step rather than letting the fit run from a different start
    // than the plan asks for.
    if (!start->m_value.m_object.IsEmpty()) {
        BlobRef found;
        if (!FindObject(start->m_value.m_collection, start->m_value.m_object, nullptr, found)) {
            CString text;
            text.Format("%s %s::%s %s", BKWLang.Get("Starting Condition Geometry"), start->m_value.m_collection,
                        start->m_value.m_object, BKWLang.Get("not found"));
            return FailStep(*this, step, text);
        }
        startObject = database.GetBlob(found);
    }
    if (!::HasProfile(*this, profile->m_value))
        return ::FailForMissingProfile(*this, step, profile->m_value);
    // A negative tolerance leaves the profile's in force.
    const double fitTolerance = tolerance->m_value < 0.0 ? -1.0 : tolerance->m_value;
    // FitGeometry takes this flag by address, so it gets a local copy and the step's own argument
    // stays as it was read.
    bool ignoreOutOfTolerance = ignore->m_value != 0;
    FitSummary summary;
    BlobRef result;
    // The tolerance passed on is -1.0 for any negative argument; 0.0 goes through unchanged. So
    // -3.0 becomes -1.0, while 0.0 and 0.05 stay. The older command below treats 0.0 differently,
    // so the two conversions can't be merged.
    if (!FitGeometry(collection, code, points, result, report->m_value != 0, profile->m_value, name, fitTolerance,
                     startObject, &ignoreOutOfTolerance, &summary))
        return FailStep(*this, step, BKWLang.Get("Unable to fit geometry."));
    return ::ReportFitted(*this, step, result, &summary);
}

// "Fit Geometry to Point Group" of older plans: names in the active collection.
int CTDoc::MPFitGeometryToActiveGroup(MPStep& step)
{
    auto* type = step.GetArgumentAs<MPArgReturnString>(0, 103);
    auto* groupName = type ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    if (!groupName)
        return 0;
    Collection* active = GetDatabase().GetActiveCollection();
    BlobIndex groupIndex;
    // GetAt runs only after FindGroup has set the index. The cast gives null for an object that is
    // not a Container, so the one test below covers both cases.
    Container* group = active->GetBlobs().FindGroup(groupName->m_value, groupIndex)
                           ? dynamic_cast<Container*>(active->GetBlobs().GetAt(groupIndex))
                           : nullptr;
    if (!group)
        return FailStep(*this, step, NotFoundText("Unable to locate group", groupName->m_value));
    auto* output = step.GetArgumentAs<MPArgReturnString>(2, 103);
    if (!output)
        return 0;
    if (::IsBlankName(output->m_value))
        return ::FailForBlankName(*this, step);
    const CRuntimeClass* kind = CTDoc::RuntimeClassFromTypeName(type->m_value);
    const int code = ::FitTypeCode(type->m_value);
    if (!kind || code < 0)
        return ::FailWithoutText(step);
    // Written back for the same reason as in the command with collection names; here the argument
    // is a plain string, since the collection is known to be the active one.
    output->m_value = active->GetBlobs().MakeUniqueName(output->m_value, kind, TRUE);
    auto* profile = step.GetArgumentAs<MPArgReturnString>(3, 103);
    auto* report = profile ? step.GetArgumentAs<MPArgReturnBool>(4, 104) : nullptr;
    auto* tolerance = report ? step.GetArgumentAs<MPArgReturnDouble>(5, 101) : nullptr;
    if (!tolerance)
        return 0;
    if (!::HasProfile(*this, profile->m_value))
        return ::FailForMissingProfile(*this, step, profile->m_value);
    // Here a tolerance of 0.0 means the profile's.
    const double fitTolerance = tolerance->m_value == 0.0 ? -1.0 : tolerance->m_value;
    BKWObArray<TargetRef> points;
    ::AllTargets(*group, points);
    bool ignoreOutOfTolerance = false;
    BlobRef result;
    // Older plans have no arguments for a starting geometry or for ignoring points, so null and
    // false stand in for them. A tolerance of 0.0 arrives as -1.0, but -2.0 arrives as -2.0.
    if (!FitGeometry(active, code, points, result, report->m_value != 0, profile->m_value, output->m_value,
                     fitTolerance, nullptr, &ignoreOutOfTolerance, nullptr))
        return FailStep(*this, step, BKWLang.Get("Unable to fit geometry."));
    return ::ReportFitted(*this, step, result, nullptr);
}

// Loads the whole file into a separate wrapper first and only then adds to the job's list, so a
// file that can't be opened or read leaves the list as it was.
int CTDoc::MPImportGeometryFitProfiles(MPStep& step)
{
    auto* path = step.GetArgumentAs<MPArgReturnString>(0, 103);
    auto* overwrite = path ? step.GetArgumentAs<MPArgReturnBool>(1, 104) : nullptr;
    if (!overwrite)
        return 0;
    PlanInputFile file;
    if (!file.Open(*this, step, 0, path->m_value))
        return ::FailWithoutText(step);
    GFitProfileWrapper loaded;
    if (!loaded.LoadFromFile(file.GetPath()))
        return ::FailWithoutText(step);
    // ReleaseProfiles hands the profiles over to this loop, so each pointer must end in one of two
    // ways: deleted here, or given to AddProfile. A new branch that skips a profile has to delete
    // it too.
    for (GFitProfile* profile : loaded.ReleaseProfiles()) {
        // No plan step fits ellipses.
        if (profile->m_nGeometryKind == GFitProfile::ellipse)
            delete profile;
        else
            m_pFitProfiles->AddProfile(profile, overwrite->m_value != 0);
    }
    if (file.IsEmbedded())
        DeferTreeUpdate();
    step.ReportSuccess();
    return 1;
}

// "Best Fit Transformation - Group to Group" (scale held) and its scale-free variant, by names in the
// active collection.
int CTDoc::MPBestFitActiveGroups(MPStep& step, bool scaleFree)
{
    // Arguments 0 and 1 fill the two entries in order, and the same order goes to the fit;
    // exchanging them would change which group is fitted onto which.
    Container* groups[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto* name = step.GetArgumentAs<MPArgReturnString>(i, 103);
        if (!name)
            return 0;
        groups[i] = ::GroupInActiveCollection(*this, name->m_value);
        if (!groups[i])
            return FailStep(*this, step, NotFoundText("Unable to locate Group", name->m_value));
    }
    auto* show = step.GetArgumentAs<MPArgReturnBool>(2, 104);
    auto* rmsTolerance = show ? step.GetArgumentAs<MPArgReturnDouble>(3, 101) : nullptr;
    auto* maximumTolerance = rmsTolerance ? step.GetArgumentAs<MPArgReturnDouble>(4, 101) : nullptr;
    if (!maximumTolerance)
        return 0;
    Transform worldMotion;
    double scale = 1.0;
    // This variable works both ways: it enters the fit holding the maximum tolerance and leaves
    // holding the largest deviation. The comparison at the end therefore reads the tolerance from
    // its argument again.
    double maximum = maximumTolerance->m_value;
    double rms = 0.0;
    if (!BestFitGroupToGroup(groups[0], groups[1], show->m_value != 0, &worldMotion, &scale, &maximum, &rms,
                             scaleFree ? 1 : 0, nullptr)) {
        CString text;
        text.Format("%s", BKWLang.Get("Fit not possible"));
        return FailStep(*this, step, text);
    }
    // The scale goes through prec first, because the comparison with 1.0 is exact. The message box
    // holds up the plan until the operator answers, after which the step carries on and can still
    // succeed.
    if (!scaleFree && prec(scale, 8) != 1.0)
        AfxMessageBox(BKWLang.Get("Warning: Non-Unity scale value"), MB_OK);
    // Result arguments are fetched after the fit, and the three pointers are checked together
    // before any value is written. Argument 8 exists only in the scale-free command.
    auto* optimum = step.GetArgumentAs<MPArgReturnWorldTransformOperator>(5, 108);
    auto* rmsResult = optimum ? step.GetArgumentAs<MPArgReturnDouble>(6, 101) : nullptr;
    auto* maximumResult = rmsResult ? step.GetArgumentAs<MPArgReturnDouble>(7, 101) : nullptr;
    if (!maximumResult)
        return 0;
    optimum->m_value = ScalingTransform(worldMotion, scale);
    rmsResult->m_value = rms;
    maximumResult->m_value = maximum;
    if (scaleFree) {
        auto* scaleResult = step.GetArgumentAs<MPArgReturnDouble>(8, 101);
        if (!scaleResult)
            return 0;
        scaleResult->m_value = scale;
    }
    // The results are stored before this check, so a step that fails on tolerance still leaves its
    // transform, RMS and maximum for later steps to read.
    return ::ReportAgainstTolerances(step, rms, rmsTolerance->m_value, maximum, maximumTolerance->m_value);
}

// "Best Fit Transformation - Group to Group (Scale Free)" with collection object names.
int CTDoc::MPBestFitNamedGroups(MPStep& step)
{
    Container* groups[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(i, 197);
        if (!name)
            return 0;
        BlobRef found;
        // The entry stays null if the name isn't found or the reference yields no group; the test
        // that follows handles both.
        if (FindObject(name->m_value.m_collection, name->m_value.m_object, RUNTIME_CLASS(Container), found))
            groups[i] = GetDatabase().GetTargetGroup(found);
        if (!groups[i])
            return FailStep(*this, step, NotFoundText("Unable to locate Group", name->m_value.m_object));
    }
    auto* show = step.GetArgumentAs<MPArgReturnBool>(2, 104);
    auto* rmsTolerance = show ? step.GetArgumentAs<MPArgReturnDouble>(3, 101) : nullptr;
    auto* maximumTolerance = rmsTolerance ? step.GetArgumentAs<MPArgReturnDouble>(4, 101) : nullptr;
    if (!maximumTolerance)
        return 0;
    // The fit gives its motion in two forms: this one goes to argument 5, the world form with its
    // scale to argument 6. The scale has no argument of its own, and RMS and maximum sit at 7 and
    // 8, one place later than in MPBestFitActiveGroups.
    Transform motion;
    ScalingTransform worldMotion;
    double maximum = maximumTolerance->m_value;
    double rms = 0.0;
    if (!BestFitGroupToGroupScaled(groups[0], groups[1], show->m_value != 0, &worldMotion, &maximum, &rms, 1,
                                   &motion)) {
        CString text;
        text.Format("%s", BKWLang.Get("Fit not possible"));
        return FailStep(*this, step, text);
    }
    auto* inWorking = step.GetArgumentAs<MPArgReturnTransform>(5, 109);
    auto* optimum = inWorking ? step.GetArgumentAs<MPArgReturnWorldTransformOperator>(6, 108) : nullptr;
    auto* rmsResult = optimum ? step.GetArgumentAs<MPArgReturnDouble>(7, 101) : nullptr;
    auto* maximumResult = rmsResult ? step.GetArgumentAs<MPArgReturnDouble>(8, 101) : nullptr;
    if (!maximumResult)
        return 0;
    inWorking->m_value = motion;
    optimum->m_value = worldMotion;
    rmsResult->m_value = rms;
    maximumResult->m_value = maximum;
    return ::ReportAgainstTolerances(step, rms, rmsTolerance->m_value, maximum, maximumTolerance->m_value);
}

// "Group To Surface Fit": the group's points fitted onto the surface without dialogs; the group
// stays where it is, the motion and its quality are the results.
int CTDoc::MPGroupToSurfaceFit(MPStep& step)
{
    MPObjectName groupName, surfaceName;
    Container* group = nullptr;
    Blob* surface = nullptr;
    // The surface is looked up only if the group was found, and an object that isn't a TrimmedSurf
    // is refused.
    if (!GetGroupFromArgument(step, 0, groupName, group) ||
        !GetObjectFromArgument(step, 1, surfaceName, surface, RUNTIME_CLASS(TrimmedSurf)))
        return ::FailWithoutText(step);
    // "Do Conventional Fit" is read, but the fit is the same either way.
    auto* conventional = step.GetArgumentAs<MPArgReturnBool>(2, 104);
    // Unlike the two group-to-group commands, this one fetches its result arguments before
    // fitting, so a missing one ends the step without a fit.
    auto* rmsTolerance = conventional ? step.GetArgumentAs<MPArgReturnDouble>(3, 101) : nullptr;
    auto* maximumTolerance = rmsTolerance ? step.GetArgumentAs<MPArgReturnDouble>(4, 101) : nullptr;
    auto* optimum = maximumTolerance ? step.GetArgumentAs<MPArgReturnWorldTransformOperator>(5, 108) : nullptr;
    auto* rmsResult = optimum ? step.GetArgumentAs<MPArgReturnDouble>(6, 101) : nullptr;
    auto* maximumResult = rmsResult ? step.GetArgumentAs<MPArgReturnDouble>(7, 101) : nullptr;
    if (!maximumResult)
        return 0;
    // The fit takes a list of surfaces; this command gives it exactly one.
    BKWObArray<BlobRef> surfaces;
    surfaces.Add(new BlobRef(surface->GetRef()));
    BKWObArray<TargetRef> points;
    ::AllTargets(*group, points);
    Transform motion;
    // Starts at 0.0, not at the tolerance as in the group-to-group fits; the tolerance is applied
    // only in the final check.
    double maximum = 0.0;
    double rms = 0.0;
    if (!FitPointsToSurfaces(surfaces, points, 0, 0, &motion, &maximum, &rms))
        return ::FailWithoutText(step);
    // The result argument holds a ScalingTransform, so the motion, which comes without a scale, is
    // given the neutral factor 1.0.
    optimum->m_value = ScalingTransform(motion, 1.0);
    rmsResult->m_value = rms;
    maximumResult->m_value = maximum;
    return ::ReportAgainstTolerances(step, rms, rmsTolerance->m_value, maximum, maximumTolerance->m_value);
}

// Works in three stages: find the source group and frame, compute every new position, then create
// the output group and fill it. The source's points are read but not moved.
int CTDoc::MPTemperatureCompensateGroup(MPStep& step)
{
    auto* source = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    if (!source)
        return 0;
    CollectionArray& database = GetDatabase();
    BlobRef sourceRef;
    Container* original =
        FindObject(source->m_value.m_collection, source->m_value.m_object, RUNTIME_CLASS(Container), sourceRef)
            ? database.GetTargetGroup(sourceRef)
            : nullptr;
    if (!original)
        return FailStep(*this, step, NotFoundText("Unable to locate Group", source->m_value.m_object));
    auto* frameName = step.GetArgumentAs<MPArgReturnString>(1, 103);
    if (!frameName)
        return 0;
    BlobRef frameRef;
    // The frame is searched for in the active collection by its bare name, even when the source
    // group lies in another collection.
    if (!FindObjectInActiveCollection(frameName->m_value, RUNTIME_CLASS(Frame), frameRef))
        return FailStep(*this, step, NotFoundText("Unable to locate Frame", frameName->m_value));
    auto* expansion = step.GetArgumentAs<MPArgReturnDouble>(2, 101);
    auto* initial = expansion ? step.GetArgumentAs<MPArgReturnDouble>(3, 101) : nullptr;
    // C++ gives final a special meaning only in class and virtual function declarations, so it can
    // serve as a variable name here.
    auto* final = initial ? step.GetArgumentAs<MPArgReturnDouble>(4, 101) : nullptr;
    auto* output = final ? step.GetArgumentAs<MPArgReturnCollectionObjectName>(5, 197) : nullptr;
    if (!output)
        return 0;
    // Only the frame's origin is used, as the fixed point of the scaling; how the frame is turned
    // makes no difference.
    const Vector origin = database.GetBlob(frameRef)->GetTranslation();
    const ContainerTargetArray& targets = original->GetTargets();
    // The positions are kept aside until all have been checked. A point that can't be placed then
    // ends the step before a collection or group has been made. An empty source group passes
    // through and gives an empty copy.
    std::vector<Vector> compensated(targets.GetSize());
    for (unsigned long i = 0; i < targets.GetSize(); ++i) {
        // The qualified call picks GetAt of the base array, which gives the Target itself, with
        // its position and name.
        CTDoc::ThermalScalePoint(origin, *targets.BKWObArray<Target>::GetAt(i)->GetPosition(), initial->m_value,
                                 final->m_value, expansion->m_value, compensated[i]);
        // The number tells which argument to blame. From 20 to 35 degrees the difference is 15,
        // which is finite, so argument 2, the expansion, is named. From -1e308 to 1e308 the
        // difference overflows to infinity, and argument 4, the final temperature, is named.
        if (!CheckPlacement(*this, step, std::isfinite(final->m_value - initial->m_value) ? 2 : 4, compensated[i]))
            return 0;
    }
    Collection* collection = database.GetCollection(database.FindOrCreateCollection(output->m_value.m_collection));
    // A unique name ensures that the copy gets a group of its own instead of adding points to one
    // that exists. The final names go back into argument 5 for later steps.
    const CString name = collection->GetBlobs().MakeUniqueGroupName(output->m_value.m_object, FALSE);
    output->m_value.m_collection = collection->GetName();
    output->m_value.m_object = name;
    auto* scaled =
        dynamic_cast<Container*>(collection->GetBlobs().GetAt(collection->GetBlobs().FindOrCreateGroup(name, true)));
    if (!scaled)
        return ::FailWithoutText(step);
    // Both loops use the same index, which pairs each computed position with the name of the
    // target it came from.
    for (unsigned long i = 0; i < targets.GetSize(); ++i)
        scaled->AddTarget(compensated[i], targets.BKWObArray<Target>::GetAt(i)->GetName(), 0.0);
    // The source is hidden only after the copy is complete, so the exits above leave its
    // visibility alone.
    original->SetVisible(false, false);
    DeferUpdateAll();
    step.ReportSuccess();
    return 1;
}

namespace
{

// These constants register by being constructed during static initialization, each tying a command
// number to a document method. Plans refer to the numbers, so changing one would cut off the plans
// that use it.
const MPCommandRegistration fitGeometry(2838, &DocumentMember<&CTDoc::MPFitGeometryToGroup>);
const MPCommandRegistration fitGeometryActive(2820, &DocumentMember<&CTDoc::MPFitGeometryToActiveGroup>);
const MPCommandRegistration importFitProfiles(2956, &DocumentMember<&CTDoc::MPImportGeometryFitProfiles>);
// This command and the next share one method; the template argument fixes scaleFree, so the choice
// is made here and not by the plan step.
const MPCommandRegistration bestFitGroups(2826, &DocumentMember<&CTDoc::MPBestFitActiveGroups, false>);
const MPCommandRegistration bestFitGroupsScaleFree(2827, &DocumentMember<&CTDoc::MPBestFitActiveGroups, true>);
const MPCommandRegistration bestFitNamedGroups(2842, &DocumentMember<&CTDoc::MPBestFitNamedGroups>);
const MPCommandRegistration temperatureCompensate(2829, &DocumentMember<&CTDoc::MPTemperatureCompensateGroup>);
// Two command numbers lead to the same method, so a change to its arguments affects the plans of
// both.
const MPCommandRegistration groupToSurfaceFit(2860, &DocumentMember<&CTDoc::MPGroupToSurfaceFit>);
const MPCommandRegistration groupToSurfaceFitTyped(2862, &DocumentMember<&CTDoc::MPGroupToSurfaceFit>);

} // namespace
