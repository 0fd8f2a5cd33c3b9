#include "hullbay/dialogs/DStrakelNoConfigSingleCutPlaneOptions.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"


namespace
{
const platform::DialogRegistration singleCutDialog([] {
    return platform::DialogTemplate(DStrakelNoConfigSingleCutPlaneOptions::IDD, "No Config File Selected",
                                    CRect(0, 0, 240, 90))
        .Static(-1, "Cut single layer through  Strakel frame XY plane?")
        .Static(-1, "Collection Name for Output")
        .Edit(int(IDC_STRAKEL_SINGLE_CUT_COLLECTION))
        .DefButton(IDOK, "Yes")
        .Button(IDCANCEL, "No");
});
} // namespace

BOOL DStrakelNoConfigSingleCutPlaneOptions::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetIcon(CWinApp::LoadIcon(IDR_MAINFRAME), FALSE); // the program icon
    BKWLang.Translate(this);
    UpdateData(FALSE);
    return TRUE;
}

void DStrakelNoConfigSingleCutPlaneOptions::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, int(IDC_STRAKEL_SINGLE_CUT_COLLECTION), m_strCollectionName);
}
