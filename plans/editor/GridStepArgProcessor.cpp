/*
 * Adds, removes and redefines step arguments, and rebuilds the argument lists that are copied from
 * a sub-plan or from the plan's last step. The author's changes start with ProtectedCount, which
 * decides whether the command's list may be changed and from which index on. Removing an argument
 * or changing its type then passes ConfirmReferenceLoss, unless the step properties rules are on.
 * Rebuilds take the old arguments off before they look at the source, so a failure past that point
 * leaves a shortened list. The author's changes refresh the editor themselves; the two rebuilds do
 * not, so that is left to their caller.
 */
#include "plans/editor/GridStepArgProcessor.h"

#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "plans/EmbeddedPlanLookup.h"
#include "plans/MPStepReferenceItem.h"
#include "plans/MPWrapper.h"
#include "plans/SubroutineCommandIds.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPDoubleListArguement.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/arguments/MPScalarArguements.h"
#include "plans/editor/DAddArgument.h"
#include "plans/editor/GridStepEditWrapper.h"
#include "platform/core/CFile.h"
#include "platform/ui/CWinApp.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{

// Ties an argument to its new step and that step's plan. Clones come from another step, and a
// sub-plan is gone after the rebuild, so this has to run for them as well as for new arguments.
void Attach(MPArguement& argument, MPStep& step)
{
    argument.SetWrapper(step.GetWrapper());
    argument.SetStep(&step);
}

// Shows the type chooser preset with type and label; false when cancelled.
bool ChooseDefinition(CString& type, CString& label)
{
    DAddArgument dialog;
    dialog.m_type = type;
    dialog.m_descriptor = label;
    if (!DlgFontCode::PreModalWithFont(&dialog, DAddArgument::IDD) || dialog.DoModal() != IDOK)
        return false;
    // The caller's texts change only on OK, so after a cancel they still hold the presets.
    type = dialog.m_type;
    label = dialog.m_descriptor;
    return true;
}

// The sub-plan a "Run Subroutine" step names: an embedded plan's "collection::plan" or a plan file
// path, made absolute; false when argument 0 cannot be read, or is blank unless blank is taken.
bool SubroutineName(MPStep& step, CString& name, bool& embedded, bool blankTaken)
{
    auto* text = step.GetArgumentAs<MPArgReturnString>(0, 103, true);
    if (!text)
        return false;
    name = text->m_value;
    embedded = step.GetArgumentAt(0)->GetMode() == "Embedded MP";
    // Only a file path is resolved against the plan; an embedded "collection::plan" name has to
    // reach the lookup unchanged.
    if (!embedded && step.GetWrapper())
        step.GetWrapper()->ResolveRelativePath(name);
    // The step properties rules take a blank name, which then fails later in LoadSubroutine, after
    // the derived arguments have come off.
    return blankTaken || !StringHelper::IsBlank(name);
}

// The sub-plan, loaded; null after telling the author why not.
std::unique_ptr<MPWrapper> LoadSubroutine(const CString& name, bool embedded)
{
    auto plan = std::make_unique<MPWrapper>();
    if (embedded) {
        CTDoc* document = GetCurrentDoc();
        EmbeddedFile* source = document ? FindEmbeddedPlan(*document, name) : nullptr;
        if (!source) {
            AfxMessageBox(BKWLang.Get("Embedded MP not found"));
            return nullptr;
        }
        if (!plan->LoadFromEmbeddedFile(source))
            return nullptr;
    } else {
        // The probe only finds out whether the file opens, so that this case gets its own message;
        // it is closed again before the plan reads the file itself.
        CFile probe;
        if (!probe.Open(name, CFile::modeRead | CFile::typeBinary)) {
            AfxMessageBox(BKWLang.Get("Failed to open subroutine file"));
            return nullptr;
        }
        probe.Close();
        if (!plan->LoadFromFile(name))
            return nullptr;
    }
    // An empty plan has no first step and is refused here, so the last-step test below can use its
    // pointer unchecked. A plan with a single step fails one of the two tests, since one step
    // cannot carry both commands.
    const MPStep* first = plan->GetStepAt(0);
    if (!first || first->m_commandId != SubroutineCommand::DefineInputs) {
        AfxMessageBox(BKWLang.Get("First Step of subroutine must be of type 'Define Subroutine Input Values'"));
        return nullptr;
    }
    if (plan->GetStepAt(plan->GetStepCount() - 1)->m_commandId != SubroutineCommand::DefineReturns) {
        AfxMessageBox(BKWLang.Get("Last Step of subroutine must be of type 'Define Subroutine Return Values'"));
        return nullptr;
    }
    return plan;
}

} // namespace

// Zero and -1 differ: 0 lets the author change every argument, -1 none. For DefineReturns the
// count is 1, so index 0 is refused and index 1 is the first that can be removed or redefined.
int GridStepArgProcessor::ProtectedCount(int commandId)
{
    switch (commandId) {
    case 2107:
        return 3;
    case 2181:
        return 2;
    case 2182:
        return 3;
    case SubroutineCommand::DefineInputs:
        return 0;
    case SubroutineCommand::DefineReturns:
        return 1;
    default:
        return -1;
    }
}

