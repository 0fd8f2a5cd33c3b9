#include "plans/arguments/MPDatabaseArguements.h"

#include "controls/DNameChooser.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "platform/ui/CWinApp.h"
#include "reports/outputs/database/BKWDatabase.h"
#include "reports/outputs/database/ChooseOdbcConnectString.h"

namespace
{

// "%s\n\n%s": what failed, a blank line and why.
void ShowFailure(const char* what, const CString& reason)
{
    CString text;
    text.Format("%s\n\n%s", BKWLang.Get(what).GetString(), reason.GetString());
    AfxMessageBox(text, MB_OK);
}

} // namespace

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

void MPDBConnStrArguement::Edit()
{
    MPArguement::Edit();
    if (!ModeIs("Browse"))
        return;
    CString connectString;
    CString error;
    if (ChooseOdbcConnectString(connectString, error))
        Own().m_value = connectString;
    else
        ShowFailure("No connection string selected", error);
}

MPArguement* MPDBConnStrArguement::Clone()
{
    return CloneInto(new MPDBConnStrArguement);
}

MPDBTableNameArguement::MPDBTableNameArguement()
{
    Define(124, "Table Name", {"Enter Table Name", "Reference", "Browse"}, {124, 103}, new MPArgReturnString);
}

void MPDBTableNameArguement::Edit()
{
    MPArguement::Edit();
    if (!ModeIs("Browse"))
        return;
    auto* connectString = m_step ? m_step->GetArgumentAs<MPArgReturnString>(0, 103, true) : nullptr;
    if (!connectString || connectString->m_value.IsEmpty()) {
        AfxMessageBox(BKWLang.Get("You must provide a connection string before browsing for table names"), MB_OK);
        return;
    }
    BKWDatabase database; // closed when the edit ends
    CString error;
    if (!database.Connect(connectString->m_value, error)) {
        ShowFailure("Unable to connect using the specified connection string", error);
        return;
    }
    CString name;
    if (!database.GetDatabaseName(name, error)) {
        ShowFailure("Unable to determine the name of the connected database", error);
        return;
    }
    CStringArray tables;
    if (!database.GetTableNames(tables, error)) {
        ShowFailure("Unable to get the list of tables from the Database", error);
        return;
    }
    DTableChooser chooser(name, tables);
    if (chooser.DoModal() == IDOK)
        Own().m_value = chooser.m_chosen;
}

MPArguement* MPDBTableNameArguement::Clone()
{
    return CloneInto(new MPDBTableNameArguement);
}
