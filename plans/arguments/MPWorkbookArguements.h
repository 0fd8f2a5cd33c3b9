#pragma once
// The choices of the workbook commands: how a step moves the current cell, in which direction, and
// whether a write inserts a row or overwrites the cell.
#include "plans/arguments/MPSelectionArguements.h"

// "Right", "Down", "Left", "Up".
class MPMoveDirectionTypeArguement : public MPSelectionArguement
{
    DECLARE_SERIAL(MPMoveDirectionTypeArguement)
public:
    MPMoveDirectionTypeArguement();
    MPArguement* Clone() override;
};

// "Insert", "Overwrite".
class MPWriteModeTypeArguement : public MPSelectionArguement
{
    DECLARE_SERIAL(MPWriteModeTypeArguement)
public:
    MPWriteModeTypeArguement();
    MPArguement* Clone() override;
};

// "No Position Change", "Absolute Position", "Relative Move", "Named Cell/Range in Workbook".
class MPWorkbookAddressModeTypeArguement : public MPSelectionArguement
{
    DECLARE_SERIAL(MPWorkbookAddressModeTypeArguement)
public:
    MPWorkbookAddressModeTypeArguement();
    MPArguement* Clone() override;
};
