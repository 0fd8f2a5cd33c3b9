#pragma once
// The residuals of one network instrument, or of several of one instrument type, in the instrument's
// own error components, with the one-sigma value of each component.
#include "objects/VectorNamedColGrpTgt.h"
#include "olmarek/BKWObArray.h"
#include "reports/Wiggle.h"

class TarvoUncertGroup : public CObject
{
public:
    CString GetTitle() const;
    void AppendSummary(CStringArray& lines) const;
    void AppendTable(CStringArray& lines) const;
    // An individual X / moving range chart of component 0, 1 or 2 of the residuals, kept in
    // `charts`, its window opened. Another component throws CInvalidArgException.
    void MakeControlChart(int component);

    CStringArray labels;
    CStringArray componentNames;
    CStringArray componentUnits;
    BKWObArray<VectorNamedColGrpTgt> residuals;
    Vector sigma;
    // The charts made from this group; they name the active collection without being in its list.
    BKWObArray<Wiggle> charts;
};
