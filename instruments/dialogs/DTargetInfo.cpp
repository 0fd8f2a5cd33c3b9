/*
 * Shows one target's position, uncertainty, notes, offsets and auxiliary readings, and lets the
 * user change several of them. m_target has to be set before the dialog opens; the handlers look
 * the target up through it each time instead of keeping a pointer. UpdateState and ShowPosition
 * redraw from the target after a change. Notes and the target's own offsets are written back only
 * by OnOK, while edited coordinates, computed uncertainty and offsets applied to measurements take
 * effect at once, so cancelling does not take them back.
 */
#include "instruments/dialogs/DTargetInfo.h"

#include "document/CTDoc.h"
#include "document/ProgramRights.h"
#include "document/database/CollectionArray.h"
#include "document/editing/DEditPoint.h"
#include "instruments/Measurement.h"
#include "instruments/dialogs/DTargetMeasurements.h"
#include "instruments/dialogs/RoundedText.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CWaitCursor.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "uncertainty/UncertaintyStatistics.h"

namespace
{
// OnShowWindow restores and OnDestroy saves under this section and key, so both have to use the
// same pair for the placement to be found again.
constexpr const char* kPlacementSection = "Windows";
constexpr const char* kPlacementKey = "DTargetInfo";

const platform::DialogRegistration targetInfoDialog([] {
    return platform::DialogTemplate(DTargetInfo::IDD, "Target Information", CRect(0, 0, 300, 330))
        .Static(-1, "Col:")
        .Static(IDC_TARGET_INFO_COLLECTION, "")
        .Static(-1, "Group:")
        .Static(IDC_TARGET_INFO_GROUP, "")
        .Static(-1, "Target:")
        .Static(IDC_TARGET_INFO_POINT, "")
        .Static(-1, "X")
        .Static(IDC_TARGET_INFO_X, "")
        .Static(-1, "Y")
        .Static(IDC_TARGET_INFO_Y, "")
        .Static(-1, "Z")
        .Static(IDC_TARGET_INFO_Z, "")
        .Group("Uncertainty", IDC_TARGET_INFO_UNCERTAINTY)
        .Static(IDC_TARGET_INFO_UNCERTAINTY_X, "")
        .Static(IDC_TARGET_INFO_UNCERTAINTY_Y, "")
        .Static(IDC_TARGET_INFO_UNCERTAINTY_Z, "")
        .Static(IDC_TARGET_INFO_MAGNITUDE_LABEL, "Mag:")
        .Static(IDC_TARGET_INFO_MAGNITUDE, "")
        .Static(IDC_TARGET_INFO_SAMPLES, "")
        .Button(IDC_TARGET_INFO_COMPUTE, "Compute")
        .EndGroup()
        .Button(IDC_TARGET_INFO_EDIT_VALUES, "Edit Values")
        .Button(IDC_TARGET_INFO_TOLERANCE, "Tolerance")
        .Button(IDC_TARGET_INFO_MEASUREMENTS, "Measurement Details")
        .Group("Notes:")
        .Edit(IDC_TARGET_INFO_NOTES, ES_MULTILINE)
        .EndGroup()
        .Group("Targeting Offsets")
        .Static(-1, "Planar")
        .Edit(IDC_TARGET_INFO_PLANAR)
        .Static(-1, "Radial")
        .Edit(IDC_TARGET_INFO_RADIAL)
        .Button(IDC_TARGET_INFO_APPLY_OFFSETS, "Apply offsets to all measurements")
        .EndGroup()
        .ListView(IDC_TARGET_INFO_AUX_DATA)
        .DefButton(IDOK, "OK");
});
} // namespace

DTargetInfo::DTargetInfo(CTDoc& document, CWnd* parent) : CDialog(IDD, parent), m_document(document)
{
    MapCommand(IDC_TARGET_INFO_EDIT_VALUES, &DTargetInfo::OnEditValues);
    MapCommand(IDC_TARGET_INFO_COMPUTE, &DTargetInfo::OnCompute);
    MapCommand(IDC_TARGET_INFO_TOLERANCE, &DTargetInfo::OnTolerance);
    MapCommand(IDC_TARGET_INFO_APPLY_OFFSETS, &DTargetInfo::OnApplyOffsets);
    MapCommand(IDC_TARGET_INFO_MEASUREMENTS, &DTargetInfo::OnMeasurementDetails);
}

