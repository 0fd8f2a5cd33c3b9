#include "reports/outputs/database/ChooseOdbcConnectString.h"

#include "controls/DNameChooser.h"
#include "olmarek/BKWLanguageSupport.h"
#include "reports/outputs/database/OdbcConnection.h"

#include <string>
#include <vector>

bool ChooseOdbcConnectString(CString& connectString, CString& error)
{
    std::vector<std::string> sources;
    std::string reason;
    if (!odbc::Connection::GetDataSourceNames(sources, reason)) {
        error = reason.empty() ? BKWLang.Get("unknown error") : CString(reason.c_str());
        return false;
    }
    CStringArray names;
    for (const std::string& source : sources)
        names.Add(source.c_str());
    DNameChooser chooser(IDD_ODBC_DATA_SOURCES, names);
    chooser.m_heading = BKWLang.Get("Data Sources");
    if (chooser.DoModal() != IDOK) {
        error = BKWLang.Get("user canceled");
        return false;
    }
    connectString = "DSN=" + chooser.m_chosen;
    return true;
}
