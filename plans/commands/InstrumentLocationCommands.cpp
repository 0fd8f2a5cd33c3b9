// Plan commands that place instruments in the job from measured points: the tie-in to reference
// points measured in the locate dialog, the drift check of an instrument against reference points,
// the quick fit of measured points onto a surface, the group-to-group best fit that moves the instruments that
// measured the corresponding points (or only computes the motion), and the orientation between two
// point groups.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionWrapper.h"
#include "fitting/BestFitOperationWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "instruments/MeasurementRef.h"
#include "objects/Container.h"
#include "objects/ContainerTargetArray.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/LogEntry.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/ScalingTransform.h"
#include "olmarek/VectorArray.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "platform/ui/CWinApp.h"

#include <map>
#include <string>

namespace
{

// The point group that a collection object name argument names; null when the read failed (the step
// is failed) or when there is no such group (the name is kept for the caller's text).
Container* FindGroupArgument(CTDoc& doc, MPStep& step, int argument, MPObjectName& name, bool& readFailed)
{
    readFailed = false;
    auto* value = step.GetArgumentAs<MPArgReturnCollectionObjectName>(argument, 197);
    if (!value) {
        readFailed = true;
        return nullptr;
    }
    name = value->m_value;
    BlobRef found;
    if (!doc.FindObject(name.m_collection, name.m_object, RUNTIME_CLASS(Container), found))
        return nullptr;
    return doc.GetDatabase().GetTargetGroup(found);
}

// The arguments the measuring dialogs start from: the instrument, the reference group, the actuals
// group (its name and collection) and the tolerance.
struct MeasuringDialogArguments
{
    Instrument* device = nullptr;
    InstrumentRef instrument;
    BlobRef reference;
    CString actuals;
    CollectionRef target;
    double tolerance = 0.0;
};

// False when an argument is missing or names nothing.
bool ReadMeasuringDialogArguments(CTDoc& doc, MPStep& step, MeasuringDialogArguments& arguments)
{
    arguments.device = InstrumentFromIndexArgument(doc, step, 0, &arguments.instrument);
    if (!arguments.device)
        return false;
    if (!NominalGroupArgument(doc, step, 1, arguments.reference))
        return false;
    Collection* collection = ActualsGroupArgument(doc, step, 2, FALSE, arguments.actuals);
    if (!collection)
        return false;
    arguments.target = collection->GetRef();
    auto* tolerance = step.GetArgumentAs<MPArgReturnDouble>(3, 101);
    if (!tolerance)
        return false;
    arguments.tolerance = tolerance->m_value;
    return true;
}

// A point group of more than two points named by a collection object name argument; null when the read
// failed or the step was failed with the text of what is missing.
Container* FitGroupArgument(CTDoc& doc, MPStep& step, int argument, const char* tooFewText)
{
    MPObjectName name;
    bool readFailed = false;
    Container* group = FindGroupArgument(doc, step, argument, name, readFailed);
    if (readFailed) {
        step.ReportFailure();
        return nullptr;
    }
    if (!group) {
        FailStep(doc, step, NotFoundText("Unable to locate group", name.m_object));
        return nullptr;
    }
    if (group->GetTargets().GetSize() <= 2) {
        FailStep(doc, step, BKWLang.Get(tooFewText));
        return nullptr;
    }
    return group;
}

// Replaces the selection's picks by the references and lets the best-fit record's motion act on them.
template <class Ref> void SelectOnly(CTDoc& doc, const BKWObArray<Ref>& references)
{
    SelectionWrapper& selection = *doc.m_pSelection;
    selection.picks.DeleteAll();
    for (unsigned long i = 0; i < references.GetSize(); ++i)
        selection.SetSelectedRefAt(int(i), *references.GetAt(i));
}

// Every instrument that measured a point of the group (active measurements or not), once each.
std::map<std::string, Instrument*> InstrumentsThatMeasured(CTDoc& doc, const Container& group)
{
    const CollectionArray& database = doc.GetDatabase();
    std::map<std::string, Instrument*> instruments;
    const ContainerTargetArray& targets = group.GetTargets();
    for (unsigned long i = 0; i < targets.GetSize(); ++i) {
        BKWObArray<MeasurementRef> measurements;
        targets.BKWObArray<Target>::GetAt(i)->GetMeasurementList().GetMeasurementRefs(database, measurements, false);
        for (unsigned long m = 0; m < measurements.GetSize(); ++m)
            if (Instrument* instrument = database.GetInstrument(*measurements.GetAt(m)))
                instruments.emplace(instrument->GetFullName().GetString(), instrument);
    }
    return instruments;
}

} // namespace

