/*
 * Measures the points of a nominal vector group and writes each deviation as a vector into a
 * result group created on opening. The selected list row is the run's cursor: MeasureCurrent asks
 * the instrument for that row's point, and OnTargetMeasured or OnMeasurementFailed records the
 * outcome and moves the selection down. In an automatic run ContinueAutomatic then takes the next
 * row, until no row is selected. Rows carry their index into m_items, which links the list to the
 * cloned nominals. Closing posts the result to the document and destroys the window, and with it
 * the object.
 */
#include "instruments/dialogs/DMultiMeasure.h"

#include "document/CTDoc.h"
#include "document/TextExchange.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/dialogs/DMultiMeasureMakeVG.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/StringHelper.h"
#include "olmarek/packets/VXIPUserInteractionMode.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

#include <algorithm>
#include <cmath>

namespace
{
const platform::DialogRegistration multiMeasureDialog([] {
    return platform::DialogTemplate(DMultiMeasure::IDD, "Multi-Measure", CRect(0, 0, 330, 260))
        .Static(IDC_MM_HEADER, "")
        .ListView(IDC_MM_LIST, 0x1 | LVS_SINGLESEL, CRect(7, 20, 240, 180))
        .Group("Measure")
        .Button(IDC_MM_SINGLE_POINT, "Single Point")
        .EndGroup()
        .Group("Automatic")
        .Button(IDC_MM_START, "Start")
        .Button(IDC_MM_STOP, "Stop")
        .EndGroup()
        .Button(IDC_MM_POINT_AT, "Point At")
        .Button(IDC_MM_REPORTING, "Reporting")
        .Button(IDC_MM_CLEAR_RESULTS, "Clear Results")
        .Button(IDC_MM_MAKE_VECTOR_GROUP, "Make Vector Group")
        .Static(-1, "Upper Limit")
        .Edit(IDC_MM_UPPER_LIMIT)
        .Static(-1, "Lower Limit")
        .Edit(IDC_MM_LOWER_LIMIT)
        .Static(-1, "Skip when nominal vector and laser deviate by:")
        .Edit(IDC_MM_SKIP_ANGLE)
        .Static(-1, "deg.")
        .DefButton(IDC_MM_APPLY, "Apply")
        .Group("Progress")
        .Progress(IDC_MM_PROGRESS)
        .Static(IDC_MM_PROGRESS_TEXT, "")
        .EndGroup()
        .Button(IDC_MM_FINISHED, "Finished");
});

// Shown in the status, error and tolerance columns while there is nothing to report.
const char* const kMultiMeasureNoValue = "   -----   ";
// Distance of the aim point from the nominal point, in inches; MeasureCurrent converts it to job
// units.
constexpr double kMultiMeasureAimInches = 3.0;

} // namespace

DMultiMeasure::DMultiMeasure(CTDoc& document, const Settings& settings)
    : CDialog(IDD), m_document(document), m_settings(settings)
{
    // The result is labelled with its kind and step now; Close only has to add the status before
    // posting it.
    m_result.SetCode(kResultKind);
    m_result.SetStepIndex(settings.stepIndex);
    MapCommand(IDC_MM_SINGLE_POINT, &DMultiMeasure::OnSinglePoint);
    MapCommand(IDC_MM_START, &DMultiMeasure::OnStart);
    MapCommand(IDC_MM_STOP, &DMultiMeasure::StopAutomatic);
    MapCommand(IDC_MM_POINT_AT, &DMultiMeasure::OnPointAt);
    MapCommand(IDC_MM_APPLY, &DMultiMeasure::OnApply);
    MapCommand(IDC_MM_REPORTING, &DMultiMeasure::OnReporting);
    MapCommand(IDC_MM_CLEAR_RESULTS, &DMultiMeasure::OnClearResults);
    MapCommand(IDC_MM_MAKE_VECTOR_GROUP, &DMultiMeasure::OnMakeVectorGroup);
    MapCommand(IDC_MM_FINISHED, &DMultiMeasure::OnFinished);
    MapMessage(kMsgStart, &DMultiMeasure::OnStartMessage);
    MapMessage(kMsgContinue, &DMultiMeasure::OnContinueMessage);
}

