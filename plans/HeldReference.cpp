/*
 * Finds the places where a plan names a step and hands each to a callback as a HeldReference, so
 * that code changing targets need not know how they are stored. ForEachHeldReference walks steps
 * and arguments, VisitValue opens compound values, and two small visitors skip entries that refer
 * to nothing. A HeldReference points straight into the plan's data as an argument, a flagged block
 * or a bare step number, and the pointers that are set choose the branch in its methods. It stays
 * valid only while that data stays in place, so a callback must not add or remove items.
 */
#include "plans/HeldReference.h"

#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPArgReturnArgList.h"
#include "plans/arguments/MPDecisionListArguements.h"
#include "plans/arguments/MPReportTableArguement.h"
#include "plans/arguments/MPRefListArguements.h"

HeldReference HeldReference::ForArgument(ReferenceHolder holder, int element, MPArguement& argument)
{
    HeldReference reference;
    reference.m_holder = holder;
    reference.m_element = element;
    reference.m_argument = &argument;
    return reference;
}

HeldReference HeldReference::ForBlock(ReferenceHolder holder, int element, LONG& flag, LONG& step, LONG& argument)
{
    HeldReference reference;
    reference.m_holder = holder;
    reference.m_element = element;
    reference.m_flag = &flag;
    reference.m_step = &step;
    reference.m_targetArgument = &argument;
    return reference;
}

HeldReference HeldReference::ForStepNumber(ReferenceHolder holder, int element, LONG& number)
{
    HeldReference reference;
    reference.m_holder = holder;
    reference.m_element = element;
    reference.m_number = &number;
    return reference;
}

int HeldReference::TargetStep() const
{
    if (m_argument)
        return m_argument->GetReferenceStep();
    // This needs one of the factory functions to have built the object; a default-constructed
    // reference has no pointer to follow.
    return int(m_number ? *m_number : *m_step);
}

int HeldReference::TargetArgument() const
{
    if (m_argument)
        return m_argument->GetReferenceArgument();
    return m_number ? -1 : int(*m_targetArgument);
}

// An argument is also switched to reference mode, while a block's flag is left as it is, so after
// Clear a new target alone does not turn the block on again. A bare step number ignores the
// argument index.
void HeldReference::SetTarget(int step, int argument)
{
    if (m_argument) {
        m_argument->SetReferenceFields(1, step, argument);
    } else if (m_number) {
        *m_number = step;
    } else {
        *m_step = step;
        *m_targetArgument = argument;
    }
}

void HeldReference::Clear(bool clearArgument)
{
    if (m_argument) {
        // A bare step number matches neither branch and stays unchanged: it has no flag to drop,
        // and 0 would still be visited as a step.
        m_argument->SetReferenceFields(0, 0, clearArgument ? 0 : m_argument->GetReferenceArgument());
    } else if (m_flag) {
        *m_flag = 0;
        *m_step = 0;
        if (clearArgument)
            *m_targetArgument = 0;
    }
}

namespace
{

void VisitBlock(ReferenceHolder holder, int element, LONG& flag, LONG& step, LONG& argument,
                const std::function<void(HeldReference&)>& visit)
{
    if (!flag)
        return;
    HeldReference reference = HeldReference::ForBlock(holder, element, flag, step, argument);
    visit(reference);
}

void VisitStepNumber(ReferenceHolder holder, int element, LONG& number, const std::function<void(HeldReference&)>& visit)
{
    if (number < 0)
        return;
    HeldReference reference = HeldReference::ForStepNumber(holder, element, number);
    visit(reference);
}

// The references inside the argument's own value, by its type code.
void VisitValue(MPArguement& argument, const std::function<void(HeldReference&)>& visit)
{
    // The casts below give null for a missing value as well as for one of another class, and the
    // argument is then passed over.
    MPArgReturn* value = argument.GetOwnValue();
    switch (argument.GetTypeCode()) {
    case 153:
        if (auto* decisions = dynamic_cast<MPArgReturnDecisionList*>(value)) {
            BKWObArray<MPDecision>& items = decisions->m_value.m_items;
            for (unsigned long k = 0; k < items.GetSize(); ++k) {
                ListElement& block = items[k].m_element;
                VisitBlock(ReferenceHolder::decisionBlock, int(k), block.m_referenceFlag, block.m_referenceStep,
                           block.m_referenceArgument, visit);
                // One decision can give two visits with the same index, told apart by the holder:
                // item 2 with its flag set and jump step 4 is visited as decisionBlock 2, then as
                // decisionJump 2.
                VisitStepNumber(ReferenceHolder::decisionJump, int(k), items[k].m_jumpStep, visit);
            }
        }
        return;
    case 185:
        if (auto* number = dynamic_cast<MPArgReturnInt*>(value))
            VisitStepNumber(ReferenceHolder::stepId, -1, number->m_value, visit);
        return;
    case 220:
        if (auto* table = dynamic_cast<MPArgReturnReportTable*>(value)) {
            BKWObArray<MPTableEntry>& entries = table->m_value.m_entries;
            for (unsigned long m = 0; m < entries.GetSize(); ++m)
                VisitBlock(ReferenceHolder::tableEntry, int(m), entries[m].m_referenceFlag, entries[m].m_referenceStep,
                           entries[m].m_referenceArgument, visit);
        }
        return;
    case 250:
        if (auto* keywords = dynamic_cast<MPArgReturnHTMLAssocList*>(value)) {
            BKWObArray<MPHTMLAssoc>& items = keywords->m_value.m_items;
            // Name and value share holder and index, so a visitor can tell them apart only by
            // order, the name coming first.
            for (unsigned long l = 0; l < items.GetSize(); ++l)
                for (ListElement* block : {&items[l].m_name, &items[l].m_value})
                    VisitBlock(ReferenceHolder::keywordBlock, int(l), block->m_referenceFlag, block->m_referenceStep,
                               block->m_referenceArgument, visit);
        }
        return;
    default:
        break;
    }
    // Reference lists are recognised by the argument's class, not by a type code, so they are
    // reached through the default case.
    if (!dynamic_cast<MPBaseList*>(&argument))
        return;
    if (auto* list = dynamic_cast<MPArgReturnArgList*>(value)) {
        for (unsigned long n = 0; n < list->m_entries.GetSize(); ++n) {
            MPArguement& element = list->m_entries[n];
            if (!element.IsReference())
                continue;
            HeldReference reference = HeldReference::ForArgument(ReferenceHolder::listElement, int(n), element);
            visit(reference);
        }
    }
}

} // namespace

void ForEachHeldReference(const MPWrapper& plan, const HeldReferenceVisit& visit, bool withinReferringArguments)
{
    for (int s = 0; s < plan.GetStepCount(); ++s) {
        // The plan is const, but its steps are not, which is what lets a visitor change targets in
        // place.
        MPStep& step = *plan.GetStepAt(s);
        for (int a = 0; a < step.GetArgumentCount(); ++a) {
            MPArguement& argument = *step.GetArgumentAt(a);
            const auto here = [&](HeldReference& reference) { visit(s, a, reference); };
            if (argument.IsReference()) {
                // The object lives only for this call, so a visitor that needs it later must copy
                // it. An argument in reference mode whose own value is a table with two flagged
                // entries gives three visits with the option set, and one without.
                HeldReference reference = HeldReference::ForArgument(ReferenceHolder::argument, -1, argument);
                here(reference);
                if (!withinReferringArguments)
                    continue;
            }
            VisitValue(argument, here);
        }
    }
}
