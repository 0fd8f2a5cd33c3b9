// Frame: the report table of its placement in the working frame.
#include "objects/Frame.h"

#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "reports/GReportTable.h"

namespace
{
// Border style for the row that closes the block above the projected angles.
constexpr int kLineBelow = 2;

void AddVectorRow(GReportTable& table, UINT row, const CString& label, const Vector& value)
{
    table.AddTextCell(row, 0, label);
    table.AddDoubleCell(row, 1, value.x);
    table.AddDoubleCell(row, 2, value.y);
    table.AddDoubleCell(row, 3, value.z);
}
} // namespace

// Builds the table top down with one running row index, so optional rows leave no gaps. A
// right-handed frame with every option on has its header in row 0, translation in 1, rotation in
// 2, axes in 3 to 5, the angle heading in 6 and angles in 7 to 9.
bool Frame::GetReportTable(GReportTable& table)
{
    CTDoc* doc = GetDoc();
    if (doc)
        table.decimals = doc->m_nDecimalPlaces;
    table.widthPercent = 70;
    // The base class name is used because Frame::GetFullName would add the left-handed suffix,
    // which has a row of its own here.
    table.title.Format("%s - %s", GetTypeNameTranslated(), Blob::GetFullName());

    UINT row = 0;
    if (IsLeftHanded())
        table.AddTextCell(row++, 2, BKWLang.Get("Left-Handed"));
    table.AddEmptyCell(row, 0);
    table.AddTextCell(row, 1, BKWLang.Get("X"));
    table.AddTextCell(row, 2, BKWLang.Get("Y"));
    table.AddTextCell(row, 3, BKWLang.Get("Z"));
    // The increment comes first, so the count includes the header itself: 1 normally, 2 when the
    // left-handed row precedes it.
    table.SetHeaderRowCount(int(++row));

    // Starts as the frame's own placement, which is what gets reported without a job.
    Transform placement = m_transform;
    if (doc)
        doc->ToWorkingTransform(m_transform, placement);
    Vector rotation, axes[3];
    placement.GetRotation(rotation);
    placement.GetAxes(axes[0], axes[1], axes[2]);

    AddVectorRow(table, row++, BKWLang.Get("Translation"), placement.GetTranslation());
    if (m_reportOptions->m_bShowFixedAngles)
        AddVectorRow(table, row++, BKWLang.Get("Rotation deg."), rotation);
    static const char* const axisLabels[3] = {"X Axis", "Y Axis", "Z Axis"};
    for (int k = 0; k < 3; ++k)
        if (m_reportOptions->m_axis[k].m_bShowNormal)
            AddVectorRow(table, row++, BKWLang.Get(axisLabels[k]), axes[k]);

    bool anyProjected = false;
    for (const ReportOptionsAxis& axis : m_reportOptions->m_axis)
        anyProjected = anyProjected || axis.m_bShowProjectedAngles;
    // With no projected angles requested the table ends here, without the dividing line or the
    // second heading.
    if (!anyProjected)
        return true;

    // The row before the current one always exists, since the translation row is unconditional.
    // With the other rows off in a right-handed frame, the line goes under row 1.
    for (UINT column = 0; column < 4; ++column)
        table.SetCellBorders(row - 1, column, kLineBelow);
    CString xy, yz, xz;
    Vector::GetProjectedAngleDescriptions(TRUE, xy, yz, xz);
    table.AddTextCell(row, 0, BKWLang.Get("Proj. Ang."));
    table.AddTextCell(row, 1, xy);
    table.AddTextCell(row, 2, yz);
    table.AddTextCell(row, 3, xz);
    ++row;
    static const char* const angleLabels[3] = {"X (deg.)", "Y (deg.)", "Z (deg.)"};
    for (int k = 0; k < 3; ++k) {
        if (!m_reportOptions->m_axis[k].m_bShowProjectedAngles)
            continue;
        Vector angles;
        // The angles come from the axis already converted to the working frame, so they agree with
        // the axis rows above.
        axes[k].GetProjectedAnglesInDeg(angles);
        AddVectorRow(table, row++, angleLabels[k], angles);
    }
    return true;
}
