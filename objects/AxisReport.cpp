#include "objects/AxisReport.h"

#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "reports/GReportTable.h"

void StartObjectTable(GReportTable& table, CTDoc* doc, const CString& kind, const CString& fullName)
{
    if (doc)
        table.decimals = doc->m_nDecimalPlaces;
    table.widthPercent = 60;
    table.title.Format("%s - %s", kind, fullName);
}

void AddAxisVectorRow(GReportTable& table, unsigned row, const CString& label, const Vector& value)
{
    table.AddTextCell(row, 0, label);
    table.AddDoubleCell(row, 1, value.x);
    table.AddDoubleCell(row, 2, value.y);
    table.AddDoubleCell(row, 3, value.z);
}

unsigned AddProjectedAngleRows(GReportTable& table, unsigned row, const Vector& direction, const char* degreesLabel)
{
    CString xy, yz, xz;
    Vector::GetProjectedAngleDescriptions(TRUE, xy, yz, xz);
    table.AddTextCell(row, 0, BKWLang.Get("Proj. Ang."));
    table.AddTextCell(row, 1, xy);
    table.AddTextCell(row, 2, yz);
    table.AddTextCell(row, 3, xz);
    Vector angles;
    direction.GetProjectedAnglesInDeg(angles);
    AddAxisVectorRow(table, row + 1, degreesLabel, angles);
    return row + 2;
}

void StartXYZTable(GReportTable& table, CTDoc* doc, const CString& kind, const CString& fullName)
{
    StartObjectTable(table, doc, kind, fullName);
    table.AddEmptyCell(0, 0);
    table.AddTextCell(0, 1, BKWLang.Get("X"));
    table.AddTextCell(0, 2, BKWLang.Get("Y"));
    table.AddTextCell(0, 3, BKWLang.Get("Z"));
    table.SetHeaderRowCount(1);
}

unsigned AddAxisRows(GReportTable& table, CTDoc* doc, Vector begin, Vector end, Vector direction, bool showDirection,
                     bool showAngles)
{
    if (doc) {
        doc->ToWorking(begin, begin);
        doc->ToWorking(end, end);
        doc->ToWorkingRot(direction, direction);
    }
    unsigned row = 1;
    AddAxisVectorRow(table, row++, BKWLang.Get("Begin"), begin);
    AddAxisVectorRow(table, row++, BKWLang.Get("End"), end);
    if (showDirection)
        AddAxisVectorRow(table, row++, BKWLang.Get("Direction"), direction);
    if (showAngles)
        row = AddProjectedAngleRows(table, row, direction);
    return row;
}
