#pragma once
// The framework's record set: a record class names its data source (GetDefaultConnect), its table
// (GetDefaultSQL) and exchanges its fields with the result's columns (DoFieldExchange: one RFX_ call
// a field, in column order). Open selects those columns from the table, on the record set's connection
// or on one of its own opened with the default connect string, and reads the first record into the
// fields; MoveNext reads the next. Records are read forward, once (a snapshot). Failures are false
// with the driver's text; nothing throws.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/core/CTime.h"
#include "reports/outputs/database/OdbcCalls.h"

#include <memory>
#include <string>

class CDatabase;
class CDTKStatement;

// What DoFieldExchange is called for: naming the columns, or reading the fetched record.
class CFieldExchange
{
public:
    enum Operation { Name, Fetch };

    explicit CFieldExchange(Operation operation, odbc::Handle statement = nullptr)
        : m_nOperation(operation), m_statement(statement)
    {
    }

    const Operation m_nOperation;
    odbc::Handle m_statement;
    unsigned short m_fields = 0; // fields exchanged so far
    CString m_columns;           // Name: the columns so far, comma-separated
    short m_result = odbc::kSuccess; // Fetch: the first failed read
    CString m_error;                 // Fetch: why a value could not be taken, when the driver read it
};

// A text column; a longer value is cut to maxLength bytes (whole characters). NULL reads as empty.
void RFX_Text(CFieldExchange* exchange, const char* column, CString& value, int maxLength = 255);
// A double, a 32-bit integer and a date and time column, converted by the driver. NULL reads as 0.
void RFX_Double(CFieldExchange* exchange, const char* column, double& value);
void RFX_Long(CFieldExchange* exchange, const char* column, LONG& value);
void RFX_Date(CFieldExchange* exchange, const char* column, CTime& value);

class CRecordset : public CObject
{
    DECLARE_DYNAMIC(CRecordset)
public:
    enum OpenType { snapshot = 1 };

    // Without a connection the record set opens its own with the default connect string.
    explicit CRecordset(CDatabase* database = nullptr);
    ~CRecordset() override;
    CRecordset(const CRecordset&) = delete;
    CRecordset& operator=(const CRecordset&) = delete;

    virtual CString GetDefaultConnect() { return "ODBC;"; }
    virtual CString GetDefaultSQL() { return CString(); }
    virtual void DoFieldExchange(CFieldExchange*) {}

    // Selects the exchanged columns from the table (the default SQL when none is given) and reads the
    // first record; IsEOF when there is none. Closes an open record set first.
    bool Open(CString& error, const CString& table = CString());
    void Close();
    bool IsOpen() const { return m_statement != nullptr; }
    bool IsEOF() const { return m_eof; }
    // Reads the next record into the fields; at the end IsEOF.
    bool MoveNext(CString& error);

    CDatabase* m_pDatabase;
    UINT m_nFields = 0;
    UINT m_nDefaultType = snapshot;

private:
    bool Fetch(CString& error);

    std::unique_ptr<CDatabase> m_ownDatabase;
    std::unique_ptr<CDTKStatement> m_statement;
    bool m_eof = true;
};
