#pragma once
// Arguments holding an ODBC connection string and a database table name as text.
#include "plans/arguments/MPArguement.h"

class MPArgReturnString;

// Browsing: the connection string of a data source the author chooses becomes the value.
class MPDBConnStrArguement : public MPArguement
{
    DECLARE_SERIAL(MPDBConnStrArguement)
public:
    MPDBConnStrArguement();
    void Edit() override;
    CString GetDisplayText() override;
    CString GetValueText() override;
    int SetValueText(const CString& text) override;
    MPArguement* Clone() override;
    MPArgReturnString& Own() const;
};

// Browsing: the table chooser lists the tables of the database that the step's connection string
// (argument 0) names; the chosen table becomes the value.
class MPDBTableNameArguement : public MPArguement
{
    DECLARE_SERIAL(MPDBTableNameArguement)
public:
    MPDBTableNameArguement();
    void Edit() override;
    CString GetDisplayText() override;
    CString GetValueText() override;
    int SetValueText(const CString& text) override;
    MPArguement* Clone() override;
    MPArgReturnString& Own() const;
};
