#pragma once
// Choices of the report and delay steps: the heading level of a report section, and the unit of a wait.
#include "plans/arguments/MPSelectionArguements.h"

// "Heading 1" to "Heading 4", the report's paragraph style names.
class MPReportHeadingLevelArguement : public MPSelectionArguement
{
    DECLARE_SERIAL(MPReportHeadingLevelArguement)
public:
    MPReportHeadingLevelArguement();
    MPArguement* Clone() override;
};

// "Seconds" or "Minutes".
class MPTimeUnitsArguement : public MPSelectionArguement
{
    DECLARE_SERIAL(MPTimeUnitsArguement)
public:
    MPTimeUnitsArguement();
    MPArguement* Clone() override;
};
