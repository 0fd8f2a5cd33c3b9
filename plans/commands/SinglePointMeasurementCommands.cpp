// Plan commands that point an instrument at one point or measure one point under an operator prompt:
// point at a point, measure where the instrument points, measure an existing point into a group (also
// guided by hand) and measure and compare with the existing point.
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/packets/MPResult.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "plans/editor/DMPMeasSingleDiag.h"
#include "plans/editor/DMPPointAtDiag.h"

namespace
{

// The point name argument; null after failing the step (a blank group or point name is refused).
MPPointName* ReadPointName(CTDoc& doc, MPStep& step, int argument)
{
    // The returned pointer leads into the step's own argument, so it is for use while the step
    // runs; ExistingPointStep copies the name instead because it keeps it.
    auto* name = step.GetArgumentAs<MPArgReturnPointName>(argument, 142);
    if (!name)
        return nullptr;
    // The name is checked here, before a caller aims or measures, so a blank name ends the step
    // with no instrument movement.
    if (!name->m_value.IsValid()) {
        FailStep(doc, step, BKWLang.Get("Blank Group or Target Names Not Allowed!"));
        return nullptr;
    }
    return &name->m_value;
}

// The pattern itself is looked up for translation and the names are filled in afterwards, so the
// lookup key stays the same whatever the point is called. "%s::%s" with group Act and point P1
// gives "Act::P1".
CString PointText(const char* format, const CString& group, const CString& point)
{
    CString text;
    text.Format(BKWLang.Get(format), group, point);
    return text;
}

// The prompt page of a step: given when the argument holds more than blanks; an embedded page is
// written out for the prompt's lifetime.
struct PromptPage {
    bool given = false;
    // Holds the page open for the prompt; the commands release it themselves as soon as DoModal
    // returns.
    PlanInputFile file;

