/*
 * Defines four arguments whose value is picked from a fixed set of texts. Each constructor gives
 * DefineChoices a type code, a type name and the choices, and everything else but Clone is left to
 * MPSelectionArguement.
 */
#include "plans/arguments/MPObjectChoiceArguements.h"

IMPLEMENT_SERIAL(MPObjectTypeArguement, MPSelectionArguement, 0)
IMPLEMENT_SERIAL(MPPlaneTypeArgument, MPSelectionArguement, 0)
IMPLEMENT_SERIAL(MPCoordinateSystemTypeArgument, MPSelectionArguement, 0)
IMPLEMENT_SERIAL(MPSystemStringArguement, MPSelectionArguement, 0)

MPObjectTypeArguement::MPObjectTypeArguement()
{
    DefineChoices(285, "Object Type",
                  {"Any", "Circle", "Cloud", "Cone", "Curves", "Cylinder", "Ellipse", "Frame", "Line", "Paraboloid",
                   "Perimeter", "Plane", "Point Group", "Poly Surface", "Sphere", "Spline", "Surface", "Vector Group"});
}

MPArguement* MPObjectTypeArguement::Clone()
{
    // The new object must be of this very class, because CloneInto fills the object it is given
    // and cannot choose its class. The other three Clone methods follow the same pattern.
    return CloneInto(new MPObjectTypeArguement);
}

MPPlaneTypeArgument::MPPlaneTypeArgument()
{
    DefineChoices(286, "MP Plane Type", {"XY Plane", "XZ Plane", "YZ Plane"});
}

MPArguement* MPPlaneTypeArgument::Clone()
{
    return CloneInto(new MPPlaneTypeArgument);
}

MPCoordinateSystemTypeArgument::MPCoordinateSystemTypeArgument()
{
    DefineChoices(287, "Coordinate System Type", {"Cartesian", "Cylindric", "Polar"});
}

MPArguement* MPCoordinateSystemTypeArgument::Clone()
{
    return CloneInto(new MPCoordinateSystemTypeArgument);
}

MPSystemStringArguement::MPSystemStringArguement()
{
    DefineChoices(270, "System String",
                  {"VX Version", "DOV Filename", "MP Filename", "Date & Time", "Date", "Date (Short)", "Time"});
}

MPArguement* MPSystemStringArguement::Clone()
{
    return CloneInto(new MPSystemStringArguement);
}
