/*
 * Implements two text arguments that can be typed, referred to or browsed for. Both keep their
 * text in an own string value, which SetValueText writes and browsing fills. The table name
 * depends on its step: browsing reads the connection string from there, connects, and only then
 * shows the chooser. A failure or a cancel along the way leaves the old text in place.
 */
#include "plans/arguments/MPDatabaseArguements.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "platform/ui/CWinApp.h"
#include "reports/outputs/database/BKWDatabase.h"
#include "reports/outputs/database/DTableChooser.h"

IMPLEMENT_SERIAL(MPDBConnStrArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPDBTableNameArguement, MPArguement, 0)

namespace
{

// The text the argument yields: the referenced or own value once it is in a step, else its own text.
CString DatabaseValueText(MPArguement& argument, const MPArgReturnString& own)
{
    if (!argument.HasOwners())
        return own.m_value;
    // A missing value or one that is not a string makes the cast give null, which is read as empty
    // text.
    auto* value = dynamic_cast<MPArgReturnString*>(argument.GetValue());
    return value ? value->m_value : CString();
}

} // namespace

MPDBConnStrArguement::MPDBConnStrArguement()
{
    Define(123, "Connection String", {"Enter Connection String", "Reference", "Browse"}, {123, 103},
           new MPArgReturnString);
}

MPArgReturnString& MPDBConnStrArguement::Own() const
{
    // The unchecked cast holds because the constructor passes an MPArgReturnString to Define as
    // the own value.
    return *static_cast<MPArgReturnString*>(m_value);
}

CString MPDBConnStrArguement::GetDisplayText()
{
    return ModeIs("Reference") ? GetReferenceText() : Own().m_value;
}

CString MPDBConnStrArguement::GetValueText()
{
    return DatabaseValueText(*this, Own());
}

// Writes the own text whatever the mode is. In a step with mode "Reference", GetValueText may
// therefore still yield other text.
int MPDBConnStrArguement::SetValueText(const CString& text)
{
    Own().m_value = text;
    return 1;
}

MPArguement* MPDBConnStrArguement::Clone()
{
    auto* copy = new MPDBConnStrArguement;
    copy->CopyDefinition(*this);
    // Takes the resolved text, so the copy of an argument that refers to another holds that text
    // itself.
    copy->Own().m_value = GetValueText();
    return copy;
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

MPArgReturnString& MPDBTableNameArguement::Own() const
{
    return *static_cast<MPArgReturnString*>(m_value);
}

CString MPDBTableNameArguement::GetDisplayText()
{
    return ModeIs("Reference") ? GetReferenceText() : Own().m_value;
}

CString MPDBTableNameArguement::GetValueText()
{
    return DatabaseValueText(*this, Own());
}

int MPDBTableNameArguement::SetValueText(const CString& text)
{
    Own().m_value = text;
    return 1;
}

MPArguement* MPDBTableNameArguement::Clone()
{
    auto* copy = new MPDBTableNameArguement;
    copy->CopyDefinition(*this);
    copy->Own().m_value = GetValueText();
    return copy;
}

void MPDBTableNameArguement::Edit()
{
    if (!ModeIs("Browse")) {
        MPArguement::Edit();
        return;
    }
    // An argument outside a step has no connection to ask for, so it gets the same message as an
    // empty connection string.
    auto* connection = m_step ? m_step->GetArgumentAs<MPArgReturnString>(0, 103, true) : nullptr;
    if (!connection || connection->m_value.IsEmpty()) {
        AfxMessageBox(BKWLang.Get("You must provide a connection string before browsing for table names"), MB_OK);
        return;
    }
    // Returns nothing, which lets the checks below report and leave Edit in one statement.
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
    // The chooser's database name and table list are filled before it opens, so it is never shown
    // after a failed query.
    if (!database.GetDatabaseName(chooser.m_strDatabaseName, error))
        return failed("Unable to determine the name of the connected database", error);
    if (!database.GetTableNames(chooser.m_tableNames, error))
        return failed("Unable to get the list of tables from the Database", error);
    DlgFontCode::PreModalWithFont(&chooser, DTableChooser::IDD);
    // Only OK changes the value; closing the chooser in another way keeps the earlier table name.
    if (chooser.DoModal() == IDOK)
        SetValueText(chooser.m_strChosenTable);
}
