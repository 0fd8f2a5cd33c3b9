/*
 * Defines the three choice types, codes 512 to 514, that the "Set Workbook Address" command takes.
 * Each Clone passes CloneInto a new object of the same class.
 */
#include "plans/arguments/MPWorkbookArguements.h"

IMPLEMENT_SERIAL(MPMoveDirectionTypeArguement, MPSelectionArguement, 0)
IMPLEMENT_SERIAL(MPWriteModeTypeArguement, MPSelectionArguement, 0)
IMPLEMENT_SERIAL(MPWorkbookAddressModeTypeArguement, MPSelectionArguement, 0)

MPMoveDirectionTypeArguement::MPMoveDirectionTypeArguement()
{
    // That command uses this type twice, once for the relative move and once for the automatic
    // move.
    DefineChoices(512, "Move Direction Type", {"Right", "Down", "Left", "Up"});
}

MPArguement* MPMoveDirectionTypeArguement::Clone()
{
    return CloneInto(new MPMoveDirectionTypeArguement);
}

MPWriteModeTypeArguement::MPWriteModeTypeArguement()
{
    DefineChoices(513, "Write Mode Type", {"Insert", "Overwrite"});
}

MPArguement* MPWriteModeTypeArguement::Clone()
{
    return CloneInto(new MPWriteModeTypeArguement);
}

MPWorkbookAddressModeTypeArguement::MPWorkbookAddressModeTypeArguement()
{
    // The last three choices match argument groups of the command: worksheet, column and row;
    // direction and cell count; the cell or range name.
    DefineChoices(514, "Workbook Address Mode Type",
                  {"No Position Change", "Absolute Position", "Relative Move", "Named Cell/Range in Workbook"});
}

MPArguement* MPWorkbookAddressModeTypeArguement::Clone()
{
    return CloneInto(new MPWorkbookAddressModeTypeArguement);
}
