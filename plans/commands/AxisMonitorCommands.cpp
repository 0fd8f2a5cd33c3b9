// The plan step that watches the axis through two targets while the operator aligns it: the axis
// monitor posts the step's outcome when it closes.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/packets/MPResult.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPVectorToleranceArgument.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

namespace
{

// The point a point name argument names; false after failing the step with "Unable to locate Target".
bool AxisPointArgument(CTDoc& doc, MPStep& step, int argument, TargetRef& point)
{
    auto* name = step.GetArgumentAs<MPArgReturnPointName>(argument, 142);
    if (!name)
        return false;
    const MPPointName& value = name->m_value;
    if (doc.FindTarget(value.m_collection, value.m_group, value.m_target, nullptr, &point))
        return true;
    CString text;
    text.Format("%s %s::%s", BKWLang.Get("Unable to locate Target"), value.m_group, value.m_target);
    FailStep(doc, step, text);
    return false;
}

} // namespace

// "Align Two Targets with Axis (WCF - X)": a blank group name lets the monitor use its own. When the
// instrument already monitors an axis, or no monitor opens, the step fails at once instead of waiting
// for an outcome that would never come (the open monitor keeps the result it already owes).
int CTDoc::MPAlignTwoTargetsWithAxis(MPStep& step)
{
    InstrumentRef instrument;
    Instrument* monitoring = InstrumentFromIndexArgument(*this, step, 0, &instrument);
    TargetRef first, second;
    if (!monitoring || !AxisPointArgument(*this, step, 1, first) || !AxisPointArgument(*this, step, 2, second))
        return 0;
    auto* group = step.GetArgumentAs<MPArgReturnCollectionObjectName>(3, 197);
    if (!group)
        return 0;
    CollectionArray& database = GetDatabase();
    Collection* collection = database.GetCollection(database.FindOrCreateCollection(group->m_value.m_collection));
    auto* tolerance = step.GetArgumentAs<MPArgReturnVectorTolerance>(4, 240);
    if (!tolerance || !InstrumentCanAnswer(*this, step, *monitoring))
        return 0;
    const bool busy = monitoring->GetAxisMonitor() != nullptr;
    if (!busy) {
        MPResult pending;
        pending.SetCode(2668);
        pending.SetStepIndex(int(step.m_stepIndex));
        SetMPResult(pending);
    }
    const CString& groupName = group->m_value.m_object;
    WatchTwoPointAxis(instrument, first, second, groupName.IsEmpty() ? nullptr : &groupName, &tolerance->m_value,
                      collection);
    if (busy || !monitoring->GetAxisMonitor())
        return StepFailedWithoutText(step);
    return 1;
}

namespace
{

const MPCommandRegistration alignTwoTargetsWithAxis(2668, &DocumentMember<&CTDoc::MPAlignTwoTargetsWithAxis>);

} // namespace
