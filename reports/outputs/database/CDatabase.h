#pragma once
// The framework's connection to an ODBC data source: it opens with a connect string, without any
// dialog, and closes with the object. A connect string may begin with the framework's "ODBC;".
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/core/Exceptions.h"
#include "reports/outputs/database/OdbcCalls.h"

// The framework's database exception: the driver's messages and their state, native code and origin.
class CDBException : public CException
{
public:
    CDBException(CString error, CString stateNativeOrigin)
        : CException(error), m_strError(std::move(error)), m_strStateNativeOrigin(std::move(stateNativeOrigin))
    {
    }
    CString m_strError;
    CString m_strStateNativeOrigin;
};

class CDatabase : public CObject
{
    DECLARE_DYNAMIC(CDatabase)
public:
    CDatabase();
    ~CDatabase() override;
    CDatabase(const CDatabase&) = delete;
    CDatabase& operator=(const CDatabase&) = delete;

    // Connects, closing an open connection first: true when connected, false when the driver made no
    // connection without a failure (it had nothing to ask, or was cancelled). A failure throws
    // CDBException.
    bool OpenEx(const CString& connectString);
    // The same with a failure told in error: the driver's message and its state ("%s (%s)").
    bool OpenEx(const CString& connectString, CString& error, bool& canceled);
    void Close();
    bool IsOpen() const { return m_connection != nullptr; }
    // The connect string the driver completed.
    const CString& GetConnect() const { return m_connect; }
    odbc::Handle GetConnectionHandle() const { return m_connection; }
    // Throws CDBException for a failed call's return code: the diagnostic messages of the statement
    // joined with ",", or "invalid handle" for that code or without a statement.
    [[noreturn]] virtual void ThrowDBException(short result, odbc::Handle statement = nullptr);

private:
    odbc::Handle m_environment;
    odbc::Handle m_connection = nullptr;
    CString m_connect;
};
