#include "instruments/dialogs/DTargetMeasurements.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "instruments/Instrument.h"
#include "instruments/Measurement.h"
#include "instruments/dialogs/DApexAngles.h"
#include "instruments/dialogs/RoundedText.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CButton.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
constexpr const char* kMeasurementsSection = "Windows";
constexpr const char* kMeasurementsKey = "DTargetMeasurements";

// The column switches: kept for the program run only.
struct MeasurementColumns {
    bool time = true, information = true, user = true, offsets = false, pointingErrors = false;
};
MeasurementColumns shownColumns;

const platform::DialogRegistration targetMeasurementsDialog([] {
    return platform::DialogTemplate(DTargetMeasurements::IDD, "Measurements", CRect(0, 0, 460, 300))
        .Static(-1, "Checked measurements are used in the point computation.  Double (or right) click for "
                    "measurement properties.")
        .Group("Columns")
        .Check(IDC_TARGET_MEAS_TIME, "Time")
        .Check(IDC_TARGET_MEAS_INFO, "Information")
        .Check(IDC_TARGET_MEAS_USER, "User")
        .Check(IDC_TARGET_MEAS_OFFSETS, "Target Offset")
        .Check(IDC_TARGET_MEAS_POINTING_ERRORS, "Pointing Error")
        .EndGroup()
        .Static(IDC_TARGET_MEAS_RMS, "")
        .ListView(IDC_TARGET_MEAS_LIST)
        .Button(IDC_TARGET_MEAS_PROPERTIES, "Properties")
        .Button(IDC_TARGET_MEAS_DELETE, "Delete")
        .Button(IDC_TARGET_MEAS_POINT_AT, "Point At w/ graphics")
        .Button(IDC_TARGET_MEAS_APEX_ANGLES, "Apex Angles")
        .DefButton(IDOK, "Done");
});

struct MeasurementColumnSwitch {
    UINT id;
    bool MeasurementColumns::*flag;
};
constexpr MeasurementColumnSwitch kMeasurementColumnSwitches[] = {
    {IDC_TARGET_MEAS_TIME, &MeasurementColumns::time},
    {IDC_TARGET_MEAS_INFO, &MeasurementColumns::information},
    {IDC_TARGET_MEAS_USER, &MeasurementColumns::user},
    {IDC_TARGET_MEAS_OFFSETS, &MeasurementColumns::offsets},
    {IDC_TARGET_MEAS_POINTING_ERRORS, &MeasurementColumns::pointingErrors},
};
} // namespace

void DTargetMeasurementsFancyList::OnCheckChange(int item, BOOL checked)
{
    m_dialog.OnMeasurementSwitched(item, checked);
}

void DTargetMeasurementsFancyList::OnRClick(CPoint, int, int)
{
    m_dialog.OnProperties();
}

DTargetMeasurements::DTargetMeasurements(CTDoc& document, const TargetRef& point, CWnd* parent)
    : CDialog(IDD, parent), m_target(point), m_point(*document.GetDatabase().GetTarget(point)),
      m_list(std::make_unique<DTargetMeasurementsFancyList>(*this)), m_document(document)
{
    MapCommand(IDC_TARGET_MEAS_PROPERTIES, &DTargetMeasurements::OnProperties);
    MapCommand(IDC_TARGET_MEAS_DELETE, &DTargetMeasurements::OnDelete);
    MapCommand(IDC_TARGET_MEAS_POINT_AT, &DTargetMeasurements::OnPointAt);
    MapCommand(IDC_TARGET_MEAS_APEX_ANGLES, &DTargetMeasurements::OnApexAngles);
    for (const MeasurementColumnSwitch& control : kMeasurementColumnSwitches)
        MapCommand(control.id, &DTargetMeasurements::OnColumnSwitch);
    MapNotify(NM_DBLCLK, IDC_TARGET_MEAS_LIST, [this](NMHDR*, LRESULT*) { OnProperties(); });
}

BOOL DTargetMeasurements::OnInitDialog()
{
    m_list->SubclassDlgItem(IDC_TARGET_MEAS_LIST, this);
    m_rmsLabel.SubclassDlgItem(IDC_TARGET_MEAS_RMS, this);
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    for (const MeasurementColumnSwitch& control : kMeasurementColumnSwitches)
        CheckDlgButton(control.id, shownColumns.*control.flag ? BST_CHECKED : BST_UNCHECKED);
    m_list->SetExtendedStyle(LVS_EX_FLATSB | LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES | LVS_EX_GRIDLINES);
    FillList();
    SetWindowText(m_document.GetTargetName(m_target));
    return TRUE;
}

