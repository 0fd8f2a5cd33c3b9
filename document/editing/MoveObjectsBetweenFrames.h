#pragma once
// Objects carried from one frame to another, shown on the way.
#include "document/database/BlobRef.h"
#include "olmarek/BKWObArray.h"
#include "platform/core/WinTypes.h"

class Blob;
class CTDoc;

// Every object that the list still names keeps, in the destination frame, the coordinates it had in the
// source frame (motion destination x inverse(source)); with more than two positions the intermediate
// ones are drawn first, the last position is the whole motion.
void MoveObjectsBetweenFrames(CTDoc& doc, const BKWObArray<BlobRef>& objects, const Blob& source,
                              const Blob& destination, WORD positions);
