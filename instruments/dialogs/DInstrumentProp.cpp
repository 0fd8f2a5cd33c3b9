#include "instruments/dialogs/DInstrumentProp.h"

#include "document/CTDoc.h"
#include "document/ProgramRights.h"
#include "document/ProgramServices.h"
#include "document/SecurityRight.h"
#include "document/TextExchange.h"
#include "document/settings/UserDefaultParameters.h"
#include "document/transform/DTrans.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentListWrapper.h"
#include "instruments/InstrumentRef.h"
#include "instruments/devices/DTheoMonitor.h"
#include "instruments/devices/arm/CMM.h"
#include "instruments/devices/arm/DCMMGraphicsSettings.h"
#include "instruments/devices/arm/Link.h"
#include "objects/TemperatureCompensationHelper.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/LogEntry.h"
#include "olmarek/Transform.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinMessages.h"

namespace
{
const platform::DialogRegistration instrumentPropertiesDialog([] {
    return platform::DialogTemplate(DInstrumentProp::IDD, "Instrument Properties", CRect(0, 0, 270, 170))
        .Static(DInstrumentProp::kNumber, "")
        .Static(DInstrumentProp::kModel, "")
        .Static(DInstrumentProp::kPort, "")
        .Group("Sensor Control")
        .Combo(DInstrumentProp::kAxis)
        .Static(-1, "Value:")
        .Edit(DInstrumentProp::kAxisValue)
        .Spin(DInstrumentProp::kAxisSpin, 0)
        .Button(DInstrumentProp::kApplyAxis, "Apply")
        .EndGroup()
        .Group("Scale Factor (applied to all measurements)")
        .Edit(DInstrumentProp::kScaleFactor, ES_READONLY)
        .Button(DInstrumentProp::kSetManually, "Set Manually")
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
        .Button(IDCANCEL, "Cancel")
        .Button(DInstrumentProp::kMenu, "Menu");
});

bool ArmCalLogging()
{
    CString unused;
    const ProgramServices* program = ProgramServices::Get();
    return program && program->GetDevOption("ARMCALLOG", unused);
}
} // namespace

DInstrumentProp::DInstrumentProp(CWnd* parent) : CDialog(IDD, parent)
{
    MapControl(CBN_SELCHANGE, kAxis, &DInstrumentProp::OnAxisChanged);
    MapCommand(kApplyAxis, &DInstrumentProp::OnApplyAxis);
    MapNotify(UDN_DELTAPOS, kAxisSpin, &DInstrumentProp::OnAxisSpin);
}

BOOL DInstrumentProp::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_port.Format("%s %u", static_cast<const char*>(BKWLang.Get("TCP/IP Socket Port:")),
                  m_instrument->GetListeningPort());
    SetDlgItemText(kNumber, m_number);
    SetDlgItemText(kModel, m_model);
    SetDlgItemText(kPort, m_port);
    auto& axes = *static_cast<CComboBox*>(GetDlgItem(kAxis));
    CStringArray names;
    m_instrument->GetJointNames(names);
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        axes.AddString(names[i]);
    axes.SetCurSel(0);
    ReadJointValue();
    UpdateData(FALSE);
    const bool arm = DYNAMIC_DOWNCAST(CMM, m_instrument) != nullptr;
    const bool armTools = arm && ArmCalLogging();
    const auto show = [this](int id, bool shown) {
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    };
    show(kInstrumentGraphics, arm);
    show(kLinkTransform, armTools);
    show(kReloadModels, armTools);
    // The hidden "Menu" takes Enter.
    show(kMenu, false);
    SetDefID(kMenu);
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
    DDX_TextDouble(dx, kAxisValue, m_axisValue);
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

int DInstrumentProp::SelectedAxis() const
{
    return static_cast<const CComboBox*>(GetDlgItem(kAxis))->GetCurSel();
}

void DInstrumentProp::ReadJointValue()
{
    m_axisValue = m_instrument->GetJointValue(SelectedAxis());
}

void DInstrumentProp::WriteJointValue()
{
    m_instrument->SetJointValue(SelectedAxis(), m_axisValue);
    m_instrument->UpdateModelPose();
    m_instrument->UpdateWatchWindows();
    m_instrument->NotifyLiveReading();
    if (m_document) {
        m_document->UpdateView();
        if (DTheoMonitor* monitor = m_document->GetTheodoliteMonitor())
            monitor->Refresh();
    }
}

void DInstrumentProp::OnAxisChanged()
{
    ReadJointValue();
    UpdateData(FALSE);
}

