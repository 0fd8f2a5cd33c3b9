// Plane: the report table of its equation in the working frame.
#include "objects/AxisReport.h"
#include "objects/Plane.h"

#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "reports/GReportTable.h"

// Row 0 takes the translated headings and row 1 the four coefficients. The optional projected
// angles therefore start at row 2.
bool Plane::GetReportTable(GReportTable& table)
{
    CTDoc* doc = GetDoc();
    StartObjectTable(table, doc, GetTypeNameTranslated(), GetFullName());
    static const char* const headings[4] = {"A", "B", "C", "D"};
    for (UINT column = 0; column < 4; ++column)
        table.AddTextCell(0, column, BKWLang.Get(headings[column]));
    table.SetHeaderRowCount(1);

    double abcd[4];
    GetABCDInWorkingFrame(abcd[0], abcd[1], abcd[2], abcd[3]);
    for (UINT column = 0; column < 4; ++column)
        table.AddDoubleCell(1, column, abcd[column]);

    if (m_reportOptions.m_bShowProjectedAngles) {
        // Starts as the job-frame axis, so a plane without a document still reports a usable
        // direction. With a document, the axis is turned into the working frame to match the
        // coefficients above.
        Vector normal = m_transform.GetZAxis();
        if (doc)
            doc->ToWorkingRot(m_transform.GetZAxis(), normal);
        AddProjectedAngleRows(table, 2, normal);
    }
    return true;
}
