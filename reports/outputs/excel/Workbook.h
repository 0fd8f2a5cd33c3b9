#pragma once
// One workbook at a time, new or opened from a file, written and read at a cursor that each
// operation moves on: texts with a font style, values, pictures and report tables, workbook names,
// saving and closing. Every operation reports its outcome as a flag with an error text.
#include "olmarek/BKWObArray.h"
#include "reports/outputs/excel/WorkbookAddress.h"

#include <memory>

class BKWProgress;
class CDibSection;
class GReportTable;

namespace Excel
{

class XlsxDocument;
struct Cell;
struct Merge;
struct Sheet;

// What a cell holds, as read: nothing, a number or a text.
struct CellValue {
    enum Kind { Empty, Number, Text };
    Kind kind = Empty;
    double number = 0.0;
    CString text;
};

class Workbook
{
public:
    enum WriteMode { Insert = 1, Replace = 2 };

    // Told of every cell that WriteTable writes.
    class Listener : public CObject
    {
    public:
        virtual void OnCellWritten(WorkbookAddress cell) = 0;
    };

    // Moves a progress display on by one for every written cell.
    class BKWProgressListener : public Listener
    {
    public:
        BKWProgressListener(BKWProgress* progress, int* count, int* total)
            : m_progress(progress), m_count(count), m_total(total)
        {
        }
        void OnCellWritten(WorkbookAddress cell) override;

    private:
        BKWProgress* m_progress;
        int* m_count;
        int* m_total;
    };

    Workbook();
    virtual ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    // The workbook does not own its listeners.
    int AddListener(Listener* listener);
    bool RemoveListener(Listener* listener);

    // Always available: workbooks are files this program writes itself.
    bool ConnectExcel(CString& error);
    bool NewWorkbook(CString& error);
    bool OpenWorkbook(const CString& path, CString& error);
    void SetCursor(const WorkbookAddress& address) { m_cursor = address; }
    void GetCursor(WorkbookAddress& address) const { address = m_cursor; }
    void SetWriteMode(int mode) { m_nWriteMode = mode; }
    bool FindName(const CString& name, WorkbookAddress& address, CString& error);
    bool ListNames(CStringArray& names, CString& error);
    // alignment: 1 left, 2 centre, 3 right.
    bool WriteText(const CString& text, bool bold, COLORREF color, int alignment, CString& error);
    // The value as it is, with the cell's style kept.
    bool WriteValue(const CellValue& value, CString& error);
    // A number, or a text that is a number whole (an empty cell is 0); a text that is no number
    // fails. ReadLong takes the nearest whole number within 32 bits.
    bool ReadDouble(double& value, CString& error);
    bool ReadLong(long& value, CString& error);
    bool ReadText(CString& text, CString& error);
    // Reads insert no row; a sheet the workbook lacks is added, as for a write in overwrite mode.
    bool ReadValue(CellValue& value, CString& error);
    bool InsertPicture(const CDibSection& image, CString& error);
    bool WriteTable(GReportTable& table, CString& error);
    bool SaveWorkbook(CString& error);
    // Written in full before it takes the path's place (XlsxDocument::Save).
    bool SaveWorkbookAs(const CString& path, CString& error);
    bool CloseWorkbook(CString& error);

private:
    bool EnsureWorkbook(CString& error);
    // The sheet of the address; a missing one is added when asked.
    Sheet* GetSheet(WorkbookAddress& address, bool add, CString& error);
    // The sheet of two addresses and the cells between them; both must name one sheet, which is never added.
    Sheet* GetRangeBetween(WorkbookAddress& first, WorkbookAddress& last, Merge& range, CString& error);
    // The cursor's sheet, with a row inserted at the cursor in insert mode.
    Sheet* GetCursorSheet(CString& error);
    // The cell at the cursor for reading; null with the error text when its sheet is missing.
    const Cell* GetCursorCell(CString& error);
    void AutoFitRow(Sheet& sheet, int row);
    void AutoFitColumn(Sheet& sheet, int column);

    std::unique_ptr<XlsxDocument> m_document;
    CString m_strPath;
    WorkbookAddress m_cursor;
    int m_nWriteMode = Insert;
    BKWObArray<Listener> m_listeners;
};

} // namespace Excel
