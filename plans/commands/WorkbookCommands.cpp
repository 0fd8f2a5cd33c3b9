// Plan commands that open a workbook, keep a current cell in it, write and read single values there,
// exchange plan variables with the workbook's defined names, and save and close it.
#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/CTempFile.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/PlanWorkbooks.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPArguement.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "plans/variables/MPVariable.h"

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace workbook_commands
{
namespace
{

using CellData = std::variant<long, double, CString>;

// The format must hold exactly one %s for the reason. It is used as written, whereas the fixed
// messages in these commands go through BKWLang.
CString WithReason(const char* format, const CString& reason)
{
    CString text;
    text.Format(format, reason);
    return text;
}

// The workbook of the handle in argument 0; null after failing the step.
CTDoc::MPExcelWorkbook* WorkbookArgument(CTDoc& doc, MPStep& step)
{
    // Null covers two cases: the argument could not be read, or the handle matches no record.
    // Callers return 0 for both and add no message, since the second has already failed the step
    // here.
    auto* handle = step.GetArgumentAs<MPArgReturnInt>(0, 100);
    if (!handle)
        return nullptr;
    CTDoc::MPExcelWorkbook* record = doc.GetPlanWorkbooks().Find(int(handle->m_value));
    if (!record)
        FailStep(doc, step, BKWLang.Get("Invalid Workbook Handle Specified"));
    return record;
}

// 1 to 4 for "Right", "Down", "Left", "Up"; 0 for another text.
int DirectionOf(const CString& text)
{
    // The positions in this table are the direction numbers, and Opposite depends on opposite
    // directions lying two places apart. The comparison respects case, so "right" gives 0.
    const char* names[] = {"Right", "Down", "Left", "Up"};
    for (int i = 0; i < 4; ++i) {
        if (text == names[i])
            return i + 1;
    }
    return 0;
}

// Turns a direction round by going two places on in the cycle of four: 1 becomes (1 + 1) % 4 + 1 =
// 3, Right to Left, and 4 becomes (4 + 1) % 4 + 1 = 2, Up to Down.
int Opposite(int direction)
{
    // Without the separate case, 0 would come out as (0 + 1) % 4 + 1 = 2 and an unknown direction
    // would move down.
    return direction == 0 ? 0 : (direction + 1) % 4 + 1;
}

// The three overloads let the write commands share one path: the argument's class picks the type
// held in the cell value, and WriteAtCurrentCell later branches on that type.
CTDoc::MPWorkbookValue CellOf(const MPArgReturnInt& value)
{
    // The cast makes the value a long, the integer type that WriteAtCurrentCell tests for.
    return {long(value.m_value)};
}

CTDoc::MPWorkbookValue CellOf(const MPArgReturnDouble& value)
{
    return {value.m_value};
}

CTDoc::MPWorkbookValue CellOf(const MPArgReturnString& value)
{
    return {value.m_value};
}

// Writes at the current cell and moves it on once in its auto-move direction.
bool WriteAtCurrentCell(CTDoc::MPExcelWorkbook& record, const CellData& data, CString& error)
{
    Excel::Workbook& workbook = *record.workbook;
    // The record's address is the current cell that counts. The workbook's own cursor is set from
    // it before an access, so a change to the address alone has no effect on the workbook until
    // then.
    workbook.SetCursor(record.address);
    bool written = false;
    // Integers and reals are both written as number cells. The conversion to double is exact for
    // whole numbers up to 2 to the power of 53.
    if (const auto* integer = std::get_if<long>(&data))
        written = workbook.WriteValue({Excel::CellValue::Number, double(*integer), {}}, error);
    else if (const auto* real = std::get_if<double>(&data))
        written = workbook.WriteValue({Excel::CellValue::Number, *real, {}}, error);
    else
        written = workbook.WriteText(std::get<CString>(data), false, 0, 1, error);
    // The cell moves on after a successful write only, so a failed write leaves the current cell
    // where it was.
    if (written)
        record.Move(record.autoMove);
    return written;
}

// These overloads are chosen by the result's class and read at the workbook's cursor, which the
// caller must have set. Here the number goes through a local, so the value is untouched when the
// read fails.
bool ReadCell(Excel::Workbook& workbook, MPArgReturnInt& value, CString& error)
{
    long number = 0;
    if (!workbook.ReadLong(number, error))
        return false;
    value.m_value = number;
    return true;
}

bool ReadCell(Excel::Workbook& workbook, MPArgReturnDouble& value, CString& error)
{
    return workbook.ReadDouble(value.m_value, error);
}

bool ReadCell(Excel::Workbook& workbook, MPArgReturnString& value, CString& error)
{
    return workbook.ReadText(value.m_value, error);
}

// "Read Integer", "Read Double", "Read String": the cell's value goes into "Resultant Data".
template <class Value, int TypeCode> int ReadWorkbookValue(CTDoc& doc, MPStep& step)
{
    CTDoc::MPExcelWorkbook* record = WorkbookArgument(doc, step);
    if (!record)
        return 0;
    // ReadCell reads wherever the cursor stands, so it has to be brought to this record's current
    // cell first.
    record->workbook->SetCursor(record->address);
    // The value is read into a local before the result argument is fetched; a failed read
    // therefore leaves the plan's result as it was.
    Value read;
    CString error;
    if (!ReadCell(*record->workbook, read, error))
        return FailStep(doc, step, WithReason("Unable to read from workbook, %s", error));
    auto* result = step.GetArgumentAs<Value>(1, TypeCode);
    if (!result)
        return 0;
    result->m_value = read.m_value;
    // Moving on comes last: neither a failed read nor a missing result argument advances the cell,
    // and the same cell can be read again.
    record->Move(record->autoMove);
    return StepSucceeded(step);
}

// The workbook's defined names; false after failing the step.
bool WorkbookNames(CTDoc& doc, MPStep& step, CTDoc::MPExcelWorkbook& record, CStringArray& names)
{
    // The reason is reported here, so the callers just return 0 when this gives false.
    CString error;
    if (record.workbook->ListNames(names, error))
        return true;
    FailStep(doc, step, WithReason("Unable to retrieve the list of names from the workbook, %s", error));
    return false;
}

// Writes every plan variable that a workbook name names into that name's cell; empty, or the failure.
CString WriteVariables(MPWrapper& plan, CTDoc::MPExcelWorkbook& record, const CStringArray& names)
{
    // Both sides are put in upper case, so a workbook name "Length" matches a plan variable
    // "LENGTH". The set also makes repeated names harmless.
    std::set<std::string> named;
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        CString upper = names[i];
        upper.MakeUpper();
        named.insert(upper.GetString());
    }
    // The plan's variables drive the loop, not the workbook's names: a name without a variable is
    // passed over, and a variable without a name is not written.
    std::vector<MPVariableBase*> variables;
    plan.ListVariables(variables);
    for (MPVariableBase* variable : variables) {
        CString upper = variable->GetName();
        upper.MakeUpper();
        if (!named.count(upper.GetString()))
            continue;
        CString error;
        // The lookup puts the cell found straight into the record's address, replacing any
        // auto-move left by the previous write. The caller has to keep the old address and put it
        // back.
        if (!record.workbook->FindName(variable->GetName(), record.address, error))
            return WithReason("Unable to resolve Workbook Name, %s", error);
        // The variable's class decides how its value is written. A variable of another class ends
        // the whole run, and cells written before it keep their new values.
        CellData data;
        if (const auto* integer = dynamic_cast<MPVariableInteger*>(variable))
            data = long(integer->m_value);
        else if (const auto* real = dynamic_cast<MPVariableDouble*>(variable))
            data = real->m_value;
        else if (const auto* text = dynamic_cast<MPVariableString*>(variable))
            data = text->m_value;
        else
            return BKWLang.Get("Unexpected Variable Type");
        if (!WriteAtCurrentCell(record, data, error))
            return WithReason("Unable to write to workbook, %s", error);
    }
    return CString();
}

// Reads the cell of a workbook name into the plan variable of that name, or into a new one when the
// cell holds a number or a text; empty, or the failure.
CString ReadVariable(MPWrapper& plan, Excel::Workbook& workbook, const CString& name)
{
    CString error;
    bool read = true;
    MPVariableBase* variable = nullptr;
    // An existing variable keeps its type, and that type decides how the cell is read. The caller
    // has already placed the cursor on the cell.
    if (plan.FindVariable(name, variable)) {
        if (auto* integer = dynamic_cast<MPVariableInteger*>(variable)) {
            // The number goes through a local and reaches the variable after a successful read, so
            // a failure leaves the old value.
            long number = 0;
            read = workbook.ReadLong(number, error);
            if (read)
                integer->m_value = number;
        } else if (auto* real = dynamic_cast<MPVariableDouble*>(variable)) {
            read = workbook.ReadDouble(real->m_value, error);
        } else if (auto* text = dynamic_cast<MPVariableString*>(variable)) {
            read = workbook.ReadText(text->m_value, error);
        } else {
            return BKWLang.Get("Unexpected Variable Type");
        }
    } else {
        // With no variable of that name, the content of the cell picks the type. A number gives a
        // double variable even when it is whole, so 5 becomes 5.0. For other kinds of cell, such
        // as an empty one, no variable is made and the result is still success.
        Excel::CellValue cell;
        read = workbook.ReadValue(cell, error);
        if (read && cell.kind == Excel::CellValue::Number) {
            auto made = std::make_unique<MPVariableDouble>();
            made->SetName(name);
            made->m_value = cell.number;
            // Ownership passes to the plan here, so the local pointer must not be used afterwards.
            plan.AddVariable(std::move(made));
        } else if (read && cell.kind == Excel::CellValue::Text) {
            auto made = std::make_unique<MPVariableString>();
            made->SetName(name);
            made->m_value = cell.text;
            plan.AddVariable(std::move(made));
        }
    }
    // An empty string means success throughout these helpers; callers test it with IsEmpty.
    return read ? CString() : WithReason("Unable to read from workbook, %s", error);
}

// Saves a workbook to its path; empty, or the failure.
CString SaveWorkbook(CTDoc::MPExcelWorkbook& record)
{
    CString error;
    // A workbook that was made here rather than opened has to be saved under its path first; later
    // saves go to the file it then has.
    if (record.isNew) {
        if (!record.workbook->SaveWorkbookAs(record.path, error))
            return WithReason("Unable to save new workbook; %s", error);
        // The mark is cleared after the save succeeded, so a failed first save is tried again as a
        // new one.
        record.isNew = false;
    } else if (!record.workbook->SaveWorkbook(error)) {
        return WithReason("Unable to save existing workbook; %s", error);
    }
    return CString();
}

// The registrations tie the command numbers to the members: 7001 to 7004 open, address, save and
// close, the 7100s write and the 7200s read.
const MPCommandRegistration openWorkbookFile(7001, &DocumentMember<&CTDoc::MPOpenWorkbookFile>);
const MPCommandRegistration setWorkbookAddress(7002, &DocumentMember<&CTDoc::MPSetWorkbookAddress>);
const MPCommandRegistration saveWorkbook(7003, &DocumentMember<&CTDoc::MPSaveWorkbook>);
const MPCommandRegistration closeWorkbook(7004, &DocumentMember<&CTDoc::MPCloseWorkbook>);
const MPCommandRegistration writeWorkbookInteger(7101, &DocumentMember<&CTDoc::MPWriteWorkbookInteger>);
const MPCommandRegistration writeWorkbookDouble(7102, &DocumentMember<&CTDoc::MPWriteWorkbookDouble>);
const MPCommandRegistration writeWorkbookString(7103, &DocumentMember<&CTDoc::MPWriteWorkbookString>);
const MPCommandRegistration writeWorkbookVariables(7104, &DocumentMember<&CTDoc::MPWriteWorkbookVariables>);
const MPCommandRegistration readWorkbookInteger(7201, &DocumentMember<&CTDoc::MPReadWorkbookInteger>);
const MPCommandRegistration readWorkbookDouble(7202, &DocumentMember<&CTDoc::MPReadWorkbookDouble>);
const MPCommandRegistration readWorkbookString(7203, &DocumentMember<&CTDoc::MPReadWorkbookString>);
const MPCommandRegistration readWorkbookVariables(7204, &DocumentMember<&CTDoc::MPReadWorkbookVariables>);

} // namespace
} // namespace workbook_commands

