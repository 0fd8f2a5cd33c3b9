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

// "Delete Objects": an object named twice is deleted once; a delete refused for lack of the right still
// ends the step as a delete would.
int DeleteObjects(CTDoc& doc, MPStep& step)
{
    BKWObArray<BlobRef> objects;
    bool missing = false;
    if (!ObjectListArgument(doc, step, 0, "No Objects Found", objects, missing))
        return 0;
    objects.RemoveDuplicates();
    doc.DeleteObjects(objects);
    doc.DeferUpdateAll();
    return SucceededUnlessMissing(step, missing);
}

int ShowHideInstruments(CTDoc& doc, MPStep& step)
{
    BKWObArray<InstrumentRef> instruments;
    bool found = false;
    bool missing = false;
    if (!step.GetInstrumentList(0, instruments, found, missing))
        return FailStep(doc, step, BKWLang.Get("Error reading Instrument List Argument"));
    if (!found)
        return FailStep(doc, step, BKWLang.Get("No Instruments Found"));
    auto* show = step.GetArgumentAs<MPArgReturnBool>(1, 104);
    if (!show)
        return 0;
    CollectionArray& database = doc.GetDatabase();
    for (unsigned long i = 0; i < instruments.GetSize(); ++i)
        if (Instrument* instrument = database.GetInstrument(*instruments.GetAt(i)))
            instrument->SetShown(show->m_value != 0);
    doc.DeferViewUpdate();
    return SucceededUnlessMissing(step, missing);
}

// "Highlight Objects": a list that finds nothing clears every highlight of the job, whatever the flag.
int HighlightObjects(CTDoc& doc, MPStep& step)
{
    BKWObArray<BlobRef> objects;
    bool found = false;
    bool missing = false;
    if (!step.GetObjectNameList(0, objects, found, missing))
        return FailStep(doc, step, BKWLang.Get("Error reading List Argument"));
    auto* highlight = step.GetArgumentAs<MPArgReturnBool>(1, 104);
    if (!highlight)
        return 0;
    if (!found) {
        doc.HighlightAllObjects(false);
        return StepSucceeded(step);
    }
    CollectionArray& database = doc.GetDatabase();
    for (unsigned long i = 0; i < objects.GetSize(); ++i)
        if (Blob* object = database.GetBlob(*objects.GetAt(i)))
            object->SetHighlighted(highlight->m_value != 0);
    doc.DeferViewUpdate();
    return SucceededUnlessMissing(step, missing);
}

// "Highlight Point": a blank name clears every point highlight without reading the flag.
int HighlightPoint(CTDoc& doc, MPStep& step)
{
    auto* point = step.GetArgumentAs<MPArgReturnPointName>(0, 142);
    if (!point)
        return 0;
    if (!point->m_value.IsValid()) {
        doc.ClearPointHighlights();
        return StepSucceeded(step);
    }
    auto* show = step.GetArgumentAs<MPArgReturnBool>(1, 104);
    if (!show)
        return 0;
    TargetRef found;
    if (!doc.FindTarget(point->m_value.m_collection, point->m_value.m_group, point->m_value.m_target, nullptr, &found))
        return StepFailedWithoutText(step);
    Target* target = doc.GetDatabase().GetTarget(found);
    if (!target)
        return StepFailedWithoutText(step);
    target->SetHighlighted(show->m_value != 0);
    doc.DeferViewUpdate();
    return StepSucceeded(step);
}

const MPCommandRegistration deleteObjectsFirst(2760, &WithDocument<DeleteObjects>);
const MPCommandRegistration deleteObjects(2761, &WithDocument<DeleteObjects>);
const MPCommandRegistration showHideInstruments(2430, &WithDocument<ShowHideInstruments>);
const MPCommandRegistration highlightObjects(2770, &WithDocument<HighlightObjects>);
const MPCommandRegistration highlightPoint(2771, &WithDocument<HighlightPoint>);

} // namespace
