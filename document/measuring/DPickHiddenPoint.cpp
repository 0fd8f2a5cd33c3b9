#include "document/measuring/DPickHiddenPoint.h"

#include "document/CTDoc.h"
#include "instruments/HiddenPointBar.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration pickHiddenPointDialog([] {
    return platform::DialogTemplate(DPickHiddenPoint::IDD, "Pick Hidden Point Bar", CRect(0, 0, 220, 120))
        .List(IDC_PICK_HIDDEN_POINT_LIST, LBS_NOTIFY)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

// The bar picked last, offered first at the next opening.
int g_lastPickedBar = 0;
} // namespace

DPickHiddenPoint::DPickHiddenPoint(CTDoc& document, CWnd* parent) : CDialog(IDD, parent), m_document(document) {}

BOOL DPickHiddenPoint::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_PICK_HIDDEN_POINT_LIST));
    const BKWObArray<HiddenPointBar>& bars = m_document.m_hiddenPointBars;
    for (unsigned long i = 0; i < bars.GetSize(); ++i) {
        const HiddenPointBar& bar = *bars.GetAt(i);
        CString line;
        line.Format("%d %s %f  %s = %f", int(i), LPCTSTR(BKWLang.Get("- AtoB =")), bar.m_dDistanceAB,
                    LPCTSTR(BKWLang.Get(bar.m_bMeasureFromA ? "AtoC" : "BtoC")), bar.m_dDistanceToC);
        list->AddString(line);
    }
    if (g_lastPickedBar >= 0 && g_lastPickedBar < int(bars.GetSize()))
        list->SetCurSel(g_lastPickedBar);
    return TRUE;
}

void DPickHiddenPoint::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_LBIndex(dx, IDC_PICK_HIDDEN_POINT_LIST, m_nBar);
}

void DPickHiddenPoint::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    g_lastPickedBar = m_nBar;
    EndDialog(IDOK);
}