void DInstrumentProp::OnApplyAxis()
{
    if (!UpdateData(TRUE))
        return;
    WriteJointValue();
}

void DInstrumentProp::OnAxisSpin(NMHDR* header, LRESULT* result)
{
    *result = 0;
    const CTDoc* document = GetCurrentDoc();
    if (!document)
        return;
    m_axisValue -= reinterpret_cast<NMUPDOWN*>(header)->iDelta * double(document->m_pUserDefaults->m_fAngularSpinStep);
    UpdateData(FALSE);
    WriteJointValue();
}

void DInstrumentProp::SetScaleManually()
{
    if (!UpdateData(TRUE))
        return;
    TemperatureCompensationHelper compensation;
    const double current = m_scaleFactor;
    double factor = current;
    CString description;
    if (!compensation.GetScaleFactorFor(&current, &factor, &description, &m_instrument->GetThermalExpansion()))
        return;
    m_scaleFactor = factor;
    const double old = m_instrument->GetScaleFactor();
    if (factor == old) {
        AfxMessageBox(BKWLang.Get("Scale unchanged.  No action taken."));
        return;
    }
    UpdateData(FALSE);
    m_instrument->SetScaleFactor(factor);
    if (m_document) {
        // A scale of 0 has no multiple: the objects stay where they are.
        m_document->MoveObjectsWithInstrument(m_instrument->GetRef(), Transform(), old != 0.0 ? factor / old : 1.0);
        m_document->UpdateTreeAndView();
        CString title;
        title.Format("%s: %s", m_instrument->GetFullName().GetString(),
                     BKWLang.Get("Instrument scale changed.").GetString());
        CStringArray lines;
        lines.Add(description);
        m_document->AddLogEntryWithLines(title, lines, LogEntry::eDataChange);
    }
    m_instrument->GetLog().AddEntry(description, LogEntry::eDataChange);
}

void DInstrumentProp::ReloadModels()
{
    ProgramServices* program = ProgramServices::Get();
    if (!program || !program->GetInstrumentList().Load(program->GetProgramDir(), false)) {
        AfxMessageBox(BKWLang.Get("Could not load instrument database."));
        return;
    }
    if (auto* arm = DYNAMIC_DOWNCAST(CMM, m_instrument))
        arm->ReloadLinksFromDatabase();
    if (m_document)
        m_document->UpdateView();
}

void DInstrumentProp::EditLinkTransform()
{
    auto* arm = DYNAMIC_DOWNCAST(CMM, m_instrument);
    int index = 0;
    if (!arm || !AskUser(BKWLang.Get("graphical element #"), index))
        return;
    if (index < 0 || static_cast<unsigned long>(index) >= arm->GetLinks().GetSize())
        return;
    arm->GetLinks()[static_cast<unsigned long>(index)].EditTransform();
}

void DInstrumentProp::SetFromScaleBars()
{
    UpdateData(TRUE);
    if (!m_instrument->SetScaleFromScaleBars())
        return;
    m_scaleFactor = m_instrument->GetScaleFactor();
    UpdateData(FALSE);
    m_instrument->RecomputeMeasuredTargets();
    if (m_document)
        m_document->UpdateTreeAndView();
}

void DInstrumentProp::ShowInstrumentGraphics()
{
    auto* arm = DYNAMIC_DOWNCAST(CMM, m_instrument);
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
    dialog->SetTransformAndReference(m_instrument->GetPlacement());
    DlgFontCode::PreModelessWithFont(dialog, DTrans::IDD);
    dialog->ShowWindow(SW_SHOW);
    dialog->SetWindowText(m_instrument->GetFullName());
}

void DInstrumentProp::OnTransformChanged(const Transform& placement)
{
    // The motion that takes the old placement to the new one.
    Transform delta = (m_instrument->GetPlacement() * placement.GetInverse()).GetInverse();
    delta.Normalize();
    Transform normalised = placement;
    normalised.Normalize();
    m_instrument->SetPlacement(normalised);
    m_instrument->UpdateModelPose();
    if (m_document) {
        m_document->MoveObjectsWithInstrument(m_instrument->GetRef(), delta, 1.0);
        m_document->UpdateTreeAndView();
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
            m_instrument->EditUncertaintyParameters();
            return TRUE;
        case kSetManually:
            SetScaleManually();
            return TRUE;
        case kMenu:
            m_instrument->ShowContextMenuAtCursor();
            return TRUE;
        default:
            break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}
