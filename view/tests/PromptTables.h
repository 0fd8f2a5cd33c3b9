#pragma once
// The prompt lists are built once per program, as start-up does; every test that needs them asks here.
#include "view/selection/SelectionPrompts.h"

inline void EnsureSelectionPrompts()
{
    static const bool built = (BuildSelectionPromptTables(), true);
    (void)built;
}
