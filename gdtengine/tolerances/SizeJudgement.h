#pragma once

#include "gdtengine/model/Annotation.h"

namespace GDTAnalysis
{

// Judges a measured diameter against a diameter or radius tolerance's limits (inclusive within
// 1e-12) and writes the measured value, the status and one result; the radius gets half the
// diameter, the excess and the nominal. Status 3 and error 19 when the limits are undefined.
bool JudgeSize(IGDTAnnotation* tolerance, double diameter, double nominalDiameter);
} // namespace GDTAnalysis
