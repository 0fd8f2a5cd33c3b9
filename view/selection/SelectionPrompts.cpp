#include "view/selection/SelectionPrompts.h"

#include "olmarek/BKWLanguageSupport.h"
#include "view/selection/SelectionModeTable.h"

BKWObArray<Item> SelectionPrompts[kSelectionModeCount];

void BuildSelectionPromptTables()
{
    static bool built = false;
    if (built)
        return;
    built = true;
    for (const selection::ModeDefinition& definition : selection::ModeDefinitions())
        for (const selection::PromptStep& step : definition.steps)
            SelectionPrompts[ModeNumber(definition.mode)].Add(new Item(BKWLang.Get(step.text), step.kind));
}
