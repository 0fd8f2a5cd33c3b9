/*
 * Sets up one free-text argument and two fixed-choice arguments, each fully described in its
 * constructor, so an object made by name from its type code is ready for use. Clone starts from
 * such a fresh object and has the base class fill it.
 */
#include "plans/arguments/MPChartArguements.h"

#include "plans/arguments/MPArgReturn.h"

IMPLEMENT_SERIAL(MPChartNameArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPChartTypeArguement, MPSelectionArguement, 0)
IMPLEMENT_SERIAL(MPDataSetTypeArguement, MPSelectionArguement, 0)

MPChartNameArguement::MPChartNameArguement()
{
    // The second list holds the type codes a reference may have: another chart name (320) or a
    // string (103).
    Define(320, "Chart Name", {"Enter Value", "Reference"}, {320, 103}, new MPArgReturnString);
}

VELTRANE_NAME_ARGUMENT_BODIES(MPChartNameArguement)
VELTRANE_NAME_ARGUMENT_CLONE(MPChartNameArguement)

MPChartTypeArguement::MPChartTypeArguement()
{
    DefineChoices(300, "Chart Type", {"Run Chart", "Individual X - Moving Range", "Bullseye Chart"});
}

MPArguement* MPChartTypeArguement::Clone()
{
    return CloneInto(new MPChartTypeArguement);
}

MPDataSetTypeArguement::MPDataSetTypeArguement()
{
    DefineChoices(310, "Vector Component", {"X", "Y", "Z", "Magnitude"});
}

MPArguement* MPDataSetTypeArguement::Clone()
{
    return CloneInto(new MPDataSetTypeArguement);
}
