#pragma once
// The archive form of a font description: height, width, escapement, orientation and weight
// (32-bit each), the eight byte fields in declaration order, then the face name.
#include "platform/ui/LogFont.h"

class CArchive;

// Reading clears the description first and keeps as much of the face as fits LF_FACESIZE - 1 bytes, cut at a character
// boundary.
void SerializeLOGFONT(CArchive& ar, LOGFONT& font);
