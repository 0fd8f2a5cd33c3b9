#pragma once
// A list of numbers typed in by the plan author; the whole list may also refer to a double list
// elsewhere in the plan.
#include "plans/arguments/MPArguement.h"

class MPArgReturnDoubleList;

class MPDoubleListArguement : public MPArguement
{
    DECLARE_SERIAL(MPDoubleListArguement)
public:
    MPDoubleListArguement();
    // The value cell is never typed into.
    int SetMode(int row, int column, const CString& mode, GridDialog* grid) override;
    // The reference text, else the own list: "", "1.5", "1.5, 2" or "1.5, 2,....." for three and more.
    CString GetDisplayText() override;
    // A copy holding the numbers of the list in use, without a reference of its own.
    MPArguement* Clone() override;
    MPArgReturnDoubleList& Own() const;
    // "Enter Values": the numbers in their list dialog.
    void Edit() override;
};
