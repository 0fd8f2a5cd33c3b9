#include "document/constructions/DLayoutPointsOnLines.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration layoutPointsOnLinesDialog([] {
    return platform::DialogTemplate(DLayoutPointsOnLines::IDD, "Layout Points on Lines", CRect(0, 0, 220, 130))
        .Radio(DLayoutPointsOnLines::IDC_BY_COUNT, "n Spaced Points")
        .Radio(DLayoutPointsOnLines::IDC_BY_DISTANCE, "Spaced at Distance")
        .Edit(DLayoutPointsOnLines::IDC_COUNT)
        .Edit(DLayoutPointsOnLines::IDC_DISTANCE)
        .Group("Resulting Points")
        .Static(-1, "Group:")
        .Edit(DLayoutPointsOnLines::IDC_GROUP)
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DLayoutPointsOnLines::DLayoutPointsOnLines(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DLayoutPointsOnLines::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DLayoutPointsOnLines::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Radio(dx, IDC_BY_COUNT, m_spacing);
    DDX_Text(dx, IDC_COUNT, m_count);
    DDX_Text(dx, IDC_DISTANCE, m_distance);
    DDX_Text(dx, IDC_GROUP, m_strGroup);
}
