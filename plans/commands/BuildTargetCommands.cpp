// Plan steps that build a target onto a nominal point under the build-target prompt, by linear
// offsets along the working axes or by angular offsets about the working origin.
#include "app/CTApp.h"
#include "document/CTDoc.h"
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

int BuildTarget(CTDoc& doc, MPStep& step, bool polar)
{
    InstrumentRef instrument;
    if (!InstrumentFromIndexArgument(doc, step, 0, &instrument))
        return 0;
    auto* output = step.GetArgumentAs<MPArgReturnPointName>(1, 142);
    if (!output)
        return 0;
    if (!output->m_value.IsValid())
        return FailStep(doc, step, BKWLang.Get("Blank Group or Target Names Not Allowed!"));
    auto* nominalName = step.GetArgumentAs<MPArgReturnPointName>(2, 142);
    if (!nominalName)
        return 0;
    const MPPointName& name = nominalName->m_value;
    TargetRef nominal;
    if (!doc.FindTargetByMPName(name, nullptr, &nominal)) {
        CString text;
        text.Format(BKWLang.Get("%s::%s - Nominal Target Not Found!"), name.m_group, name.m_target);
        return FailStep(doc, step, text);
    }
    auto* tolerance = step.GetArgumentAs<MPArgReturnVectorTolerance>(3, 240);
    auto* pagePath = tolerance ? step.GetArgumentAs<MPArgReturnString>(4, 103) : nullptr;
    if (!pagePath)
        return 0;
    CString compact = pagePath->m_value;
    compact.Remove(' ');
    PlanInputFile page;
    if (!compact.IsEmpty() && !page.Open(doc, step, 4, pagePath->m_value)) {
        step.ReportFailure();
        return 0;
    }
    const int outcome = doc.BuildPointWithInstrument(instrument, nominal, output->m_value, &tolerance->m_value,
                                                     compact.IsEmpty() ? nullptr : &page.GetPath(), polar);
    page.Release();
    // The operator may have stopped the plan while the prompt was open.
    const CTApp* app = GetTheApp();
    if (!app || !app->GetActiveMP())
        return 0;
    if (outcome == MPResult::kFailure) {
        step.ReportFailure();
        return 0;
    }
    if (outcome == MPResult::kPartialSuccess) {
        step.ReportPartialSuccess();
        return 1;
    }
    doc.DeferUpdateAll();
    step.ReportSuccess();
    return 1;
}

const MPCommandRegistration buildTarget(2662, &DocumentMember<&CTDoc::MPBuildTarget>);
const MPCommandRegistration angularPointBuild(10210, &DocumentMember<&CTDoc::MPAngularPointBuild>);

} // namespace

int CTDoc::MPBuildTarget(MPStep& step)
{
    return BuildTarget(*this, step, false);
}

int CTDoc::MPAngularPointBuild(MPStep& step)
{
    return BuildTarget(*this, step, true);
}
