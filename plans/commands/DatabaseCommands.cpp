// Plan commands that write one record of a step's values into a table of an ODBC data source and
// read one record back into a step's arguments.
#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPInstrumentArguements.h"
#include "plans/arguments/MPScalarArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "reports/outputs/database/BKWDatabase.h"
#include "reports/outputs/database/ColumnValues.h"

#include <climits>
#include <memory>

namespace database_commands
{
namespace
{

// A text argument; false when it cannot be read.
bool ReadText(MPStep& step, int index, CString& text)
{
    auto* value = step.GetArgumentAs<MPArgReturnString>(index, 103, true);
    if (!value)
        return false;
    text = value->m_value;
    return true;
}

// A column argument's name: its label, translated when the language has a text for it.
CString ColumnName(const MPArguement& argument)
{
    return BKWLang.Get(argument.GetLabel());
}

// The condition as a clause: "WHERE " is put before a condition that does not begin with it.
CString WhereClause(const CString& condition)
{
    CString start = condition.Left(6);
    start.MakeUpper();
    return start == "WHERE " ? condition : "WHERE " + condition;
}

// Whether the argument takes the whole text as its value: a number for a double, a whole number for an
// integer, a flag or a whole number for a Boolean; a copy of the argument shows whether it is understood.
bool FitsArgument(MPArguement& argument, const CString& text)
{
    double number = 0;
    long long whole = 0;
    if (dynamic_cast<MPDoubleArguement*>(&argument) && !ReadNumberText(text, number))
        return false;
    const bool integer = dynamic_cast<MPIntArguement*>(&argument) || dynamic_cast<MPInstArguement*>(&argument);
    if (integer && !ReadWholeNumberText(text, INT_MIN, INT_MAX, whole))
        return false;
    if (dynamic_cast<MPBoolArguement*>(&argument) && text.CompareNoCase("TRUE") != 0 &&
        text.CompareNoCase("FALSE") != 0 && !ReadWholeNumberText(text, INT_MIN, INT_MAX, whole))
        return false;
    const std::unique_ptr<MPArguement> copy(argument.Clone());
    return copy->SetValueText(text) != 0;
}

// "%s (%s)" of the translated text and the database layer's reason.
CString LayerFailure(const char* text, const CString& reason)
{
    CString message;
    message.Format("%s (%s)", BKWLang.Get(text), reason);
    return message;
}

// Connection string and table name, arguments 0 and 1; false after failing the step.
bool ReadTarget(CTDoc& doc, MPStep& step, CString& connection, CString& table)
{
    if (!ReadText(step, 0, connection)) {
        FailStep(doc, step, BKWLang.Get("No Connection String specified"));
        return false;
    }
    if (!ReadText(step, 1, table)) {
        FailStep(doc, step, BKWLang.Get("No Table name specified"));
        return false;
    }
    return true;
}

} // namespace
} // namespace database_commands

// "Put to ODBC Database": the columns from argument 2 on, an argument labelled "WHERE" being the
// condition that makes the put an update.
int MPWrapper::DoPutToDatabase(MPStep& step)
{
    using namespace database_commands;
    CTDoc* document = GetCurrentDoc();
    if (!document) {
        step.ReportFailure();
        return 0;
    }
    CTDoc& doc = *document;
    if (step.GetArgumentCount() <= 2)
        return FailStep(doc, step, BKWLang.Get("No columns specified"));
    CString connection;
    CString table;
    if (!ReadTarget(doc, step, connection, table))
        return 0;
    CStringArray columns;
    CStringArray values;
    MPArguement* condition = nullptr;
    for (int i = 2; i < step.GetArgumentCount(); ++i) {
        MPArguement& argument = *step.GetArgumentAt(i);
        const CString name = ColumnName(argument);
        CString upper = name;
        upper.MakeUpper();
        if (upper == "WHERE") {
            condition = &argument;
            continue;
        }
        columns.Add(name);
        values.Add(argument.GetValueText());
    }
    BKWDatabase database;
    CString error;
    if (!database.Connect(connection, error))
        return FailStep(doc, step, LayerFailure("Unable to connect to the database", error));
    CString where;
    if (condition)
        where = WhereClause(condition->GetValueText());
    if (!database.WriteRow(table, columns, values, condition ? &where : nullptr, error))
        return FailStep(doc, step, LayerFailure("Unable to put the record to the database", error));
    return StepSucceeded(step);
}

// "Get from ODBC Database": the first record that argument 2 selects, one column per argument from 3 on.
int MPWrapper::DoGetFromDatabase(MPStep& step)
{
    using namespace database_commands;
    CTDoc* document = GetCurrentDoc();
    if (!document) {
        step.ReportFailure();
        return 0;
    }
    CTDoc& doc = *document;
    if (step.GetArgumentCount() <= 3)
        return FailStep(doc, step, BKWLang.Get("No columns specified"));
    CString connection;
    CString table;
    if (!ReadTarget(doc, step, connection, table))
        return 0;
    CString condition;
    if (!ReadText(step, 2, condition))
        return FailStep(doc, step, BKWLang.Get("No WHERE clause specified"));
    CStringArray columns;
    for (int i = 3; i < step.GetArgumentCount(); ++i)
        columns.Add(ColumnName(*step.GetArgumentAt(i)));
    BKWDatabase database;
    CString error;
    if (!database.Connect(connection, error))
        return FailStep(doc, step, LayerFailure("Unable to connect to the database", error));
    CStringArray values;
    const CString where = WhereClause(condition);
    if (!database.ReadRow(table, columns, &where, values, error))
        return FailStep(doc, step, LayerFailure("Unable to get the record from the database", error));
    // Every value is checked before any argument takes one.
    for (INT_PTR j = 0; j < values.GetSize(); ++j) {
        if (!FitsArgument(*step.GetArgumentAt(3 + int(j)), values[j])) {
            CString reason;
            reason.Format("%s, %s", BKWLang.Get("value does not fit the argument"), columns[j]);
            return FailStep(doc, step, LayerFailure("Unable to get the record from the database", reason));
        }
    }
    for (INT_PTR j = 0; j < values.GetSize(); ++j)
        step.GetArgumentAt(3 + int(j))->SetValueText(values[j]);
    return StepSucceeded(step);
}

namespace
{

const MPCommandRegistration putToDatabase(2181, &OnThePlan<&MPWrapper::DoPutToDatabase>);
const MPCommandRegistration getFromDatabase(2182, &OnThePlan<&MPWrapper::DoGetFromDatabase>);

} // namespace
