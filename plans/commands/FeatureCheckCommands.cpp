// Plan commands on the feature checks of the job.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "gdt/FeatureCheckRef.h"
#include "gdt/GDTCheckBase.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

namespace
{

// The plan's text of a check status; not translated.
const char* StatusText(FeatureCheckBase::FeatureCheckStatus status)
{
    // Both failed states give the plan one text. There is no default case: a status that is not
    // listed leaves the switch and becomes "UNKNOWN".
    switch (status) {
    case FeatureCheckBase::incomplete:
        return "INCOMPLETE";
    case FeatureCheckBase::failed:
    case FeatureCheckBase::failedOther:
        return "FAILED";
    case FeatureCheckBase::passed:
        return "PASSED";
    }
    return "UNKNOWN";
}

} // namespace

// Argument 0 names the check; arguments 1 to 6 receive the evaluation flag, the status text and
// four numbers.
int CTDoc::MPEvaluateFeatureCheck(MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    if (!name)
        return 0;
    FeatureCheckRef found;
    if (!FindFeatureCheck(name->m_value.m_collection, name->m_value.m_object, found)) {
        CString text;
        text.Format("%s %s %s", BKWLang.Get("Feature"), name->m_value.m_object.GetString(),
                    BKWLang.Get("Not Found").GetString());
        return FailStep(*this, step, text);
    }
    // The result arguments are all fetched before the check is evaluated, so a step that lacks one
    // stops without evaluating or writing anything.
    auto* evaluated = step.GetArgumentAs<MPArgReturnBool>(1, 104);
    auto* result = evaluated ? step.GetArgumentAs<MPArgReturnString>(2, 103) : nullptr;
    MPArgReturnDouble* values[4] = {};
    // Covers arguments 3 to 6. With no result argument the loop does not run, and the test after
    // it ends the step.
    for (int i = 0; i < 4 && result; ++i)
        if (!(values[i] = step.GetArgumentAs<MPArgReturnDouble>(3 + i, 101)))
            return 0;
    if (!result)
        return 0;

    FeatureCheckBase* check = GetDatabase().GetFeatureCheck(found);
    // Evaluation comes first so that the status and the measured values read below belong to this
    // run.
    evaluated->m_value = check->Evaluate();
    result->m_value = StatusText(check->GetStatus());
    // Zeroed up front because a check that is not a GDTCheckBase supplies no numbers; otherwise
    // values from an earlier run of the step would remain.
    for (MPArgReturnDouble* value : values)
        value->m_value = 0.0;
    if (const auto* gdt = dynamic_cast<const GDTCheckBase*>(check)) {
        values[0]->m_value = gdt->GetMeasuredValue();
        values[1]->m_value = gdt->HasOutOfTolerance() ? gdt->GetOutOfTolerance() : 0.0;
        values[2]->m_value = gdt->GetLowerTierMeasuredValue();
        values[3]->m_value = gdt->HasLowerTierOutOfTolerance() ? gdt->GetLowerTierOutOfTolerance() : 0.0;
    }
    // The step succeeds even if the check itself fails; the plan learns that from the status text.
    step.ReportSuccess();
    return 1;
}

namespace
{

const MPCommandRegistration evaluateFeatureCheck(2876, &DocumentMember<&CTDoc::MPEvaluateFeatureCheck>);

} // namespace
