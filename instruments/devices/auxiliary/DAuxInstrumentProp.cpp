#include "instruments/devices/auxiliary/DAuxInstrumentProp.h"

#include "instruments/devices/auxiliary/AuxiliaryDevice.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration auxPropertiesDialog([] {
    return platform::DialogTemplate(DAuxInstrumentProp::IDD, "Instrument Properties", CRect(0, 0, 260, 120))
        .Static(-1, "Instrument Number:")
        .Edit(IDC_AUX_PROP_NUMBER, ES_READONLY)
        .Static(-1, "Model:")
        .Edit(IDC_AUX_PROP_MODEL, ES_READONLY)
        .Static(-1, "Socket Port =")
        .Edit(IDC_AUX_PROP_PORT, ES_READONLY)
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
    if (m_device) {
        m_number.Format("%d", m_device->GetIndex().GetIndex());
        m_port.Format("%u", m_device->GetListeningPort());
    }
    m_model = m_modelString;
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DAuxInstrumentProp::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_AUX_PROP_NUMBER, m_number);
    DDX_Text(dx, IDC_AUX_PROP_MODEL, m_model);
    DDX_Text(dx, IDC_AUX_PROP_PORT, m_port);
    DDX_Check(dx, IDC_AUX_PROP_ACTIVE, m_measurementsActive);
}