// "Locate Instrument (Ref. Tie-In)": opens the locate dialog on the reference group; the dialog posts
// the step's outcome when it is closed.
int CTDoc::MPLocateByReferenceTieIn(MPStep& step)
{
    MeasuringDialogArguments arguments;
    if (!ReadMeasuringDialogArguments(*this, step, arguments))
        return 0;
    auto* autoSurvey = step.GetArgumentAs<MPArgReturnBool>(4, 104);
    if (!autoSurvey || !InstrumentCanAnswer(*this, step, *arguments.device))
        return 0;
    // A second dialog for the same instrument is refused (the operator has been told) and would
    // otherwise leave the step waiting for good.
    if (!OpenLocateByNominals(arguments.instrument, arguments.reference, arguments.actuals, arguments.tolerance,
                              int(step.m_stepIndex), autoSurvey->m_value != 0, &arguments.target)) {
        step.ReportFailure();
        return 0;
    }
    return 1;
}

// "Drift Check": opens the drift check on the reference group; the window posts the step's outcome
// when it is finished.
int CTDoc::MPDriftCheck(MPStep& step)
{
    MeasuringDialogArguments arguments;
    if (!ReadMeasuringDialogArguments(*this, step, arguments) || !InstrumentCanAnswer(*this, step, *arguments.device))
        return 0;
    // A second check of the same instrument is refused (the operator has been told) and would
    // otherwise leave the step waiting for good.
    if (!StartDriftCheck(arguments.instrument, arguments.reference, arguments.actuals, arguments.tolerance,
                         int(step.m_stepIndex), &arguments.target)) {
        step.ReportFailure();
        return 0;
    }
    return 1;
}

