#pragma once
// The "Instruments" sheet: one column listing each instrument of the active collection, in index
// order, with its position and fixed-angle rotation in the working frame and its measurement count.
#include "reports/sheets/CRepView.h"

class CRepViewI : public CRepView
{
    DECLARE_DYNCREATE(CRepViewI)
public:
    CRepViewI();

    void OnInitialUpdate() override;
    void BuildSheet() override;
    // The heading and five rows per instrument from row 2.
    void FillInstruments();

    // Decimals of the positions and rotations; "Precision..." leaves them alone.
    int m_decimals = 4;
};
