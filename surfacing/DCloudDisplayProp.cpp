#include "surfacing/DCloudDisplayProp.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration cloudDisplayDialog([] {
    return platform::DialogTemplate(DCloudDisplayProp::IDD, "Point Cloud Display", CRect(0, 0, 200, 90))
        .Group("Thinning Factor")
        .Static(-1, "Draw Increment:")
        .Edit(DCloudDisplayProp::kDrawIncrement)
        .Static(-1, "1=all, 2=every other, 3=every third, etc.")
        .EndGroup()
        .Group("Graphical Point Size")
        .Static(-1, "Pixels:")
        .Edit(DCloudDisplayProp::kPointPixels)
        .EndGroup()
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
    DDX_Text(dx, DCloudDisplayProp::kDrawIncrement, m_nStride);
    DDV_MinMaxUInt(dx, m_nStride, 1, 1000000);
    DDX_Text(dx, DCloudDisplayProp::kPointPixels, m_nPointSize);
    DDV_MinMaxUInt(dx, m_nPointSize, 1, 1000);
}

void DCloudDisplayProp::OnDestroy()
{
    PersistentWnd::SaveWndRect("Windows", "DCloudDisplayProp", this, 9);
    CDialog::OnDestroy();
}

void DCloudDisplayProp::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("Windows", "DCloudDisplayProp", this, 9);
}