// Compares with the translated names, so callers have to pass text in the current language. The
// caller owns the new argument until a step takes it.
MPArguement* GridStepArgProcessor::MakeArgumentOfType(const CString& translatedType)
{
    if (translatedType == BKWLang.Get("Integer"))
        return new MPIntArguement;
    if (translatedType == BKWLang.Get("Double"))
        return new MPDoubleArguement;
    if (translatedType == BKWLang.Get("String"))
        return new MPStringArguement;
    if (translatedType == BKWLang.Get("Boolean"))
        return new MPBoolArguement;
    if (translatedType == BKWLang.Get("Vector"))
        return new MPVectorArguement;
    if (translatedType == BKWLang.Get("Transform"))
        return new MPTransformArguement;
    if (translatedType == BKWLang.Get("Double List"))
        return new MPDoubleListArguement;
    return nullptr;
}

bool GridStepArgProcessor::AddArgument(MPStep* step)
{
    if (!step || ProtectedCount(step->m_commandId) < 0)
        return false;
    CString type = BKWLang.Get("String");
    CString label;
    if (!ChooseDefinition(type, label))
        return false;
    MPArguement* argument = MakeArgumentOfType(type);
    if (!argument)
        return false;
    argument->SetLabel(label);
    Attach(*argument, *step);
    step->AddArgument(argument);
    m_editor.RefreshArguments();
    // The new argument was appended, so it is the last one; the refresh comes first so that the
    // editor has a row to select.
    m_editor.SetCurrentArgument(step->GetArgumentCount() - 1);
    return true;
}

bool GridStepArgProcessor::RemoveArgument(MPStep* step)
{
    const int protectedCount = step ? ProtectedCount(step->m_commandId) : -1;
    const int index = m_editor.GetCurrentArgument();
    // The null step is caught by protectedCount being -1, before step is used in the last test.
    if (protectedCount < 0 || index < 0 || index >= step->GetArgumentCount())
        return false;
    if (index < protectedCount) {
        AfxMessageBox(BKWLang.Get("Protected argument cannot be removed"));
        return false;
    }
    if (!m_stepProperties && !ConfirmReferenceLoss(BKWLang.Get("Continue with delete anyway?"), index, step))
        return false;
    // Read before the refresh, so that the selection can return to the same column afterwards.
    const ROWCOL column = m_editor.GetCurrentArgumentColumn();
    step->m_arguments.DeleteAt(static_cast<unsigned long>(index));
    // Runs after the deletion, with the index the argument used to have.
    if (MPWrapper* plan = step->GetWrapper())
        plan->RepairArgumentReferences(int(step->m_stepIndex), index);
    m_editor.RefreshArguments();
    // The selection stays at the same index or moves to the new last argument: with four arguments
    // and index 3 removed, three are left and min(3, 2) selects 2. When only protected arguments
    // remain, none is selected.
    if (step->GetArgumentCount() > protectedCount)
        m_editor.SetCurrentArgument(std::min(index, step->GetArgumentCount() - 1), column);
    return true;
}

bool GridStepArgProcessor::EditArgumentDefinition(MPStep* step)
{
    const int protectedCount = step ? ProtectedCount(step->m_commandId) : -1;
    const int index = m_editor.GetCurrentArgument();
    if (protectedCount < 0 || index < 0 || index >= step->GetArgumentCount())
        return false;
    if (index < protectedCount) {
        AfxMessageBox(BKWLang.Get("Use normal method to edit method and value"));
        return false;
    }
    MPArguement* old = step->GetArgumentAt(index);
    // Translated because the chooser and MakeArgumentOfType both work with translated names.
    CString type = BKWLang.Get(old->GetTypeName());
    CString label = old->GetLabel();
    if (!ChooseDefinition(type, label))
        return false;
    std::unique_ptr<MPArguement> replacement(MakeArgumentOfType(type));
    if (!replacement)
        return false;
    // With the class unchanged only the label is replaced, so the argument keeps its value, and
    // the unused replacement is freed on return. A change of class carries over the label but not
    // the value.
    if (replacement->GetRuntimeClass() == old->GetRuntimeClass()) {
        old->SetLabel(label);
    } else {
        if (!m_stepProperties &&
            !ConfirmReferenceLoss(BKWLang.Get("Argument type will change.  Previous references may be incompatible "
                                              "with new type.  Continue anyway?"),
                                  index, step))
            return false;
        replacement->SetLabel(label);
        Attach(*replacement, *step);
        // The list takes over the replacement, and the old argument, no longer held by it, is
        // deleted by hand. The pointer old must not be used after this.
        step->m_arguments.SetAt(static_cast<unsigned long>(index), replacement.release());
        delete old;
    }
    m_editor.RefreshArguments();
    return true;
}

