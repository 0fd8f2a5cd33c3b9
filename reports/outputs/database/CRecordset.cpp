#include "reports/outputs/database/CRecordset.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/core/Exceptions.h"
#include "reports/outputs/database/CDTKDatabase.h"
#include "reports/outputs/database/CDTKStatement.h"

IMPLEMENT_DYNAMIC(CRecordset, CObject)

namespace
{

// The exchange's next field: its column named, or the read's result kept.
bool NextExchangedField(CFieldExchange& exchange, const char* column)
{
    ++exchange.m_fields;
    if (exchange.m_nOperation == CFieldExchange::Name) {
        if (!exchange.m_columns.IsEmpty())
            exchange.m_columns += ",";
        exchange.m_columns += column;
        return false;
    }
    return !odbc::Failed(exchange.m_result);
}

// The text cut to at most maxLength bytes, never inside a character.
std::string CutToLength(std::string text, int maxLength)
{
    if (maxLength < 0 || text.size() <= std::size_t(maxLength))
        return text;
    std::size_t end = std::size_t(maxLength);
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.resize(end);
    return text;
}

// Reads the field's column as C type cType into the value, zero for NULL; false when not reading or
// the read failed.
template <class T>
bool ReadFieldValue(CFieldExchange& exchange, const char* column, short cType, T& value)
{
    if (!NextExchangedField(exchange, column))
        return false;
    bool null = false;
    T read{};
    exchange.m_result = odbc::GetData(exchange.m_statement, exchange.m_fields, cType, &read, sizeof read, null);
    if (odbc::Failed(exchange.m_result))
        return false;
    value = null ? T{} : read;
    return true;
}

} // namespace

void RFX_Text(CFieldExchange* exchange, const char* column, CString& value, int maxLength)
{
    if (!NextExchangedField(*exchange, column))
        return;
    std::string text;
    bool null = false;
    exchange->m_result = odbc::GetText(exchange->m_statement, exchange->m_fields, text, null);
    value = CString(CutToLength(null ? std::string() : text, maxLength));
}

void RFX_Double(CFieldExchange* exchange, const char* column, double& value)
{
    ReadFieldValue(*exchange, column, odbc::kCDouble, value);
}

void RFX_Long(CFieldExchange* exchange, const char* column, LONG& value)
{
    ReadFieldValue(*exchange, column, odbc::kCLong, value);
}

void RFX_Date(CFieldExchange* exchange, const char* column, CTime& value)
{
    odbc::Timestamp read = {};
    if (!ReadFieldValue(*exchange, column, odbc::kCTypeTimestamp, read))
        return;
    // NULL leaves every part 0.
    if (read.year == 0) {
        value = CTime();
        return;
    }
    try {
        value = CTime(read.year, read.month, read.day, read.hour, read.minute, read.second);
    } catch (const CInvalidArgException&) {
        exchange->m_result = odbc::kError;
        exchange->m_error.Format("%s, %s", BKWLang.Get("value does not fit the column"), column);
    }
}

CRecordset::CRecordset(CDatabase* database) : m_pDatabase(database) {}

CRecordset::~CRecordset() { Close(); }

bool CRecordset::Open(CString& error, const CString& table)
{
    error.Empty();
    Close();
    CFieldExchange names(CFieldExchange::Name);
    DoFieldExchange(&names);
    if (names.m_fields != m_nFields || m_nFields == 0) {
        error = BKWLang.Get("the record's fields do not match its field count");
        return false;
    }
    if (!m_pDatabase) {
        m_ownDatabase = std::make_unique<CDatabase>();
        bool canceled = false;
        if (!m_ownDatabase->OpenEx(GetDefaultConnect(), error, canceled)) {
            m_ownDatabase.reset();
            return false;
        }
        m_pDatabase = m_ownDatabase.get();
    }
    const CString sql = "SELECT " + names.m_columns + " FROM " + (table.IsEmpty() ? GetDefaultSQL() : table);
    m_statement = std::make_unique<CDTKStatement>(*m_pDatabase);
    const short result = m_statement->IsAllocated() ? odbc::ExecDirect(m_statement->GetHandle(), sql.GetString())
                                                    : m_statement->GetAllocResult();
    if (odbc::Failed(result)) {
        error = CDTKDatabase::CallError(result, m_statement->GetHandle());
        Close();
        return false;
    }
    if (!Fetch(error)) {
        Close();
        return false;
    }
    return true;
}

bool CRecordset::MoveNext(CString& error)
{
    error.Empty();
    if (!IsOpen() || m_eof)
        return true;
    return Fetch(error);
}

bool CRecordset::Fetch(CString& error)
{
    const odbc::Handle statement = m_statement->GetHandle();
    const short fetched = odbc::Fetch(statement);
    m_eof = fetched == odbc::kNoData;
    if (m_eof)
        return true;
    CFieldExchange values(CFieldExchange::Fetch, statement);
    if (!odbc::Failed(fetched))
        DoFieldExchange(&values);
    const short result = odbc::Failed(fetched) ? fetched : values.m_result;
    if (!odbc::Failed(result))
        return true;
    error = values.m_error.IsEmpty() ? CDTKDatabase::CallError(result, statement) : values.m_error;
    m_eof = true;
    return false;
}

void CRecordset::Close()
{
    m_statement.reset();
    m_eof = true;
    if (m_ownDatabase) {
        m_pDatabase = nullptr;
        m_ownDatabase.reset();
    }
}