// "Open Workbook File": a path opened again shares the first record and its handle.
int CTDoc::MPOpenWorkbookFile(MPStep& step)
{
    auto* file = step.GetArgumentAs<MPArgReturnString>(0, 120);
    if (!file)
        return 0;
    MPWrapper& plan = *step.GetWrapper();
    const CString value = file->m_value;
    // The argument's mode is passed along with its text, because the text alone does not settle
    // whether an embedded file is meant.
    const bool embedded = plan.IsEmbeddedFileValue(value, step.GetArgumentAt(0)->GetMode(), false);
    // The suffix keeps an embedded file apart from a disk file of the same name: "a.xls" gives the
    // key "A.XLS::EMBEDDED" or "A.XLS". Upper case lets spellings that differ in case share one
    // record.
    CString key = embedded ? value + "::EMBEDDED" : value;
    key.MakeUpper();
    PlanWorkbooks& workbooks = GetPlanWorkbooks();
    if (CTDoc::MPExcelWorkbook* open = workbooks.FindKey(key)) {
        auto* handle = step.GetArgumentAs<MPArgReturnInt>(1, 100);
        // The handle argument is fetched before the count goes up; otherwise a step that stops
        // here would leave a reference that no close step releases.
        if (!handle)
            return 0;
        ++open->references;
        handle->m_value = open->handle;
        return StepSucceeded(step);
    }

    // Until it is added to the plan's workbooks, the record belongs to this function and goes away
    // on an early return. A temporary file does not, which is why the failure paths below delete
    // it themselves.
    auto record = std::make_unique<CTDoc::MPExcelWorkbook>();
    CString error;
    // The path comes from one of three places: an embedded file is extracted to a copy, an
    // embedded name without content gets a temporary path and counts as new, and a disk path is
    // resolved if relative.
    if (embedded && plan.EmbeddedFileExists(value)) {
        if (!plan.ExtractEmbeddedFile(value, record->path, error))
            return FailStep(*this, step, BKWLang.Get(error));
    } else if (embedded) {
        record->path = CTempFile("VX", "xls", false).GetPathName();
        record->isNew = true;
    } else {
        record->path = value;
        plan.ResolveRelativePath(record->path);
    }
    record->workbook = std::make_unique<Excel::Workbook>();
    // A file that is there but cannot be read is not replaced by an empty workbook saved over it.
    if (!record->isNew && FileExists(record->path) && !record->workbook->OpenWorkbook(record->path, error)) {
        // Just the temporary copy is deleted; for a disk workbook the path is the user's own file
        // and must stay.
        if (embedded)
            std::remove(record->path);
        return FailStep(*this, step, workbook_commands::WithReason("Unable to open workbook, %s", error));
    }
    // A disk path with no file behind it is not an error: an empty workbook is made and marked
    // new, so its first save goes through SaveWorkbookAs.
    if (record->isNew || !FileExists(record->path)) {
        record->isNew = true;
        if (!record->workbook->NewWorkbook(error)) {
            if (embedded)
                std::remove(record->path);
            return FailStep(*this, step, BKWLang.Get("Unable to create a new Workbook"));
        }
    }
    record->embedded = embedded;
    if (embedded)
        record->embeddedName = value;
    record->key = key;
    // The record moves into the plan's workbooks here and the local pointer is empty from now on,
    // so the code below works with the entered record.
    CTDoc::MPExcelWorkbook& entered = workbooks.Add(std::move(record));
    auto* handle = step.GetArgumentAs<MPArgReturnInt>(1, 100);
    // Without a place for the handle no later step could reach the workbook, so the entry is
    // undone. The file goes first, because the entered record must not be used once it is removed.
    if (!handle) {
        if (entered.embedded)
            std::remove(entered.path);
        workbooks.Remove(entered.handle);
        return 0;
    }
    handle->m_value = entered.handle;
    return StepSucceeded(step);
}

