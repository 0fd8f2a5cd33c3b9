#include "reports/outputs/excel/Workbook.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/CDibSection.h"
#include "olmarek/StopNow.h"
#include "platform/core/Exceptions.h"
#include "reports/GReportTable.h"
#include "reports/ReportOptions.h"
#include "reports/outputs/excel/CellWidths.h"
#include "reports/outputs/excel/XlsxDocument.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>
#include <sys/stat.h>

namespace Excel
{
namespace
{
constexpr double kPictureRowHeight = 12.75; // points
constexpr double kPointsPerPixel = 0.75;
const Cell kEmptyCell;

// Runs an operation, turning what it throws into the error text.
template <class Body> bool Guard(CString& error, Body body)
{
    error.Empty();
    try {
        return body();
    } catch (const CException& e) {
        error = e.GetErrorMessage();
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unexpected exception type";
    }
    return false;
}

constexpr double kLineHeight = 15.0; // points, a line of the sheet's 11-point font
bool FileExists(const CString& path)
{
    struct stat status {};
    return stat(path, &status) == 0;
}

// Whether the text's cell wraps: it holds several lines or one wider than the widest column.
bool Wraps(const std::string& text)
{
    return text.find('\n') != std::string::npos || LongestLine(text) > kWidestColumn;
}

// The lines the text takes in the widest column, a line longer than the column wrapping.
size_t WrappedLines(const std::string& text)
{
    size_t lines = 0, current = 0;
    auto endLine = [&] { lines += std::max<size_t>(1, (current + kWidestColumn - 1) / kWidestColumn); };
    for (const char c : text) {
        if (c == '\n') {
            endLine();
            current = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++current;
        }
    }
    endLine();
    return lines;
}

// A table cell whose text is a plain decimal number ("-12.340") as that number, in a format with
// the text's decimals, as a spreadsheet takes a number typed into it.
void MakeNumber(Cell& cell)
{
    const std::string& text = cell.text;
    size_t at = text.size() > 1 && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    const size_t digits = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
        ++at;
    if (at == digits)
        return;
    size_t decimals = 0;
    if (at < text.size() && text[at] == '.') {
        const size_t point = ++at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
            ++at;
        decimals = at - point;
    }
    if (at != text.size())
        return;
    cell.style.numberFormat = decimals ? "0." + std::string(decimals, '0') : "0";
    cell.kind = Cell::Number;
    cell.number = std::strtod(text.c_str(), nullptr);
}

bool CoversAcross(const Merge& merge, int row, int column)
{
    return merge.firstRow <= row && row <= merge.lastRow && merge.firstColumn != merge.lastColumn &&
           merge.firstColumn <= column && column <= merge.lastColumn;
}

// A cell merged across columns sets no column's width.
bool MergedAcross(const Sheet& sheet, int row, int column)
{
    return std::any_of(sheet.merges.begin(), sheet.merges.end(),
                       [&](const Merge& merge) { return CoversAcross(merge, row, column); });
}

// The cell, where there is one, joins or leaves the widths its column's fit counts.
void CountCell(Sheet& sheet, int row, int column, bool joins)
{
    const auto cells = sheet.rows.find(row);
    if (cells == sheet.rows.end())
        return;
    const auto cell = cells->second.find(column);
    if (cell == cells->second.end())
        return;
    if (joins)
        sheet.fits.Add(column, ShownWidth(cell->second));
    else
        sheet.fits.Remove(column, ShownWidth(cell->second));
}

// The cells of a merge across columns join their columns' counted widths when it has gone, or leave
// them before it comes; a cell another merge covers stays out.
void CountMergedCells(Sheet& sheet, const Merge& merge, bool join)
{
    if (merge.firstColumn == merge.lastColumn)
        return;
    for (int row = merge.firstRow; row <= merge.lastRow; ++row)
        for (int column = merge.firstColumn; column <= merge.lastColumn; ++column)
            if (!MergedAcross(sheet, row, column))
                CountCell(sheet, row, column, join);
}

// The cell at the row and column, about to be written: it leaves its column's counted widths and
// is counted again by Written unless a merge across columns covers it.
Cell& Rewrite(XlsxDocument& document, Sheet& sheet, int row, int column)
{
    if (!MergedAcross(sheet, row, column))
        CountCell(sheet, row, column, false);
    return document.At(sheet, row, column);
}

void Written(Sheet& sheet, int row, int column)
{
    if (!MergedAcross(sheet, row, column))
        CountCell(sheet, row, column, true);
}

} // namespace

void Workbook::BKWProgressListener::OnCellWritten(WorkbookAddress)
{
    ++*m_count;
    if (m_progress)
        m_progress->Update(*m_count, *m_total);
}

Workbook::Workbook() = default;

Workbook::~Workbook()
{
    m_listeners.RemoveAll();
}

int Workbook::AddListener(Listener* listener)
{
    return int(m_listeners.Add(listener));
}

bool Workbook::RemoveListener(Listener* listener)
{
    for (unsigned long i = 0; i < m_listeners.GetSize(); ++i) {
        if (m_listeners.GetAt(i) == listener) {
            m_listeners.RemoveAt(i);
            return true;
        }
    }
    return false;
}

bool Workbook::ConnectExcel(CString& error)
{
    error.Empty();
    return true;
}

bool Workbook::NewWorkbook(CString& error)
{
    return Guard(error, [&] {
        CloseWorkbook(error);
        m_document = std::make_unique<XlsxDocument>();
        m_document->CreateNew();
        m_strPath.Empty();
        return true;
    });
}

bool Workbook::OpenWorkbook(const CString& path, CString& error)
{
    if (!FileExists(path)) {
        error = "specified file does not exist";
        return false;
    }
    return Guard(error, [&] {
        CloseWorkbook(error);
        auto document = std::make_unique<XlsxDocument>();
        std::string reason;
        if (!document->Open(static_cast<const char*>(path), reason)) {
            error = reason.c_str();
            return false;
        }
        m_document = std::move(document);
        m_strPath = path;
        return true;
    });
}

bool Workbook::EnsureWorkbook(CString& error)
{
    if (m_document)
        return true;
    error = BKWLang.Get("Need to create a new workbook or open an existing workbook first");
    return false;
}

Sheet* Workbook::GetSheet(WorkbookAddress& address, bool add, CString& error)
{
    if (!EnsureWorkbook(error))
        return nullptr;
    const CString name = address.GetSheet();
    if (name.IsEmpty())
        return &m_document->GetSheet(0);
    int index = m_document->FindSheet(static_cast<const char*>(name));
    if (index < 0 && !add) {
        error = BKWLang.Get("worksheet name was not found in the workbook");
        return nullptr;
    }
    if (index < 0)
        index = m_document->AddSheet(static_cast<const char*>(name));
    if (index < 0) {
        error = BKWLang.Get("unable to add named worksheet to the workbook");
        return nullptr;
    }
    return &m_document->GetSheet(index);
}

Sheet* Workbook::GetRangeBetween(WorkbookAddress& first, WorkbookAddress& last, Merge& range, CString& error)
{
    if (first.GetSheet().CompareNoCase(last.GetSheet()) != 0) {
        error = BKWLang.Get("both addresses in the range must refer to the same worksheet");
        return nullptr;
    }
    Sheet* sheet = GetSheet(first, false, error);
    if (sheet)
        range = Merge{first.GetRowIndex(), first.GetColumnIndex(), last.GetRowIndex(), last.GetColumnIndex()};
    return sheet;
}

Sheet* Workbook::GetCursorSheet(CString& error)
{
    Sheet* sheet = GetSheet(m_cursor, true, error);
    if (sheet && m_nWriteMode == Insert) {
        // The new row takes the height of the row that stood there.
        const int row = m_cursor.GetRowIndex();
        XlsxDocument::InsertRows(*sheet, row, 1);
        const auto pushed = sheet->rowHeights.find(row + 1);
        if (pushed != sheet->rowHeights.end())
            sheet->rowHeights[row] = pushed->second;
    }
    return sheet;
}

bool Workbook::FindName(const CString& name, WorkbookAddress& address, CString& error)
{
    return Guard(error, [&] {
        if (!EnsureWorkbook(error) || name.IsEmpty())
            return false;
        for (const auto& [listed, refersTo] : m_document->GetNames()) {
            if (name.CompareNoCase(listed.c_str()) != 0)
                continue;
            std::string reference;
            for (char c : refersTo) {
                if (c != '=' && c != '$' && c != '\'')
                    reference += c;
            }
            reference = reference.substr(0, reference.find(':'));
            address.SetAddress(reference.c_str());
            address.SetCellMode();
            return true;
        }
        return false;
    });
}

bool Workbook::ListNames(CStringArray& names, CString& error)
{
    return Guard(error, [&] {
        if (!EnsureWorkbook(error))
            return false;
        for (const auto& entry : m_document->GetNames())
            names.Add(entry.first.c_str());
        return true;
    });
}

// Tall enough for the row's cell of most lines; a row of single lines keeps the sheet's height.
void Workbook::AutoFitRow(Sheet& sheet, int row)
{
    size_t lines = 1;
    if (const auto cells = sheet.rows.find(row); cells != sheet.rows.end()) {
        for (const auto& [column, cell] : cells->second)
            if (cell.kind == Cell::Text)
                lines = std::max(lines, WrappedLines(cell.text));
    }
    if (lines > 1)
        sheet.rowHeights[row] = double(lines) * kLineHeight;
    else
        sheet.rowHeights.erase(row);
}

// As wide as the column's longest line, a number as shown in its format, up to the widest column;
// cells merged across columns do not count. The first fit of a column reads it; later ones take the
// widths its writes have kept up to date.
void Workbook::AutoFitColumn(Sheet& sheet, int column)
{
    if (!sheet.fits.Knows(column)) {
        std::multiset<size_t> widths;
        for (const auto& [row, cells] : sheet.rows)
            if (auto cell = cells.find(column); cell != cells.end() && !MergedAcross(sheet, row, column))
                widths.insert(ShownWidth(cell->second));
        sheet.fits.Learn(column, std::move(widths));
    }
    const size_t widest = sheet.fits.Widest(column);
    if (widest > 0)
        sheet.columnWidths[column] = ColumnWidthFor(widest);
}

bool Workbook::WriteText(const CString& text, bool bold, COLORREF color, int alignment, CString& error)
{
    return Guard(error, [&] {
        if (!EnsureWorkbook(error))
            return false;
        Sheet* sheet = GetCursorSheet(error);
        bool written = false;
        if (sheet && !StopNow) {
            const int row = m_cursor.GetRowIndex(), column = m_cursor.GetColumnIndex();
            Cell& cell = Rewrite(*m_document, *sheet, row, column);
            cell = Cell();
            cell.kind = Cell::Text;
            cell.text = static_cast<const char*>(text);
            cell.written = true;
            cell.style.bold = bold;
            cell.style.fontColor = color;
            cell.style.alignment = alignment >= 1 && alignment <= 3 ? alignment : 1;
            cell.style.wrap = Wraps(cell.text);
            Written(*sheet, row, column);
            sheet->changed = true;
            AutoFitRow(*sheet, m_cursor.GetRowIndex());
            written = true;
        }
        m_cursor.MoveDown();
        return written;
    });
}

bool Workbook::WriteValue(const CellValue& value, CString& error)
{
    return Guard(error, [&] {
        if (!EnsureWorkbook(error))
            return false;
        Sheet* sheet = GetCursorSheet(error);
        bool written = false;
        if (sheet && !StopNow) {
            const int row = m_cursor.GetRowIndex(), column = m_cursor.GetColumnIndex();
            Cell& cell = Rewrite(*m_document, *sheet, row, column);
            cell.kind = value.kind == CellValue::Number ? Cell::Number : value.kind == CellValue::Text ? Cell::Text : Cell::Empty;
            cell.number = value.kind == CellValue::Number ? value.number : 0.0;
            cell.text = value.kind == CellValue::Text ? static_cast<const char*>(value.text) : "";
            cell.written = true;
            Written(*sheet, row, column);
            sheet->changed = true;
            written = true;
        }
        m_cursor.MoveDown();
        return written;
    });
}

const Cell* Workbook::GetCursorCell(CString& error)
{
    Sheet* sheet = GetSheet(m_cursor, true, error);
    if (!sheet || StopNow)
        return nullptr;
    const auto row = sheet->rows.find(m_cursor.GetRowIndex());
    if (row == sheet->rows.end())
        return &kEmptyCell;
    const auto cell = row->second.find(m_cursor.GetColumnIndex());
    return cell == row->second.end() ? &kEmptyCell : &cell->second;
}

bool Workbook::ReadValue(CellValue& value, CString& error)
{
    return Guard(error, [&] {
        if (!EnsureWorkbook(error))
            return false;
        const Cell* cell = GetCursorCell(error);
        m_cursor.MoveDown();
        if (!cell)
            return false;
        value = CellValue();
        if (cell->kind == Cell::Number) {
            value.kind = CellValue::Number;
            value.number = cell->number;
        } else if (cell->kind == Cell::Text) {
            value.kind = CellValue::Text;
            value.text = cell->text.c_str();
        }
        return true;
    });
}

bool Workbook::ReadText(CString& text, CString& error)
{
    CellValue value;
    if (!ReadValue(value, error))
        return false;
    if (value.kind == CellValue::Number) {
        char number[40];
        std::snprintf(number, sizeof number, "%.15g", value.number);
        text = number;
    } else {
        text = value.text;
    }
    return true;
}

// An empty cell reads as 0, a number as it is and a text only when it is a number whole.
bool Workbook::ReadDouble(double& value, CString& error)
{
    CellValue cell;
    if (!ReadValue(cell, error))
        return false;
    double number = 0.0;
    if (cell.kind == CellValue::Number) {
        number = cell.number;
    } else if (cell.kind == CellValue::Text) {
        const std::string text = static_cast<const char*>(cell.text);
        const size_t first = text.find_first_not_of(" \t");
        char* end = nullptr;
        number = first == std::string::npos ? 0.0 : std::strtod(text.c_str() + first, &end);
        if (first == std::string::npos || end == text.c_str() + first ||
            std::string(end).find_first_not_of(" \t") != std::string::npos) {
            error = "Type mismatch.";
            return false;
        }
    }
    if (!std::isfinite(number)) {
        error = "Type mismatch.";
        return false;
    }
    value = number;
    return true;
}

bool Workbook::ReadLong(long& value, CString& error)
{
    double number = 0.0;
    if (!ReadDouble(number, error))
        return false;
    const double rounded = std::nearbyint(number);
    if (rounded < double(INT32_MIN) || rounded > double(INT32_MAX)) {
        error = "Overflow.";
        return false;
    }
    value = long(rounded);
    return true;
}

bool Workbook::InsertPicture(const CDibSection& image, CString& error)
{
    return Guard(error, [&] {
        if (!EnsureWorkbook(error))
            return false;
        Sheet* sheet = GetSheet(m_cursor, true, error);
        if (!sheet || StopNow)
            return false;
        Picture picture;
        picture.png = image.EncodePng();
        if (picture.png.empty()) {
            error = "the picture is empty";
            return false;
        }
        picture.widthPixels = image.GetWidth();
        picture.heightPixels = image.GetHeight();
        const double height = picture.heightPixels * kPointsPerPixel;
        const int rows = std::max(1, int(std::ceil(height / kPictureRowHeight)));
        const int row = m_cursor.GetRowIndex();
        if (m_nWriteMode == Insert)
            XlsxDocument::InsertRows(*sheet, row, rows);
        for (int r = row; r < row + rows; ++r)
            sheet->rowHeights[r] = kPictureRowHeight;
        picture.row = row;
        picture.column = m_cursor.GetColumnIndex();
        sheet->pictures.push_back(std::move(picture));
        sheet->changed = true;
        for (int r = 0; r < rows; ++r)
            m_cursor.MoveDown();
        return true;
    });
}

bool Workbook::WriteTable(GReportTable& table, CString& error)
{
    return Guard(error, [&] {
        if (!EnsureWorkbook(error))
            return false;
        UINT rows = 0, columns = 0;
        table.GetDimensions(rows, columns);
        ReportOptions* options = ReportOptions::Get();
        const int maxRows = options ? options->GetMaxTableRows() : 1000;
        bool truncated = false;
        if (maxRows >= 0 && UINT(maxRows) < rows) {
            rows = UINT(maxRows);
            truncated = true;
        }
        if (rows == 0 || columns == 0)
            return true;
        WorkbookAddress start = m_cursor;
        bool ok = WriteText(table.GetTitle(), true, 0, 2, error);
        for (UINT r = 0; ok && !StopNow && r < rows; ++r) {
            Sheet* sheet = GetCursorSheet(error);
            ok = sheet != nullptr;
            WorkbookAddress cellAddress = m_cursor;
            for (UINT c = 0; ok && !StopNow && c < columns; ++c) {
                const int row = cellAddress.GetRowIndex(), column = cellAddress.GetColumnIndex();
                // The cell leaves every merge that covers it, then its column's counted widths.
                const auto covers = [&](const Merge& m) {
                    return m.firstRow <= row && row <= m.lastRow && m.firstColumn <= column && column <= m.lastColumn;
                };
                if (std::any_of(sheet->merges.begin(), sheet->merges.end(), covers)) {
                    const auto kept = std::stable_partition(sheet->merges.begin(), sheet->merges.end(),
                                                            [&](const Merge& m) { return !covers(m); });
                    const std::vector<Merge> undone(kept, sheet->merges.end());
                    sheet->merges.erase(kept, sheet->merges.end());
                    for (const Merge& merge : undone)
                        CountMergedCells(*sheet, merge, true);
                }
                CountCell(*sheet, row, column, false);
                Cell& cell = m_document->At(*sheet, row, column);
                int span = 1;
                bool outOfTolerance = false;
                cell = Cell();
                cell.kind = Cell::Text;
                cell.text = static_cast<const char*>(table.GetCellText(r, c, span, outOfTolerance));
                cell.written = true;
                cell.style.bold = r == 0;
                cell.style.wrap = Wraps(cell.text);
                MakeNumber(cell);
                GReportTableCell* source = nullptr;
                if (table.FindCell(r, c, source)) {
                    COLORREF background = 0xFFFFFF;
                    cell.style.hasFill = true;
                    cell.style.fill = source->GetBackgroundColor(background) ? background : 0xFFFFFF;
                    const int alignment = source->GetAlignment();
                    cell.style.alignment = alignment == 1 ? 2 : alignment == 2 ? 3 : 1;
                }
                CountCell(*sheet, row, column, true);
                sheet->changed = true;
                for (unsigned long i = 0; i < m_listeners.GetSize(); ++i)
                    m_listeners.GetAt(i)->OnCellWritten(cellAddress);
                cellAddress.MoveRight();
            }
            if (ok)
                AutoFitRow(*sheet, m_cursor.GetRowIndex());
            m_cursor.MoveDown();
        }
        auto mergeAcross = [&](WorkbookAddress first) {
            WorkbookAddress last = first;
            for (UINT c = 1; c < columns; ++c)
                last.MoveRight();
            Merge merge{};
            Sheet* sheet = GetRangeBetween(first, last, merge, error);
            if (!sheet)
                return false;
            if (columns > 1) {
                CountMergedCells(*sheet, merge, false);
                sheet->merges.push_back(merge);
            }
            return true;
        };
        if (ok && !StopNow && truncated) {
            WorkbookAddress note = m_cursor;
            CString text;
            text.Format("...%s...", static_cast<const char*>(BKWLang.Get("Truncated")));
            ok = WriteText(text, true, 255, 2, error) && mergeAcross(note);
        }
        if (ok && !StopNow)
            ok = mergeAcross(start);
        if (ok && !StopNow) {
            Sheet* sheet = GetSheet(start, false, error);
            for (UINT c = 0; sheet && c < columns; ++c)
                AutoFitColumn(*sheet, start.GetColumnIndex() + int(c));
        }
        if (StopNow) {
            error = BKWLang.Get("Operation was cancelled.");
            return false;
        }
        return ok;
    });
}

bool Workbook::SaveWorkbook(CString& error)
{
    if (!EnsureWorkbook(error))
        return false;
    if (m_strPath.IsEmpty()) {
        error = BKWLang.Get("the workbook has no file name yet");
        return false;
    }
    return SaveWorkbookAs(m_strPath, error);
}

bool Workbook::SaveWorkbookAs(const CString& path, CString& error)
{
    return Guard(error, [&] {
        if (!EnsureWorkbook(error))
            return false;
        std::string reason;
        if (!m_document->Save(static_cast<const char*>(path), reason)) {
            error = reason.c_str();
            return false;
        }
        m_strPath = path;
        return true;
    });
}

bool Workbook::CloseWorkbook(CString& error)
{
    error.Empty();
    m_document.reset();
    m_strPath.Empty();
    return true;
}

} // namespace Excel