Target& DTargetInfo::GetTarget() const
{
    // The lookup result is dereferenced without a test: m_target must name an existing target for
    // as long as the dialog is open.
    return *m_document.GetDatabase().GetTarget(m_target);
}

BOOL DTargetInfo::OnInitDialog()
{
    // The controls are attached by hand here, since DoDataExchange handles only the three editable
    // fields. This has to happen before the code below uses them as windows.
    m_notesEdit.SubclassDlgItem(IDC_TARGET_INFO_NOTES, m_dialog);
    m_measurementDetails.SubclassDlgItem(IDC_TARGET_INFO_MEASUREMENTS, m_dialog);
    m_collectionLabel.SubclassDlgItem(IDC_TARGET_INFO_COLLECTION, m_dialog);
    m_groupLabel.SubclassDlgItem(IDC_TARGET_INFO_GROUP, m_dialog);
    m_pointLabel.SubclassDlgItem(IDC_TARGET_INFO_POINT, m_dialog);
    m_auxData.SubclassDlgItem(IDC_TARGET_INFO_AUX_DATA, m_dialog);
    Target& point = GetTarget();
    // Notes and offsets are loaded before the base call, because its data exchange is what puts
    // them into the edit boxes. Loaded later, they would need another UpdateData(FALSE).
    StringHelper::ArrayToMultiLineString(point.GetNoteLines(), m_strNotes);
    // The start values keep the offsets as they were on opening, and OnOK compares against them to
    // detect a change.
    m_planarOffset = m_startPlanar = point.GetOffset1();
    m_radialOffset = m_startRadial = point.GetOffset2();
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    CString collection, group, name;
    m_document.GetTargetNameParts(m_target, collection, group, name);
    ShowText(IDC_TARGET_INFO_COLLECTION, m_collectionName, collection);
    ShowText(IDC_TARGET_INFO_GROUP, m_groupName, group);
    ShowText(IDC_TARGET_INFO_POINT, m_pointName, name);
    ShowPosition();

    m_auxData.SetExtendedStyle(LVS_EX_FLATSB | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_auxData.EnableToolTips(TRUE);
    m_auxData.InsertColumn(0, BKWLang.Get("Name"), LVCFMT_LEFT, 100);
    m_auxData.InsertColumn(1, BKWLang.Get("Value"), LVCFMT_LEFT, 85);
    m_auxData.InsertColumn(2, BKWLang.Get("Units"), LVCFMT_LEFT, 60);
    const AuxiliaryDataWrapper& readings = point.GetAuxiliaryData();
    for (unsigned long i = 0; i < readings.GetSize(); ++i) {
        const AuxiliaryShotData& reading = *readings.GetAt(i);
        const int row = m_auxData.InsertItem(int(i), reading.m_name);
        // Keeps the reading's index with its row, so the row can be traced back to the auxiliary
        // data whatever its position in the list.
        m_auxData.SetItemData(row, i);
        CString value;
        // Six decimals, independent of the document's decimal places: 20.5 shows as "20.500000".
        value.Format("%lf", reading.m_value);
        m_auxData.SetItemText(row, 1, value);
        m_auxData.SetItemText(row, 2, reading.m_units);
    }
    // Comes after the list is set up, because it may hide the list and shorten the window.
    UpdateState();
    return TRUE;
}

void DTargetInfo::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // Only these three fields are exchanged, so UpdateData(TRUE) never reads back the labels,
    // which are written through ShowText.
    DDX_Text(dx, IDC_TARGET_INFO_NOTES, m_strNotes);
    DDX_Text(dx, IDC_TARGET_INFO_PLANAR, m_planarOffset);
    DDX_Text(dx, IDC_TARGET_INFO_RADIAL, m_radialOffset);
}

void DTargetInfo::ShowText(UINT id, CString& member, const CString& text)
{
    // Keeps the member and the control the same; changing one of them directly would leave the
    // other out of date.
    member = text;
    SetDlgItemText(int(id), member);
}

void DTargetInfo::ShowPosition()
{
    Vector working;
    // Converts into a local vector, so the target's stored position is not altered by displaying
    // it. Rounding follows the document's decimal places.
    m_document.ToWorking(*GetTarget().GetPosition(), working);
    const int places = m_document.m_nDecimalPlaces;
    ShowText(IDC_TARGET_INFO_X, m_x, RoundedText(working.x, places));
    ShowText(IDC_TARGET_INFO_Y, m_y, RoundedText(working.y, places));
    ShowText(IDC_TARGET_INFO_Z, m_z, RoundedText(working.z, places));
}

