#pragma once
// The workbooks that plan steps opened, each under a handle and a key, with the cell at which the
// plan reads and writes next. They outlive the plan that opened them and go with the document.
#include "document/CTDoc.h"
#include "reports/outputs/excel/Workbook.h"

#include <map>
#include <memory>
#include <string>
#include <variant>

class CTDoc::MPExcelWorkbook : public CObject
{
public:
    // Directions of the current cell's moves.
    enum Direction { Right = 1, Down = 2, Left = 3, Up = 4 };

    std::unique_ptr<Excel::Workbook> workbook;
    // The file it was opened from and is saved to; for an embedded workbook a temporary copy.
    CString path;
    int embedded = 0;
    // The value naming the job's embedded file ("collection::file").
    CString embeddedName;
    // Made empty rather than opened: its first save writes the file at path.
    int isNew = 0;
    // The path text as the step gave it, "::EMBEDDED" appended when embedded, upper-cased.
    CString key;
    int references = 1;
    Excel::WorkbookAddress address;
    int autoMove = Down;
    int handle = 0;

    // Moves the current cell count times in the direction; another direction stays.
    void Move(int direction, int count = 1);
};

// An automation value: an integer, a double or a text.
struct CTDoc::MPWorkbookValue {
    std::variant<long, double, CString> cell;
};

class PlanWorkbooks
{
public:
    PlanWorkbooks() = default;
    PlanWorkbooks(const PlanWorkbooks&) = delete;
    PlanWorkbooks& operator=(const PlanWorkbooks&) = delete;
    // Workbooks still open are dropped unsaved, and their temporary copies removed.
    ~PlanWorkbooks();

    CTDoc::MPExcelWorkbook* Find(int handle) const;
    CTDoc::MPExcelWorkbook* FindKey(const CString& key) const;
    // Enters the record under the next handle of the program run (the first is 1; none is reused).
    CTDoc::MPExcelWorkbook& Add(std::unique_ptr<CTDoc::MPExcelWorkbook> record);
    void Remove(int handle);

private:
    std::map<int, std::unique_ptr<CTDoc::MPExcelWorkbook>> m_byHandle;
    std::map<std::string, CTDoc::MPExcelWorkbook*> m_byKey;
};