void DMultiMeasure::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_MM_LIST, m_list);
    DDX_Control(dx, IDC_MM_PROGRESS, m_progress);
    DDX_Text(dx, IDC_MM_HEADER, m_header);
    DDX_Text(dx, IDC_MM_PROGRESS_TEXT, m_progressText);
    DDX_TextDouble(dx, IDC_MM_UPPER_LIMIT, m_settings.upperLimit);
    DDX_TextDouble(dx, IDC_MM_LOWER_LIMIT, m_settings.lowerLimit);
    DDX_TextDouble(dx, IDC_MM_SKIP_ANGLE, m_settings.skipAngle);
}

// The group is looked up by reference at each use instead of keeping a pointer, because it can
// disappear while this modeless dialog is open. The result is null when the reference is no longer
// valid or names another kind of object, so callers must test it.
VectorContainer* DMultiMeasure::GetNominalGroup() const
{
    const CollectionArray& database = m_document.GetDatabase();
    if (!database.IsValidBlobRef(m_settings.vectorGroup))
        return nullptr;
    return dynamic_cast<VectorContainer*>(database.GetBlob(m_settings.vectorGroup));
}

VectorContainer* DMultiMeasure::GetResultVectorGroup() const
{
    const CollectionArray& database = m_document.GetDatabase();
    if (!database.IsValidBlobRef(m_resultVectorGroup))
        return nullptr;
    return dynamic_cast<VectorContainer*>(database.GetBlob(m_resultVectorGroup));
}

Collection* DMultiMeasure::GetResultCollection() const
{
    // Without a collection in the settings this follows the active collection, so the answer can
    // change between calls.
    return m_settings.collection ? m_settings.collection : m_document.GetDatabase().GetActiveCollection();
}

BOOL DMultiMeasure::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // Must precede ShowProgress, which counts the vectors of this group.
    CreateResultVectorGroup();
    CString nominalName;
    if (VectorContainer* nominal = GetNominalGroup())
        nominalName = nominal->GetName();
    m_header = BKWLang.Get("Measuring Vector Group '") + nominalName + BKWLang.Get("', Output to '") +
               m_settings.resultVectorGroup + "'";
    BuildItems();

    m_list.SetExtendedStyle(LVS_EX_FLATSB | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.InsertColumn(0, BKWLang.Get("Point"), LVCFMT_LEFT, 130);
    m_list.InsertColumn(1, BKWLang.Get("Status"), LVCFMT_CENTER, 60);
    m_list.InsertColumn(2, BKWLang.Get("Error"), LVCFMT_RIGHT, 60);
    m_list.InsertColumn(3, BKWLang.Get("Tolerance"), LVCFMT_CENTER, 60);
    FillList();

    m_progress.SetRange32(0, 100);
    ShowProgress();
    GetDlgItem(IDC_MM_STOP)->EnableWindow(FALSE);
    UpdateData(FALSE);
    // Posted, not called, so an automatic run begins only after the initialization has finished.
    PostMessage(kMsgStart);
    m_document.UpdateTreeAndView();
    return TRUE;
}

void DMultiMeasure::CreateResultVectorGroup()
{
    Collection* collection = GetResultCollection();
    if (!collection)
        return;
    auto* group = new VectorContainer(&m_document);
    collection->GetBlobs().Add(group);
    group->GetColor() = m_document.m_pWorkingColor->GetWorkingColor();
    group->SetVisible(true, false);
    group->SetName(m_settings.resultVectorGroup);
    // The limits also go into the colour scale, so that the drawn vectors are judged by the same
    // values as the rows; OnApply and OnReporting repeat this.
    ColorObOpt& scale = group->GetColorScale().GetOptions();
    scale.m_dHighTolerance = m_settings.upperLimit;
    scale.m_dLowTolerance = m_settings.lowerLimit;
    const CString actual = BKWLang.Get("Actual");
    const CString nominal = BKWLang.Get("Nominal");
    // The labels follow the direction in which OnTargetMeasured builds the vectors.
    group->m_beginLabel = m_settings.actualToNominal ? actual : nominal;
    group->m_endLabel = m_settings.actualToNominal ? nominal : actual;
    // Only the reference is kept; without a collection it is never set here and later lookups
    // depend on its default value.
    m_resultVectorGroup = group->GetRef();
}

