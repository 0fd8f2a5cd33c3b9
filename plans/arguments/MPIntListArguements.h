#pragma once
// Integer lists typed in by the plan author: plain integers and instrument ids. The whole list may
// also refer to a list of the same kind elsewhere in the plan.
#include "plans/arguments/MPArguement.h"

class MPArgReturnIntList;

class MPBaseIntListArguement : public MPArguement
{
    DECLARE_SERIAL(MPBaseIntListArguement)
public:
    MPBaseIntListArguement();
    // The value cell is never typed into.
    int SetMode(int row, int column, const CString& mode, GridDialog* grid) override;
    // The reference text, else the own list: "", "7", "7, 8" or "7, 8,....." for three and more.
    CString GetDisplayText() override;
    // A copy holding the integers of the list in use, without a reference of its own.
    MPArguement* Clone() override;
    MPArgReturnIntList& Own() const;
    // "Enter Values": the integers in their list dialog.
    void Edit() override;

protected:
    MPBaseIntListArguement(int typeCode, const char* typeName);
    // Gives the copy this argument's definition and the integers of the list in use.
    MPArguement* CloneInto(MPBaseIntListArguement* copy);
};

class MPIntListArguement : public MPBaseIntListArguement
{
    DECLARE_SERIAL(MPIntListArguement)
public:
    MPIntListArguement();
    MPArguement* Clone() override;
};

class MPInstIDListArguement : public MPBaseIntListArguement
{
    DECLARE_SERIAL(MPInstIDListArguement)
public:
    MPInstIDListArguement();
    MPArguement* Clone() override;
};
