#include "plans/arguments/MPFrameChoiceArguements.h"

IMPLEMENT_SERIAL(MP3PTFrameTypeArguement, MPSelectionArguement, 0)
IMPLEMENT_SERIAL(MPAxisNameArguement, MPSelectionArguement, 0)
IMPLEMENT_SERIAL(MPEulerAngleTypeArguement, MPSelectionArguement, 0)

MP3PTFrameTypeArguement::MP3PTFrameTypeArguement()
{
    DefineChoices(152, "3Pt Frame Construction Method",
                  {"Origin,X,XY", "Origin,X,XZ", "Origin,Y,YX", "Origin,Y,YZ", "Origin,Z,ZX", "Origin,X,ZY"});
}

MPArguement* MP3PTFrameTypeArguement::Clone()
{
    return CloneInto(new MP3PTFrameTypeArguement);
}

MPAxisNameArguement::MPAxisNameArguement()
{
    DefineChoices(280, "Axis Identifier", {"+X Axis", "-X Axis", "+Y Axis", "-Y Axis", "+Z Axis", "-Z Axis"});
}

MPArguement* MPAxisNameArguement::Clone()
{
    return CloneInto(new MPAxisNameArguement);
}

MPEulerAngleTypeArguement::MPEulerAngleTypeArguement()
{
    DefineChoices(281, "Euler Angle Type", {"XYZ", "ZYX", "ZYZ"});
}

MPArguement* MPEulerAngleTypeArguement::Clone()
{
    return CloneInto(new MPEulerAngleTypeArguement);
}