void DMultiMeasure::BuildItems()
{
    m_items.clear();
    VectorContainer* nominal = GetNominalGroup();
    if (!nominal)
        return;
    const VectorContainerGVectorArray& vectors = nominal->GetVectors();
    for (unsigned long i = 0; i < vectors.GetSize(); ++i) {
        MMItem item;
        // A clone keeps the name, base and direction fixed for this dialog, even if the nominal
        // group is edited or deleted meanwhile.
        item.nominal.reset(vectors.GetAt(i)->Clone());
        m_items.push_back(std::move(item));
    }
}

void DMultiMeasure::FillList()
{
    m_list.DeleteAllItems();
    for (int i = 0; i < int(m_items.size()); ++i) {
        m_list.InsertItem(i, m_items[static_cast<size_t>(i)].nominal->m_name);
        // The item data holds the index into m_items, so code that starts from a row must read it
        // instead of taking the row number as the index.
        m_list.SetItemData(i, DWORD_PTR(i));
        RefreshRow(i);
    }
    SelectOnlyRow(0);
}

void DMultiMeasure::RefreshRow(int item)
{
    // Finds the row by its item data; a negative answer means that the item has no row.
    const int row = m_list.GetItemFromRow(DWORD_PTR(item));
    if (row < 0)
        return;
    const MMItem& entry = m_items[static_cast<size_t>(item)];
    // Both tables are indexed by the MMItem values, so their order must match those enumerations.
    // The null entry stands for "none" and is never reached, because the test below lets only the
    // values after it through.
    static const char* const statuses[] = {nullptr, "Measured", "Failed", "Skipped"};
    static const char* const tolerances[] = {"Ok", "OUT +", "OUT -"};
    m_list.SetItemText(row, 0, entry.nominal->m_name);
    m_list.SetItemText(row, 1, entry.status > MMItem::none && entry.status <= MMItem::skipped
                                   ? BKWLang.Get(statuses[entry.status])
                                   : CString(kMultiMeasureNoValue));
    CString error(kMultiMeasureNoValue);
    CString tolerance(kMultiMeasureNoValue);
    if (entry.hasValue) {
        error.Format("%.*f", m_document.m_nDecimalPlaces, AdjustDoubleForRounding(entry.error));
        tolerance = BKWLang.Get(tolerances[entry.tolerance]);
    }
    m_list.SetItemText(row, 2, error);
    m_list.SetItemText(row, 3, tolerance);
}

// The count is taken from the result group, so measuring a point again, which reuses its vector,
// does not raise it. With 3 of 8 points the bar stands at 300 / 8 = 37. The divisor is at least 1,
// which covers an empty list.
void DMultiMeasure::ShowProgress()
{
    const int total = int(m_items.size());
    VectorContainer* results = GetResultVectorGroup();
    const int measured = results ? results->GetVectors().GetCount() : 0;
    if (measured == 0)
        m_progressText.Format("%d %s", total, BKWLang.Get("Total Points, 0 Measured").GetString());
    else
        m_progressText.Format("%d %s %d %s", total, BKWLang.Get("Total Points,").GetString(), measured,
                              BKWLang.Get("Measured").GetString());
    m_progress.SetPos(measured * 100 / std::max(total, 1));
    if (GetSafeHwnd())
        SetDlgItemText(IDC_MM_PROGRESS_TEXT, m_progressText);
}

int DMultiMeasure::SelectedRow() const
{
    return m_list.GetNextItem(-1, LVNI_SELECTED);
}

// Clears the other rows explicitly. A row number past the end leaves nothing selected, and that is
// how an automatic run recognizes its end.
void DMultiMeasure::SelectOnlyRow(int row)
{
    for (int i = 0; i < m_list.GetItemCount(); ++i)
        m_list.SetItemState(i, i == row ? LVIS_SELECTED : 0, LVIS_SELECTED);
}

void DMultiMeasure::SelectBelow(int item)
{
    // For the last row this selects nothing.
    SelectOnlyRow(m_list.GetItemFromRow(DWORD_PTR(item)) + 1);
}

void DMultiMeasure::SetItemStatus(int item, int status)
{
    MMItem& entry = m_items[static_cast<size_t>(item)];
    entry.status = status;
    // The row then shows dashes instead of the error and tolerance of an earlier measurement.
    entry.hasValue = false;
    RefreshRow(item);
}

