#pragma once
// What the reference-list commands share: a new list entry owned by the running step.
#include "app/CTApp.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturnArgList.h"
#include "plans/commands/CommandFrame.h"

#include <initializer_list>
#include <utility>

// The list of argument 0, read quietly; null after failing the step with "Error reading List
// Argument", or with the text for an empty list when one is given.
inline MPArgReturnArgList* ListArgument(CTDoc& doc, MPStep& step, int typeCode, const char* emptyText)
{
    auto* list = step.GetArgumentAs<MPArgReturnArgList>(0, typeCode, true);
    if (!list) {
        FailStep(doc, step, BKWLang.Get("Error reading List Argument"));
        return nullptr;
    }
    if (emptyText && list->m_entries.GetSize() == 0) {
        FailStep(doc, step, BKWLang.Get(emptyText));
        return nullptr;
    }
    return list;
}

// Writes each text into its text argument, each read just before; false after a read failed the step.
inline bool WriteTexts(MPStep& step, std::initializer_list<std::pair<int, const CString*>> texts)
{
    for (const auto& [argument, text] : texts) {
        auto* value = step.GetArgumentAs<MPArgReturnString>(argument, 103);
        if (!value)
            return false;
        value->m_value = *text;
    }
    return true;
}

// The plan a new entry of a list built from the job belongs to: the application's active plan, or
// the step's own when there is none.
inline MPWrapper* ActivePlanOf(MPStep& step)
{
    const CTApp* app = GetTheApp();
    MPWrapper* active = app ? app->GetActiveMP() : nullptr;
    return active ? active : step.GetWrapper();
}

// A new entry of the list owned by the plan and the running step, in its class's first allowed mode
// or with its mode left empty.
template <class Entry> Entry* NewListEntry(MPStep& step, MPWrapper* plan, bool firstMode)
{
    auto* entry = new Entry;
    entry->SetWrapper(plan);
    entry->SetStep(&step);
    if (firstMode)
        entry->GetMode();
    return entry;
}
