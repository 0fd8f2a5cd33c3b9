// Plan commands that delete objects, show or hide instruments and switch the highlight of objects and
// of single points.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/Blob.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

namespace
{

int SucceededUnlessMissing(MPStep& step, bool missing)
{
    if (missing)
        step.ReportPartialSuccess();
    else
        step.ReportSuccess();
    return 1;
}

} // namespace

// "Delete Objects": an object named twice is deleted once; a delete refused for lack of the right still
// ends the step as a delete would.
int CTDoc::MPDeleteObjects(MPStep& step)
{
    BKWObArray<BlobRef> objects;
    bool missing = false;
    if (!ObjectListArgument(*this, step, 0, "No Objects Found", objects, missing))
        return 0;
    objects.RemoveDuplicates();
    DeleteObjects(objects);
    DeferUpdateAll();
    return SucceededUnlessMissing(step, missing);
}

int CTDoc::MPShowInstruments(MPStep& step)
{
    BKWObArray<InstrumentRef> instruments;
    bool found = false;
    bool missing = false;
    if (!step.GetInstrumentList(0, instruments, found, missing))
        return FailStep(*this, step, BKWLang.Get("Error reading Instrument List Argument"));
    if (!found)
        return FailStep(*this, step, BKWLang.Get("No Instruments Found"));
    auto* show = step.GetArgumentAs<MPArgReturnBool>(1, 104);
    if (!show)
        return 0;
    CollectionArray& database = GetDatabase();
    for (unsigned long i = 0; i < instruments.GetSize(); ++i)
        if (Instrument* instrument = database.GetInstrument(*instruments.GetAt(i)))
            instrument->SetShown(show->m_value != 0);
    DeferViewUpdate();
    return SucceededUnlessMissing(step, missing);
}

// "Highlight Objects": a list that finds nothing clears every highlight of the job, whatever the flag.
int CTDoc::MPHighlightObjects(MPStep& step)
{
    BKWObArray<BlobRef> objects;
    bool found = false;
    bool missing = false;
    if (!step.GetObjectNameList(0, objects, found, missing))
        return FailStep(*this, step, BKWLang.Get("Error reading List Argument"));
    auto* highlight = step.GetArgumentAs<MPArgReturnBool>(1, 104);
    if (!highlight)
        return 0;
    if (!found) {
        HighlightAllObjects(false);
        return StepSucceeded(step);
    }
    CollectionArray& database = GetDatabase();
    for (unsigned long i = 0; i < objects.GetSize(); ++i)
        if (Blob* object = database.GetBlob(*objects.GetAt(i)))
            object->SetHighlighted(highlight->m_value != 0);
    DeferViewUpdate();
    return SucceededUnlessMissing(step, missing);
}

// "Highlight Point": a blank name clears every point highlight without reading the flag.
int CTDoc::MPHighlightPoint(MPStep& step)
{
    auto* point = step.GetArgumentAs<MPArgReturnPointName>(0, 142);
    if (!point)
        return 0;
    if (!point->m_value.IsValid()) {
        ClearPointHighlights();
        return StepSucceeded(step);
    }
    auto* show = step.GetArgumentAs<MPArgReturnBool>(1, 104);
    if (!show)
        return 0;
    TargetRef found;
    if (!FindTarget(point->m_value.m_collection, point->m_value.m_group, point->m_value.m_target, nullptr, &found))
        return StepFailedWithoutText(step);
    Target* target = GetDatabase().GetTarget(found);
    if (!target)
        return StepFailedWithoutText(step);
    target->SetHighlighted(show->m_value != 0);
    DeferViewUpdate();
    return StepSucceeded(step);
}

namespace
{

const MPCommandRegistration deleteObjectsFirst(2760, &DocumentMember<&CTDoc::MPDeleteObjects>);
const MPCommandRegistration deleteObjects(2761, &DocumentMember<&CTDoc::MPDeleteObjects>);
const MPCommandRegistration showHideInstruments(2430, &DocumentMember<&CTDoc::MPShowInstruments>);
const MPCommandRegistration highlightObjects(2770, &DocumentMember<&CTDoc::MPHighlightObjects>);
const MPCommandRegistration highlightPoint(2771, &DocumentMember<&CTDoc::MPHighlightPoint>);

} // namespace
