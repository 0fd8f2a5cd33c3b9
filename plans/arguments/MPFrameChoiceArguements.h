#pragma once
// Choices of the frame constructions and rotations: the three-point method, an axis of the new
// frame and the order of Euler angles.
#include "plans/arguments/MPSelectionArguements.h"

// How three points make a frame: "Origin,X,XY" ... "Origin,X,ZY" (the last one, the Z, ZY order,
// is spelled with X in stored plans).
class MP3PTFrameTypeArguement : public MPSelectionArguement
{
    DECLARE_SERIAL(MP3PTFrameTypeArguement)
public:
    MP3PTFrameTypeArguement();
    MPArguement* Clone() override;
};

// A signed axis: "+X Axis", "-X Axis", "+Y Axis", "-Y Axis", "+Z Axis", "-Z Axis".
class MPAxisNameArguement : public MPSelectionArguement
{
    DECLARE_SERIAL(MPAxisNameArguement)
public:
    MPAxisNameArguement();
    MPArguement* Clone() override;
};

// The order of Euler angles: "XYZ", "ZYX", "ZYZ".
class MPEulerAngleTypeArguement : public MPSelectionArguement
{
    DECLARE_SERIAL(MPEulerAngleTypeArguement)
public:
    MPEulerAngleTypeArguement();
    MPArguement* Clone() override;
};
