#pragma once
// The ODBC data source chooser: the operator picks one of the data sources the driver manager knows.
#include "platform/core/CString.h"

// True with the connect string of the chosen source ("DSN=name", without "ODBC;"); false with
// "user canceled", the driver manager's error text or "unknown error".
bool ChooseOdbcConnectString(CString& connectString, CString& error);
