/*
 * Defines two fixed-choice arguments whose constructors supply the type code, the label and the
 * choices. Their codes, 515 and 516, must agree with the rows of the type code table, which
 * creates these classes by name.
 */
#include "plans/arguments/MPCloudFilterArguements.h"

IMPLEMENT_SERIAL(MPOffsetDirTypeArgument, MPSelectionArguement, 0)
IMPLEMENT_SERIAL(MPPointFilterOutputTypeArgument, MPSelectionArguement, 0)

MPOffsetDirTypeArgument::MPOffsetDirTypeArgument()
{
    DefineChoices(515, "Offset Direction Type", {"Both", "Positive only", "Negative only"});
}

MPArguement* MPOffsetDirTypeArgument::Clone()
{
    return CloneInto(new MPOffsetDirTypeArgument);
}

MPPointFilterOutputTypeArgument::MPPointFilterOutputTypeArgument()
{
    DefineChoices(516, "Output Type", {"Points", "Cloud Points"});
}

MPArguement* MPPointFilterOutputTypeArgument::Clone()
{
    return CloneInto(new MPPointFilterOutputTypeArgument);
}
