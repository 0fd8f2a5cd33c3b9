/*
 * Lists the candidate instruments by full name and lets OK through only when exactly two are
 * selected, which it copies to m_first and m_second. The caller fills m_instruments and sets
 * m_pDoc before opening.
 */
#include "instruments/dialogs/DMirrorInsts.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "instruments/Instrument.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration mirrorInstsDialog([] {
    return platform::DialogTemplate(DMirrorInsts::IDD, "Select 2 Instruments for Mirror Cube Setup",
                                    CRect(0, 0, 240, 150))
        .List(IDC_MIRROR_INSTS_LIST, LBS_EXTENDEDSEL | LBS_NOTIFY, {}, CRect(7, 7, 170, 140))
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

// More selected lines than this are not read.
constexpr int kMaxReadSelections = 200;
} // namespace

DMirrorInsts::DMirrorInsts(CWnd* parent) : CDialog(IDD, parent) {}

void DMirrorInsts::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_MIRROR_INSTS_LIST, m_list);
}

BOOL DMirrorInsts::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_list.ResetContent();
    for (unsigned long i = 0; i < m_instruments.GetSize(); ++i) {
        // The line keeps a pointer to the array's element, so m_instruments must stay unchanged
        // until OnOK has read it. An instrument that is not found still gets a line, with an empty
        // name.
        InstrumentRef* reference = m_instruments.GetAt(i);
        const Instrument* instrument = m_pDoc->GetDatabase().GetInstrument(*reference);
        const int entry = m_list.AddString(instrument ? instrument->GetFullName() : CString());
        m_list.SetItemDataPtr(entry, reference);
    }
    // Preselects the first two lines, so with two candidates OK works at once; the bound covers
    // shorter lists.
    for (int i = 0; i < 2 && i < m_list.GetCount(); ++i)
        m_list.SetSel(i, TRUE);
    return TRUE;
}

void DMirrorInsts::OnOK()
{
    int selected[kMaxReadSelections];
    // The count is at most kMaxReadSelections, which is ample for telling two from more. The
    // indices come in ascending order, so m_first is the upper line.
    const int count = m_list.GetSelItems(kMaxReadSelections, selected);
    if (count >= 3) {
        AfxMessageBox(BKWLang.Get("Select only 2 instruments!"), MB_OK);
        return;
    }
    if (count < 2) {
        AfxMessageBox(BKWLang.Get("You must select 2 instruments!"), MB_OK);
        return;
    }
    m_first = *static_cast<InstrumentRef*>(m_list.GetItemDataPtr(selected[0]));
    m_second = *static_cast<InstrumentRef*>(m_list.GetItemDataPtr(selected[1]));
    EndDialog(IDOK);
}