// "Set Workbook Address": moves the current cell, then sets the write mode and the auto-move direction.
int CTDoc::MPSetWorkbookAddress(MPStep& step)
{
    // All ten arguments are read before anything is applied, so an unreadable one changes nothing.
    // This holds too for those the chosen mode does not use.
    auto* handle = step.GetArgumentAs<MPArgReturnInt>(0, 100);
    CString mode, sheet, column, moveDirection, name, writeMode, autoMove;
    if (!handle || !ChoiceArgument(step, 1, 514, mode))
        return 0;
    auto* sheetValue = step.GetArgumentAs<MPArgReturnString>(2, 103);
    auto* columnValue = sheetValue ? step.GetArgumentAs<MPArgReturnString>(3, 103) : nullptr;
    auto* row = columnValue ? step.GetArgumentAs<MPArgReturnInt>(4, 100) : nullptr;
    if (!row || !ChoiceArgument(step, 5, 512, moveDirection))
        return 0;
    auto* count = step.GetArgumentAs<MPArgReturnInt>(6, 100);
    auto* nameValue = count ? step.GetArgumentAs<MPArgReturnString>(7, 103) : nullptr;
    if (!nameValue || !ChoiceArgument(step, 8, 513, writeMode) || !ChoiceArgument(step, 9, 512, autoMove))
        return 0;
    CTDoc::MPExcelWorkbook* record = GetPlanWorkbooks().Find(int(handle->m_value));
    if (!record)
        return FailStep(*this, step, BKWLang.Get("Invalid Workbook Handle Specified"));

    // The mode selects which arguments count; a text that matches none of the three leaves the
    // current cell alone, and the write mode and auto-move are still applied.
    if (mode == "Absolute Position") {
        // Sheet, column and row are joined into one address: "Sheet1", "B" and 5 give "Sheet1!B5".
        CString text;
        text.Format("%s!%s%d", sheetValue->m_value, columnValue->m_value, int(row->m_value));
        record->address.SetAddress(text);
    } else if (mode == "Relative Move") {
        // A negative count moves the other way.
        const int direction = workbook_commands::DirectionOf(moveDirection);
        // "Right" with a count of -3 becomes Opposite(1) = 3, which is "Left", and 3 cells. An
        // unknown direction stays 0 whatever the sign.
        const long cells = count->m_value;
        record->Move(cells < 0 ? workbook_commands::Opposite(direction) : direction, int(cells < 0 ? -cells : cells));
    } else if (mode == "Named Cell/Range in Workbook") {
        CString error;
        // The name is resolved into a local, so a failed lookup leaves the current cell, the write
        // mode and the auto-move direction as they were.
        Excel::WorkbookAddress found;
        if (!record->workbook->FindName(nameValue->m_value, found, error))
            return FailStep(*this, step, workbook_commands::WithReason("Unable to resolve Workbook Name, %s", error));
        record->address = found;
    }
    // The write mode is set on the workbook itself, so it holds for every step that uses this
    // record, not just for the next write. Another text keeps the mode in force.
    if (writeMode == "Insert")
        record->workbook->SetWriteMode(Excel::Workbook::Insert);
    else if (writeMode == "Overwrite")
        record->workbook->SetWriteMode(Excel::Workbook::Replace);
    // An unknown text gives 0 here, and the direction set earlier then stays.
    if (const int direction = workbook_commands::DirectionOf(autoMove))
        record->autoMove = direction;
    return StepSucceeded(step);
}

