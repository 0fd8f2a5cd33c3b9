#pragma once
// Every place a plan holds a step number: an argument in reference mode, and inside argument values
// the step id value, the report table entries, the blocks of keyword associations and of user
// decisions, the decisions' jump steps and the elements of reference lists.
#include "platform/core/WinTypes.h"

#include <functional>

class MPArguement;
class MPWrapper;

enum class ReferenceHolder {
    argument,      // an argument in reference mode
    stepId,        // the value of a step id argument (185)
    tableEntry,    // an entry of a report table (220)
    keywordBlock,  // either block of a keyword association (250)
    decisionBlock, // the block of a user decision (153)
    decisionJump,  // the jump step of a user decision (153)
    listElement,   // an element of a reference list in reference mode
};

// One held reference: its target step and argument (-1 for a plain step number), changed in place.
class HeldReference
{
public:
    static HeldReference ForArgument(ReferenceHolder holder, int element, MPArguement& argument);
    static HeldReference ForBlock(ReferenceHolder holder, int element, LONG& flag, LONG& step, LONG& argument);
    static HeldReference ForStepNumber(ReferenceHolder holder, int element, LONG& number);

    ReferenceHolder Holder() const { return m_holder; }
    // The index inside the compound value; -1 for the argument itself.
    int Element() const { return m_element; }
    bool IsStepNumber() const { return m_number != nullptr; }
    int TargetStep() const;
    int TargetArgument() const;
    void SetTarget(int step, int argument);
    // Flag and step 0; the target argument too when clearArgument.
    void Clear(bool clearArgument);

private:
    ReferenceHolder m_holder = ReferenceHolder::argument;
    int m_element = -1;
    MPArguement* m_argument = nullptr;
    LONG* m_flag = nullptr;
    LONG* m_step = nullptr;
    LONG* m_targetArgument = nullptr;
    LONG* m_number = nullptr;
};

using HeldReferenceVisit = std::function<void(int step, int argument, HeldReference& reference)>;

// Visits the plan's references step by step and argument by argument. An argument in reference mode
// is one reference; its own value is looked into only with withinReferringArguments. Blocks, entries
// and elements without their reference flag, and negative step numbers (no step), are not visited.
void ForEachHeldReference(const MPWrapper& plan, const HeldReferenceVisit& visit, bool withinReferringArguments);
