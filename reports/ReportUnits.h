#pragma once
// The line that names the job's length unit on a report: "UNITS: " and the unit's name.
#include "olmarek/BKWObArray.h"
#include "platform/core/CString.h"

class CTDoc;

// The unit's name is left empty without a job or for a unit the job does not know.
CString UnitsLine(const CTDoc* doc);

// Whether a report's instructions hold a title, beneath which the line stands; a report without one
// begins with the line.
bool HasTitle(const BKWObArray<CObject>& instructions);
