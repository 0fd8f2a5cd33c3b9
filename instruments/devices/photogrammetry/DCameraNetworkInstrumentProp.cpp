/*
 * Runs two dialogs on one camera network instrument: a modeless property window and a modal editor
 * for its camera figures. The property window copies the instrument's values into its own fields
 * when it is constructed. The checkbox and the time-out go back to the instrument on OK, while the
 * buttons act on instrument and document at once. The transform window and the camera list are
 * opened through trackers, so a second click finds the open window instead of making another. The
 * property window deletes itself once its window is gone, so it has to be created with new.
 */
#include "instruments/devices/photogrammetry/DCameraNetworkInstrumentProp.h"

#include "document/CTDoc.h"
#include "document/ProgramServices.h"
#include "document/TextExchange.h"
#include "document/ViewHint.h"
#include "document/database/CollectionArray.h"
#include "document/transform/DTrans.h"
#include "instruments/InstrumentListWrapper.h"
#include "instruments/InstrumentRef.h"
#include "instruments/devices/photogrammetry/DCameraNetwork.h"
#include "instruments/devices/xyz/CameraXYZNetworkDevice.h"
#include "objects/Container.h"
#include "objects/TemperatureCompensationHelper.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
// A namespace-scope object, so its constructor receives the template builder during static
// initialization, without a call from elsewhere. Texts with their own ID start empty because the
// dialog fills them; those with -1 are plain labels that are not looked up. The scale factor field
// is read-only, which leaves the two buttons beside it as the way to change the factor here.
const platform::DialogRegistration cameraNetworkProperties([] {
    return platform::DialogTemplate(DCameraNetworkInstrumentProp::IDD, "Instrument Properties", CRect(0, 0, 300, 300))
        .Static(IDC_CAMNET_NUMBER, "")
        .Static(IDC_CAMNET_MODEL, "")
        .Static(IDC_CAMNET_PORT, "")
        .Group("Scale Factor")
        .Edit(IDC_CAMNET_SCALE_FACTOR, ES_READONLY)
        .Button(IDC_CAMNET_SET_MANUALLY, "Set Manually")
        .Button(IDC_CAMNET_SET_FROM_BARS, "Set from Scale Bars")
        .EndGroup()
        .Check(IDC_CAMNET_ACTIVE, "Measurements Active (if checked, measurements will be used in point calculations)")
        .Static(-1, "Interface Response Time-out (seconds):")
        .Edit(IDC_CAMNET_TIMEOUT)
        .Button(IDC_CAMNET_TRANSFORM, "Transform")
        .Button(IDC_CAMNET_UNCERTAINTY, "Edit Uncertainty Variables")
        .Group("Network")
        .Static(IDC_CAMNET_GROUPS, "")
        .Static(IDC_CAMNET_VECTORS, "")
        .Button(IDC_CAMNET_SELECT, "Select")
        .Button(IDC_CAMNET_PARAMETERS, "Camera Parameters")
        .Button(IDC_CAMNET_CAMERAS, "Camera Network")
        .Button(IDC_CAMNET_FABRICATE, "Fabricate")
        .Button(IDC_CAMNET_RUN_BUNDLE, "Run Bundle")
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

// The empty texts next to the five lengths take the unit abbreviation in
// DCameraParameters::OnInitDialog. The incidence angle has no such text because it is not a
// length.
const platform::DialogRegistration cameraParameters([] {
    return platform::DialogTemplate(DCameraParameters::IDD, "Camera Parameters", CRect(0, 0, 220, 200))
        .Static(-1, "Focal Length:")
        .Edit(IDC_CAMPAR_FOCAL)
        .Static(IDC_CAMPAR_UNIT_FOCAL, "")
        .Static(-1, "CCD Height:")
        .Edit(IDC_CAMPAR_CCD_HEIGHT)
        .Static(IDC_CAMPAR_UNIT_HEIGHT, "")
        .Static(-1, "CCD Width:")
        .Edit(IDC_CAMPAR_CCD_WIDTH)
        .Static(IDC_CAMPAR_UNIT_WIDTH, "")
        .Static(-1, "Range Min:")
        .Edit(IDC_CAMPAR_RANGE_MIN)
        .Static(IDC_CAMPAR_UNIT_MIN, "")
        .Static(-1, "Range Max:")
        .Edit(IDC_CAMPAR_RANGE_MAX)
        .Static(IDC_CAMPAR_UNIT_MAX, "")
        .Static(-1, "Incidence Angle:")
        .Edit(IDC_CAMPAR_INCIDENCE)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

// Used for restoring and for saving in both dialogs of this file. The two calls of a dialog need
// the same flags, section and key, or the saved rectangle is not the one read back.
constexpr int kPropertiesWindow = PersistentWnd::PersistPosition | PersistentWnd::PersistSize;

// The text is empty when there are no program services or the instrument's type is not in the
// list. A missing program also gives row -1, so the test on the row alone protects the second use
// of the pointer.
CString ModelName(const Instrument& instrument)
{
    ProgramServices* program = ProgramServices::Get();
    const int row = program ? program->GetInstrumentList().FindType(instrument.GetTypeCode()) : -1;
    return row < 0 ? CString() : program->GetInstrumentList().GetAt(static_cast<unsigned long>(row))->m_name;
}

// For two groups holding 15 points the result is "2, 15 Points", with the noun in the operator's
// language. The casts to LPCTSTR are needed because Format takes variable arguments and cannot
// convert an object to a string itself.
CString CountText(unsigned long groups, long count, const char* noun)
{
    CString total, text;
    total.Format("%ld %s", count, (LPCTSTR)BKWLang.Get(noun));
    text.Format("%lu, %s", groups, (LPCTSTR)total);
    return text;
}
} // namespace

// Takes a snapshot of the instrument's settings; later changes to the instrument do not reach
// these fields unless a handler copies them again. The document and the instrument are held by
// reference, so both must outlive the window.
DCameraNetworkInstrumentProp::DCameraNetworkInstrumentProp(ModelessDialogTracker* tracker, CTDoc& document,
                                                           CameraXYZNetworkDevice& instrument)
    : CDialog(IDD), ModelessDialogHelper(tracker, this), m_document(document), m_instrument(instrument)
{
    m_number.Format("%s  %d", (LPCTSTR)BKWLang.Get("Instrument Number:"), instrument.GetIndex().GetIndex());
    m_model.Format("%s  %s", (LPCTSTR)BKWLang.Get("Model:"), (LPCTSTR)ModelName(instrument));
    m_scaleFactor = instrument.GetScaleFactor();
    m_measurementsActive = instrument.AreMeasurementsUsed() ? 1 : 0;
    m_responseTimeout = instrument.GetResponseTimeout();
    MapCommand(IDC_CAMNET_TRANSFORM, &DCameraNetworkInstrumentProp::OnTransform);
    MapCommand(IDC_CAMNET_UNCERTAINTY, &DCameraNetworkInstrumentProp::OnUncertainty);
    MapCommand(IDC_CAMNET_SET_MANUALLY, &DCameraNetworkInstrumentProp::OnSetManually);
    MapCommand(IDC_CAMNET_SET_FROM_BARS, &DCameraNetworkInstrumentProp::OnSetFromScaleBars);
    MapCommand(IDC_CAMNET_SELECT, &DCameraNetworkInstrumentProp::OnSelect);
    MapCommand(IDC_CAMNET_PARAMETERS, &DCameraNetworkInstrumentProp::OnCameraParameters);
    MapCommand(IDC_CAMNET_CAMERAS, &DCameraNetworkInstrumentProp::OnCameraNetwork);
    MapCommand(IDC_CAMNET_FABRICATE, &DCameraNetworkInstrumentProp::OnFabricate);
    MapCommand(IDC_CAMNET_RUN_BUNDLE, &DCameraNetworkInstrumentProp::OnRunBundle);
}

BOOL DCameraNetworkInstrumentProp::OnInitDialog()
{
    // The port text must be ready before the exchange that puts it on the screen. The exchange at
    // the end runs after the translation, so the texts composed here are what the controls finally
    // show.
    m_port.Format("%s %u", (LPCTSTR)BKWLang.Get("TCP/IP Socket Port:"), m_instrument.GetListeningPort());
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    UpdateNetworkCounts();
    UpdateData(FALSE);
    return TRUE;
}

void DCameraNetworkInstrumentProp::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_CAMNET_NUMBER, m_number);
    DDX_Text(dx, IDC_CAMNET_MODEL, m_model);
    // The read-only factor with twelve decimals, only shown.
    if (!dx->m_bSaveAndValidate) {
        // The raised precision lasts for this block only, as the helper is a local object. Because
        // the field is not read back, UpdateData(TRUE) leaves m_scaleFactor with its full
        // precision instead of the rounded text.
        RaisedDisplayPrecision twelve(12);
        DDX_TextDouble(dx, IDC_CAMNET_SCALE_FACTOR, m_scaleFactor);
    }
    DDX_Check(dx, IDC_CAMNET_ACTIVE, m_measurementsActive);
    DDX_Text(dx, IDC_CAMNET_PORT, m_port);
    DDX_Text(dx, IDC_CAMNET_TIMEOUT, m_responseTimeout);
    // Has to follow the exchange of the time-out directly: a failed check puts the focus back on
    // the control exchanged last. UpdateData(TRUE) then returns FALSE and the calling handler
    // stops.
    DDV_MinMaxDouble(dx, m_responseTimeout, 0.0, Instrument::kMaxResponseTimeout);
    DDX_Text(dx, IDC_CAMNET_GROUPS, m_groups);
    DDX_Text(dx, IDC_CAMNET_VECTORS, m_vectors);
}

// Can be called with or without a window: the texts always go to the members, and to the controls
// only when the window exists.
void DCameraNetworkInstrumentProp::UpdateNetworkCounts()
{
    CollectionArray& database = m_document.GetDatabase();
    long points = 0, vectors = 0;
    BKWObArray<BlobRef>& pointGroups = m_instrument.GetNetworkPointGroups();
    // References that are no longer valid, or that lead to another kind of object, add no points.
    // The number of groups shown is still the size of the reference array: three references, one
    // of them invalid, with 10 and 5 points in the others give "3, 15 Points".
    for (unsigned long i = 0; i < pointGroups.GetSize(); ++i)
        if (database.IsValidBlobRef(pointGroups[i]))
            if (const auto* group = dynamic_cast<const Container*>(database.GetBlob(pointGroups[i])))
                points += long(group->GetTargets().GetSize());
    BKWObArray<BlobRef>& vectorGroups = m_instrument.GetNetworkVectorGroups();
    for (unsigned long i = 0; i < vectorGroups.GetSize(); ++i)
        if (database.IsValidBlobRef(vectorGroups[i]))
            if (const auto* group = dynamic_cast<const VectorContainer*>(database.GetBlob(vectorGroups[i])))
                vectors += long(group->GetVectors().GetSize());
    m_groups = CountText(pointGroups.GetSize(), points, "Points");
    m_vectors = CountText(vectorGroups.GetSize(), vectors, "Vectors");
    if (GetSafeHwnd()) {
        SetDlgItemText(IDC_CAMNET_GROUPS, m_groups);
        SetDlgItemText(IDC_CAMNET_VECTORS, m_vectors);
    }
}

void DCameraNetworkInstrumentProp::OnTransform()
{
    // One transform window at a time; this object is its tracker and receives the result in
    // OnTransformChanged.
    if (IsAlreadyPopped(true))
        return;
    auto* dialog = new DTrans(this);
    dialog->SetAnchorWindow(this);
    dialog->SetTransformAndReference(m_instrument.GetPlacement());
    // Until the window has been created nothing else owns the dialog object, so a failure has to
    // delete it here.
    if (!DlgFontCode::PreModelessWithFont(dialog, DTrans::IDD)) {
        delete dialog;
        return;
    }
    dialog->ShowWindow(SW_SHOW);
    dialog->SetWindowText(m_instrument.GetFullName());
}

// Moves the instrument to the new placement and takes the objects that belong to it along by the
// same movement.
void DCameraNetworkInstrumentProp::OnTransformChanged(const Transform& transform)
{
    // A copy taken before SetPlacement, since the movement is worked out from the old placement.
    const Transform old = m_instrument.GetPlacement();
    // The movement that leads from the old placement to the new one: delta * old = transform. With
    // pure shifts from x = 10 to x = 15 delta is a shift of 5, so an object at x = 12 goes to 17
    // and keeps its position relative to the instrument.
    Transform delta = transform * old.GetInverse();
    delta.Normalize();
    Transform placement = transform;
    placement.Normalize();
    m_instrument.SetPlacement(placement);
    m_instrument.UpdateModelPose();
    // The factor 1.0 means that this is a move without a change of scale.
    m_document.MoveObjectsWithInstrument(m_instrument.GetRef(), delta, 1.0);
    m_document.UpdateTreeAndView();
}

void DCameraNetworkInstrumentProp::OnUncertainty()
{
    m_instrument.EditUncertaintyParameters();
}

void DCameraNetworkInstrumentProp::OnSetManually()
{
    // Reads the fields first, so the UpdateData(FALSE) further down writes back what the operator
    // has typed in the time-out instead of an older value. Invalid input ends the command here.
    if (!UpdateData(TRUE))
        return;
    TemperatureCompensationHelper helper;
    double factor = m_scaleFactor;
    CString description;
    const double present = m_scaleFactor;
    // Receives the present factor and gives back the new one with a description for the logs. When
    // it returns false, neither dialog nor instrument has been changed.
    if (!helper.GetScaleFactorFor(&present, &factor, &description, &m_instrument.GetThermalExpansion()))
        return;
    m_scaleFactor = factor;
    const double old = m_instrument.GetScaleFactor();
    // An exact comparison is enough: an unchanged factor would only rescale by 1 and leave a log
    // entry without a change behind it.
    if (factor == old) {
        AfxMessageBox(BKWLang.Get("Scale unchanged.  No action taken."), MB_OK);
        return;
    }
    UpdateData(FALSE);
    m_instrument.SetScaleFactor(factor);
    // The objects already carry the old factor, so they are scaled by the ratio alone: from 2.0 to
    // 3.0 they grow by 1.5. The empty Transform adds no movement, and an old factor of 0 falls
    // back to 1.0 instead of dividing by zero.
    m_document.MoveObjectsWithInstrument(m_instrument.GetRef(), Transform(), old != 0.0 ? factor / old : 1.0);
    m_document.UpdateTreeAndView();
    CString title;
    title.Format("%s: %s", (LPCTSTR)m_instrument.GetFullName(), (LPCTSTR)BKWLang.Get("Instrument scale changed."));
    CStringArray lines;
    lines.Add(description);
    // The change is recorded twice, in the document's log under a title naming the instrument and
    // in the instrument's own log.
    m_document.AddLogEntryWithLines(title, lines, LogEntry::eDataChange);
    m_instrument.GetLog().AddEntry(description, LogEntry::eDataChange);
}

void DCameraNetworkInstrumentProp::OnSetFromScaleBars()
{
    if (!m_instrument.SetScaleFromScaleBars())
        return;
    // The instrument already holds the new factor. Copying it keeps the field current and stops
    // OnOK from seeing a difference and writing the former factor back.
    m_scaleFactor = m_instrument.GetScaleFactor();
    UpdateData(FALSE);
    m_instrument.RecomputeMeasuredTargets();
    m_document.UpdateTreeAndView();
}

void DCameraNetworkInstrumentProp::OnSelect()
{
    const InstrumentRef self = m_instrument.GetRef();
    // The hint keeps a pointer to the local reference, and both are gone when this method returns.
    // That works because UpdateAllViews calls the views before it returns; the null sender means
    // that no view is left out.
    ViewHint::SelectionStart start(SelectionMode::SelectInstrument, &self, TRUE);
    m_document.UpdateAllViews(nullptr, ViewHint::BeginSelection, &start);
}

void DCameraNetworkInstrumentProp::OnCameraParameters()
{
    DCameraParameters dialog(m_document, m_instrument, this);
    DlgFontCode::PreModalWithFont(&dialog, DCameraParameters::IDD);
    // IDOK comes back after DCameraParameters::OnOK has stored the values, so the view is redrawn
    // with the new ones. After Cancel there is nothing to redraw.
    if (dialog.DoModal() == IDOK)
        m_document.UpdateView();
}

void DCameraNetworkInstrumentProp::OnCameraNetwork()
{
    // The camera list has its own tracker, so it can be open beside the transform window, which is
    // tracked by this object itself.
    if (m_cameraList.IsAlreadyPopped(true))
        return;
    auto* dialog = new DCameraNetwork(&m_cameraList, m_document, m_instrument);
    if (DlgFontCode::PreModelessWithFont(dialog, DCameraNetwork::IDD))
        dialog->ShowWindow(SW_SHOW);
    else
        delete dialog;
}

void DCameraNetworkInstrumentProp::OnFabricate()
{
    m_instrument.SimulateNetworkMeasurements(true);
    m_document.UpdateTreeAndView();
}

// Stores the fields and closes the window. It ends with DestroyWindow because the dialog is
// modeless; the base class version would call EndDialog, which only hides such a window.
void DCameraNetworkInstrumentProp::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    m_instrument.SetMeasurementsUsed(m_measurementsActive != 0);
    // The scale buttons have normally stored the factor already, so the recomputation is limited
    // to a factor that differs from the instrument's.
    if (m_scaleFactor != m_instrument.GetScaleFactor()) {
        m_instrument.SetScaleFactor(m_scaleFactor);
        m_instrument.RecomputeMeasuredTargets();
        m_document.UpdateTreeAndView();
    }
    m_instrument.SetResponseTimeout(m_responseTimeout);
    DestroyWindow();
}

