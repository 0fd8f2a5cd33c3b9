#pragma once
// The prompt lists of the selection modes, indexed by mode number: each list holds the mode's steps
// in order. Built once at start-up from the mode table; a few lists are rewritten by their users
// just before they begin their mode (plan picks, bay sections, face picks of the GD&T tools).
#include "olmarek/BKWObArray.h"
#include "view/selection/Item.h"

constexpr int kSelectionModeCount = 400;

extern BKWObArray<Item> SelectionPrompts[kSelectionModeCount];

// Fills the lists from the mode table, each prompt translated by the language object. Called once,
// after the language file is loaded; it only appends.
void BuildSelectionPromptTables();
// Builds the lists when none is filled yet.
void EnsureSelectionPromptTables();
