/*
 * Fixes the type codes, labels and choices of the vector group arguments in their constructors.
 * Each selection type's Clone hands CloneInto a new object of its own class, so the copy already
 * has that class's definition; the name argument gets its Clone from a macro.
 */
#include "plans/arguments/MPVectorGroupArguements.h"

#include "plans/arguments/MPArgReturn.h"

IMPLEMENT_SERIAL(MPVectorGroupNameArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPColorRangingMethodArguement, MPSelectionArguement, 0)
IMPLEMENT_SERIAL(MPBaseColorArguement, MPSelectionArguement, 0)

MPVectorGroupNameArguement::MPVectorGroupNameArguement()
{
    // The list of codes begins with the argument's own, 138, and adds the string and object name
    // types it may also take.
    Define(138, "Vector Group Name", {"Enter Value", "Reference"}, {138, 103, 144}, new MPArgReturnString);
}

VELTRANE_NAME_ARGUMENT_BODIES(MPVectorGroupNameArguement)
VELTRANE_NAME_ARGUMENT_CLONE(MPVectorGroupNameArguement)

MPColorRangingMethodArguement::MPColorRangingMethodArguement()
{
    // The position of a string is its code, so inserting one in the middle would renumber those
    // after it.
    DefineChoices(283, "Color Range Method",
                  {"Use Object Color (No Colorization)", "Toleranced (Go / No-Go)", "Toleranced (Continuous)",
                   "Continuous Over Entire Range"});
}

MPArguement* MPColorRangingMethodArguement::Clone()
{
    return CloneInto(new MPColorRangingMethodArguement);
}

MPBaseColorArguement::MPBaseColorArguement()
{
    DefineChoices(284, "Base Color Type", {"Red", "Green", "Blue"});
}

MPArguement* MPBaseColorArguement::Clone()
{
    return CloneInto(new MPBaseColorArguement);
}
