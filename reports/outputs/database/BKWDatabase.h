#pragma once
// One connection to an ODBC data source, through which plan steps write and read single records.
// Values always travel as bound parameters; table and column names are quoted identifiers. The
// connection closes with the object. Error texts are translated.
#include "platform/core/Arrays.h"
#include "platform/core/CString.h"

#include <memory>

namespace odbc {
class Connection;
}

class BKWDatabase
{
public:
    BKWDatabase();
    ~BKWDatabase();
    BKWDatabase(const BKWDatabase&) = delete;
    BKWDatabase& operator=(const BKWDatabase&) = delete;

    // Opens the connection without asking the operator; false with "invalid argument" (an empty
    // connection string), "user canceled" or the data source's error text.
    bool Connect(const CString& connectString, CString& error);

    // Without a WHERE clause: inserts one row with the named columns set to the values. With one:
    // sets the named columns of the rows it selects, failing when it selects none. The lists must
    // be of the same, non-zero length and the table must have every column.
    bool PutRecord(const CString& table, const CStringArray& columns, const CStringArray& values,
                   const CString* where, CString& error);
    // The named columns of the first row the WHERE clause selects, as texts (empty for no value);
    // false, values untouched, when it selects none.
    bool GetRecord(const CString& table, const CStringArray& columns, const CString& where, CStringArray& values,
                   CString& error);

    // The connected database's name, and the names of its tables.
    bool GetDatabaseName(CString& name, CString& error);
    bool GetTableNames(CStringArray& names, CString& error);

    // A WHERE clause is the plan author's own condition text: not empty and beginning "WHERE ".
    static bool IsWhereClause(const CString& where);

private:
    // False with "not connected" when there is no connection.
    bool CheckConnected(CString& error) const;
    CString Quote(const CString& name) const;

    std::unique_ptr<odbc::Connection> m_connection;
};
