#include "instruments/dialogs/DInstrumentProp.h"

#include "document/CTDoc.h"
#include "document/ProgramRights.h"
#include "document/ProgramServices.h"
#include "document/SecurityRight.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentListWrapper.h"
#include "instruments/devices/arm/CMM.h"
#include "instruments/devices/arm/DCMMGraphicsSettings.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration instrumentPropertiesDialog(
    platform::DialogTemplate(DInstrumentProp::IDD, "Instrument Properties", CRect(0, 0, 270, 170))
        .Static(DInstrumentProp::kNumber, "")
        .Static(DInstrumentProp::kModel, "")
        .Button(DInstrumentProp::kReloadModels, "I")
        .Static(-1, "Scale Factor")
        .Edit(DInstrumentProp::kScaleFactor)
        .Button(DInstrumentProp::kSetFromScaleBars, "Set from Scale Bars")
        .Check(DInstrumentProp::kMeasurementsUsed,
               "Measurements Active (if checked, measurements will be used in point calculations)")
        .Static(-1, "Instrument Interface Response Timeout\n(secs, 0 for no Timeout)")
        .Edit(DInstrumentProp::kResponseTimeout)
        .Button(DInstrumentProp::kInstrumentGraphics, "Instrument Graphics")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel"));
} // namespace

DInstrumentProp::DInstrumentProp(Instrument& instrument, CWnd* parent)
    : CDialog(IDD, parent), m_scaleFactor(instrument.GetScaleFactor()),
      m_measurementsUsed(instrument.AreMeasurementsUsed() ? 1 : 0),
      m_responseTimeout(instrument.GetResponseTimeout()), m_instrument(instrument)
{
    m_number.Format("%s  %d", static_cast<const char*>(BKWLang.Get("Instrument Number:")),
                    int(instrument.GetIndex().GetIndex()));
    m_model.Format("%s  %s", static_cast<const char*>(BKWLang.Get("Model:")),
                   static_cast<const char*>(instrument.GetName()));
}

BOOL DInstrumentProp::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    SetDlgItemText(kNumber, m_number);
    SetDlgItemText(kModel, m_model);
    if (CWnd* graphics = GetDlgItem(kInstrumentGraphics))
        graphics->ShowWindow(DYNAMIC_DOWNCAST(CMM, &m_instrument) ? SW_SHOW : SW_HIDE);
    return TRUE;
}

void DInstrumentProp::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, kScaleFactor, m_scaleFactor);
    // Every reading is divided by the scale: it must stay positive.
    DDV_MinMaxDouble(dx, m_scaleFactor, 1e-12, 1e12);
    DDX_Check(dx, kMeasurementsUsed, m_measurementsUsed);
    DDX_Text(dx, kResponseTimeout, m_responseTimeout);
    DDV_MinMaxDouble(dx, m_responseTimeout, 0.0, Instrument::kMaxResponseTimeout);
}

void DInstrumentProp::ReloadModels()
{
    ProgramServices* program = ProgramServices::Get();
    if (!program || !program->GetInstrumentList().Load(program->GetProgramDir(), false))
        AfxMessageBox(BKWLang.Get("Could not load instrument database."));
}

void DInstrumentProp::SetFromScaleBars()
{
    if (!m_instrument.SetScaleFromScaleBars())
        return;
    // The command recomputed the instrument's points; the edit shows the new factor.
    m_scaleFactor = m_instrument.GetScaleFactor();
    CDataExchange show(this, FALSE);
    DDX_Text(&show, kScaleFactor, m_scaleFactor);
    if (CTDoc* document = m_instrument.GetDocument())
        document->UpdateTreeAndView();
}

void DInstrumentProp::ShowInstrumentGraphics()
{
    auto* arm = DYNAMIC_DOWNCAST(CMM, &m_instrument);
    if (!arm)
        return;
    DCMMGraphicsSettings dialog(*arm, this);
    DlgFontCode::PreModalWithFont(&dialog, DCMMGraphicsSettings::IDD);
    dialog.DoModal();
}

BOOL DInstrumentProp::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case kReloadModels:
            ReloadModels();
            return TRUE;
        case kSetFromScaleBars:
            SetFromScaleBars();
            return TRUE;
        case kInstrumentGraphics:
            ShowInstrumentGraphics();
            return TRUE;
        default:
            break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}
