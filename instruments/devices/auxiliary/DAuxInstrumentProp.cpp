/*
 * Shows an auxiliary device's number, model and port as read-only text and lets the user switch
 * its measurements on or off. The texts are built once when the dialog opens; only the check box
 * passes through DoDataExchange, and the caller reads m_measurementsActive after OK.
 */
#include "instruments/devices/auxiliary/DAuxInstrumentProp.h"

#include "instruments/devices/auxiliary/AuxiliaryDevice.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
// A namespace-scope object, so the template is registered during static initialisation, before a
// dialog can ask for it by IDD.
const platform::DialogRegistration auxPropertiesDialog([] {
    return platform::DialogTemplate(DAuxInstrumentProp::IDD, "Instrument Properties", CRect(0, 0, 260, 120))
        .Static(IDC_AUX_PROP_NUMBER, "")
        .Static(IDC_AUX_PROP_MODEL, "")
        .Static(IDC_AUX_PROP_PORT, "")
        .Check(IDC_AUX_PROP_ACTIVE, "Measurements Active (if checked, measurements will be used in point calculations)")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DAuxInstrumentProp::DAuxInstrumentProp(CTDoc* document, AuxiliaryDevice* device, const CString& model,
                                       bool measurementsActive, CWnd* parent)
    : CDialog(IDD, parent), m_measurementsActive(measurementsActive ? 1 : 0), m_document(document), m_device(device),
      m_modelString(model)
{
}

BOOL DAuxInstrumentProp::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // Without a device, the number and port lines stay empty and only the model is shown. Port
    // 5000 gives "Socket Port = 5000", with the label translated.
    if (m_device) {
        m_port.Format("%s %u", BKWLang.Get("Socket Port =").GetString(), m_device->GetListeningPort());
        m_number.Format("%s  %d", BKWLang.Get("Instrument Number:").GetString(),
                        int(m_device->GetIndex().GetIndex()));
    }
    m_model.Format("%s  %s", BKWLang.Get("Model:").GetString(), m_modelString.GetString());
    // Set after Translate, so the finished texts with their numbers are not passed through the
    // translation of the controls.
    SetDlgItemText(IDC_AUX_PROP_NUMBER, m_number);
    SetDlgItemText(IDC_AUX_PROP_MODEL, m_model);
    SetDlgItemText(IDC_AUX_PROP_PORT, m_port);
    UpdateData(FALSE);
    return TRUE;
}

void DAuxInstrumentProp::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_AUX_PROP_ACTIVE, m_measurementsActive);
}