    // False after failing the step (an embedded page that could not be written out).
    bool Read(CTDoc& doc, MPStep& step, int argument)
    {
        auto* path = step.GetArgumentAs<MPArgReturnString>(argument, 103);
        if (!path)
            return false;
        // Blanks are removed from a copy that serves only for this test, and Open gets the
        // argument as written. Three blanks leave an empty copy, so no page is given and the read
        // still succeeds; "my page.htm" keeps its blank when opened.
        CString compact = path->m_value;
        compact.Remove(' ');
        given = !compact.IsEmpty();
        if (given && !file.Open(doc, step, argument, path->m_value)) {
            step.ReportFailure();
            return false;
        }
        return true;
    }
};

// After a prompt: false when the plan is no longer running (the step then reports nothing).
bool PlanStillRunning()
{
    // The prompt is modal and keeps handling messages, so the run can end while it is open. The
    // commands ask this after DoModal and before they touch the step's status.
    const CTApp* app = GetTheApp();
    return app && app->GetActiveMP();
}

// A template because the pointing and the measuring dialogs both take these four members. Without
// a page the prompt uses its compact form and shows the message alone.
template <class Prompt> void ShowPage(Prompt& prompt, const PromptPage& page, const CString& message)
{
    prompt.m_message = message;
    prompt.m_prompt = page.given;
    prompt.m_pagePath = page.file.GetPath();
    prompt.m_compact = !page.given;
}

// Turns a measurement status into the step's report and the body's return value. Partial success
// returns 1 as success does; a status that is neither failure nor partial success counts as
// success.
int ReportMeasured(CTDoc& doc, MPStep& step, int status)
{
    if (status == MPResult::kFailure) {
        step.ReportFailure();
        return 0;
    }
    if (status == MPResult::kPartialSuccess) {
        step.ReportPartialSuccess();
        return 1;
    }
    doc.DeferUpdateAll();
    step.ReportSuccess();
    return 1;
}


// "Measure Single Point Here" and the body of id 2657 (an older form without the immediate attempt).
int MeasureHere(CTDoc& doc, MPStep& step, bool olderForm)
{
    InstrumentRef instrumentRef;
    Instrument* instrument = InstrumentFromIndexArgument(doc, step, 0, &instrumentRef);
    MPPointName* point = instrument ? ReadPointName(doc, step, 1) : nullptr;
    if (!point)
        return 0;
    // Stays null in the older form, which has no such argument; the later test of olderForm must
    // therefore come before the pointer is followed.
    MPArgReturnBool* immediately = nullptr;
    if (!olderForm && !(immediately = step.GetArgumentAs<MPArgReturnBool>(2, 104)))
        return 0;
    PromptPage page;
    // The page follows the last argument of each form: index 2 in the older one, index 3 where the
    // immediate flag takes index 2.
    if (!page.Read(doc, step, olderForm ? 2 : 3))
        return 0;
    CString message;
    if (olderForm)
        message.Format(BKWLang.Get("%s::%s (IFM Measurement)"), point->m_group, point->m_target);
    else
        message.Format(BKWLang.Get("%s::%s::%s"), point->m_collection, point->m_group, point->m_target);
    const bool xyzDevice = instrument->IsKindOf(RUNTIME_CLASS(XYZDevice));
    // An XYZ device skips this attempt even when the flag is set, since its prompt starts the
    // measurement itself.
    if (!olderForm && immediately->m_value && !xyzDevice) {
        if (instrument->MeasureHereAndWait(point->m_collection, point->m_group, point->m_target) ==
            MPResult::kSuccessful)
            return ReportMeasured(doc, step, MPResult::kSuccessful);
        // A failed attempt does not end the step. The operator gets the prompt as a second chance,
        // with the failure added to the point's name.
        message.Format("%s::%s::%s %s", point->m_collection, point->m_group, point->m_target,
                       BKWLang.Get("Initial measurement attempt failed"));
    }
    DMPMeasSingleDiag prompt;
    ShowPage(prompt, page, message);
    prompt.m_newPoint = *point;
    prompt.m_instrument = instrumentRef;
    prompt.m_measureHere = 1;
    // An XYZ device measures as soon as the prompt opens.
    prompt.m_measureAtOpen = !olderForm && xyzDevice ? 1 : 0;
    const bool accepted = prompt.DoModal() == IDOK;
    // Released before the check for a running plan, so that the early return does not leave the
    // page open.
    page.file.Release();
    if (!PlanStillRunning())
        return 0;
    // The older form is judged by how the dialog was closed, the newer one by the status the
    // dialog recorded, whichever button closed it.
    if (olderForm) {
        if (accepted) {
            step.ReportSuccess();
            return 1;
        }
        step.ReportFailure();
        return 0;
    }
    return ReportMeasured(doc, step, prompt.m_status);
}

// What the existing-point commands share: the nominal point, the group for the new point (made when
// missing) and the prompt page.
struct ExistingPointStep {
    InstrumentRef instrumentRef;
    Instrument* instrument = nullptr;
    // The existing point, held by value together with its position, while "measured" below names
    // the point to be made. For nominal A::Nom::P1 and group argument B::Act, measured becomes
    // B::Act::P1.
    MPPointName nominal;
    Vector nominalPosition;
    MPPointName measured;
    bool immediately = false;
    PromptPage page;

    bool Read(CTDoc& doc, MPStep& step)
    {
        instrument = InstrumentFromIndexArgument(doc, step, 0, &instrumentRef);
        MPPointName* point = instrument ? ReadPointName(doc, step, 1) : nullptr;
        if (!point)
            return false;
        nominal = *point;
        // The nominal point is looked up before the group is found or made, so a mistyped point
        // name leaves no empty group behind.
        if (!doc.FindTarget(nominal.m_collection, nominal.m_group, nominal.m_target, &nominalPosition)) {
            FailStep(doc, step,
                     PointText("%s::%s - Nominal Target Not Found!", nominal.m_group, nominal.m_target));
            return false;
        }
        auto* group = step.GetArgumentAs<MPArgReturnCollectionObjectName>(2, 197);
        if (!group)
            return false;
        // Tested before the database is touched, because the calls below would otherwise make a
        // collection for a step that is going to fail.
        if (StringHelper::IsBlank(group->m_value.m_object)) {
            FailStep(doc, step, BKWLang.Get("Blank Group or Target Names Not Allowed!"));
            return false;
        }
        CollectionArray& database = doc.GetDatabase();
        Collection* collection = database.GetCollection(database.FindOrCreateCollection(group->m_value.m_collection));
        collection->GetBlobs().FindOrCreateGroup(group->m_value.m_object, true);
        // The name is taken from the collection that was found or made, not from the argument, so
        // the later lookup of the measured point uses the name the database holds.
        measured.m_collection = collection->GetName();
        measured.m_group = group->m_value.m_object;
        measured.m_target = nominal.m_target;
        // From here on the group exists, and it stays when this argument or the page cannot be
        // read.
        auto* measureNow = step.GetArgumentAs<MPArgReturnBool>(3, 104);
        if (!measureNow)
            return false;
        immediately = measureNow->m_value != 0;
        return page.Read(doc, step, 4);
    }

