#pragma once
// Choice arguments of the object and name commands: an object type, a frame plane and a text the
// program makes (version, file names, date and time).
#include "plans/arguments/MPSelectionArguements.h"

// "Any" or an object type name.
class MPObjectTypeArguement : public MPSelectionArguement
{
    DECLARE_SERIAL(MPObjectTypeArguement)
public:
    MPObjectTypeArguement();
    MPArguement* Clone() override;
};

// "XY Plane", "XZ Plane", "YZ Plane".
class MPPlaneTypeArgument : public MPSelectionArguement
{
    DECLARE_SERIAL(MPPlaneTypeArgument)
public:
    MPPlaneTypeArgument();
    MPArguement* Clone() override;
};

// "Cartesian", "Cylindric", "Polar".
class MPCoordinateSystemTypeArgument : public MPSelectionArguement
{
    DECLARE_SERIAL(MPCoordinateSystemTypeArgument)
public:
    MPCoordinateSystemTypeArgument();
    MPArguement* Clone() override;
};

// The texts "Make a System String" makes.
class MPSystemStringArguement : public MPSelectionArguement
{
    DECLARE_SERIAL(MPSystemStringArguement)
public:
    MPSystemStringArguement();
    MPArguement* Clone() override;
};
