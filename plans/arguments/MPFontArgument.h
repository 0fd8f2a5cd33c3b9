#pragma once
// The font of a message: typed as "face::size", chosen in the font dialog, referenced, or taken from
// a font variable of the plan.
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPArguement.h"

class MPFontArgument : public MPArguement
{
    DECLARE_SERIAL(MPFontArgument)
public:
    MPFontArgument();
    int SetMode(int row, int column, const CString& mode, GridDialog* grid) override;
    // In "Dialog Entry": the font dialog on the value, which takes the face, style, size and colour on OK.
    void Edit() override;
    // "face::size"; the variable name in "Variable".
    CString GetDisplayText() override;
    CString GetValueText() override;
    // "face::size" with a face and a size above 0 sets both; the variable name in "Variable".
    int SetValueText(const CString& text) override;
    // In "Variable": a copy of the font variable's value, null without one.
    MPArgReturn* GetValue() override;
    MPArguement* Clone() override;
    MPArgReturnFont& Own() const;

    // The remote form: face, point size, red, green, blue. Exactly five items or nothing changes.
    bool SetRemoteItems(const CStringArray& items);
    void GetRemoteItems(CStringArray& items);
};