// "Write Integer", "Write Double", "Write String".
int CTDoc::MPWriteWorkbookInteger(MPStep& step)
{
    // The data in argument 1 is read before the handle in argument 0 is resolved, so a missing
    // value ends the step before the workbook is looked for.
    auto* data = step.GetArgumentAs<MPArgReturnInt>(1, 100);
    return data ? MPWriteWorkbookValue(step, workbook_commands::CellOf(*data)) : 0;
}

int CTDoc::MPWriteWorkbookDouble(MPStep& step)
{
    auto* data = step.GetArgumentAs<MPArgReturnDouble>(1, 101);
    return data ? MPWriteWorkbookValue(step, workbook_commands::CellOf(*data)) : 0;
}

int CTDoc::MPWriteWorkbookString(MPStep& step)
{
    auto* data = step.GetArgumentAs<MPArgReturnString>(1, 103);
    return data ? MPWriteWorkbookValue(step, workbook_commands::CellOf(*data)) : 0;
}

// Common end of the three write commands: it finds the record, writes at the current cell and lets
// WriteAtCurrentCell move on. The value's stored type is all that tells the commands apart by now.
int CTDoc::MPWriteWorkbookValue(MPStep& step, const MPWorkbookValue& value)
{
    CTDoc::MPExcelWorkbook* record = workbook_commands::WorkbookArgument(*this, step);
    if (!record)
        return 0;
    CString error;
    if (!workbook_commands::WriteAtCurrentCell(*record, value.cell, error))
        return FailStep(*this, step, workbook_commands::WithReason("Unable to write to workbook, %s", error));
    return StepSucceeded(step);
}