void DTargetInfo::UpdateState()
{
    // Called on opening and again after edits, so each part sets its controls both ways, showing
    // or hiding, filling or blanking. Only the shortening of the window at the end happens once.
    Target& point = GetTarget();
    const bool measured = point.IsMeasured();
    SetWindowText(BKWLang.Get(measured ? "Target Information" : "Point Information"));

    // With no measurements at all, the details button and the button that applies offsets are both
    // hidden.
    int active = 0;
    int count = 0;
    m_document.GetDatabase().CountActiveMeasurements(&point, active, count);
    GetDlgItem(IDC_TARGET_INFO_APPLY_OFFSETS)->ShowWindow(count > 0 ? SW_SHOW : SW_HIDE);
    m_measurementDetails.ShowWindow(count > 0 ? SW_SHOW : SW_HIDE);
    CString details;
    const CString label = BKWLang.Get("Measurement Details");
    // With 5 measurements all active the button reads "Measurement Details (5)"; with 3 of them
    // active it reads "Measurement Details (3 of 5 active)".
    if (active == count)
        details.Format("%s (%d)", label.GetString(), count);
    else
        details.Format("%s (%d %s %d %s)", label.GetString(), active, BKWLang.Get("of").GetString(), count,
                       BKWLang.Get("active").GetString());
    m_measurementDetails.SetWindowText(details);

    UncertaintyStatistics statistics;
    // Statistics count only if the call succeeds and there is at least one sample. Otherwise the
    // texts below are set blank, so figures from an earlier state do not stay on screen.
    const bool sampled = m_document.GetUncertaintyStatistics(point.GetUncertaintyField(), statistics) &&
                         statistics.sampleCount > 0;
    // One place more than the position gets: with 3 decimal places in the document, the
    // uncertainty is shown with 4.
    const int places = m_document.m_nDecimalPlaces + 1;
    CString samples;
    if (sampled)
        samples.Format("%d %s", statistics.sampleCount, BKWLang.Get("samples").GetString());
    ShowText(IDC_TARGET_INFO_UNCERTAINTY_X, m_uncertaintyX, sampled ? RoundedText(statistics.rms.x, places) : CString());
    ShowText(IDC_TARGET_INFO_UNCERTAINTY_Y, m_uncertaintyY, sampled ? RoundedText(statistics.rms.y, places) : CString());
    ShowText(IDC_TARGET_INFO_UNCERTAINTY_Z, m_uncertaintyZ, sampled ? RoundedText(statistics.rms.z, places) : CString());
    ShowText(IDC_TARGET_INFO_MAGNITUDE, m_uncertaintyMagnitude,
             sampled ? RoundedText(statistics.rmsMagnitude, places) : CString());
    ShowText(IDC_TARGET_INFO_MAGNITUDE_LABEL, m_magnitudeLabel, sampled ? BKWLang.Get("Mag:") : CString());
    ShowText(IDC_TARGET_INFO_SAMPLES, m_samples, samples);
    // Offered only for a measured target without samples, so the button goes away once a
    // computation has produced some.
    GetDlgItem(IDC_TARGET_INFO_COMPUTE)->ShowWindow(measured && !sampled ? SW_SHOW : SW_HIDE);
    // A point that is not measured loses the whole uncertainty group, frame included.
    for (UINT id : {IDC_TARGET_INFO_UNCERTAINTY, IDC_TARGET_INFO_UNCERTAINTY_X, IDC_TARGET_INFO_UNCERTAINTY_Y,
                    IDC_TARGET_INFO_UNCERTAINTY_Z, IDC_TARGET_INFO_MAGNITUDE_LABEL, IDC_TARGET_INFO_MAGNITUDE,
                    IDC_TARGET_INFO_SAMPLES})
        GetDlgItem(id)->ShowWindow(measured ? SW_SHOW : SW_HIDE);

    // Without auxiliary data the list goes and the dialog is shortened by its height.
    if (point.GetAuxiliaryData().GetSize() == 0 && !m_auxDataHidden) {
        // The sizes below are reduced relative to the current ones, so a second pass would shorten
        // the window again. The flag prevents that when UpdateState is called repeatedly.
        m_auxDataHidden = true;
        CRect list, okButton, window;
        m_auxData.GetWindowRect(&list);
        m_auxData.ShowWindow(SW_HIDE);
        CWnd* ok = GetDlgItem(IDOK);
        ok->GetWindowRect(&okButton);
        // GetWindowRect gives screen coordinates, but MoveWindow on a child control expects the
        // parent's client coordinates. With a list 90 high, a button at 300 moves up to 210.
        ScreenToClient(&okButton);
        okButton.OffsetRect(0, -list.Height());
        ok->MoveWindow(&okButton);
        // The dialog itself is placed in screen coordinates, so this rectangle needs no
        // conversion. Only the height changes.
        GetWindowRect(&window);
        MoveWindow(window.left, window.top, window.Width(), window.Height() - list.Height());
    }
}