    // The immediate attempt when asked; true when it measured the point.
    bool MeasureNow(CString& message) const
    {
        // False has two meanings here: no attempt was asked for, which leaves the message alone,
        // or the attempt failed, which rewrites it. The callers open the prompt in both cases.
        if (!immediately)
            return false;
        // The nominal position tells the instrument where to measure, unlike MeasureHereAndWait,
        // which gets no position.
        if (instrument->MeasureThereAndWait(measured.m_collection, measured.m_group, measured.m_target,
                                            nominalPosition) == MPResult::kSuccessful)
            return true;
        message.Format("%s::%s %s", measured.m_group, measured.m_target,
                       BKWLang.Get("Initial measurement attempt failed"));
        return false;
    }

    // Hands the dialog both names, the new point to store and the existing one to go to;
    // m_measureHere is 0 because the place is known beforehand.
    void SetUp(DMPMeasSingleDiag& prompt, const CString& message, bool manualGuide) const
    {
        ShowPage(prompt, page, message);
        prompt.m_newPoint = measured;
        prompt.m_existingPoint = nominal;
        prompt.m_instrument = instrumentRef;
        prompt.m_measureHere = 0;
        prompt.m_manualGuide = manualGuide ? 1 : 0;
    }
};

// "Measure Existing Single Point", and with the manual guide "(Manual Guide)".
int MeasureExisting(CTDoc& doc, MPStep& step, bool manualGuide)
{
    ExistingPointStep existing;
    if (!existing.Read(doc, step))
        return 0;
    // Fetched before measuring, so a step whose result argument cannot be read ends without a
    // measurement.
    auto* result = step.GetArgumentAs<MPArgReturnPointName>(5, 142);
    if (!result)
        return 0;
    // Written before the measurement, so the argument holds the name even when the step then fails
    // or the run ends at the prompt.
    result->m_value = existing.measured;
    CString message = PointText("%s::%s", existing.measured.m_group, existing.measured.m_target);
    if (existing.MeasureNow(message))
        return ReportMeasured(doc, step, MPResult::kSuccessful);
    DMPMeasSingleDiag prompt;
    existing.SetUp(prompt, message, manualGuide);
    // The button is ignored; m_status alone decides the step's report.
    prompt.DoModal();
    existing.page.file.Release();
    if (!PlanStillRunning())
        return 0;
    return ReportMeasured(doc, step, prompt.m_status);
}


const MPCommandRegistration pointAtTarget(2655, &DocumentMember<&CTDoc::MPPointAtTarget>);
const MPCommandRegistration measureSinglePointHere(2656, &DocumentMember<&CTDoc::MPMeasureSinglePointHere>);
const MPCommandRegistration measureHereOlderForm(2657, &DocumentMember<&CTDoc::MPMeasureSinglePointHere>);
const MPCommandRegistration measureExisting(2658, &DocumentMember<&CTDoc::MPMeasureExistingSinglePoint>);
const MPCommandRegistration measureExistingGuided(2660, &DocumentMember<&CTDoc::MPMeasureExistingSinglePoint>);
const MPCommandRegistration measureAndCompare(2659, &DocumentMember<&CTDoc::MPMeasureExistingSinglePointAndCompare>);

} // namespace