// "Locate Instrument (Group to Surface Quick Fit)": fits the measured points onto the surface from
// their named partners among known surface points, then moves the instrument and the other objects
// by the fit at once; the tolerances judge the fit afterwards.
int CTDoc::MPLocateByQuickSurfaceFit(MPStep& step)
{
    InstrumentRef instrument;
    if (!InstrumentFromIndexArgument(*this, step, 0, &instrument))
        return 0;
    Container* measured = FitGroupArgument(*this, step, 1, "Insufficient measured data");
    if (!measured)
        return 0;
    Container* surfacePoints = FitGroupArgument(*this, step, 2, "Insufficient surface group data");
    if (!surfacePoints)
        return 0;
    auto* surfaceName = step.GetArgumentAs<MPArgReturnCollectionObjectName>(3, 197);
    if (!surfaceName)
        return 0;
    BlobRef surface;
    if (!FindObject(surfaceName->m_value.m_collection, surfaceName->m_value.m_object, RUNTIME_CLASS(TrimmedSurf),
                    surface))
        return FailStep(*this, step, NotFoundText("Unable to locate surface", surfaceName->m_value.m_object));
    BKWObArray<BlobRef> others;
    bool someFound = false;
    bool someMissing = false;
    if (!step.GetObjectNameList(4, others, someFound, someMissing))
        return FailStep(*this, step, BKWLang.Get("Error reading List Argument"));

    BKWObArray<TargetRef> points;
    VectorArray partners;
    const ContainerTargetArray& measuredPoints = measured->GetTargets();
    for (unsigned long i = 0; i < measuredPoints.GetSize(); ++i) {
        TargetIndex partner;
        const Target* point = measuredPoints.BKWObArray<Target>::GetAt(i);
        if (!point || !surfacePoints->GetTargets().FindTarget(point->GetName(), partner))
            continue;
        points.Add(new TargetRef(measured->GetRef(), TargetIndex(int(i))));
        partners.Add(*surfacePoints->GetTargets().GetTarget(partner)->GetPosition());
    }
    if (points.GetSize() < 3)
        return FailStep(*this, step, BKWLang.Get("Unable to perform fit.\nLess than 3 correlated points"));

    BKWObArray<BlobRef> surfaces;
    surfaces.Add(new BlobRef(surface));
    Transform motion;
    double rms = 0.0;
    double maximum = 0.0;
    if (!FitPointsToPairedSurfacePoints(points, partners, surfaces, &motion, 0, &rms, &maximum))
        return FailStep(*this, step, BKWLang.Get("Unable to perform fit.\nIndeterminate geometry"));

    BestFitOperationWrapper& record = GetBestFitOperation();
    record.Reset();
    record.m_transform = motion;
    BKWObArray<InstrumentRef> moved;
    moved.Add(new InstrumentRef(instrument));
    SelectOnly(*this, moved);
    TransformSelectedInstruments();
    SelectOnly(*this, others);
    TransformSelectedObjects();

    auto* rmsTolerance = step.GetArgumentAs<MPArgReturnDouble>(5, 101);
    auto* maximumTolerance = rmsTolerance ? step.GetArgumentAs<MPArgReturnDouble>(6, 101) : nullptr;
    auto* rmsResult = maximumTolerance ? step.GetArgumentAs<MPArgReturnDouble>(7, 101) : nullptr;
    auto* maximumResult = rmsResult ? step.GetArgumentAs<MPArgReturnDouble>(8, 101) : nullptr;
    if (!maximumResult)
        return 0;
    rmsResult->m_value = rms;
    maximumResult->m_value = maximum;
    // The moves stay whatever the tolerances say.
    if ((rmsTolerance->m_value > 0.0 && rms > rmsTolerance->m_value) ||
        (maximumTolerance->m_value > 0.0 && maximum > maximumTolerance->m_value))
        step.ReportFailure();
    else if (someMissing)
        step.ReportPartialSuccess();
    else
        step.ReportSuccess();
    return 1;
}

// "Locate Instrument (Best Fit - Group to Group)" moves the instruments of the corresponding group's
// measurements by the fit; "Best Fit Transformation - Group to Group" only computes it.
int CTDoc::MPBestFitGroupToGroupStep(MPStep& step, bool moveInstruments)
{
    MPObjectName unused;
    Container* reference = nullptr;
    Container* corresponding = nullptr;
    if (!GetGroupFromArgument(step, 0, unused, reference) || !GetGroupFromArgument(step, 1, unused, corresponding)) {
        step.ReportFailure();
        return 0;
    }
    auto* show = step.GetArgumentAs<MPArgReturnBool>(2, 104);
    auto* rmsTolerance = show ? step.GetArgumentAs<MPArgReturnDouble>(3, 101) : nullptr;
    auto* maximumTolerance = rmsTolerance ? step.GetArgumentAs<MPArgReturnDouble>(4, 101) : nullptr;
    if (!maximumTolerance)
        return 0;
    Transform motion;
    Transform worldMotion;
    double scale = 1.0;
    double maximum = maximumTolerance->m_value;
    double rms = 0.0;
    if (!BestFitGroupToGroup(reference, corresponding, show->m_value != 0, &worldMotion, &scale, &maximum, &rms, 0,
                             &motion)) {
        CString text;
        text.Format("%s", BKWLang.Get("Fit not possible"));
        return FailStep(*this, step, text);
    }
    if (prec(scale, 8) != 1.0)
        AfxMessageBox(BKWLang.Get("Warning: Non-Unity scale value"), MB_OK);
    auto* inWorking = step.GetArgumentAs<MPArgReturnTransform>(5, 109);
    auto* optimum = inWorking ? step.GetArgumentAs<MPArgReturnWorldTransformOperator>(6, 108) : nullptr;
    auto* rmsResult = optimum ? step.GetArgumentAs<MPArgReturnDouble>(7, 101) : nullptr;
    auto* maximumResult = rmsResult ? step.GetArgumentAs<MPArgReturnDouble>(8, 101) : nullptr;
    if (!maximumResult)
        return 0;
    inWorking->m_value = motion;
    optimum->m_value = ScalingTransform(worldMotion, scale);
    rmsResult->m_value = rms;
    maximumResult->m_value = maximum;
    // A tolerance of 0.0 or less checks nothing.
    if ((rmsTolerance->m_value > 0.0 && rms > rmsTolerance->m_value) ||
        (maximumTolerance->m_value > 0.0 && maximum > maximumTolerance->m_value)) {
        step.ReportFailure();
        return 0;
    }
    if (!moveInstruments || corresponding->GetTargets().GetSize() == 0) {
        step.ReportSuccess();
        return 1;
    }
    const auto instruments = InstrumentsThatMeasured(*this, *corresponding);
    if (instruments.empty()) {
        ReportMPError(BKWLang.Get("No instruments associated with corresponding group."));
        step.ReportPartialSuccess();
        return 0;
    }
    for (const auto& [name, instrument] : instruments) {
        instrument->BeginMove();
        instrument->ApplyMove(worldMotion);
        instrument->GetLog().AddEntry(BKWLang.Get("Locate Instrument (Best Fit - Group to Group)"),
                                      LogEntry::eHistory);
    }
    UpdateTreeAndView();
    step.ReportSuccess();
    return 1;
}