// Drops the checkbox and time-out edits. What the buttons have done to the instrument, such as a
// new scale or placement, stays.
void DCameraNetworkInstrumentProp::OnCancel()
{
    DestroyWindow();
}

void DCameraNetworkInstrumentProp::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", "DCameraNetworkInstrumentProp", this, kPropertiesWindow);
}

void DCameraNetworkInstrumentProp::OnDestroy()
{
    // The rectangle can be read only while the window still exists. The camera list has to close
    // here too, because its tracker is a member and disappears with this object.
    PersistentWnd::SaveWndRect("windows", "DCameraNetworkInstrumentProp", this, kPropertiesWindow);
    m_cameraList.CloseDialog();
    CloseDialog();
    CDialog::OnDestroy();
}

void DCameraNetworkInstrumentProp::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    // Must be the last statement: no member may be touched afterwards. For the same reason a
    // handler that has called DestroyWindow must not use the object again.
    delete this;
}

DCameraParameters::DCameraParameters(CTDoc& document, CameraXYZNetworkDevice& instrument, CWnd* parent)
    : CDialog(IDD, parent), m_document(document), m_instrument(instrument)
{
    // The instrument keeps these lengths in inches, and the fields show them in the job's unit.
    // With millimetres the factor is 25.4, so a stored 2.0 appears as 50.8. The angle is copied as
    // it is.
    const double s = document.InchesToUnitsFactor();
    m_focalLength = instrument.m_focalLength * s;
    m_ccdHeight = instrument.m_ccdHeight * s;
    m_ccdWidth = instrument.m_ccdWidth * s;
    m_rangeMin = instrument.m_rangeMin * s;
    m_rangeMax = instrument.m_rangeMax * s;
    m_incidenceAngle = instrument.m_incidenceAngle;
}