void DTargetInfo::OnEditValues()
{
    if (!CheckRight(SecurityRight::EditPoints))
        return;
    Target& point = GetTarget();
    DEditPoint dialog(this);
    m_document.FormatTargetName(m_target, dialog.m_strCaption);
    Vector working;
    // The user edits values in the working frame. They are converted back with FromWorking when
    // accepted, so the two conversions have to stay a matching pair.
    m_document.ToWorking(*point.GetPosition(), working);
    dialog.m_x = working.x, dialog.m_y = working.y, dialog.m_z = working.z;
    // If the font preparation fails, DoModal is not run and the edit ends as if it had been
    // cancelled.
    if (!DlgFontCode::PreModalWithFont(&dialog, DEditPoint::IDD) || dialog.DoModal() != IDOK)
        return;
    // Asked before anything is changed, so answering No leaves the target untouched.
    if (point.IsMeasured()) {
        CString question;
        question.Format("%s %s", dialog.m_strCaption.GetString(),
                        BKWLang
                            .Get("is a measured coordinate.  If you re-compute target locations\nafter changing its "
                                 "value, the original coordinate will be restored.\nDo you really want to change it?")
                            .GetString());
        if (AfxMessageBox(question, MB_YESNO) != IDYES)
            return;
    }
    // Has to come after the question above, which depends on the measured state, and before
    // UpdateState, which picks the title and the uncertainty controls from it.
    point.ClearMeasuredFlag(false);
    // Writes straight into the target's position. The reference taken next therefore reads the new
    // values, and the log entry holds the stored coordinates, not the working ones the user typed.
    m_document.FromWorking(Vector(dialog.m_x, dialog.m_y, dialog.m_z), *point.GetPosition());
    const Vector& world = *point.GetPosition();
    CString entry;
    entry.Format("%s%s%s %f %f %f", BKWLang.Get("User manually changed '").GetString(),
                 dialog.m_strCaption.GetString(), BKWLang.Get("' to").GetString(), world.x, world.y, world.z);
    m_document.AddLogEntry(entry, LogEntry::eDataChange);
    // Shows the values as entered, with six decimals, where ShowPosition would round them to the
    // document's places: 12.5 appears as "12.500000".
    CString text;
    text.Format("%f", dialog.m_x);
    ShowText(IDC_TARGET_INFO_X, m_x, text);
    text.Format("%f", dialog.m_y);
    ShowText(IDC_TARGET_INFO_Y, m_y, text);
    text.Format("%f", dialog.m_z);
    ShowText(IDC_TARGET_INFO_Z, m_z, text);
    UpdateState();
    point.UpdateTreeLabel();
    m_document.GetDatabase().NotifyBlobChanged(m_target);
    m_document.UpdateTreeAndView();
}

void DTargetInfo::OnCompute()
{
    CWaitCursor wait;
    m_document.CreateUncertaintyField(m_target);
    // Must follow the creation of the field, since it reads the new statistics and decides from
    // them whether the Compute button stays.
    UpdateState();
    m_document.ComputeUncertaintyFieldScale();
}

void DTargetInfo::OnTolerance()
{
    // Nothing is refreshed afterwards, because this dialog does not display the tolerance.
    GetTarget().GetTolerance().EditTolerance();
}