bool GridStepArgProcessor::ConfirmReferenceLoss(const CString& question, int index, MPStep* step)
{
    if (!step)
        return false;
    // Only the inputs and returns of a sub-plan are checked for references; for other commands the
    // change goes ahead without a question.
    if (step->m_commandId != SubroutineCommand::DefineInputs && step->m_commandId != SubroutineCommand::DefineReturns)
        return true;
    MPWrapper* plan = step->GetWrapper();
    BKWObArray<MPStepReferenceItem> references;
    if (!plan || !plan->FindReferences(references, int(step->m_stepIndex)))
        return true;
    CString text;
    for (unsigned long i = 0; i < references.GetSize(); ++i) {
        // The search covers the whole step, so references to its other arguments are left out. If
        // they point at arguments 0, 2 and 2, index 2 lists two lines and index 1 asks nothing.
        if (references[i].m_targetArgument == index)
            text += references[i].m_description + "\r\n";
    }
    if (text.IsEmpty())
        return true;
    return AfxMessageBox(text + question + "\r\n", MB_ICONERROR | MB_YESNO) == IDYES;
}

bool GridStepArgProcessor::RefreshSubroutineArguments(MPStep* step, bool keepValues)
{
    if (!step || step->m_commandId != SubroutineCommand::Run)
        return false;
    CString name;
    bool embedded = false;
    // Failing here leaves the step untouched, as nothing has been taken off yet.
    if (!SubroutineName(*step, name, embedded, m_stepProperties))
        return false;
    // The derived arguments come off first: a sub-plan that cannot be used leaves the path and the
    // share flag only.
    std::vector<std::unique_ptr<MPArguement>> setAside;
    while (step->GetArgumentCount() > 2) {
        const auto last = static_cast<unsigned long>(step->GetArgumentCount() - 1);
        // Taking from the end and inserting at the front keeps the original order: of five
        // arguments, 4, 3 and 2 come off and are stored as 2, 3, 4. RemoveAt does not delete,
        // since the unique_ptr already owns the argument.
        setAside.emplace(setAside.begin(), step->GetArgumentAt(int(last)));
        step->m_arguments.RemoveAt(last);
    }
    if (!keepValues)
        setAside.clear();
    std::unique_ptr<MPWrapper> subroutine = LoadSubroutine(name, embedded);
    if (!subroutine)
        return false;
    const MPStep& inputs = *subroutine->GetStepAt(0);
    for (int i = 0; i < inputs.GetArgumentCount(); ++i) {
        MPArguement& input = *inputs.GetArgumentAt(i);
        MPArguement* kept = nullptr;
        for (auto& candidate : setAside) {
            // Results of the last rebuild carry the result flag and are never reused as inputs. A
            // released candidate is null and is passed over, so two inputs of equal type and label
            // take the old values in order.
            if (keepValues && candidate && !candidate->GetResultFlag() &&
                candidate->GetTypeCode() == input.GetTypeCode() &&
                StringHelper::NameCompare(candidate->GetLabel(), input.GetLabel())) {
                kept = candidate.release();
                break;
            }
        }
        // Cloned because the sub-plan, with its own arguments, is destroyed when this method
        // returns.
        MPArguement* argument = kept ? kept : input.Clone();
        Attach(*argument, *step);
        step->AddArgument(argument);
    }
    const MPStep& returns = *subroutine->GetStepAt(subroutine->GetStepCount() - 1);
    // Starts at 1 because argument 0 of the returns step is its protected one and not a return
    // value.
    for (int i = 1; i < returns.GetArgumentCount(); ++i) {
        MPArguement* value = returns.GetArgumentAt(i)->Clone();
        // This flag is what keeps the argument from being matched as an input at the next rebuild.
        value->SetResultFlag(1);
        Attach(*value, *step);
        step->AddArgument(value);
    }
    return true;
}

bool GridStepArgProcessor::RefreshReturnArguments(MPStep* step)
{
    if (!step || step->m_commandId != SubroutineCommand::ReturnNow || !step->GetWrapper())
        return false;
    step->m_arguments.DeleteAll();
    MPWrapper& plan = *step->GetWrapper();
    const MPStep* last = plan.GetStepAt(plan.GetStepCount() - 1);
    if (!last || last->m_commandId != SubroutineCommand::DefineReturns) {
        AfxMessageBox(BKWLang.Get("Last Step of subroutine must be of type 'Define Subroutine Return Values'\n "
                                  "Define returns first!"));
        return false;
    }
    // Copies from argument 0 on, the protected one included, unlike the rebuild of a "Run
    // Subroutine" step.
    for (int i = 0; i < last->GetArgumentCount(); ++i) {
        MPArguement* copy = last->GetArgumentAt(i)->Clone();
        Attach(*copy, *step);
        step->AddArgument(copy);
    }
    return true;
}
