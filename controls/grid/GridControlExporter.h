#pragma once
// Writes a block of a grid's cells as tab-separated text or as a workbook (.xlsx). Picture cells
// become a note mark. Both report a file that could not be written.
#include "platform/grid/CGXGridCore.h"

#include <ostream>

class GridControlExporter
{
public:
    explicit GridControlExporter(const CGXGridCore& grid) : m_grid(grid) {}
    virtual ~GridControlExporter() = default;

    // False beyond the grid.
    bool GetCellText(ROWCOL row, ROWCOL col, CString& text) const;
    // One line a row, each field followed by a tab; tabs and newlines inside values are dropped.
    virtual void WriteText(std::ostream& out, const CGXRange& range) const;
    // False, with the reason in error, when the file could not be written.
    bool WriteTextFile(const CString& path, const CGXRange& range, CString* error = nullptr) const;
    // One worksheet holding the block's texts; cells beyond the grid are a blank. Where no workbook
    // can be started, the tab-separated text goes to the path instead.
    bool ExportWorkbook(const CString& path, const CGXRange& range, CString* error = nullptr) const;
    bool Export(const CString& path, const CGXRange& range, CString* error = nullptr) const
    {
        return ExportWorkbook(path, range, error);
    }

private:
    const CGXGridCore& m_grid;
};
