#pragma once
// Arguments holding one plain value: an integer, a double, a flag, a text, a multi-line text, and the
// placeholder for type codes the program does not know.
#include "plans/arguments/MPArguement.h"

class MPArgReturnDouble;
class MPArgReturnInt;
class MPArgReturnString;

class MPIntArguement : public MPArguement
{
    DECLARE_SERIAL(MPIntArguement)
public:
    MPIntArguement();
    int SetMode(int row, int column, const CString& mode, GridDialog* grid) override;
    CString GetDisplayText() override;
    CString GetValueText() override;
    int SetValueText(const CString& text) override;
    MPArgReturn* GetValue() override;
    MPArguement* Clone() override;
    MPArgReturnInt& Own() const;
};

class MPDoubleArguement : public MPArguement
{
    DECLARE_SERIAL(MPDoubleArguement)
public:
    MPDoubleArguement();
    int SetMode(int row, int column, const CString& mode, GridDialog* grid) override;
    CString GetDisplayText() override;
    CString GetValueText() override;
    int SetValueText(const CString& text) override;
    MPArgReturn* GetValue() override;
    MPArguement* Clone() override;
    MPArgReturnDouble& Own() const;

    // Decimals shown; -1: the job's display decimals, at least 6. Neither stored nor copied.
    int m_decimals = -1;

private:
    CString Format(double value) const;
};

class MPBoolArguement : public MPArguement
{
    DECLARE_SERIAL(MPBoolArguement)
public:
    MPBoolArguement();
    CString GetDisplayText() override;
    CString GetValueText() override;
    // "TRUE" or "FALSE" in any case, else an integer as read.
    int SetValueText(const CString& text) override;
    MPArguement* Clone() override;
};

class MPStringArguement : public MPArguement
{
    DECLARE_SERIAL(MPStringArguement)
public:
    MPStringArguement();
    int SetMode(int row, int column, const CString& mode, GridDialog* grid) override;
    CString GetDisplayText() override;
    CString GetValueText() override;
    int SetValueText(const CString& text) override;
    // A referenced text list or object name is turned into the own text first.
    MPArgReturn* GetValue() override;
    MPArguement* Clone() override;
    MPArgReturnString& Own() const;
};

class MPMultilineEditTextArguement : public MPArguement
{
    DECLARE_SERIAL(MPMultilineEditTextArguement)
public:
    MPMultilineEditTextArguement();
    int SetMode(int row, int column, const CString& mode, GridDialog* grid) override;
    // In "Edit Text": the lines in the "Edit Text" dialog, taken back on OK.
    void Edit() override;
    CString GetDisplayText() override;
    // The lines joined with "; ".
    CString GetValueText() override;
    // A referenced text becomes the one own line.
    MPArgReturn* GetValue() override;
    MPArguement* Clone() override;
};

// Made for an unknown type code: type 99 "Invalid", no modes, no value, an empty stored form.
class MPDummyArguement : public MPArguement
{
    DECLARE_SERIAL(MPDummyArguement)
public:
    MPDummyArguement();
    void Serialize(CArchive& ar) override;
    MPArguement* Clone() override;
};