void DTargetMeasurements::FillList()
{
    m_filling = 1;
    m_list->SetRedraw(FALSE);
    m_list->DeleteAllItems();
    while (m_list->GetColumnCount() > 0)
        m_list->DeleteColumn(0);
    std::vector<CString> headings = {"Instrument"};
    if (shownColumns.time)
        headings.push_back("Time");
    if (shownColumns.information)
        headings.push_back("Info");
    if (shownColumns.user)
        headings.push_back("User");
    if (shownColumns.offsets)
        headings.insert(headings.end(), {"Radial Offset", "Planar Offset"});
    if (shownColumns.pointingErrors)
        headings.insert(headings.end(), {"Angular Pt. Err", "Linear Pt. Err"});
    for (size_t c = 0; c < headings.size(); ++c)
        m_list->InsertColumn(int(c), BKWLang.Get(headings[c]));

    const int places = m_document.m_nDecimalPlaces;
    CollectionArray& database = m_document.GetDatabase();
    const TargetShotList& measurements = m_point.GetMeasurementList();
    for (unsigned long i = 0; i < measurements.GetSize(); ++i) {
        const MeasurementRef& ref = *measurements.GetAt(i);
        const Measurement* measurement = database.GetMeasurement(ref);
        const Instrument* instrument = database.GetInstrument(ref);
        if (!measurement || !instrument)
            continue;
        const int row = m_list->InsertItem(m_list->GetItemCount(), instrument->GetFullName());
        m_list->SetItemData(row, i);
        m_list->SetCheck(row, measurement->IsActive());
        int column = 1;
        if (shownColumns.time)
            m_list->SetItemText(row, column++, measurement->GetTimeText());
        if (shownColumns.information) {
            CString info;
            StringHelper::ArrayToSingleString(measurement->GetInfoLines(), info, "; ");
            m_list->SetItemText(row, column++, info);
        }
        if (shownColumns.user)
            m_list->SetItemText(row, column++, measurement->GetUser());
        if (shownColumns.offsets) {
            m_list->SetItemText(row, column++, RoundedText(measurement->GetRadialOffset(), places));
            m_list->SetItemText(row, column++, RoundedText(measurement->GetPlanarOffset(), places));
        }
        if (shownColumns.pointingErrors) {
            double angular = 0.0, linear = 0.0;
            const bool known = measurement->GetPointingErrors(angular, linear);
            m_list->SetItemText(row, column++, known ? RoundedText(angular, places) : CString("----"));
            m_list->SetItemText(row, column++, known ? RoundedText(linear, places) : CString("----"));
        }
    }
    for (int c = 0; c < m_list->GetColumnCount(); ++c)
        m_list->SetColumnWidth(c, LVSCW_AUTOSIZE);
    m_list->SetRedraw(TRUE);
    m_filling = 0;

    CString rms;
    if (m_point.IsIntersectionResult() && shownColumns.pointingErrors)
        rms.Format("%s %.*f", BKWLang.Get("RMS Angular Pointing Error:").GetString(), places,
                   m_point.GetPointingErrorRms());
    m_rmsLabel.SetWindowText(rms);
}

void DTargetMeasurements::OnMeasurementSwitched(int item, BOOL checked)
{
    if (m_filling)
        return;
    const TargetShotList& measurements = m_point.GetMeasurementList();
    if (item < 0 || static_cast<unsigned long>(item) >= measurements.GetSize())
        return;
    if (Measurement* measurement =
            m_document.GetDatabase().GetMeasurement(*measurements.GetAt(static_cast<unsigned long>(item)))) {
        m_changed = 1;
        measurement->SetActive(checked != FALSE);
    }
}

Measurement* DTargetMeasurements::SelectedMeasurement() const
{
    const int item = m_list->GetSingleSelection();
    const TargetShotList& measurements = m_point.GetMeasurementList();
    if (item < 0 || static_cast<unsigned long>(item) >= measurements.GetSize())
        return nullptr;
    return m_document.GetDatabase().GetMeasurement(*measurements.GetAt(static_cast<unsigned long>(item)));
}

void DTargetMeasurements::OnProperties()
{
    Measurement* measurement = SelectedMeasurement();
    if (!measurement)
        return;
    if (measurement->Edit()) {
        m_changed = 1;
        m_document.SetMeasurementsChanged(true);
    }
    FillList();
}

void DTargetMeasurements::OnDelete()
{
    if (!SelectedMeasurement())
        return;
    const MeasurementRef removed =
        *m_point.GetMeasurementList().GetAt(static_cast<unsigned long>(m_list->GetSingleSelection()));
    m_document.GetDatabase().RemoveMeasurement(removed);
    FillList();
    m_changed = 1;
}

void DTargetMeasurements::OnPointAt()
{
    const Measurement* measurement = SelectedMeasurement();
    Instrument* instrument = measurement ? measurement->GetInstrument() : nullptr;
    if (!instrument)
        return;
    instrument->UpdateLiveRecord(*measurement);
    instrument->UpdateModelPose();
    m_document.UpdateView();
}

void DTargetMeasurements::OnApexAngles()
{
    DApexAngles dialog(m_document, m_target, this);
    if (DlgFontCode::PreModalWithFont(&dialog, DApexAngles::IDD))
        dialog.DoModal();
}

void DTargetMeasurements::OnColumnSwitch()
{
    for (const MeasurementColumnSwitch& control : kMeasurementColumnSwitches)
        shownColumns.*control.flag = IsDlgButtonChecked(control.id) == BST_CHECKED;
    FillList();
}

void DTargetMeasurements::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect(kMeasurementsSection, kMeasurementsKey, this, 9);
}

void DTargetMeasurements::OnDestroy()
{
    PersistentWnd::SaveWndRect(kMeasurementsSection, kMeasurementsKey, this, 9);
    CDialog::OnDestroy();
}
