#include "reports/outputs/database/CDatabase.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"

#include <string>
#include <vector>

IMPLEMENT_DYNAMIC(CDatabase, CObject)

namespace
{
constexpr int kLongestConnectString = 32767; // the connect call takes its length as a 16-bit count
constexpr const char kFrameworkPrefix[] = "ODBC;";
} // namespace

CDatabase::CDatabase() : m_environment(odbc::AllocEnvironment()) {}

CDatabase::~CDatabase()
{
    Close();
    odbc::FreeEnvironment(m_environment);
}

bool CDatabase::OpenEx(const CString& connectString)
{
    Close();
    if (!m_environment)
        ThrowDBException(odbc::kInvalidHandle);
    CString connect = connectString;
    if (connect.Left(int(sizeof kFrameworkPrefix - 1)).CompareNoCase(kFrameworkPrefix) == 0)
        connect = connect.Mid(int(sizeof kFrameworkPrefix - 1));
    if (connect.GetLength() > kLongestConnectString)
        throw CDBException(BKWLang.Get("invalid argument"), "");
    std::string completed;
    odbc::ConnectFailure failure;
    const short result = odbc::Connect(m_environment, std::string(connect.GetString(), std::size_t(connect.GetLength())),
                                       m_connection, completed, failure);
    if (!m_connection) {
        if (result == odbc::kNoData)
            return false;
        CStringArray messages;
        for (const std::string& message : failure.messages)
            messages.Add(CString(message));
        CString message;
        StringHelper::ArrayToSingleString(messages, message, ",");
        CString origin;
        origin.Format("State:%s,Native:%ld", failure.state.c_str(), failure.native);
        throw CDBException(message, origin);
    }
    m_connect = CString(completed);
    return true;
}

bool CDatabase::OpenEx(const CString& connectString, CString& error, bool& canceled)
{
    error.Empty();
    canceled = false;
    try {
        canceled = !OpenEx(connectString);
        return !canceled;
    } catch (const CDBException& failure) {
        if (failure.m_strStateNativeOrigin.IsEmpty())
            error = failure.m_strError;
        else
            error.Format("%s (%s)", CString(failure.m_strError).Trim().GetString(),
                         failure.m_strStateNativeOrigin.GetString());
        return false;
    }
}

void CDatabase::ThrowDBException(short result, odbc::Handle statement)
{
    if (result == odbc::kInvalidHandle || !statement)
        throw CDBException(BKWLang.Get("invalid handle"), "");
    std::vector<std::string> texts;
    odbc::StatementDiagnostics(statement, texts);
    CStringArray messages;
    for (const std::string& text : texts)
        messages.Add(CString(text));
    CString message;
    StringHelper::ArrayToSingleString(messages, message, ",");
    throw CDBException(message, "");
}

void CDatabase::Close()
{
    odbc::Disconnect(m_connection);
    m_connection = nullptr;
    m_connect.Empty();
}
