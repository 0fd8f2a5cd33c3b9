#pragma once
// Report rows shared by the objects that have an axis (planes, lines, cylinders, cones).
#include "olmarek/Vector.h"

class CTDoc;
class GReportTable;

// Decimals from the job and the title "<kind> - <full name>".
void StartObjectTable(GReportTable& table, CTDoc* doc, const CString& kind, const CString& fullName);
// StartObjectTable, then the heading row of an empty cell and "X", "Y", "Z".
void StartXYZTable(GReportTable& table, CTDoc* doc, const CString& kind, const CString& fullName);
// From row 1, "Begin" and "End" and, as asked, "Direction" and its projected angles, all in the job's
// working frame; returns the row after them.
unsigned AddAxisRows(GReportTable& table, CTDoc* doc, Vector begin, Vector end, Vector direction, bool showDirection,
                     bool showAngles);
// A label in column 0 and the vector in columns 1 to 3.
void AddAxisVectorRow(GReportTable& table, unsigned row, const CString& label, const Vector& value);
// "Proj. Ang." with the three plane descriptions, then the degrees label with the direction's
// projected angles; returns the row after them.
unsigned AddProjectedAngleRows(GReportTable& table, unsigned row, const Vector& direction,
                               const char* degreesLabel = "(deg.)");
