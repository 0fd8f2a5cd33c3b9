#pragma once
// What the inspection found in the measured job: where the tracker stands, each feature against its
// nominal and the GD&T checks, in millimetres.
#include <ostream>

class CTDoc;

namespace inspection
{

void PrintSummary(CTDoc& doc, std::ostream& out);

} // namespace inspection
