#pragma once
// The residuals of one network instrument, or of several of one instrument type, in the instrument's
// own error components, with the one-sigma value of each component.
#include "objects/VectorNamedColGrpTgt.h"
#include "olmarek/BKWObArray.h"

class TarvoUncertGroup : public CObject
{
public:
    CString GetTitle() const;
    void AppendSummary(CStringArray& lines) const;
    void AppendTable(CStringArray& lines) const;

    CStringArray labels;
    CStringArray componentNames;
    CStringArray componentUnits;
    BKWObArray<VectorNamedColGrpTgt> residuals;
    Vector sigma;
};
