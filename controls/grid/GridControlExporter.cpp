/*
 * Copies a block of grid cells, read one by one through GetCellText, into a text file or a
 * workbook. Both writers work on the path a ReplacingFile gives them, record failures with Fail
 * and let Commit decide the outcome, so a write error surfaces as a failed Commit and its message.
 * ExportWorkbook falls back to WriteTextFile when the library cannot start a workbook or
 * worksheet.
 */
#include "controls/grid/GridControlExporter.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/doc/ReplacingFile.h"
#include "reports/outputs/excel/XlsxDocument.h"

#include <xlsxwriter.h>

#include <cerrno>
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
    // Row and column numbers equal to the counts are still inside the grid, and 0 is accepted too.
    // On false, text is left as it was.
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
            // The result is not needed: beyond the grid the fresh string stays empty, so the field
            // is written as a lone tab and the columns stay aligned.
            GetCellText(row, col, text);
            if (text.Find("#BMP") >= 0) {
                // The note already ends in a tab, so none is added before moving on.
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
    platform::ReplacingFile written(path);
    std::ofstream file(written.GetPath().GetString(), std::ios::binary | std::ios::trunc);
    if (file) {
        WriteText(file, range);
        // Closing flushes the last buffered bytes. It comes before the stream is tested, because a
        // full disk may show only at this point.
        file.close();
    }
    if (!file)
        written.Fail(errno);
    if (!written.Commit()) {
        SetError(error, "Could not write " + written.GetError());
        return false;
    }
    return true;
}

bool GridControlExporter::ExportWorkbook(const CString& path, const CGXRange& range, CString* error) const
{
    platform::ReplacingFile written(path);
    // Cleared so that a value left by an earlier call is not taken for a failure of this export
    // when errno is read after closing.
    errno = 0;
    lxw_workbook* workbook = written.GetPath().IsEmpty() ? nullptr : workbook_new(written.GetPath().GetString());
    lxw_worksheet* sheet = workbook ? workbook_add_worksheet(workbook, nullptr) : nullptr;
    if (!sheet) {
        // Without workbook output the block goes to the same path as text.
        if (workbook)
            workbook_close(workbook);
        // The text writer sets up its own ReplacingFile for the path; the one here is left without
        // a Commit.
        return WriteTextFile(path, range, error);
    }
    for (ROWCOL row = range.top; row <= range.bottom; ++row)
        for (ROWCOL col = range.left; col <= range.right; ++col) {
            CString text;
            if (!GetCellText(row, col, text))
                text = " ";
            // Picture marks and any text containing "==" are replaced by a star, unlike the text
            // export, which writes "==" unchanged.
            if (text.Find("#BMP") >= 0 || text.Find("==") >= 0)
                text = " * ";
            // The sheet counts from 0 at the block's corner: for a block starting at row 5, column
            // 2, that cell becomes A1, and row 7, column 4 becomes C3.
            worksheet_write_string(sheet, lxw_row_t(row - range.top), lxw_col_t(col - range.left), text.GetString(),
                                   nullptr);
        }
    // The library builds the file only on closing, so most write errors appear here. Closing also
    // frees the workbook and its sheet, which must not be used afterwards.
    if (const lxw_error result = workbook_close(workbook); result != LXW_NO_ERROR) {
        written.Fail(errno, lxw_strerror(result));
    } else if (written.CheckLostWrites(errno)) {
        // The library writes the parts into temporary files of its own without looking whether
        // they took them (a full disk): what it made is read back whole, or refused.
        Excel::XlsxDocument check;
        std::string reason;
        // The reason comes from the reader and not from the system, hence the error number 0.
        if (!check.Open(written.GetPath().str(), reason))
            written.Fail(0, ("the workbook came out damaged: " + reason).c_str());
    }
    if (!written.Commit()) {
        SetError(error, "Could not write " + written.GetError());
        return false;
    }
    return true;
}