// "Write Variables": the current cell is as it was afterwards.
int CTDoc::MPWriteWorkbookVariables(MPStep& step)
{
    CTDoc::MPExcelWorkbook* record = workbook_commands::WorkbookArgument(*this, step);
    CStringArray names;
    if (!record || !workbook_commands::WorkbookNames(*this, step, *record, names))
        return 0;
    // WriteVariables jumps from name to name and moves on after a write, so the address is kept
    // here and put back before the outcome is looked at, on failure too.
    const Excel::WorkbookAddress kept = record->address;
    const CString failure = workbook_commands::WriteVariables(*step.GetWrapper(), *record, names);
    record->address = kept;
    return failure.IsEmpty() ? StepSucceeded(step) : FailStep(*this, step, failure);
}

int CTDoc::MPReadWorkbookInteger(MPStep& step)
{
    // The value class and the type code belong together: the template uses both to fetch the
    // result argument, and the class also picks the ReadCell overload.
    return workbook_commands::ReadWorkbookValue<MPArgReturnInt, 100>(*this, step);
}

int CTDoc::MPReadWorkbookDouble(MPStep& step)
{
    return workbook_commands::ReadWorkbookValue<MPArgReturnDouble, 101>(*this, step);
}

int CTDoc::MPReadWorkbookString(MPStep& step)
{
    return workbook_commands::ReadWorkbookValue<MPArgReturnString, 103>(*this, step);
}

