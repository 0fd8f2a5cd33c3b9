#pragma once
// The choices of the plane cloud filter: which side of the plane is kept, and what the kept points become.
#include "plans/arguments/MPSelectionArguements.h"

// "Both", "Positive only", "Negative only".
class MPOffsetDirTypeArgument : public MPSelectionArguement
{
    DECLARE_SERIAL(MPOffsetDirTypeArgument)
public:
    MPOffsetDirTypeArgument();
    MPArguement* Clone() override;
};

// "Points" (a point group) or "Cloud Points" (a cloud).
class MPPointFilterOutputTypeArgument : public MPSelectionArguement
{
    DECLARE_SERIAL(MPPointFilterOutputTypeArgument)
public:
    MPPointFilterOutputTypeArgument();
    MPArguement* Clone() override;
};
