#include "instruments/dialogs/DHiddenPoint.h"

#include "document/CTDoc.h"
#include "document/TextExchange.h"
#include "instruments/HiddenPointBar.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration hiddenPointPage([] {
    return platform::DialogTemplate(DHiddenPoint::IDD, "Hidden-Point Bar Database", CRect(0, 0, 320, 300))
        .List(IDC_HIDDEN_POINT_BARS)
        .Button(IDC_HIDDEN_POINT_ADD, "Add Bar")
        .Button(IDC_HIDDEN_POINT_DELETE, "Delete Bar")
        .Static(-1, "Distance from A to B:")
        .Edit(IDC_HIDDEN_POINT_A_TO_B)
        .Radio(IDC_HIDDEN_POINT_B_TO_C, "Distance from B to C")
        .Radio(IDC_HIDDEN_POINT_A_TO_C, "Distance from A to C")
        .Edit(IDC_HIDDEN_POINT_TO_C)
        .Static(-1, "A to B Tolerance:")
        .Edit(IDC_HIDDEN_POINT_TOLERANCE)
        .DefButton(IDC_HIDDEN_POINT_APPLY, "Apply")
        .Group("Automatic Hidden-Point Computation")
        .Static(-1, "By using a special naming convention, it is possible to have the Veltrane automatically "
                    "compute the hidden-points as the data from the bar is taken.  To do this, follow this "
                    "naming convention.")
        .Static(-1, "Shoot point A named:  mypoint$0_0")
        .Static(-1, "Shoot point B named:  mypoint$0_1")
        .Static(-1, "mypoint will automatically be computed and added to the database.")
        .Static(-1, "Syntax:  <point name>$<hidden point index>_<0 or 1>")
        .EndGroup();
});
} // namespace

DHiddenPoint::DHiddenPoint() : CPropertyPage(IDD)
{
    MapControl(LBN_SELCHANGE, IDC_HIDDEN_POINT_BARS, &DHiddenPoint::OnSelectBar);
    MapCommand(IDC_HIDDEN_POINT_ADD, &DHiddenPoint::OnAddBar);
    MapCommand(IDC_HIDDEN_POINT_DELETE, &DHiddenPoint::OnDeleteBar);
    MapCommand(IDC_HIDDEN_POINT_APPLY, &DHiddenPoint::OnApplyBar);
}

BOOL DHiddenPoint::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    BKWLang.Translate(this);
    FillBarList();
    ShowCurrentBar();
    return TRUE;
}

void DHiddenPoint::DoDataExchange(CDataExchange* dx)
{
    CPropertyPage::DoDataExchange(dx);
    DDX_TextDouble(dx, IDC_HIDDEN_POINT_A_TO_B, m_dDistanceAB);
    DDX_Radio(dx, IDC_HIDDEN_POINT_B_TO_C, m_nMeasureFrom);
    DDX_TextDouble(dx, IDC_HIDDEN_POINT_TO_C, m_dDistanceToC);
    DDX_TextDouble(dx, IDC_HIDDEN_POINT_TOLERANCE, m_dToleranceAB);
}

bool DHiddenPoint::IsCurrentBar() const
{
    return m_pDoc && m_nCurrentBar >= 0 &&
           static_cast<unsigned long>(m_nCurrentBar) < m_pDoc->m_hiddenPointBars.GetSize();
}

void DHiddenPoint::ShowCurrentBar()
{
    if (!IsCurrentBar())
        return;
    const HiddenPointBar& bar = m_pDoc->m_hiddenPointBars[static_cast<unsigned long>(m_nCurrentBar)];
    m_dDistanceAB = bar.m_dDistanceAB;
    m_nMeasureFrom = bar.m_bMeasureFromA ? 1 : 0;
    m_dDistanceToC = bar.m_dDistanceToC;
    m_dToleranceAB = bar.m_dToleranceAB;
    UpdateData(FALSE);
}

void DHiddenPoint::StoreCurrentBar()
{
    if (!UpdateData(TRUE) || !IsCurrentBar())
        return;
    HiddenPointBar& bar = m_pDoc->m_hiddenPointBars[static_cast<unsigned long>(m_nCurrentBar)];
    bar.m_dDistanceAB = m_dDistanceAB;
    bar.m_bMeasureFromA = m_nMeasureFrom == 1 ? 1 : 0;
    bar.m_dDistanceToC = m_dDistanceToC;
    bar.m_dToleranceAB = m_dToleranceAB;
    FillBarList();
}

void DHiddenPoint::FillBarList()
{
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_HIDDEN_POINT_BARS));
    if (!list || !m_pDoc)
        return;
    list->ResetContent();
    for (unsigned long i = 0; i < m_pDoc->m_hiddenPointBars.GetSize(); ++i) {
        const HiddenPointBar& bar = m_pDoc->m_hiddenPointBars[i];
        CString line;
        line.Format("%d %s %f  %s = %f  %s = %f", int(i), (LPCTSTR)BKWLang.Get("- AtoB ="), bar.m_dDistanceAB,
                    (LPCTSTR)BKWLang.Get(bar.m_bMeasureFromA ? "AtoC" : "BtoC"), bar.m_dDistanceToC,
                    (LPCTSTR)BKWLang.Get("Tol"), bar.m_dToleranceAB);
        list->AddString(line);
    }
    list->SetCurSel(m_nCurrentBar);
}

void DHiddenPoint::OnSelectBar()
{
    if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_HIDDEN_POINT_BARS)))
        m_nCurrentBar = list->GetCurSel();
    ShowCurrentBar();
}

void DHiddenPoint::OnAddBar()
{
    if (!m_pDoc)
        return;
    StoreCurrentBar();
    m_nCurrentBar = int(m_pDoc->m_hiddenPointBars.Add(new HiddenPointBar));
    ShowCurrentBar();
    FillBarList();
}

void DHiddenPoint::OnDeleteBar()
{
    if (!IsCurrentBar())
        return;
    m_pDoc->m_hiddenPointBars.DeleteAt(static_cast<unsigned long>(m_nCurrentBar));
    m_nCurrentBar = m_nCurrentBar > 0 ? m_nCurrentBar - 1 : 0;
    FillBarList();
    ShowCurrentBar();
}

void DHiddenPoint::OnApplyBar()
{
    StoreCurrentBar();
}