// "Compute Group to Group Orientation (Rx,Ry,Rz)": the turn of the best fit in working axes.
int CTDoc::MPGroupToGroupOrientation(MPStep& step)
{
    Container* groups[2] = {};
    for (int i = 0; i < 2; ++i) {
        MPObjectName name;
        bool readFailed = false;
        groups[i] = FindGroupArgument(*this, step, i, name, readFailed);
        if (readFailed) {
            step.ReportFailure();
            return 0;
        }
        if (!groups[i])
            return FailStep(*this, step, NotFoundText("Unable to locate Group", name.m_object));
    }
    double scale = 1.0;
    double maximum = 0.0;
    double rms = 0.0;
    Transform worldMotion;
    if (!BestFitGroupToGroup(groups[0], groups[1], 0, &worldMotion, &scale, &maximum, &rms, 0, nullptr))
        return FailStep(*this, step, BKWLang.Get("Fit not possible"));
    Vector translation;
    Vector rotation;
    double totalAngle = 0.0;
    GetWorkingTransform().ReportMotionComponentsInThisFrame(Transform(), worldMotion, translation, rotation,
                                                            totalAngle);
    const double components[3] = {rotation.x, rotation.y, rotation.z};
    for (int i = 0; i < 3; ++i) {
        auto* result = step.GetArgumentAs<MPArgReturnDouble>(2 + i, 101);
        if (!result)
            return 0;
        result->m_value = components[i];
    }
    step.ReportSuccess();
    return 1;
}

namespace
{

const MPCommandRegistration locateByTieIn(6, &DocumentMember<&CTDoc::MPLocateByReferenceTieIn>);
const MPCommandRegistration driftCheck(7, &DocumentMember<&CTDoc::MPDriftCheck>);
const MPCommandRegistration locateByQuickSurfaceFit(2635, &DocumentMember<&CTDoc::MPLocateByQuickSurfaceFit>);
const MPCommandRegistration locateByBestFit(2634, &DocumentMember<&CTDoc::MPBestFitGroupToGroupStep, true>);
const MPCommandRegistration bestFitTransformation(5500, &DocumentMember<&CTDoc::MPBestFitGroupToGroupStep, false>);
const MPCommandRegistration groupOrientation(2828, &DocumentMember<&CTDoc::MPGroupToGroupOrientation>);

} // namespace