BOOL DCameraParameters::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // Unit numbers from 5 upwards use the abbreviation at index 4, which keeps the index from
    // running past that entry.
    const int unit = m_document.m_nUnits < 5 ? m_document.m_nUnits : 4;
    for (UINT id : {IDC_CAMPAR_UNIT_FOCAL, IDC_CAMPAR_UNIT_HEIGHT, IDC_CAMPAR_UNIT_WIDTH, IDC_CAMPAR_UNIT_MIN,
                    IDC_CAMPAR_UNIT_MAX})
        SetDlgItemText(int(id), CTDoc::m_strUnitAbbrevs[unit]);
    return TRUE;
}

void DCameraParameters::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_TextDouble(dx, IDC_CAMPAR_FOCAL, m_focalLength);
    DDX_TextDouble(dx, IDC_CAMPAR_CCD_HEIGHT, m_ccdHeight);
    DDX_TextDouble(dx, IDC_CAMPAR_CCD_WIDTH, m_ccdWidth);
    DDX_TextDouble(dx, IDC_CAMPAR_RANGE_MIN, m_rangeMin);
    DDX_TextDouble(dx, IDC_CAMPAR_RANGE_MAX, m_rangeMax);
    DDX_TextDouble(dx, IDC_CAMPAR_INCIDENCE, m_incidenceAngle);
}

void DCameraParameters::OnOK()
{
    // A field that does not read as a number keeps the dialog open with the instrument untouched,
    // since nothing is stored before the whole exchange has succeeded.
    if (!UpdateData(TRUE))
        return;
    // The reverse of the conversion in the constructor: 50.8 mm goes back as 2.0 inches. A length
    // added to this dialog needs both conversions.
    const double s = m_document.UnitsToInchesFactor();
    m_instrument.m_focalLength = m_focalLength * s;
    m_instrument.m_ccdHeight = m_ccdHeight * s;
    m_instrument.m_ccdWidth = m_ccdWidth * s;
    m_instrument.m_rangeMin = m_rangeMin * s;
    m_instrument.m_rangeMax = m_rangeMax * s;
    m_instrument.m_incidenceAngle = m_incidenceAngle;
    EndDialog(IDOK);
}

void DCameraParameters::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", "DCameraParameters", this, kPropertiesWindow);
}

void DCameraParameters::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", "DCameraParameters", this, kPropertiesWindow);
    CDialog::OnDestroy();
}
