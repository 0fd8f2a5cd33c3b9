#pragma once
// Directions expressed in a frame of the active collection named by the operator's data.
#include "olmarek/Vector.h"
#include "platform/core/CString.h"

class CTDoc;

// The direction turned into the named frame (the rotation of the frame's inverse transform); an empty
// name leaves it unchanged. A frame that the active collection lacks is reported in a message box, and
// the result is false.
bool RotateToNamedFrame(CTDoc& doc, const Vector& direction, const CString& frameName, Vector& result);
