#pragma once
// Report rows shared by the objects that have an axis (planes, lines, cylinders, cones).
#include "olmarek/Vector.h"

class CTDoc;
class GReportTable;

// Decimals from the job and the title "<kind> - <full name>".
void StartObjectTable(GReportTable& table, CTDoc* doc, const CString& kind, const CString& fullName);
// A label in column 0 and the vector in columns 1 to 3.
void AddAxisVectorRow(GReportTable& table, unsigned row, const CString& label, const Vector& value);
// "Proj. Ang." with the three plane descriptions, then the degrees label with the direction's
// projected angles; returns the row after them.
unsigned AddProjectedAngleRows(GReportTable& table, unsigned row, const Vector& direction,
                               const char* degreesLabel = "(deg.)");
