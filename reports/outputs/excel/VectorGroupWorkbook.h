#pragma once
// A vector group written to a new Excel workbook, one vector a row.
#include "platform/core/CString.h"

class CTDoc;
class VectorContainer;

// A heading row ("Name", "X1", "Y1", "Z1", " ", "X2", "Y2", "Z2", " ", "dx", "dy", "dz", " ", "mag"), then
// row i + 1 for vector i: its name, start and end in the working frame, the vector in the working
// frame's axes and its signed length; a vector the group's out-of-tolerance-only setting hides leaves
// its row empty. Written beside the path and renamed over it once complete, so a failed write leaves an
// earlier file; false when not written.
bool ExportVectorGroupToWorkbook(const CTDoc& doc, const VectorContainer& group, const CString& path);
