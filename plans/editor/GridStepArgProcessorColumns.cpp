// "Add using Column Picker" of the database steps: one argument per use, for a column of the step's
// table chosen in the column chooser, of the class that the column's type asks for.
#include "olmarek/BKWLanguageSupport.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPScalarArguements.h"
#include "plans/editor/GridStepArgProcessor.h"
#include "plans/editor/GridStepEditWrapper.h"
#include "platform/ui/CWinApp.h"
#include "reports/outputs/database/BKWDatabase.h"
#include "reports/outputs/database/DColChooser.h"

namespace grid_step_columns
{
namespace
{

// "%s\n\n%s" of the translated text and the database layer's reason; false.
bool ShowFailure(const char* text, const CString& reason)
{
    CString message;
    message.Format("%s\n\n%s", BKWLang.Get(text), reason);
    AfxMessageBox(message, MB_OK);
    return false;
}

// The text of argument index; false when it cannot be read, after telling when it is empty.
bool ReadText(MPStep& step, int index, const char* emptyMessage, CString& text)
{
    auto* value = step.GetArgumentAs<MPArgReturnString>(index, 103, true);
    if (!value)
        return false;
    text = value->m_value;
    if (!text.IsEmpty())
        return true;
    AfxMessageBox(BKWLang.Get(emptyMessage), MB_OK);
    return false;
}

// Integer kinds give an integer argument, floating kinds a double one, every other kind a text.
MPArguement* ArgumentForColumnType(int code)
{
    if (code >= 7 && code <= 10)
        return new MPIntArguement;
    if (code >= 11 && code <= 13)
        return new MPDoubleArguement;
    return new MPStringArguement;
}

} // namespace
} // namespace grid_step_columns

using namespace grid_step_columns;

bool GridStepArgProcessor::AddColumnArguments(MPStep* step)
{
    if (!step || (step->m_commandId != 2181 && step->m_commandId != 2182))
        return false;
    CString connection;
    if (!ReadText(*step, 0, "Please provide a connection string before attempting to add columns using the column picker.",
                  connection))
        return false;
    CString table;
    if (!ReadText(*step, 1, "Please provide a table name before attempting to add columns using the column picker.",
                  table))
        return false;
    BKWDatabase database;
    CString error;
    if (!database.Connect(connection, error))
        return ShowFailure("Unable to connect to the database", error);
    DColChooser chooser;
    if (!database.GetDatabaseName(chooser.m_strDatabaseName, error))
        return ShowFailure("Unable to determine the name of the connected database", error);
    BKWColumnTypeArray codes;
    if (!database.GetColumns(table, chooser.m_columnNames, codes, chooser.m_columnTypeNames, error))
        return ShowFailure("Unable to retrieve column names for the specified table", error);
    chooser.m_strTableName = table;
    if (chooser.DoModal() != IDOK)
        return false;
    INT_PTR found = 0;
    while (found < chooser.m_columnNames.GetSize() && chooser.m_columnNames[found] != chooser.m_strChosenColumn)
        ++found;
    if (found == chooser.m_columnNames.GetSize())
        return false;
    MPArguement* argument = ArgumentForColumnType(codes[found]);
    argument->SetLabel(chooser.m_strChosenColumn);
    argument->SetWrapper(step->GetWrapper());
    argument->SetStep(step);
    step->AddArgument(argument);
    m_editor.RefreshArguments();
    return true;
}