void DTargetInfo::OnApplyOffsets()
{
    // An offset that cannot be read as a number makes this fail, and no measurement is changed.
    if (!UpdateData(TRUE))
        return;
    const TargetShotList& measurements = GetTarget().GetMeasurementList();
    // Writes the offsets in the edit boxes to the measurements directly; entries whose measurement
    // is not found are skipped. The target's own offsets wait for OnOK, and the start values stay
    // as they were, so OnOK still notices the change.
    for (unsigned long i = 0; i < measurements.GetSize(); ++i)
        if (Measurement* measurement = m_document.GetDatabase().GetMeasurement(*measurements.GetAt(i)))
            measurement->SetOffsets(m_planarOffset, m_radialOffset);
    CString name, text;
    m_document.FormatTargetName(m_target, name);
    // One text serves both the message box and the log.
    text.Format("%s %d %s:\n%s", BKWLang.Get("Set offsets on").GetString(), int(measurements.GetSize()),
                BKWLang.Get("measurements of point").GetString(), name.GetString());
    AfxMessageBox(text, MB_OK);
    m_document.AddLogEntry(text, LogEntry::eOperation);
}

void DTargetInfo::OnMeasurementDetails()
{
    DTargetMeasurements dialog(m_document, m_target, this);
    if (!DlgFontCode::PreModalWithFont(&dialog, DTargetMeasurements::IDD))
        return;
    dialog.DoModal();
    // Without a change in the measurement dialog, the recomputation is skipped and the uncertainty
    // samples are kept.
    if (!dialog.IsChanged())
        return;
    Target& point = GetTarget();
    point.SetMeasured(false);
    m_document.RecomputeTarget(m_target);
    // The samples belong to the measurements as they were before the change. Once they are
    // deleted, UpdateState blanks the figures and can offer Compute again.
    point.GetUncertaintyField().DeleteAll();
    point.UpdateTreeLabel();
    UpdateState();
    // Reads the recomputed position, so it must come after RecomputeTarget.
    ShowPosition();
    m_document.UpdateView();
}

void DTargetInfo::OnOK()
{
    // A number that cannot be read keeps the dialog open, with the target still unchanged.
    if (!UpdateData(TRUE))
        return;
    Target& point = GetTarget();
    // A reference to the target's own lines: they are emptied and refilled in place from the edit
    // control, line by line, not from m_strNotes.
    CStringArray& notes = point.GetNoteLines();
    notes.RemoveAll();
    const int lines = m_notesEdit.GetLineCount();
    char buffer[kNoteLineLimit + 1];
    for (int i = 0; i < lines; ++i) {
        // GetLine adds no terminating null, so the returned length has to go into the CString. A
        // line longer than kNoteLineLimit is cut off there.
        const int length = m_notesEdit.GetLine(i, buffer, kNoteLineLimit);
        notes.Add(CString(buffer, length));
    }
    // An empty edit control still reports one line. Without this, a target with no notes would end
    // up with a single blank one.
    if (notes.GetSize() == 1 && notes[0].IsEmpty())
        notes.RemoveAll();
    // Set before the question below, because ApplyTargetOffsetsToMeasurements is passed only the
    // target reference and no offset values.
    point.SetOffsets(m_planarOffset, m_radialOffset);
    // The offsets have been through the edit boxes as text, so both sides go through prec first; a
    // bare comparison could report a change that is only in the last digits.
    if (prec(m_planarOffset, 8) != prec(m_startPlanar, 8) || prec(m_radialOffset, 8) != prec(m_startRadial, 8)) {
        if (point.HasMeasurements() &&
            AfxMessageBox(BKWLang.Get("Offset value changed.  Do you want to change the offset in the measurement "
                                      "as well?"),
                          MB_YESNO) == IDYES)
            m_document.ApplyTargetOffsetsToMeasurements(m_target);
        // Runs for a changed offset whichever way the question was answered, since the target
        // itself has changed in both cases.
        m_document.GetDatabase().NotifyBlobChanged(m_target);
        m_document.DeferTreeUpdate();
    }
    EndDialog(IDOK);
}

void DTargetInfo::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    // The message also comes when the window is hidden, and then nothing is restored.
    if (show)
        PersistentWnd::RestoreWndRect(kPlacementSection, kPlacementKey, this, 9);
}

void DTargetInfo::OnDestroy()
{
    // Saved before the base handler runs, while the window still exists and its rectangle can be
    // read.
    PersistentWnd::SaveWndRect(kPlacementSection, kPlacementKey, this, 9);
    CDialog::OnDestroy();
}
