#pragma once
// Text lists typed in by the plan author: plain texts, group names and object names. The whole list
// may also refer to a list of the same kind elsewhere in the plan.
#include "plans/arguments/MPArguement.h"

class MPArgReturnStringList;

class MPBaseNameListArguement : public MPArguement
{
    DECLARE_SERIAL(MPBaseNameListArguement)
public:
    MPBaseNameListArguement();
    // The value cell is never typed into.
    int SetMode(int row, int column, const CString& mode, GridDialog* grid) override;
    // The reference text, else the own list: "", "a", "a, b" or "a, b,....." for three and more.
    CString GetDisplayText() override;
    // "Enter Values": the texts in their list dialog.
    void Edit() override;
    // A copy holding the texts of the list in use, without a reference of its own.
    MPArguement* Clone() override;
    MPArgReturnStringList& Own() const;

protected:
    // The subclasses' type code, type name and accepted type.
    void DefineList(int typeCode, const char* typeName);
    // Gives the copy this argument's definition and the texts of the list in use.
    MPArguement* CloneInto(MPBaseNameListArguement* copy);
};

class MPStringListArguement : public MPBaseNameListArguement
{
    DECLARE_SERIAL(MPStringListArguement)
public:
    MPStringListArguement();
    MPArguement* Clone() override;
};

class MPGroupNameListArguement : public MPBaseNameListArguement
{
    DECLARE_SERIAL(MPGroupNameListArguement)
public:
    MPGroupNameListArguement();
    MPArguement* Clone() override;
};

class MPObjectNameListArguement : public MPBaseNameListArguement
{
    DECLARE_SERIAL(MPObjectNameListArguement)
public:
    MPObjectNameListArguement();
    MPArguement* Clone() override;
};
