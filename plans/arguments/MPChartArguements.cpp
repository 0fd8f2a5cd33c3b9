#include "plans/arguments/MPChartArguements.h"

IMPLEMENT_SERIAL(MPChartNameArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPChartTypeArguement, MPSelectionArguement, 0)
IMPLEMENT_SERIAL(MPDataSetTypeArguement, MPSelectionArguement, 0)

MPChartNameArguement::MPChartNameArguement()
{
    Retype(320, "Chart Name");
    LimitToNames({320, 103});
}

MPChartTypeArguement::MPChartTypeArguement()
{
    DefineChoices(300, "Chart Type", {"Run Chart", "Individual X - Moving Range", "Bullseye Chart"});
}

MPArguement* MPChartTypeArguement::Clone()
{
    return CloneInto(new MPChartTypeArguement);
}

MPDataSetTypeArguement::MPDataSetTypeArguement()
{
    DefineChoices(310, "Vector Component", {"X", "Y", "Z", "Magnitude"});
}

MPArguement* MPDataSetTypeArguement::Clone()
{
    return CloneInto(new MPDataSetTypeArguement);
}
