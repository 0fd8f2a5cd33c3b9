#pragma once
// A workbook held in memory: its worksheets' cells with their values and formatting, row heights,
// column widths, merged ranges, pictures and the workbook's names. A new workbook is saved with
// libxlsxwriter; a workbook opened from a file is saved by rewriting only the parts it changed
// (worksheets, styles) into a copy of the file, so that everything else of the file is kept.
#include "platform/core/WinTypes.h"
#include "reports/outputs/excel/ColumnFits.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Excel
{

struct CellStyle {
    bool bold = false;
    COLORREF fontColor = 0;
    bool hasFill = false;
    COLORREF fill = 0xFFFFFF;
    // 0 general, 1 left, 2 centre, 3 right.
    int alignment = 0;
    // A number's display format ("0.000"); empty for the general one.
    std::string numberFormat;
    // Lines broken at line feeds, as in a multi-line text.
    bool wrap = false;
    bool operator<(const CellStyle& o) const;
};

struct Cell {
    enum Kind { Empty, Text, Number };
    Kind kind = Empty;
    std::string text;
    double number = 0.0;
    // A cell written here has a style of its own; a cell read from the file keeps its stored form.
    bool written = false;
    CellStyle style;
    std::string storedXml;
};

struct Merge {
    int firstRow, firstColumn, lastRow, lastColumn;
};

struct Picture {
    std::string png;
    int row = 0, column = 0;
    int widthPixels = 0, heightPixels = 0;
};

struct Sheet {
    std::string name;
    std::map<int, std::map<int, Cell>> rows;
    std::map<int, double> rowHeights;
    std::map<int, std::string> storedRows; // a stored row's attributes, as XML of an empty row
    std::map<int, double> columnWidths;
    std::vector<Merge> merges;
    std::vector<Picture> pictures;
    ColumnFits fits;
    std::string part;       // its part in the opened file; empty for a new sheet
    bool changed = false;
};

class XlsxDocument
{
public:
    XlsxDocument();
    ~XlsxDocument();
    XlsxDocument(const XlsxDocument&) = delete;
    XlsxDocument& operator=(const XlsxDocument&) = delete;

    // A new workbook with one sheet "Sheet1".
    void CreateNew();
    // False with the reason when the file is not a workbook this layer can read.
    bool Open(const std::string& path, std::string& error);
    // Written in full before it takes the path's place (platform::ReplacingFile); false with why
    // ("<path>: <reason>") when it cannot be.
    bool Save(const std::string& path, std::string& error);

    int SheetCount() const { return int(m_sheets.size()); }
    Sheet& GetSheet(int index) { return m_sheets[size_t(index)]; }
    // The sheet of the name (compared without case), or -1.
    int FindSheet(const std::string& name) const;
    // The new sheet's index; -1 for a name no workbook can hold: more than 31 characters, one of
    // [ ] : * ? / \ in it, or an apostrophe at its start or end.
    int AddSheet(const std::string& name);
    // The workbook's names and what they refer to ("Sheet1!$B$3").
    const std::vector<std::pair<std::string, std::string>>& GetNames() const { return m_names; }

    Cell& At(Sheet& sheet, int row, int column) { return sheet.rows[row][column]; }
    // Rows at and below the row move down by the count, with their heights, merges and pictures.
    static void InsertRows(Sheet& sheet, int row, int count);

private:
    bool SaveNew(const std::string& path, std::string& error);
    bool SaveOpened(const std::string& path, std::string& error);

    struct Package;
    std::unique_ptr<Package> m_package;
    std::vector<Sheet> m_sheets;
    std::vector<std::pair<std::string, std::string>> m_names;
};

} // namespace Excel
