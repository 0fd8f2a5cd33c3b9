#include "uncertainty/dialogs/DTarvoTrim.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration trimDialog([] {
    return platform::DialogTemplate(DTarvoTrim::IDD, "Tarvo Outlier Trimming", CRect(0, 0, 290, 120))
        .Static(-1, "Ranking Threshold (%)", 0, CRect(7, 9, 100, 19))
        .Edit(IDC_TARVO_TRIM_THRESHOLD, 0, CRect(105, 7, 160, 19))
        .Radio(IDC_TARVO_TRIM_MEASUREMENTS, "Trim individual measurements that exceed threshold", WS_GROUP,
               CRect(7, 27, 283, 37))
        .Radio(IDC_TARVO_TRIM_POINTS, "Trim points if any of their measurements exceed threshold", 0,
               CRect(7, 40, 283, 50))
        .Radio(IDC_TARVO_TRIM_WEIGHT, "Weight outlier measurements or points to 0.0", WS_GROUP, CRect(7, 58, 283, 68))
        .Radio(IDC_TARVO_TRIM_REMOVE, "Remove outlier measurements or points from Tarvo entirely", 0,
               CRect(7, 71, 283, 81))
        .DefButton(IDOK, "Trim Outliers", 0, CRect(120, 98, 200, 112))
        .Button(IDCANCEL, "Cancel", 0, CRect(205, 98, 283, 112));
});
} // namespace

DTarvoTrim::DTarvoTrim(Tarvo& network, CWnd* parent) : CDialog(IDD, parent), m_network(network) {}

void DTarvoTrim::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_TextDouble(dx, IDC_TARVO_TRIM_THRESHOLD, m_threshold);
    DDX_Radio(dx, IDC_TARVO_TRIM_MEASUREMENTS, m_trimKind);
    DDX_Radio(dx, IDC_TARVO_TRIM_WEIGHT, m_trimType);
}

BOOL DTarvoTrim::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}
