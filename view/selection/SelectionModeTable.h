#pragma once
// The table of selection modes: for each mode its steps (pick kind and English prompt) and how it
// completes: after the pick of its last step, on Enter, both, or never with a body. The bodies are
// named by their operation; they are registered by the subsystems that own them (SelectionBodies).
#include <vector>

#include "platform/core/WinTypes.h"
#include "view/selection/PickKind.h"
#include "document/selection/SelectionMode.h"

namespace selection
{

enum class Completion : BYTE { None, LastStep, Enter, LastStepAndEnter };

struct PromptStep {
    PickKind kind;
    const char* text;
};

struct ModeDefinition {
    SelectionMode mode;
    Completion completion;
    std::vector<const char*> bodies;
    std::vector<PromptStep> steps;

    bool CompletesAfterLastStep() const
    {
        return completion == Completion::LastStep || completion == Completion::LastStepAndEnter;
    }
    bool CompletesOnEnter() const
    {
        return completion == Completion::Enter || completion == Completion::LastStepAndEnter;
    }
    // The first operation named for the mode, or null.
    const char* Body() const { return bodies.empty() ? nullptr : bodies.front(); }
};

// Every defined mode, in mode order.
const std::vector<ModeDefinition>& ModeDefinitions();
// The mode's definition, or null for a mode without steps.
const ModeDefinition* FindModeDefinition(SelectionMode mode);

} // namespace selection
