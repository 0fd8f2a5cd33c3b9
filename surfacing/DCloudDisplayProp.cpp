#include "surfacing/DCloudDisplayProp.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration cloudDisplayDialog([] {
    return platform::DialogTemplate(DCloudDisplayProp::IDD, "Point Cloud Display", CRect(0, 0, 200, 90))
        .Static(-1, "Thinning Factor")
        .Static(-1, "Draw Increment:")
        .Edit(IDC_CLOUD_DRAW_INCREMENT)
        .Static(-1, "1=all, 2=every other, 3=every third, etc.")
        .Static(-1, "Graphical Point Size")
        .Static(-1, "Pixels:")
        .Edit(IDC_CLOUD_POINT_PIXELS)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DCloudDisplayProp::DCloudDisplayProp(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DCloudDisplayProp::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DCloudDisplayProp::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_CLOUD_DRAW_INCREMENT, m_nStride);
    DDV_MinMaxUInt(dx, m_nStride, 1, 1000000);
    DDX_Text(dx, IDC_CLOUD_POINT_PIXELS, m_nPointSize);
    DDV_MinMaxUInt(dx, m_nPointSize, 1, 1000);
}
