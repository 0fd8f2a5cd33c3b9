#pragma once
// The program's layer over the ODBC call interface, on the framework's connection to a data source:
// its tables, columns and type information, direct execution with the driver's messages as the error
// text, schema set-up and the data sources of the machine. Results are true/false with an error text; nothing
// throws. Each operation releases its statements before it returns; reads are not re-entrant.
#include "platform/core/Arrays.h"
#include "platform/core/CString.h"
#include "reports/outputs/database/CDatabase.h"
#include "reports/outputs/database/OdbcCalls.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CDTKStatement;
struct CDTKSchema;

// One row of the driver's type information.
struct CDTKDataTypeInfo {
    unsigned char typeName[129];
    short dataType;
    int columnSize;
    unsigned char literalPrefix[129];
    unsigned char literalSuffix[129];
    unsigned char createParams[129];
    int createParamCount; // 0 for empty create parameters, else their commas plus 1
    short nullable;
    short caseSensitive;
    short searchable;
    short unsignedAttribute;
    short fixedPrecScale;
    short autoUniqueValue;
    unsigned char localTypeName[129];
    short minimumScale;
    short maximumScale;
};

// A statement parameter of the SQL type: a text the driver converts, or a value already converted.
struct CDTKParameter {
    enum Kind { kText, kInteger, kFloating, kDate, kTimestamp };
    CString value;
    short sqlType;
    Kind kind = kText;
    long long integer = 0;
    double floating = 0;
    odbc::Timestamp timestamp = {}; // a date's time of day is not sent
};

// A table of the data source; the schema is empty for a driver without schemas.
struct CDTKTableName {
    CString schema;
    CString name;
};

// The rows of the driver's type information; the caller owns the records.
using CDTKDataTypeInfoArray = CTypedPtrArray<CPtrArray, CDTKDataTypeInfo*>;

using CDTKTypeCodeArray = CArray<short, short>;

struct CDTKColumnInfo {
    CString name;
    short sqlType;
};


class CDTKDatabase : public CDatabase
{
public:
    // The own environment serves only the list of data sources.
    CDTKDatabase();
    ~CDTKDatabase() override;

    // The driver's name of the database.
    CString GetDatabaseName() const;
    // The name between the driver's identifier quotes ("\"" when it names none), quotes in it doubled.
    CString QuoteIdentifier(const CString& name) const;
    // The table's quoted name, after its quoted schema and a dot when it has one.
    CString QuoteTable(const CDTKTableName& table) const;

    // Runs the statement; its parameter markers take the parameters in order. noData tells that the
    // driver answered SQL_NO_DATA (a searched update or delete that met no row), which is success.
    bool ExecDirect(const CString& sql, const std::vector<CDTKParameter>& parameters, CString& error,
                    bool* noData = nullptr);
    // Runs the statement on the caller's statement, which stays allocated for binding and fetching.
    bool ExecOnStatement(const CString& sql, CDTKStatement& statement, CString& error);

    // Every table of the data source (views and system tables included), with its schema. The list is
    // emptied once the catalog call has run; rows read before a failing fetch stay.
    bool GetTables(std::vector<CDTKTableName>& tables, CString& error);
    bool GetTableNames(CStringArray& names, CString& error);
    // The names and SQL type codes of the columns of exactly this table, in the driver's order; both
    // lists are needed ("invalid argument" without one).
    bool GetColumns(const CDTKTableName& table, CStringArray* names, CDTKTypeCodeArray* types, CString& error);
    // The columns of the query's result, with their SQL type codes, as the server resolves what it names.
    bool GetResultColumns(const CString& query, std::vector<CDTKColumnInfo>& columns, CString& error);
    // The driver's types for the SQL type; a driver without a SQL_DOUBLE type gets "DOUBLE PRECISION".
    // The records the list held before are deleted first.
    bool GetTypeInfo(short sqlType, CDTKDataTypeInfoArray& rows);
    // Deletes the records and empties the list.
    static void FreeTypeInfo(CDTKDataTypeInfoArray& rows);
    // Whether the data source has the table, compared without regard to case.
    bool TableExists(const CString& table);

    // Sets the exists flag of each table of the schema that the data source has (exact names).
    void MarkExistingTables(CDTKSchema& schema);
    // Creates the schema's tables, optionally dropping them first; false at the first that fails.
    bool CreateDataSchema(CDTKSchema& schema, bool dropFirst);
    // COUNT(*) and the largest IDENTITYCOL value of a table of the data source.
    bool GetRowCount(const CString& table, std::uint32_t& count);
    bool GetMaxIdentity(const CString& table, std::uint32_t& value);
    // The user and system data sources of the machine.
    bool GetDataSources(CStringArray& names, CStringArray& descriptions);

    // The framework's: throws the database exception of the return code for this connection and the
    // statement.
    [[noreturn]] void ThrowDBException(short result, odbc::Handle statement = nullptr) override;

    // Appends the statement's diagnostic messages.
    static void GetDiagnostics(odbc::Handle statement, CStringArray& messages);

    // The error text of a failed call on the statement: "invalid handle" or its diagnostics.
    static CString CallError(short result, odbc::Handle statement);

private:
    // Runs the catalog of tables: `listed` once it has run, then `row` for each table fetched.
    bool ReadTables(const std::function<void()>& listed,
                    const std::function<void(const CString& schema, const CString& name)>& row, CString& error);
    // Binds the parameter; a text one is bound from the text, which must live until the statement has run.
    static short BindParameter(odbc::Handle statement, unsigned short number, CDTKParameter& parameter,
                               std::string& text, odbc::Length& length);
    // Runs one value query on a table that exists, reading column 1 into the bound column.
    template <class Column>
    bool ReadTableValue(const char* selectFormat, const CString& table, std::uint32_t& value);

    odbc::Handle m_environment;
};
