#include "relationships/DAutoRelationshipWeighting.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration autoWeightingDialog([] {
    return platform::DialogTemplate(IDD_AUTO_RELATIONSHIP_WEIGHTING, "Auto Relationship Weighting Modes",
                                    CRect(0, 0, 330, 90))
        .Radio(IDC_AUTO_WEIGHT_BY_COUNT,
               "Normalize on equation count: Make all relationships equally important regardless of the number of "
               "equations in each",
               0, CRect(7, 7, 323, 30))
        .Radio(IDC_AUTO_WEIGHT_BY_TOLERANCE,
               "Normalize on equation count AND tolerance width:  Smaller tolerance widths are weighted more than "
               "large tolerance widths",
               0, CRect(7, 35, 323, 58))
        .DefButton(IDOK, "OK", 0, CRect(200, 68, 258, 83))
        .Button(IDCANCEL, "Cancel", 0, CRect(265, 68, 323, 83));
});
} // namespace

BOOL DAutoRelationshipWeighting::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DAutoRelationshipWeighting::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Radio(dx, IDC_AUTO_WEIGHT_BY_COUNT, m_mode);
}
