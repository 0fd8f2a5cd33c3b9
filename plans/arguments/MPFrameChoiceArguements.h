#pragma once
// Choices of the frame constructions: the three-point method and an axis of the new frame.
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
