// References between steps: found for the editor's warnings, and repaired when steps are deleted,
// inserted or swapped and when arguments are removed or inserted.
#include "plans/MPWrapper.h"

#include "olmarek/BKWLanguageSupport.h"
#include "plans/HeldReference.h"
#include "plans/MPStepReferenceItem.h"
#include "platform/ui/CWinApp.h"

#include <cstdlib>

namespace
{

// The phrase of a found reference; null for a holder that is not listed.
const char* FoundPhrase(ReferenceHolder holder)
{
    switch (holder) {
    case ReferenceHolder::argument:
    case ReferenceHolder::stepId:
        return "contains a reference to Step";
    case ReferenceHolder::decisionJump:
        return "contains a user decision Jump to Step";
    case ReferenceHolder::tableEntry:
        return "contains a reference in a Report Table Argument to Step";
    case ReferenceHolder::keywordBlock:
        return "contains an HTML reference to Step";
    case ReferenceHolder::listElement:
        return "contains a reference in an MP List to Step";
    case ReferenceHolder::decisionBlock:
        break;
    }
    return nullptr;
}

// Tells the operator that a reference held at stepIndex lost its target.
void ReportLostTarget(ReferenceHolder holder, int stepIndex)
{
    const char* text = "Target of Reference in Argument Deleted - Step ";
    switch (holder) {
    case ReferenceHolder::stepId:
        text = "Target of Reference Deleted - Step ";
        break;
    case ReferenceHolder::tableEntry:
        text = "Target of Reference in Report Table Argument Deleted - Step ";
        break;
    case ReferenceHolder::listElement:
        text = "Target of Reference in MP List Object Deleted - Step ";
        break;
    case ReferenceHolder::decisionJump:
        text = "The step deleted is the target of a user decision Jump ";
        break;
    default:
        break;
    }
    CString message;
    message.Format("%s %d", BKWLang.Get(text).GetString(), stepIndex);
    AfxMessageBox(message, MB_OK);
}

// A reference that names an argument of its target step (not a plain step number).
bool NamesArgument(const HeldReference& reference)
{
    return !reference.IsStepNumber();
}

} // namespace

bool MPWrapper::FindReferences(BKWObArray<MPStepReferenceItem>& list, int filter) const
{
    list.DeleteAll();
    ForEachHeldReference(
        *this,
        [&](int s, int a, HeldReference& reference) {
            const char* phrase = FoundPhrase(reference.Holder());
            const int target = reference.TargetStep();
            if (!phrase || (filter != -1 && target != filter))
                return;
            auto* item = new MPStepReferenceItem(target, reference.TargetArgument(), s, a, reference.Element());
            const MPStep* targetStep = GetStepAt(target);
            item->m_description.Format("%s %d [%s], %s %d, %s %d [%s]", BKWLang.Get("Step").GetString(), s,
                                       GetStepAt(s)->m_title.GetString(), BKWLang.Get("Argument").GetString(), a,
                                       BKWLang.Get(phrase).GetString(), target,
                                       targetStep ? targetStep->m_title.GetString() : "");
            list.Add(item);
        },
        false);
    return list.GetSize() != 0;
}

void MPWrapper::RepairStepReferences(int first, int second)
{
    const bool deletion = first == second && first >= 0;
    const bool insertion = first == -1 && second >= 0;
    const bool swap = first >= 0 && second >= 0 && std::abs(first - second) == 1;
    if (deletion || insertion || swap) {
        // A referring argument's own value is repaired too: it is used again once the reference goes.
        ForEachHeldReference(
            *this,
            [&](int s, int, HeldReference& reference) {
                const int target = reference.TargetStep();
                const int argument = reference.TargetArgument();
                if (deletion && target == first) {
                    const ReferenceHolder holder = reference.Holder();
                    if (holder == ReferenceHolder::argument)
                        reference.Clear(true); // the operator was warned before the deletion
                    else {
                        // Plain step numbers keep theirs: now the step that took the deleted one's place.
                        if (!reference.IsStepNumber())
                            reference.Clear(false);
                        ReportLostTarget(holder, s);
                    }
                } else if (deletion && target > first) {
                    reference.SetTarget(target - 1, argument);
                } else if (insertion && target >= second) {
                    reference.SetTarget(target + 1, argument);
                } else if (swap && (target == first || target == second)) {
                    reference.SetTarget(target == first ? second : first, argument);
                }
            },
            true);
    }
    RenumberSteps();
}

bool MPWrapper::RepairArgumentReferences(int stepIndex, int argumentIndex)
{
    ForEachHeldReference(
        *this,
        [&](int, int, HeldReference& reference) {
            if (!NamesArgument(reference) || reference.TargetStep() != stepIndex)
                return;
            const int argument = reference.TargetArgument();
            if (argument == argumentIndex)
                reference.Clear(true);
            else if (argument > argumentIndex)
                reference.SetTarget(stepIndex, argument - 1);
        },
        true);
    return true;
}

bool MPWrapper::ShiftReferencesForInsert(int stepIndex, int argumentIndex)
{
    bool moved = false;
    ForEachHeldReference(
        *this,
        [&](int, int, HeldReference& reference) {
            const int argument = reference.TargetArgument();
            if (!NamesArgument(reference) || reference.TargetStep() != stepIndex || argument < argumentIndex)
                return;
            reference.SetTarget(stepIndex, argument + 1);
            moved = moved || reference.Holder() == ReferenceHolder::argument;
        },
        true);
    return moved;
}

bool MPWrapper::ClearReferencesForRemove(int stepIndex, int argumentIndex)
{
    bool cleared = false;
    ForEachHeldReference(
        *this,
        [&](int s, int, HeldReference& reference) {
            const int argument = reference.TargetArgument();
            if (!NamesArgument(reference) || reference.TargetStep() != stepIndex || argument < argumentIndex)
                return;
            // References to later arguments move down with them, plain ones as well as those in values.
            if (argument > argumentIndex) {
                reference.SetTarget(stepIndex, argument - 1);
            } else if (reference.Holder() == ReferenceHolder::argument) {
                reference.Clear(true);
                cleared = true;
            } else {
                reference.Clear(false);
                ReportLostTarget(reference.Holder(), s);
            }
        },
        true);
    return cleared;
}
