#include "plans/arguments/MPReportChoiceArguements.h"

IMPLEMENT_SERIAL(MPReportHeadingLevelArguement, MPSelectionArguement, 0)
IMPLEMENT_SERIAL(MPTimeUnitsArguement, MPSelectionArguement, 0)

MPReportHeadingLevelArguement::MPReportHeadingLevelArguement()
{
    DefineChoices(225, "Word Headings", {"Heading 1", "Heading 2", "Heading 3", "Heading 4"});
}

MPArguement* MPReportHeadingLevelArguement::Clone()
{
    return CloneInto(new MPReportHeadingLevelArguement);
}

MPTimeUnitsArguement::MPTimeUnitsArguement()
{
    DefineChoices(205, "Time Units", {"Seconds", "Minutes"});
}

MPArguement* MPTimeUnitsArguement::Clone()
{
    return CloneInto(new MPTimeUnitsArguement);
}