// A limit of 0 switches that side off, and a value equal to a limit is still in tolerance. With
// limits 0.01 and -0.01, an error of 0.012 is "OUT +", -0.02 is "OUT -" and 0.01 is "Ok".
int DMultiMeasure::EvaluateTolerance(double error, double upperLimit, double lowerLimit)
{
    if (upperLimit != 0.0 && error > upperLimit)
        return MMItem::outPlus;
    if (lowerLimit != 0.0 && error < lowerLimit)
        return MMItem::outMinus;
    return MMItem::ok;
}

// Returns false only when the angle test rejects the point; the caller must then mark it as
// skipped. The current item and name are set before any return, because the callers and the
// notices that come later refer to them.
bool DMultiMeasure::MeasureCurrent(int row)
{
    m_currentItem = int(m_list.GetItemData(row));
    const GVector& nominal = *m_items[static_cast<size_t>(m_currentItem)].nominal;
    m_currentName = nominal.m_name;
    Vector direction = nominal.m_vector;
    direction.Normalize();
    // The aim point lies off the surface along the nominal direction. For a base of (0, 0, 0), a
    // vector of (0, 0, 5) and a factor of 25.4 it is (0, 0, 76.2); the vector's own length plays
    // no part.
    const Vector aim = nominal.m_base + direction * (kMultiMeasureAimInches * m_document.InchesToUnitsFactor());
    CollectionArray& database = m_document.GetDatabase();
    if (!database.IsValidInstrumentRef(m_settings.instrument))
        return true; // nothing to wait for but "Stop"
    Instrument& instrument = *database.GetInstrument(m_settings.instrument);
    if (m_settings.skipAngle != 0.0) {
        // Compares the nominal direction with the line from the point to the instrument. A skip
        // angle of 0 turns the test off.
        Vector toInstrument = instrument.GetPlacement().GetTranslation() - nominal.m_base;
        toInstrument.Normalize();
        if (std::fabs(toInstrument.AngleBetween(direction)) > m_settings.skipAngle)
            return false;
    }
    Collection* collection = GetResultCollection();
    instrument.RequestMeasurement(collection ? collection->GetName() : CString(), m_settings.resultPointGroup,
                                  m_currentName, nominal.m_base, false, &aim);
    return true;
}

void DMultiMeasure::OnTargetMeasured(const TargetRef& point)
{
    CollectionArray& database = m_document.GetDatabase();
    if (m_currentItem < 0 || !database.IsValidTargetRef(point))
        return;
    const Target& target = *database.GetTarget(point);
    // Only the point asked for last is accepted: both the group and the point name must match.
    // Other measurements made with the instrument meanwhile are ignored.
    if (!StringHelper::NameCompare(database.GetTargetGroup(point)->GetName(), m_settings.resultPointGroup) ||
        !StringHelper::NameCompare(target.GetName(), m_currentName))
        return;
    VectorContainer* results = GetResultVectorGroup();
    if (!results)
        return;
    MMItem& item = m_items[static_cast<size_t>(m_currentItem)];
    const GVector& nominal = *item.nominal;
    VectorIndex found;
    GVector* vector = nullptr;
    // A point measured again updates its vector in place, so the group holds one vector per name.
    const bool existing = results->GetVectors().FindVector(m_currentName, &found);
    if (existing)
        vector = results->GetVectors().GetVector(found);
    else
        vector = new GVector(m_currentName, Vector(), Vector());

    const Vector deviation = *target.GetPosition() - nominal.m_base;
    Vector normal = nominal.m_vector;
    normal.Normalize();
    const double along = normal.Dot(deviation);
    // The side is taken before any reversal below, so it does not depend on actualToNominal. 1
    // means the side to which the nominal vector points, or no offset along it.
    vector->m_direction = along >= 0.0 ? 1 : 0;
    vector->m_base = nominal.m_base;
    // With base (0, 0, 0), normal (0, 0, 1) and a measured point (0.1, 0, 0.5), along is 0.5.
    // Projection gives (0, 0, 0.5), otherwise the vector is (0.1, 0, 0.5).
    vector->m_vector = m_settings.projectOntoNormal ? normal * along : deviation;
    if (m_settings.actualToNominal) {
        // Moves the start to the far end before the vector is negated; the other order would put
        // the start on the wrong side. The projected example becomes base (0, 0, 0.5) with vector
        // (0, 0, -0.5).
        vector->m_base = vector->m_base + vector->m_vector;
        vector->m_vector = -vector->m_vector;
    }
    if (existing) {
        // The vector was changed through its pointer, without the group taking part, so the
        // colours are recomputed explicitly.
        results->RebuildColorValues();
    } else {
        results->AddVector(vector);
    }
    results->UpdateGeometry();

    item.hasValue = true;
    // Read only after the base, vector and side have been set.
    item.error = vector->GetSignedLength();
    item.tolerance = EvaluateTolerance(item.error, m_settings.upperLimit, m_settings.lowerLimit);
    item.status = MMItem::measured;
    RefreshRow(m_currentItem);
    SelectBelow(m_currentItem);
    ShowProgress();
    m_document.UpdateTreeAndView();
    if (m_automatic)
        PostMessage(kMsgContinue);
}

