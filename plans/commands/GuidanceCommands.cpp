// Plan steps that guide an operator moving parts while an instrument watches: the guidance window
// posts the step's outcome when it closes.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/Container.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/packets/MPResult.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPVectorToleranceArgument.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

namespace
{

// The point group a collection object name argument names; false after failing the step with
// "<what> <name> Not Found".
bool PointGroupArgument(CTDoc& doc, MPStep& step, int argument, const char* what, BlobRef& group)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(argument, 197);
    if (!name)
        return false;
    if (doc.FindObject(name->m_value.m_collection, name->m_value.m_object, RUNTIME_CLASS(Container), group))
        return true;
    CString text;
    text.Format("%s %s %s", BKWLang.Get(what), name->m_value.m_object, BKWLang.Get("Not Found"));
    FailStep(doc, step, text);
    return false;
}

// Leaves the step waiting: the guidance window posts the stored result with its outcome.
void AwaitGuidanceResult(CTDoc& doc, const MPStep& step, int command)
{
    MPResult pending;
    pending.SetCode(command);
    pending.SetStepIndex(int(step.m_stepIndex));
    doc.SetMPResult(pending);
}

} // namespace

// "Guide Objects in 6D based on Point Measurements": objects not found in the list are left out. When
// the instrument already guides objects, or no window opens, the step fails at once instead of waiting
// for an outcome that would never come (the open window keeps the result it already owes).
int CTDoc::MPGuideObjectsByPoints(MPStep& step)
{
    InstrumentRef instrument;
    Instrument* guiding = InstrumentFromIndexArgument(*this, step, 0, &instrument);
    if (!guiding)
        return 0;
    BlobRef destination, moving;
    if (!PointGroupArgument(*this, step, 1, "Destination Group", destination) ||
        !PointGroupArgument(*this, step, 2, "Moving Group", moving))
        return 0;
    BKWObArray<BlobRef> objects;
    bool found = false, missing = false;
    if (!step.GetObjectNameList(3, objects, found, missing))
        return FailStep(*this, step, BKWLang.Get("Error reading List Argument"));
    auto* initial = step.GetArgumentAs<MPArgReturnCollectionObjectName>(4, 197);
    if (!initial)
        return 0;
    CollectionArray& database = GetDatabase();
    Collection* collection = database.GetCollection(database.FindOrCreateCollection(initial->m_value.m_collection));
    auto* positional = step.GetArgumentAs<MPArgReturnVectorTolerance>(5, 240);
    auto* rotational = positional ? step.GetArgumentAs<MPArgReturnVectorTolerance>(6, 240) : nullptr;
    if (!rotational || !InstrumentCanAnswer(*this, step, *guiding))
        return 0;
    const bool busy = guiding->GetPointGuideDialog() != nullptr;
    if (!busy)
        AwaitGuidanceResult(*this, step, 2665);
    const CString& group = initial->m_value.m_object;
    GuideObjectsUsingPointMeasurements(instrument, moving, objects, destination, group.IsEmpty() ? nullptr : &group,
                                       &positional->m_value, &rotational->m_value, collection);
    if (busy || !guiding->GetPointGuideDialog())
        return StepFailedWithoutText(step);
    return 1;
}

namespace
{

const MPCommandRegistration guideObjectsByPoints(2665, &DocumentMember<&CTDoc::MPGuideObjectsByPoints>);

} // namespace