int CTDoc::MPPointAtTarget(MPStep& step)
{
    Instrument* instrument = InstrumentFromIndexArgument(*this, step, 0);
    MPPointName* point = instrument ? ReadPointName(*this, step, 1) : nullptr;
    if (!point)
        return 0;
    Vector position;
    if (!FindTarget(point->m_collection, point->m_group, point->m_target, &position))
        return FailStep(*this, step, PointText("%s::%s - Target Not Found!", point->m_group, point->m_target));
    PromptPage page;
    if (!page.Read(*this, step, 2))
        return 0;
    // The instrument is aimed before any prompt. Success without a page ends the step at once; a
    // failed aim opens the prompt even without a page, to show the error.
    const bool aimed = instrument->AimAtAndWait(position) != 0;
    if (aimed && !page.given) {
        step.ReportSuccess();
        return 1;
    }
    DMPPointAtDiag prompt;
    ShowPage(prompt, page,
             PointText(aimed ? "%s::%s" : "Error Pointing at %s::%s", point->m_group, point->m_target));
    prompt.m_aimed = aimed;
    const bool accepted = prompt.DoModal() == IDOK;
    page.file.Release();
    if (!PlanStillRunning())
        return 0;
    // Both are needed: confirming the prompt after a failed aim still fails the step, and so does
    // cancelling it after a good one.
    if (accepted && aimed) {
        step.ReportSuccess();
        return 1;
    }
    step.ReportFailure();
    return 0;
}

int CTDoc::MPMeasureSinglePointHere(MPStep& step)
{
    return MeasureHere(*this, step, step.m_commandId == 2657);
}

int CTDoc::MPMeasureExistingSinglePoint(MPStep& step)
{
    return MeasureExisting(*this, step, step.m_commandId == 2660);
}

int CTDoc::MPMeasureExistingSinglePointAndCompare(MPStep& step)
{
    ExistingPointStep existing;
    if (!existing.Read(*this, step))
        return 0;
    CString message = PointText("%s::%s", existing.measured.m_group, existing.measured.m_target);
    if (!existing.MeasureNow(message)) {
        DMPMeasSingleDiag prompt;
        existing.SetUp(prompt, message, false);
        const bool accepted = prompt.DoModal() == IDOK;
        existing.page.file.Release();
        if (!PlanStillRunning())
            return 0;
        // Unlike the plain existing-point command, this one goes by the button; whether a point
        // was really stored is settled by the lookup below.
        if (!accepted) {
            step.ReportFailure();
            return 0;
        }
    }
    const MPPointName& measured = existing.measured;
    Vector measuredPosition;
    // The position is read back from the document by name, so the immediate attempt and the prompt
    // lead into the same comparison.
    if (!FindTarget(measured.m_collection, measured.m_group, measured.m_target, &measuredPosition))
        return FailStep(*this, step, PointText("%s::%s - Actual Target Not Found!", measured.m_group, measured.m_target));
    // Nominal minus measured, in the working frame's axes.
    Vector deviation;
    // Only the rotation is applied, since a difference of two positions does not depend on the
    // frame's origin. With nominal (10, 0, 0) and measured (9, 0, 0) the difference is (1, 0, 0)
    // before it is turned.
    ToWorkingRot(existing.nominalPosition - measuredPosition, deviation);
    auto* tolerance = step.GetArgumentAs<MPArgReturnDouble>(5, 101);
    if (!tolerance)
        return 0;
    // Each read depends on the one before, and nothing is written until the last has succeeded, so
    // an unreadable argument leaves no half-filled results.
    auto* vector = step.GetArgumentAs<MPArgReturnVector>(6, 105);
    auto* x = vector ? step.GetArgumentAs<MPArgReturnDouble>(7, 101) : nullptr;
    auto* y = x ? step.GetArgumentAs<MPArgReturnDouble>(8, 101) : nullptr;
    auto* z = y ? step.GetArgumentAs<MPArgReturnDouble>(9, 101) : nullptr;
    auto* magnitude = z ? step.GetArgumentAs<MPArgReturnDouble>(10, 101) : nullptr;
    auto* name = magnitude ? step.GetArgumentAs<MPArgReturnPointName>(11, 142) : nullptr;
    if (!name)
        return 0;
    vector->m_value = deviation;
    x->m_value = deviation.x;
    y->m_value = deviation.y;
    z->m_value = deviation.z;
    magnitude->m_value = deviation.Length();
    name->m_value = measured;
    // Zero or a negative tolerance switches the check off, and a deviation equal to the tolerance
    // passes. With tolerance 0.5 a magnitude of 1 fails the step, but the results written above
    // remain for later steps to use.
    if (tolerance->m_value > 0.0 && magnitude->m_value > tolerance->m_value) {
        step.ReportFailure();
        return 0;
    }
    DeferUpdateAll();
    step.ReportSuccess();
    return 1;
}
