#pragma once
// The framework's connection to an ODBC data source: it opens with a connect string, without any
// dialog, and closes with the object. A connect string may begin with the framework's "ODBC;".
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "reports/outputs/database/OdbcCalls.h"

class CDatabase : public CObject
{
    DECLARE_DYNAMIC(CDatabase)
public:
    CDatabase();
    ~CDatabase() override;
    CDatabase(const CDatabase&) = delete;
    CDatabase& operator=(const CDatabase&) = delete;

    // Connects, closing an open connection first. False with the driver's message and its state
    // ("%s (%s)"); canceled is set when the driver made no connection without asking.
    bool OpenEx(const CString& connectString, CString& error, bool& canceled);
    void Close();
    bool IsOpen() const { return m_connection != nullptr; }
    // The connect string the driver completed.
    const CString& GetConnect() const { return m_connect; }
    odbc::Handle GetConnectionHandle() const { return m_connection; }

private:
    odbc::Handle m_environment;
    odbc::Handle m_connection = nullptr;
    CString m_connect;
};
