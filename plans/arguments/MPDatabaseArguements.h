#pragma once
// Arguments holding an ODBC connection string and a database table name as text.
#include "plans/arguments/MPArguement.h"

class MPArgReturnString;

// A text argument of a database designation: the value is the typed or referenced text.
class MPDatabaseTextArguement : public MPArguement
{
public:
    CString GetDisplayText() override;
    CString GetValueText() override;
    int SetValueText(const CString& text) override;
    MPArgReturnString& Own() const;

protected:
    MPArguement* CloneInto(MPDatabaseTextArguement* copy);
};

class MPDBConnStrArguement : public MPDatabaseTextArguement
{
    DECLARE_SERIAL(MPDBConnStrArguement)
public:
    MPDBConnStrArguement();
    MPArguement* Clone() override;
    // Browsing: the connection string of a data source the author chooses becomes the value.
    void Edit() override;
};

class MPDBTableNameArguement : public MPDatabaseTextArguement
{
    DECLARE_SERIAL(MPDBTableNameArguement)
public:
    MPDBTableNameArguement();
    MPArguement* Clone() override;
    // Browsing: the table chooser lists the tables of the database that the step's connection string
    // (argument 0) names; the chosen table becomes the value.
    void Edit() override;
};
