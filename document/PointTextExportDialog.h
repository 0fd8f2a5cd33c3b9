#pragma once
// Points written to a text file with the options the operator chooses in "ASCII Export".
#include "olmarek/BKWObArray.h"
#include "platform/core/CString.h"

class CTDoc;
class TargetRef;

// "ASCII Export" on the path, its coordinate system preset from the axis code (1 Cartesian,
// 2 cylindric, 3 polar); on OK the points are written with the chosen options and the file opened
// with the desktop's program for it. False on Cancel or when the file was not written.
bool ExportPointsWithOptions(CTDoc& doc, const CString& path, const BKWObArray<TargetRef>& points, int axisCode);
