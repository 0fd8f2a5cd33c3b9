// VectorContainer: the group written to a new Excel workbook, one vector a row.
#include "document/CTDoc.h"
#include "objects/GVector.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "reports/outputs/excel/CellWidths.h"
#include "reports/outputs/excel/XlsxDocument.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

namespace
{

constexpr const char* kHeadings[] = {"Name", "X1", "Y1", "Z1", " ", "X2", "Y2", "Z2", " ", "dx", "dy", "dz", " ", "mag"};

// The group's name as a sheet name: the characters a sheet name cannot hold become "_", and it keeps its
// first 31 characters; the sheet's default name when nothing is left.
std::string SheetName(const std::string& group, const std::string& fallback)
{
    constexpr size_t kLongest = 31;
    std::string name;
    size_t characters = 0;
    for (const char c : group) {
        const bool continuation = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        if (!continuation && ++characters > kLongest)
            break;
        name += std::string_view(":\\/?*[]").find(c) == std::string_view::npos ? c : '_';
    }
    while (!name.empty() && name.front() == '\'')
        name.erase(0, 1);
    while (!name.empty() && name.back() == '\'')
        name.pop_back();
    return name.empty() ? fallback : name;
}

} // namespace

int VectorContainer::ExportToExcel(const CString& path, CString* error) const
{
    const CTDoc* doc = GetDoc();
    Excel::XlsxDocument workbook;
    workbook.CreateNew();
    Excel::Sheet& sheet = workbook.GetSheet(0);
    sheet.name = SheetName(GetName().GetString(), sheet.name);
    // Every number in the job's decimal places and two more.
    const std::string numberFormat = "0." + std::string(size_t(std::max(0, doc ? doc->m_nDecimalPlaces : 0) + 2), '0');
    auto text = [&](int row, int column, const std::string& value) {
        Excel::Cell& cell = workbook.At(sheet, row, column);
        cell.kind = Excel::Cell::Text;
        cell.text = value;
        cell.written = true;
    };
    auto number = [&](int row, int column, double value) {
        Excel::Cell& cell = workbook.At(sheet, row, column);
        cell.kind = Excel::Cell::Number;
        cell.number = value;
        cell.style.numberFormat = numberFormat;
        cell.written = true;
    };
    for (int column = 0; column < int(std::size(kHeadings)); ++column)
        text(0, column, BKWLang.Get(kHeadings[column]).GetString());
    const VectorContainerGVectorArray& list = GetVectors();
    for (int i = 0; i < list.GetCount(); ++i) {
        const GVector& vector = *list.GetAt(i);
        if (!PassesToleranceFilter(vector))
            continue;
        Vector start = vector.m_base, delta = vector.m_vector;
        if (doc) {
            doc->ToWorking(vector.m_base, start);
            doc->ToWorkingRot(vector.m_vector, delta);
        }
        const Vector end = start + delta;
        const int row = i + 1;
        text(row, 0, vector.m_name.GetString());
        const double values[] = {start.x, start.y, start.z, end.x, end.y, end.z, delta.x, delta.y, delta.z};
        for (int k = 0; k < 9; ++k)
            number(row, 1 + k + k / 3, values[k]);
        for (int spacer : {4, 8, 12})
            text(row, spacer, " ");
        number(row, 13, vector.GetSignedLength());
    }
    // Every column as wide as its widest value as formatted, so that no number shows as "###".
    std::map<int, size_t> widest;
    for (const auto& [row, cells] : sheet.rows)
        for (const auto& [column, cell] : cells)
            widest[column] = std::max(widest[column], Excel::ShownWidth(cell));
    for (const auto& [column, characters] : widest)
        sheet.columnWidths[column] = Excel::ColumnWidthFor(characters);
    std::string reason;
    if (workbook.Save(path.GetString(), reason))
        return 1;
    if (error)
        *error = reason.c_str();
    return 0;
}
