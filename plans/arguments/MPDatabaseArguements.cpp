#include "plans/arguments/MPDatabaseArguements.h"

#include "olmarek/BKWLanguageSupport.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "platform/ui/CWinApp.h"
#include "reports/outputs/database/BKWDatabase.h"
#include "reports/outputs/database/DTableChooser.h"

IMPLEMENT_SERIAL(MPDBConnStrArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPDBTableNameArguement, MPArguement, 0)

MPArgReturnString& MPDatabaseTextArguement::Own() const
{
    return *static_cast<MPArgReturnString*>(m_value);
}

CString MPDatabaseTextArguement::GetDisplayText()
{
    return ModeIs("Reference") ? GetReferenceText() : Own().m_value;
}

CString MPDatabaseTextArguement::GetValueText()
{
    if (!HasOwners())
        return Own().m_value;
    auto* value = dynamic_cast<MPArgReturnString*>(GetValue());
    return value ? value->m_value : CString();
}

int MPDatabaseTextArguement::SetValueText(const CString& text)
{
    Own().m_value = text;
    return 1;
}

MPArguement* MPDatabaseTextArguement::CloneInto(MPDatabaseTextArguement* copy)
{
    copy->CopyDefinition(*this);
    copy->Own().m_value = GetValueText();
    return copy;
}

MPDBConnStrArguement::MPDBConnStrArguement()
{
    Define(123, "Connection String", {"Enter Connection String", "Reference", "Browse"}, {123, 103},
           new MPArgReturnString);
}

MPArguement* MPDBConnStrArguement::Clone()
{
    return CloneInto(new MPDBConnStrArguement);
}

void MPDBConnStrArguement::Edit()
{
    if (!ModeIs("Browse")) {
        MPArguement::Edit();
        return;
    }
    CString connectString;
    CString error;
    if (BKWDatabase::BrowseConnectString(connectString, error)) {
        SetValueText(connectString);
        return;
    }
    CString message;
    message.Format("%s\n\n%s", BKWLang.Get("No connection string selected"), error);
    AfxMessageBox(message, MB_OK);
}

MPDBTableNameArguement::MPDBTableNameArguement()
{
    Define(124, "Table Name", {"Enter Table Name", "Reference", "Browse"}, {124, 103}, new MPArgReturnString);
}

MPArguement* MPDBTableNameArguement::Clone()
{
    return CloneInto(new MPDBTableNameArguement);
}

void MPDBTableNameArguement::Edit()
{
    if (!ModeIs("Browse")) {
        MPArguement::Edit();
        return;
    }
    auto* connection = m_step ? m_step->GetArgumentAs<MPArgReturnString>(0, 103, true) : nullptr;
    if (!connection || connection->m_value.IsEmpty()) {
        AfxMessageBox(BKWLang.Get("You must provide a connection string before browsing for table names"), MB_OK);
        return;
    }
    auto failed = [](const char* text, const CString& reason) {
        CString message;
        message.Format("%s\n\n%s", BKWLang.Get(text), reason);
        AfxMessageBox(message, MB_OK);
    };
    BKWDatabase database;
    CString error;
    if (!database.Connect(connection->m_value, error))
        return failed("Unable to connect using the specified connection string", error);
    DTableChooser chooser;
    if (!database.GetDatabaseName(chooser.m_strDatabaseName, error))
        return failed("Unable to determine the name of the connected database", error);
    if (!database.GetTableNames(chooser.m_tableNames, error))
        return failed("Unable to get the list of tables from the Database", error);
    if (chooser.DoModal() == IDOK)
        SetValueText(chooser.m_strChosenTable);
}
