#include "reports/outputs/excel/VectorGroupWorkbook.h"

#include "document/CTDoc.h"
#include "objects/GVector.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "reports/outputs/excel/XlsxDocument.h"

#include <cstdio>
#include <string>

namespace
{

constexpr const char* kHeadings[] = {"Name", "X1", "Y1", "Z1", " ", "X2", "Y2", "Z2", " ", "dx", "dy", "dz", " ", "mag"};

} // namespace

bool ExportVectorGroupToWorkbook(const CTDoc& doc, const VectorContainer& group, const CString& path)
{
    Excel::XlsxDocument workbook;
    workbook.CreateNew();
    Excel::Sheet& sheet = workbook.GetSheet(0);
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
        cell.written = true;
    };
    for (int column = 0; column < int(std::size(kHeadings)); ++column)
        text(0, column, BKWLang.Get(kHeadings[column]).GetString());
    const VectorContainerGVectorArray& list = group.GetVectors();
    for (int i = 0; i < list.GetCount(); ++i) {
        const GVector& vector = *list.GetAt(i);
        if (group.m_bOutOfToleranceOnly && !group.IsOutOfTolerance(&vector))
            continue;
        Vector start, delta;
        doc.ToWorking(vector.m_base, start);
        doc.ToWorkingRot(vector.m_vector, delta);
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
    const std::string target = path.GetString();
    const std::string temporary = target + ".part";
    std::string error;
    if (!workbook.Save(temporary, error) || std::rename(temporary.c_str(), target.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
