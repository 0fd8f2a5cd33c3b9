#include "instruments/dialogs/DInstrumentProp.h"

#include "document/CTDoc.h"
#include "document/ProgramRights.h"
#include "document/ProgramServices.h"
#include "document/SecurityRight.h"
#include "document/TextExchange.h"
#include "document/transform/DTrans.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentListWrapper.h"
#include "instruments/InstrumentRef.h"
#include "instruments/devices/arm/CMM.h"
#include "instruments/devices/arm/DCMMGraphicsSettings.h"
#include "instruments/devices/arm/Link.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration instrumentPropertiesDialog(
    platform::DialogTemplate(DInstrumentProp::IDD, "Instrument Properties", CRect(0, 0, 270, 170))
        .Static(DInstrumentProp::kNumber, "")
        .Static(DInstrumentProp::kModel, "")
        .Static(DInstrumentProp::kPort, "")
        .Group("Scale Factor (applied to all measurements)")
        .Edit(DInstrumentProp::kScaleFactor, ES_READONLY)
        .Button(DInstrumentProp::kSetFromScaleBars, "Set from Scale Bars")
        .EndGroup()
        .Check(DInstrumentProp::kMeasurementsUsed,
               "Measurements Active (if checked, measurements will be used in point calculations)")
        .Static(-1, "Instrument Interface Response Timeout\n(secs, 0 for no Timeout)")
        .Edit(DInstrumentProp::kResponseTimeout)
        .Button(DInstrumentProp::kEditUncertainty, "Edit Uncertainty Variables")
        .Button(DInstrumentProp::kTransform, "Transform")
        .Button(DInstrumentProp::kInstrumentGraphics, "Instrument Graphics")
        .Button(DInstrumentProp::kLinkTransform, "T")
        .Button(DInstrumentProp::kReloadModels, "I")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel"));

bool ArmCalLogging()
{
    CString unused;
    const ProgramServices* program = ProgramServices::Get();
    return program && program->GetDevOption("ARMCALLOG", unused);
}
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
    m_port.Format("%s %u", static_cast<const char*>(BKWLang.Get("TCP/IP Socket Port:")),
                  m_instrument.GetListeningPort());
    SetDlgItemText(kNumber, m_number);
    SetDlgItemText(kModel, m_model);
    SetDlgItemText(kPort, m_port);
    const bool arm = DYNAMIC_DOWNCAST(CMM, &m_instrument) != nullptr;
    const bool armTools = arm && ArmCalLogging();
    const auto show = [this](int id, bool shown) {
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    };
    show(kInstrumentGraphics, arm);
    show(kLinkTransform, armTools);
    show(kReloadModels, armTools);
    PersistentWnd::RestoreWndRect("Windows", "DInstrumentProp", this, 9);
    return TRUE;
}

void DInstrumentProp::OnDestroy()
{
    PersistentWnd::SaveWndRect("Windows", "DInstrumentProp", this, 9);
    CloseDialog();
    CDialog::OnDestroy();
}

void DInstrumentProp::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    if (!dx->m_bSaveAndValidate)
        ShowScaleFactor();
    DDX_Check(dx, kMeasurementsUsed, m_measurementsUsed);
    DDX_TextDouble(dx, kResponseTimeout, m_responseTimeout);
    DDV_MinMaxDouble(dx, m_responseTimeout, 0.0, Instrument::kMaxResponseTimeout);
}

// Twelve decimals for the factor alone; its field is read-only, so it is only shown.
void DInstrumentProp::ShowScaleFactor()
{
    CDataExchange show(this, FALSE);
    RaisedDisplayPrecision twelve(12);
    DDX_TextDouble(&show, kScaleFactor, m_scaleFactor);
}

void DInstrumentProp::ReloadModels()
{
    ProgramServices* program = ProgramServices::Get();
    if (!program || !program->GetInstrumentList().Load(program->GetProgramDir(), false)) {
        AfxMessageBox(BKWLang.Get("Could not load instrument database."));
        return;
    }
    if (CTDoc* document = m_instrument.GetDocument())
        document->UpdateView();
}

void DInstrumentProp::EditLinkTransform()
{
    auto* arm = DYNAMIC_DOWNCAST(CMM, &m_instrument);
    int index = 0;
    if (!arm || !AskUser(BKWLang.Get("graphical element #"), index))
        return;
    if (index < 0 || static_cast<unsigned long>(index) >= arm->GetLinks().GetSize())
        return;
    arm->GetLinks()[static_cast<unsigned long>(index)].EditTransform();
}

void DInstrumentProp::SetFromScaleBars()
{
    if (!m_instrument.SetScaleFromScaleBars())
        return;
    // The command recomputed the instrument's points; the edit shows the new factor.
    m_scaleFactor = m_instrument.GetScaleFactor();
    ShowScaleFactor();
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

void DInstrumentProp::EditPlacement()
{
    if (IsAlreadyPopped(true))
        return;
    auto* dialog = new DTrans(this);
    dialog->SetAnchorWindow(this);
    dialog->SetTransformAndReference(m_instrument.GetPlacement());
    DlgFontCode::PreModelessWithFont(dialog, DTrans::IDD);
    dialog->ShowWindow(SW_SHOW);
    dialog->SetWindowText(m_instrument.GetFullName());
}

void DInstrumentProp::OnTransformChanged(const Transform& placement)
{
    // The motion that takes the old placement to the new one.
    Transform delta = (m_instrument.GetPlacement() * placement.GetInverse()).GetInverse();
    delta.Normalize();
    Transform normalised = placement;
    normalised.Normalize();
    m_instrument.SetPlacement(normalised);
    m_instrument.UpdateModelPose();
    if (CTDoc* document = m_instrument.GetDocument()) {
        document->MoveObjectsWithInstrument(m_instrument.GetRef(), delta, 1.0);
        document->UpdateTreeAndView();
    }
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
        case kLinkTransform:
            EditLinkTransform();
            return TRUE;
        case kTransform:
            EditPlacement();
            return TRUE;
        case kEditUncertainty:
            m_instrument.EditUncertaintyParameters();
            return TRUE;
        default:
            break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}
