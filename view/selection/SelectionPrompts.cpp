/*
 * Walks the mode table and appends, for each step, a translated prompt with its pick kind to the
 * list at the mode's number. One non-empty list counts as proof that the build has run, which
 * keeps the steps from being doubled.
 */
#include "view/selection/SelectionPrompts.h"

#include "olmarek/BKWLanguageSupport.h"
#include "view/selection/SelectionModeTable.h"

BKWObArray<Item> SelectionPrompts[kSelectionModeCount];

void BuildSelectionPromptTables()
{
    for (const selection::ModeDefinition& definition : selection::ModeDefinitions())
        for (const selection::PromptStep& step : definition.steps)
            SelectionPrompts[ModeNumber(definition.mode)].Add(new Item(BKWLang.Get(step.text), BYTE(step.kind)));
}

void EnsureSelectionPromptTables()
{
    for (const BKWObArray<Item>& steps : SelectionPrompts)
        if (steps.GetSize() > 0)
            return;
    BuildSelectionPromptTables();
}
