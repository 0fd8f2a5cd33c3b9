#pragma once
// Arguments of the vector group commands: a vector group's name as text, and the two choices of its
// colour scale (ranging method and base colour).
#include "plans/arguments/MPSelectionArguements.h"
#include "plans/arguments/MPTypedTextArguements.h"

// The name of a vector group; it may also take a string or an object name.
class MPVectorGroupNameArguement : public MPArguement
{
    DECLARE_SERIAL(MPVectorGroupNameArguement)
public:
    MPVectorGroupNameArguement();
    VELTRANE_NAME_ARGUMENT_OPERATIONS
};

// How a colour scale maps values: the four ranging methods in code order.
class MPColorRangingMethodArguement : public MPSelectionArguement
{
    DECLARE_SERIAL(MPColorRangingMethodArguement)
public:
    MPColorRangingMethodArguement();
    MPArguement* Clone() override;
};

// One of a colour scale's base colours: "Red", "Green", "Blue".
class MPBaseColorArguement : public MPSelectionArguement
{
    DECLARE_SERIAL(MPBaseColorArguement)
public:
    MPBaseColorArguement();
    MPArguement* Clone() override;
};
