#include "controls/grid/GridControlExporter.h"

#include "olmarek/BKWLanguageSupport.h"

#include <xlsxwriter.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace
{
void SetError(CString* error, const CString& text)
{
    if (error)
        *error = text;
}
} // namespace

bool GridControlExporter::GetCellText(ROWCOL row, ROWCOL col, CString& text) const
{
    if (row > m_grid.GetRowCount() || col > m_grid.GetColCount())
        return false;
    text = m_grid.GetValueRowCol(row, col);
    return true;
}

void GridControlExporter::WriteText(std::ostream& out, const CGXRange& range) const
{
    for (ROWCOL row = range.top; row <= range.bottom; ++row) {
        for (ROWCOL col = range.left; col <= range.right; ++col) {
            CString text;
            GetCellText(row, col, text);
            if (text.Find("#BMP") >= 0) {
                out << BKWLang.Get("[Note]\t").GetString();
                continue;
            }
            text.Remove('\t');
            text.Remove('\n');
            out << text.GetString() << '\t';
        }
        out << "\r\n";
    }
}

bool GridControlExporter::WriteTextFile(const CString& path, const CGXRange& range, CString* error) const
{
    std::ofstream file(path.GetString(), std::ios::binary | std::ios::trunc);
    if (file) {
        WriteText(file, range);
        file.close();
    }
    if (!file) {
        SetError(error, CString("Could not write ") + path + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

bool GridControlExporter::ExportWorkbook(const CString& path, const CGXRange& range, CString* error) const
{
    lxw_workbook* workbook = workbook_new(path.GetString());
    lxw_worksheet* sheet = workbook ? workbook_add_worksheet(workbook, nullptr) : nullptr;
    if (!sheet) {
        // Without workbook output the block goes to the same path as text.
        if (workbook)
            workbook_close(workbook);
        return WriteTextFile(path, range, error);
    }
    for (ROWCOL row = range.top; row <= range.bottom; ++row)
        for (ROWCOL col = range.left; col <= range.right; ++col) {
            CString text;
            if (!GetCellText(row, col, text))
                text = " ";
            if (text.Find("#BMP") >= 0 || text.Find("==") >= 0)
                text = " * ";
            worksheet_write_string(sheet, lxw_row_t(row - range.top), lxw_col_t(col - range.left), text.GetString(),
                                   nullptr);
        }
    const lxw_error result = workbook_close(workbook);
    if (result != LXW_NO_ERROR) {
        SetError(error, CString("Could not write ") + path + ": " + lxw_strerror(result));
        return false;
    }
    return true;
}