// "Read Variables": every workbook name is read into the plan variable of that name; the current cell
// is as it was afterwards.
int CTDoc::MPReadWorkbookVariables(MPStep& step)
{
    CTDoc::MPExcelWorkbook* record = workbook_commands::WorkbookArgument(*this, step);
    CStringArray names;
    if (!record || !workbook_commands::WorkbookNames(*this, step, *record, names))
        return 0;
    // The loop below uses the record's address as its working cell, so the plan's own position has
    // to be saved first.
    const Excel::WorkbookAddress kept = record->address;
    CString failure;
    // The first failure ends the loop. Variables read before it keep their new values.
    for (INT_PTR i = 0; i < names.GetSize() && failure.IsEmpty(); ++i) {
        CString error;
        if (!record->workbook->FindName(names[i], record->address, error)) {
            failure = workbook_commands::WithReason("Unable to resolve Workbook Name, %s", error);
            break;
        }
        // FindName changed just the address; ReadVariable reads at the cursor, so without this
        // line it would read whichever cell the cursor was on before.
        record->workbook->SetCursor(record->address);
        failure = workbook_commands::ReadVariable(*step.GetWrapper(), *record->workbook, names[i]);
    }
    record->address = kept;
    return failure.IsEmpty() ? StepSucceeded(step) : FailStep(*this, step, failure);
}

