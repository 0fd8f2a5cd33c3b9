#pragma once
// Arguments that name an instrument: its id number in the job, and the model name of an instrument
// type picked from the models of the instrument database.
#include "plans/arguments/MPArguement.h"

class MPArgReturnInt;
class MPArgReturnString;

class MPInstArguement : public MPArguement
{
    DECLARE_SERIAL(MPInstArguement)
public:
    MPInstArguement();
    CString GetDisplayText() override;
    CString GetValueText() override;
    // "%d"; a text that is no number sets the id to 0 and is refused.
    int SetValueText(const CString& text) override;
    MPArguement* Clone() override;
    MPArgReturnInt& Own() const;
};

class MPInstTypeNameArguement : public MPArguement
{
    DECLARE_SERIAL(MPInstTypeNameArguement)
public:
    MPInstTypeNameArguement();
    // "Current List": a drop-down of the models; otherwise a cell that is not typed into.
    int SetMode(int row, int column, const CString& mode, GridDialog* grid) override;
    CString GetDisplayText() override;
    CString GetValueText() override;
    // Only a chosen model is taken; typed text is refused by the base.
    int SetChoice(const CString& text) override;
    MPArguement* Clone() override;
    MPArgReturnString& Own() const;

    const CStringArray& GetChoices() const { return m_choices; }

private:
    // The models of the database rows that are no variant, in the database's order.
    void LoadTypeNames();

    CStringArray m_choices;
};
