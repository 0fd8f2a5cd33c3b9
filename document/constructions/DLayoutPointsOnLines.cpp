#include "document/constructions/DLayoutPointsOnLines.h"

#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration layoutPointsOnLinesDialog([] {
    return platform::DialogTemplate(DLayoutPointsOnLines::IDD, "Layout Points on Lines", CRect(0, 0, 220, 130))
        .Radio(IDC_LINE_POINTS_BY_COUNT, "n Spaced Points")
        .Radio(IDC_LINE_POINTS_BY_DISTANCE, "Spaced at Distance")
        .Edit(IDC_LINE_POINTS_COUNT)
        .Edit(IDC_LINE_POINTS_DISTANCE)
        .Group("Resulting Points")
        .Static(-1, "Group:")
        .Edit(IDC_LINE_POINTS_GROUP)
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DLayoutPointsOnLines::DLayoutPointsOnLines(CWnd* parent) : CDialog(IDD, parent) {}

// The numbers go through the framework's own exchange, not the program's number format.
void DLayoutPointsOnLines::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Radio(dx, IDC_LINE_POINTS_BY_COUNT, m_spacing);
    DDX_Text(dx, IDC_LINE_POINTS_COUNT, m_count);
    DDX_Text(dx, IDC_LINE_POINTS_DISTANCE, m_distance);
    DDX_Text(dx, IDC_LINE_POINTS_GROUP, m_strGroup);
}
