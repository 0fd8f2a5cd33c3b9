#pragma once
// The ODBC connection of measurement plans: it lists a data source's tables and columns and writes and
// reads one record. Tables ("table" or "schema.table", quoted or not) and columns are found in the
// catalogue, exactly or else ignoring case, and used as quoted identifiers in its spelling. Values
// always travel as bound parameters of their column's type. Every outcome is true/false with a
// translated error text; nothing throws. The connection closes with the object.
#include "platform/core/Arrays.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

#include <memory>

class CDTKDatabase;

using BKWColumnTypeArray = CArray<int, int>;

class BKWDatabase : public CObject
{
    DECLARE_DYNAMIC(BKWDatabase)
public:
    BKWDatabase();
    ~BKWDatabase() override;
    BKWDatabase(const BKWDatabase&) = delete;
    BKWDatabase& operator=(const BKWDatabase&) = delete;

    // The connection string of a data source the operator chooses among the machine's; false with
    // "user canceled" when none is chosen, or the driver's text when it cannot be connected.
    static bool BrowseConnectString(CString& connectString, CString& error);
    // Whether a connection with the string can be opened; it is closed again.
    static bool TestConnection(const CString& connectString, CString& error);
    // Opens the connection without any dialog, closing an open one first.
    bool Connect(const CString& connectString, CString& error);
    void Close();
    bool IsConnected() const;

    bool GetDatabaseName(CString& name, CString& error);
    bool GetTableNames(CStringArray& names, CString& error);

    // Column type codes: 0 any other type (a text kind), 1 to 6 the text kinds, 7 to 13 the numeric kinds.
    static CString GetColumnTypeName(int code);
    // The table's columns in the driver's order, with their type codes and type names; false with
    // "table does not exist, NAME" for a table the data source lacks.
    bool GetColumns(const CString& table, CStringArray& names, BKWColumnTypeArray& codes, CStringArray& typeNames,
                    CString& error);

    // Without a WHERE clause: inserts one record with the named columns set to the values. With one:
    // sets the named columns of the records it selects, failing when it selects none. The table must
    // exist ("table does not exist, NAME") and have every column ("column does not exist, NAME"), and
    // each value must be one of its column's type ("value does not fit the column, NAME").
    bool WriteRow(const CString& table, const CStringArray& columns, const CStringArray& values, const CString* where,
                  CString& error);
    // The named columns of the first record the WHERE clause selects, as whole texts (empty for no value);
    // false with "invalid output data" when it selects none.
    bool ReadRow(const CString& table, const CStringArray& columns, const CString* where, CStringArray& values,
                 CString& error);

    // A WHERE clause is the plan author's own condition text, beginning "WHERE " in any case.
    static bool IsValidWhereClause(const CString* where);

private:
    // False with "not connected" when there is no connection.
    bool CheckConnected(CString& error) const;

    std::unique_ptr<CDTKDatabase> m_database;
};
