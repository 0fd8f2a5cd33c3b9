#include "instruments/dialogs/DSelectInstruments.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "instruments/Instrument.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration selectInstrumentsDialog([] {
    return platform::DialogTemplate(DSelectInstruments::IDD, "Select Instruments", CRect(0, 0, 240, 180))
        .List(IDC_SELECT_INSTRUMENTS_LIST, LBS_EXTENDEDSEL | LBS_NOTIFY, {}, CRect(7, 7, 170, 170))
        .DefButton(IDOK, "OK")
        .Button(IDC_SELECT_INSTRUMENTS_ALL, "All")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DSelectInstruments::DSelectInstruments(CWnd* parent) : CDialog(IDD, parent)
{
    MapCommand(IDC_SELECT_INSTRUMENTS_ALL, &DSelectInstruments::OnAll);
    MapControl(LBN_SELCHANGE, IDC_SELECT_INSTRUMENTS_LIST, &DSelectInstruments::OnSelectionChanged);
}

void DSelectInstruments::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SELECT_INSTRUMENTS_LIST, m_list);
}

BOOL DSelectInstruments::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    CollectionArray& database = m_pDoc->GetDatabase();
    database.GetAllInstrumentRefs(m_allInstruments);
    m_list.ResetContent();
    for (unsigned long i = 0; i < m_allInstruments.GetSize(); ++i) {
        InstrumentRef* reference = m_allInstruments.GetAt(i);
        const int entry = m_list.AddString(database.GetInstrument(*reference)->GetFullName());
        m_list.SetItemDataPtr(entry, reference);
        for (unsigned long r = 0; r < m_pResult->GetSize(); ++r)
            if (*m_pResult->GetAt(r) == *reference)
                m_list.SetSel(entry, TRUE);
    }
    if (m_singleChoice)
        GetDlgItem(IDC_SELECT_INSTRUMENTS_ALL)->ShowWindow(SW_HIDE);
    return TRUE;
}

void DSelectInstruments::OnSelectionChanged()
{
    if (!m_singleChoice)
        return;
    const int caret = m_list.GetCaretIndex();
    for (int i = 0; i < m_list.GetCount(); ++i)
        m_list.SetSel(i, i == caret);
}

void DSelectInstruments::OnAll()
{
    if (!m_singleChoice && m_list.GetCount() > 0)
        m_list.SelItemRange(TRUE, 0, m_list.GetCount() - 1);
}

void DSelectInstruments::OnOK()
{
    m_pResult->DeleteAll();
    for (int i = 0; i < m_list.GetCount(); ++i)
        if (m_list.GetSel(i) > 0)
            m_pResult->Add(new InstrumentRef(*static_cast<InstrumentRef*>(m_list.GetItemDataPtr(i))));
    if (!m_singleChoice || m_pResult->GetSize() <= 1) {
        EndDialog(IDOK);
        return;
    }
    AfxMessageBox(BKWLang.Get("Select a single instrument."), MB_OK);
    m_pResult->DeleteAll();
    m_list.SetSel(-1, FALSE);
}
