#include "instruments/dialogs/DVIConnectStatus.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration connectStatusDialog([] {
    return platform::DialogTemplate(DVIConnectStatus::IDD, "Virtual Instrument Connection Status",
                                    CRect(0, 0, 260, 160))
        .List(IDC_CONNECT_STATUS_LIST, WS_VSCROLL | WS_HSCROLL)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

void DVIConnectStatus::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_CONNECT_STATUS_LIST, m_list);
}

// Collection order, then instrument order: "<collection>::<index> - <name> is On-Line".
BOOL DVIConnectStatus::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    const CString online = BKWLang.Get("On-Line");
    const CString disconnected = BKWLang.Get("Disconnected");
    const CString is = BKWLang.Get("is");
    const CTDoc* doc = GetCurrentDoc();
    if (!doc)
        return TRUE;
    const CollectionArray& database = doc->GetDatabase();
    BKWObArray<InstrumentRef> instruments;
    database.GetAllInstrumentRefs(instruments);
    for (unsigned long i = 0; i < instruments.GetSize(); ++i) {
        const Instrument* instrument = database.GetInstrument(instruments[i]);
        if (!instrument)
            continue;
        CString line;
        line.Format("%s %s %s", instrument->GetFullName().GetString(), is.GetString(),
                    (instrument->IsInterfaceConnected() ? online : disconnected).GetString());
        m_list.AddString(line);
    }
    return TRUE;
}