// Saves when asked, then when asked releases one reference: the last closes the workbook, stores a
// saved embedded workbook back in the job and removes its temporary copy.
int CTDoc::MPSaveOrCloseWorkbook(MPStep& step, bool save, bool close)
{
    CTDoc::MPExcelWorkbook* record = workbook_commands::WorkbookArgument(*this, step);
    if (!record)
        return 0;
    // A failed save does not stop a close that was asked for as well: the reference is still
    // released, and the failure is reported at the end.
    CString failure = save ? workbook_commands::SaveWorkbook(*record) : CString();
    // With two references, the first close brings the count to 1 and leaves the handle valid; the
    // second finds 1 and goes on to the real close.
    if (close && record->references > 1) {
        // Another step still holds the workbook: it stays open and nothing is refreshed.
        --record->references;
        // A save asked for along with this close has already been written to the path, but an
        // embedded workbook is not stored back in the job until the last reference goes.
        return failure.IsEmpty() ? StepSucceeded(step) : FailStep(*this, step, failure);
    }
    if (close) {
        CString error;
        record->workbook->CloseWorkbook(error);
        // The workbook object is destroyed before its file is embedded and deleted, so those steps
        // work on a file it no longer holds.
        record->workbook.reset();
        // Storing back needs a closing save that succeeded. Closing without saving leaves the
        // job's embedded file as it was, including when an earlier save command wrote to the
        // temporary copy.
        if (save && failure.IsEmpty() && record->embedded &&
            !step.GetWrapper()->EmbedFile(record->embeddedName, record->path, error))
            failure = workbook_commands::WithReason("Unable to update embedded file with changes, %s", BKWLang.Get(error));
        if (record->embedded)
            std::remove(record->path);
        // This comes after the last use of the record, since its path and embedded name are needed
        // above; the handle is no longer valid for later steps.
        GetPlanWorkbooks().Remove(record->handle);
    }
    // The stronger refresh, which updates the tree as well, goes with a requested save; a plain
    // close repaints the tree and updates the view.
    if (save)
        UpdateTreeAndView();
    else
        RepaintTreeAndUpdateView();
    return failure.IsEmpty() ? StepSucceeded(step) : FailStep(*this, step, failure);
}

int CTDoc::MPSaveWorkbook(MPStep& step)
{
    // Saving alone releases no reference, so the handle can be used by later steps.
    return MPSaveOrCloseWorkbook(step, true, false);
}

int CTDoc::MPCloseWorkbook(MPStep& step)
{
    // Whether to save is read before the handle is resolved; if it cannot be read, the workbook
    // stays open with its count unchanged.
    auto* save = step.GetArgumentAs<MPArgReturnBool>(1, 104);
    return save ? MPSaveOrCloseWorkbook(step, save->m_value != 0, true) : 0;
}