void DMultiMeasure::OnMeasurementFailed()
{
    // Nothing has been requested yet, so there is no row to mark.
    if (m_currentItem < 0)
        return;
    SetItemStatus(m_currentItem, MMItem::failed);
    // Remembered for EndAutomatic, which then reports partial success.
    m_failureSeen = true;
    SelectBelow(m_currentItem);
    if (m_automatic)
        ContinueAutomatic();
}

LRESULT DMultiMeasure::OnContinueMessage(WPARAM, LPARAM)
{
    // Tested again because the operator may have pressed Stop after the message was posted.
    if (m_automatic)
        ContinueAutomatic();
    return 0;
}

// Runs through skipped rows in one go and leaves as soon as a request is under way. Past the last
// row the selection is empty and the run ends. EndAutomatic may destroy this object, so callers
// must not touch members afterwards.
void DMultiMeasure::ContinueAutomatic()
{
    for (int row = SelectedRow(); row >= 0; row = SelectedRow()) {
        m_list.EnsureVisible(row, FALSE);
        if (MeasureCurrent(row))
            return; // the result or the failure continues the run
        SetItemStatus(m_currentItem, MMItem::skipped);
        SelectOnlyRow(row + 1);
    }
    EndAutomatic();
}

void DMultiMeasure::EndAutomatic()
{
    StopAutomatic();
    // Outside manual mode nobody is expected to press "Finished", so the dialog closes itself.
    // Skipped points alone still give success; a failed one gives partial success.
    if (m_document.m_userInteractionMode.m_mode != VXIPUserInteractionMode::manual) {
        Close(m_failureSeen ? MPResult::kPartialSuccess : MPResult::kSuccessful);
        return;
    }
    BKWLang.ShowMessage("All Done!");
}

// Stop is available only during a run, and the buttons that would disturb the run only outside it.
void DMultiMeasure::EnableRunButtons(bool running)
{
    GetDlgItem(IDC_MM_STOP)->EnableWindow(running);
    for (UINT id : {IDC_MM_REPORTING, IDC_MM_START, IDC_MM_POINT_AT, IDC_MM_SINGLE_POINT})
        GetDlgItem(id)->EnableWindow(!running);
}

void DMultiMeasure::StopAutomatic()
{
    m_automatic = false;
    m_currentName.Empty(); // a result still on its way is ignored
    EnableRunButtons(false);
}

LRESULT DMultiMeasure::OnStartMessage(WPARAM, LPARAM)
{
    // In manual mode the dialog waits for the operator instead.
    if (m_document.m_userInteractionMode.m_mode != VXIPUserInteractionMode::manual)
        OnStart();
    return 0;
}

void DMultiMeasure::OnStart()
{
    // The run starts at the selected row, so it can be resumed in the middle of the list.
    if (SelectedRow() < 0)
        return;
    m_automatic = true;
    EnableRunButtons(true);
    ContinueAutomatic();
}

void DMultiMeasure::OnSinglePoint()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    if (MeasureCurrent(row))
        return;
    SetItemStatus(m_currentItem, MMItem::skipped);
    BKWLang.ShowMessage("The angle between the nominal vector\nand the instrument vector exceeds the threshold.");
}

