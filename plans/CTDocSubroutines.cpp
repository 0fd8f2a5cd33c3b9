// The document's side of sub-plans: "Run Subroutine" starts a plan as a sub-run of the calling
// step, and the end of the sub-run hands its result and returned values back to that step.
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/DMeasPlan.h"
#include "plans/EmbeddedPlanLookup.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturn.h"

#include <memory>

namespace
{

constexpr int runSubroutineFirstInput = 2;

// Loads the sub-plan named by the step's first argument; the error text when it cannot.
bool LoadSubPlan(CTDoc& document, const CString& name, bool embedded, MPWrapper& plan, CString& error)
{
    if (!embedded) {
        if (plan.LoadFromFile(name))
            return true;
        error = "Error Loading MP.";
        return false;
    }
    EmbeddedFile* source = FindEmbeddedPlan(document, name);
    if (!source) {
        error = "Embedded MP not found.";
        return false;
    }
    if (plan.LoadFromEmbeddedFile(source))
        return true;
    error = "Error Loading Embedded MP.";
    return false;
}

// The inputs of the calling step (from its third argument up to its first returned value) become
// the whole argument list of the sub-plan's first step.
void PassInputs(MPStep& caller, MPWrapper& subPlan)
{
    MPStep* first = subPlan.GetStepAt(0);
    if (!first)
        return;
    first->m_arguments.DeleteAll();
    for (int i = runSubroutineFirstInput; i < caller.GetArgumentCount(); ++i) {
        MPArguement* input = caller.GetArgumentAt(i);
        if (input->GetResultFlag())
            break;
        MPArguement* copy = input->Clone();
        copy->SetWrapper(&subPlan);
        copy->SetStep(first);
        first->AddArgument(copy);
    }
}

void DeleteReturnedValues(MPStep& step)
{
    for (int i = step.GetArgumentCount() - 1; i >= 0; --i) {
        if (step.GetArgumentAt(i)->GetResultFlag())
            step.m_arguments.DeleteAt(static_cast<unsigned long>(i));
    }
}

} // namespace

int CTDoc::RunSubroutine(MPStep& step)
{
    auto* path = step.GetArgumentAs<MPArgReturnString>(0, 103);
    if (!path)
        return 0;
    CString name = path->m_value;
    const bool embedded = step.GetArgumentAt(0)->GetMode() == "Embedded MP";
    MPWrapper* caller = step.GetWrapper();
    if (!embedded && caller)
        caller->ResolveRelativePath(name);
    auto* share = step.GetArgumentAs<MPArgReturnBool>(1, 104);
    if (!share)
        return 0;

    int autoStart = 0;
    int singleStep = 0;
    if (const DMeasPlan* panel = caller ? caller->GetRunPanel() : nullptr) {
        autoStart = panel->m_autoStart;
        singleStep = panel->m_singleStep;
        if (!singleStep)
            autoStart = 1;
    } else if (caller && caller->IsRemote()) {
        autoStart = 1; // a remote command never waits for the operator's Start
    }

    auto subPlan = std::make_unique<MPWrapper>();
    CString error;
    if (!LoadSubPlan(*this, name, embedded, *subPlan, error)) {
        ReportMPError(BKWLang.Get(error));
        step.ReportFailure();
        return 0;
    }
    PassInputs(step, *subPlan);
    if (share->m_value && caller)
        caller->ShareVariablesWith(*subPlan);

    MPWrapper* running = subPlan.release();
    running->Run(autoStart);
    running->GetRunPanel()->m_singleStep = singleStep;
    if (caller && caller->GetRunPanel())
        caller->SetRunPanelState(0); // drawn as a caller that waits
    return 0;
}

int CTDoc::ReturnFromSubroutine(MPStep* returnStep)
{
    std::unique_ptr<MPStep> owned(returnStep);
    CTApp* app = GetTheApp();
    MPWrapper* ending = app ? app->GetActiveMP() : nullptr;
    if (!ending || !ending->m_parent || ending->m_parent == ending)
        return 0;
    returnStep->SetWrapper(ending);
    if (MPArguement* result = returnStep->GetArgumentAt(0)) {
        result->SetWrapper(ending);
        result->SetStep(returnStep);
    }
    auto* resultText = returnStep->GetArgumentAs<MPArgReturnString>(0, 103, true);

    MPWrapper* caller = ending->m_parent;
    app->SetSdkMP(caller);
    MPStep* calling = caller->GetStepAt(caller->m_currentStep);
    if (!calling)
        return 0;
    if (!resultText) {
        // An empty sub-plan, or one whose last step names no result: the caller must still go on.
        ReportMPError(BKWLang.Get("The subroutine returned no result."));
        calling->ReportFailure();
        return 0;
    }
    const CString text = resultText->m_value;
    DeleteReturnedValues(*calling);
    for (int i = 1; i < returnStep->GetArgumentCount(); ++i) {
        MPArguement* value = returnStep->GetArgumentAt(i)->Clone();
        value->SetWrapper(caller);
        value->SetStep(calling);
        value->SetResultFlag(1);
        calling->AddArgument(value);
    }
    owned.reset();
    if (text == "Success") {
        calling->ReportSuccess();
        return 1;
    }
    if (text == "Partial Success") {
        calling->ReportPartialSuccess();
        return 1;
    }
    calling->ReportFailure();
    return 0;
}
