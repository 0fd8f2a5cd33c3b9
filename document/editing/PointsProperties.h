#pragma once
// Edit > Set Properties for multiple points.
#include "olmarek/BKWObArray.h"

class CTDoc;
class TargetRef;

// "Set Properties for Multiple Points" on the points: with "Set Target Offsets" each takes the two
// offsets (and its measurements too, when asked); with "Set Tolerances" each takes the dialog's
// tolerance, or loses its own when the dialog defines none. Cancel changes nothing.
void SetPropertiesOfPoints(CTDoc& doc, const BKWObArray<TargetRef>& points);
