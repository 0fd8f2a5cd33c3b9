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
    // "Browse": the ODBC data source chooser; its failure is told in a message box.
    void Edit() override;
    MPArguement* Clone() override;
    // Browsing: the connection string of a data source the author chooses becomes the value.
    void Edit() override;
};

class MPDBTableNameArguement : public MPDatabaseTextArguement
{
    DECLARE_SERIAL(MPDBTableNameArguement)
public:
    MPDBTableNameArguement();
    // "Browse": connects with the step's connection string (argument 0) and offers its tables.
    void Edit() override;
    MPArguement* Clone() override;
    // Browsing: the table chooser lists the tables of the database that the step's connection string
    // (argument 0) names; the chosen table becomes the value.
    void Edit() override;
};
