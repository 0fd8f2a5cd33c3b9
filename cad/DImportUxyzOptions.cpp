#include "cad/DImportUxyzOptions.h"

#include "document/database/Collection.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/Instrument.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration uxyzOptionsDialog([] {
    return platform::DialogTemplate(DImportUxyzOptions::IDD, "Import Measurements with Uncertainty",
                                    CRect(0, 0, 280, 190))
        .Static(-1, "The import format you selected will provide an uncertainty with each point.")
        .Static(-1, "To use these uncertainties in analysis, these measurements must be")
        .Static(-1, "associated with an instrument.")
        .List(DImportUxyzOptions::IDC_INSTRUMENTS, LBS_NOTIFY)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DImportUxyzOptions::DImportUxyzOptions(Collection* collection, CWnd* parent)
    : CDialog(IDD, parent), m_pCollection(collection)
{
}

BOOL DImportUxyzOptions::OnInitDialog()
{
    BKWLang.Translate(this);
    if (auto* list = static_cast<CListBox*>(GetDlgItem(IDC_INSTRUMENTS))) {
        list->AddString(BKWLang.Get("Add new instrument"));
        if (m_pCollection) {
            const CollectionInstruments& instruments = m_pCollection->GetInstruments();
            for (unsigned long i = 0; i < instruments.GetSize(); ++i)
                list->AddString(instruments.BKWObArray<Instrument>::GetAt(i)->GetFullName());
        }
    }
    return CDialog::OnInitDialog();
}

void DImportUxyzOptions::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_LBIndex(dx, IDC_INSTRUMENTS, m_nSelection);
}

void DImportUxyzOptions::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_nSelection > 0) {
        const CollectionInstruments* instruments = m_pCollection ? &m_pCollection->GetInstruments() : nullptr;
        const auto index = static_cast<unsigned long>(m_nSelection - 1);
        if (!instruments || index >= instruments->GetSize() ||
            !dynamic_cast<XYZDevice*>(instruments->BKWObArray<Instrument>::GetAt(index))) {
            AfxMessageBox(BKWLang.Get("You must select an XYZ instrument."), MB_OK | MB_ICONEXCLAMATION);
            return;
        }
    }
    EndDialog(IDOK);
}