void DMultiMeasure::OnPointAt()
{
    const int row = SelectedRow();
    CollectionArray& database = m_document.GetDatabase();
    if (row < 0 || !database.IsValidInstrumentRef(m_settings.instrument))
        return;
    // Only points the instrument at the nominal; the current item is left alone, so no measurement
    // is expected from it.
    const int item = int(m_list.GetItemData(row));
    database.GetInstrument(m_settings.instrument)->AimAt(m_items[static_cast<size_t>(item)].nominal->m_base);
}

void DMultiMeasure::OnApply()
{
    if (!UpdateData(TRUE))
        return;
    if (VectorContainer* results = GetResultVectorGroup()) {
        ColorObOpt& scale = results->GetColorScale().GetOptions();
        scale.m_dHighTolerance = m_settings.upperLimit;
        scale.m_dLowTolerance = m_settings.lowerLimit;
    }
    // Stored errors are judged again by the new limits, without measuring. Items without a value
    // are included, but RefreshRow shows dashes for them.
    for (MMItem& item : m_items)
        item.tolerance = EvaluateTolerance(item.error, m_settings.upperLimit, m_settings.lowerLimit);
    // Rebuilding the list also moves the selection back to the first row.
    FillList();
}

void DMultiMeasure::OnReporting()
{
    VectorContainer* results = GetResultVectorGroup();
    if (!results)
        return;
    ColorObOpt& scale = results->GetColorScale().GetOptions();
    scale.m_dHighTolerance = m_settings.upperLimit;
    scale.m_dLowTolerance = m_settings.lowerLimit;
    results->OpenPropertiesDialog();
}

void DMultiMeasure::OnClearResults()
{
    if (VectorContainer* results = GetResultVectorGroup()) {
        // Empties the result group but keeps it, so its reference remains usable for new
        // measurements.
        results->RemoveAllVectors();
        results->UpdateGeometry();
    }
    for (MMItem& item : m_items) {
        item.status = MMItem::none;
        item.tolerance = MMItem::ok;
        item.hasValue = false;
        item.error = 0.0;
    }
    FillList();
    ShowProgress();
    UpdateData(FALSE);
    m_document.UpdateTreeAndView();
}

void DMultiMeasure::OnMakeVectorGroup()
{
    VectorContainer* nominal = GetNominalGroup();
    Collection* collection = GetResultCollection();
    if (!nominal || !collection)
        return;
    DMultiMeasureMakeVG dialog(m_items, *nominal, *collection);
    DlgFontCode::PreModalWithFont(&dialog, DMultiMeasureMakeVG::IDD);
    if (dialog.DoModal() == IDOK)
        m_document.UpdateTreeAndView();
}

// The status follows from the vectors present: none of 8 is a failure, 5 of 8 a partial success
// and 8 of 8 a success.
void DMultiMeasure::OnFinished()
{
    VectorContainer* results = GetResultVectorGroup();
    const int measured = results ? results->GetVectors().GetCount() : 0;
    LONG status = MPResult::kSuccessful;
    if (measured == 0)
        status = MPResult::kFailure;
    else if (measured < int(m_items.size()))
        status = MPResult::kPartialSuccess;
    Close(status);
}

void DMultiMeasure::OnCancel()
{
    // Cancelling reports failure even when points were measured; the vectors already made are not
    // removed here.
    Close(MPResult::kFailure);
}

// The result must be posted before DestroyWindow, because the destruction ends in PostNcDestroy,
// which deletes this object. Nothing may use a member after the call.
void DMultiMeasure::Close(LONG status)
{
    m_automatic = false;
    m_result.SetStatus(status);
    m_document.PostMPResult(m_result);
    DestroyWindow();
}

void DMultiMeasure::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    // The saved placement is applied at the first showing only; later ones leave the window where
    // the operator has moved it.
    if (show && !m_placementRestored) {
        m_placementRestored = true;
        PersistentWnd::RestoreWndRect("windows", "DMultiMeasure", this, 9);
    }
}

void DMultiMeasure::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", "DMultiMeasure", this, 9);
    // The document's pointer is cleared only while it still refers to this dialog, so another
    // dialog registered since then is kept.
    if (m_document.GetMultiMeasure() == this)
        m_document.SetMultiMeasure(nullptr);
    CDialog::OnDestroy();
}

void DMultiMeasure::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    // The object owns itself, so it must be created with new and never be deleted by its opener.
    delete this;
}
