/*
 * Guides the operator in moving a target onto a nominal point and then records it. Opening the
 * dialog registers it with the instrument; each live reading passed to OnLiveReading becomes a
 * motion vector, which UpdateDisplay formats, colours against the tolerance and mirrors in the
 * large window if that is open. Recording measures the point, replaces the motion by the deviation
 * and sets m_result. Both recording and the Cancel button end the dialog with IDOK, so callers
 * must tell the outcomes apart by m_result. OnDestroy takes the registration back.
 */
#include "plans/editor/DMPBuildPoint.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "instruments/InstQuickSock.h"
#include "instruments/Instrument.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/PersistentWnd.h"
#include "plans/editor/BuildPointReadout.h"
#include "plans/editor/DMPLargePointBuild.h"
#include "plans/editor/PlanPromptStyle.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/WinStyles.h"

namespace
{
// The order is that of the vector components: index k selects the read-out, its label, its
// tolerance and its colour alike, so the two id arrays must stay parallel.
constexpr UINT kBuildReadoutIds[3] = {IDC_BUILD_X, IDC_BUILD_Y, IDC_BUILD_Z};
constexpr UINT kBuildLabelIds[3] = {IDC_BUILD_LABEL_X, IDC_BUILD_LABEL_Y, IDC_BUILD_LABEL_Z};
constexpr UINT kBuildButtonIds[5] = {IDC_BUILD_RECORD, IDC_BUILD_SMR_SEARCH, IDC_BUILD_RELEASE_MOTORS, IDC_BUILD_CANCEL,
                                IDC_BUILD_LARGE_TEXT};
const char* const kBuildPointPlacement = "BuildPoint";
// The code of the KLX measure request that searches for the reflector.
constexpr LONG kBuildSmrSearch = 6;

const platform::DialogRegistration buildPointDialog([] {
    return platform::DialogTemplate(DMPBuildPoint::IDD, "Build Target", CRect(0, 0, 330, 260))
        .WithStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME)
        .Static(IDC_BUILD_PAGE, "", 0, CRect(7, 7, 323, 120))
        .Static(IDC_BUILD_OUTPUT_CAPTION, "Output Target:", 0, CRect(7, 126, 80, 136))
        .Static(IDC_BUILD_OUTPUT_NAME, "", 0, CRect(85, 126, 323, 136))
        .Static(IDC_BUILD_NOMINAL_CAPTION, "Nominal Target:", 0, CRect(7, 140, 80, 150))
        .Static(IDC_BUILD_NOMINAL_NAME, "", 0, CRect(85, 140, 323, 150))
        .Static(IDC_BUILD_MOTION_CAPTION, "Required Motion:", 0, CRect(7, 156, 200, 176))
        .Static(IDC_BUILD_LABEL_X, "X", 0, CRect(7, 182, 25, 206))
        .Static(IDC_BUILD_X, "", SS_RIGHT, CRect(27, 182, 107, 206))
        .Static(IDC_BUILD_LABEL_Y, "Y", 0, CRect(115, 182, 133, 206))
        .Static(IDC_BUILD_Y, "", SS_RIGHT, CRect(135, 182, 215, 206))
        .Static(IDC_BUILD_LABEL_Z, "Z", 0, CRect(223, 182, 241, 206))
        .Static(IDC_BUILD_Z, "", SS_RIGHT, CRect(243, 182, 323, 206))
        .DefButton(IDC_BUILD_RECORD, "Record and Exit", 0, CRect(7, 236, 67, 250))
        .Button(IDC_BUILD_SMR_SEARCH, "SMR Search", 0, CRect(72, 236, 132, 250))
        .Button(IDC_BUILD_RELEASE_MOTORS, "Release Motors", 0, CRect(137, 236, 197, 250))
        .Button(IDC_BUILD_CANCEL, "Cancel", 0, CRect(202, 236, 262, 250))
        .Button(IDC_BUILD_LARGE_TEXT, "Large Text", 0, CRect(267, 236, 323, 250));
});

// Moves the control to the height y of the dialog's client area, keeping its x and size.
void MoveBuildControlTo(CWnd& dialog, UINT id, int y)
{
    CWnd* control = dialog.GetDlgItem(int(id));
    if (!control)
        return;
    CRect rect;
    control->GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    control->SetWindowPos(nullptr, rect.left, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}
} // namespace

DMPBuildPoint::DMPBuildPoint(CTDoc& document, CWnd* parent) : CDialog(IDD, parent), m_document(document)
{
    // CreatePointFont counts in tenths of a point, so 260 is 26 points. The font is a member
    // because SetFont does not take it over: it has to outlive the controls that draw with it.
    m_bigFont.CreatePointFont(260, "Arial Bold");
}

DMPBuildPoint::~DMPBuildPoint() = default;

// The reference is checked anew on each call and no pointer is kept, so an instrument that has
// left the database gives null. Callers have to test for that each time.
Instrument* DMPBuildPoint::GetInstrument() const
{
    CollectionArray& database = m_document.GetDatabase();
    return database.IsValidInstrumentRef(m_instrument) ? database.GetInstrument(m_instrument) : nullptr;
}

// Returns false and leaves the position unchanged when the nominal reference is not valid.
bool DMPBuildPoint::NominalPosition(Vector& position) const
{
    CollectionArray& database = m_document.GetDatabase();
    if (!database.IsValidTargetRef(m_nominal))
        return false;
    position = *database.GetTarget(m_nominal)->GetPosition();
    return true;
}

void DMPBuildPoint::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    for (int k = 0; k < 3; ++k) {
        DDX_Control(dx, int(kBuildReadoutIds[k]), m_readouts[k]);
        DDX_Control(dx, int(kBuildLabelIds[k]), m_labels[k]);
    }
}

// The base call comes first because the read-outs and labels used below have to be attached to
// their controls by then.
BOOL DMPBuildPoint::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (Instrument* instrument = GetInstrument())
        instrument->SetBuildDialog(this);
    BKWLang.Translate(this);
    m_browser.SubclassDlgItem(IDC_BUILD_PAGE, this);
    // The polar letters are set after the translation, so that it cannot replace them. Without
    // m_polar the template's X, Y and Z stay.
    if (m_polar) {
        for (int k = 0; k < 3; ++k)
            m_labels[k].SetWindowText(k == 0 ? "A" : k == 1 ? "E" : "D");
    }
    for (int k = 0; k < 3; ++k) {
        m_readouts[k].SetFont(&m_bigFont);
        m_labels[k].SetFont(&m_bigFont);
        m_labels[k].SetTextColor(BuildReadoutTextColor(k, build_point::kWithin));
    }
    if (CWnd* caption = GetDlgItem(int(IDC_BUILD_MOTION_CAPTION)))
        caption->SetFont(&m_bigFont);
    if (IsQolaMode(m_document))
        DropCaptionAndFrame(*this);
    // Without a page the browser is still sent to an empty address.
    m_browser.Invoke(WebBrowserControl::kNavigate, {m_hasPage ? m_page : CString()});
    ModifyStyleEx(0, WS_EX_TOPMOST);
    UpdateDisplay();
    SetTimer(kFlagsTimer, kFlagsDelayMs);
    return TRUE;
}

void DMPBuildPoint::OnTimer(UINT_PTR id)
{
    if (id != kFlagsTimer) {
        CDialog::OnTimer(id);
        return;
    }
    // A window timer repeats until it is killed, so this makes it a single shot: the flags go out
    // once for each time the timer runs down.
    KillTimer(kFlagsTimer);
    if (Instrument* instrument = GetInstrument())
        instrument->SendFlags();
}

// A reading is dropped if the instrument or the nominal point cannot be found; the display then
// keeps its former values.
void DMPBuildPoint::OnLiveReading()
{
    Instrument* instrument = GetInstrument();
    Vector nominal;
    if (!instrument || !NominalPosition(nominal))
        return;
    m_requiredMotion = build_point::Motion(m_document, instrument->GetLivePoint(), nominal, m_polar);
    m_hasReading = true;
    UpdateDisplay();
    // Setting a timer that is already running starts its delay again. Readings at 0, 100 and 200
    // ms therefore lead to one sending of the flags at about 450 ms, not three.
    SetTimer(kFlagsTimer, kFlagsDelayMs);
}

void DMPBuildPoint::UpdateDisplay()
{
    SetDlgItemText(IDC_BUILD_OUTPUT_NAME, m_outputName.m_group + "::" + m_outputName.m_target);
    CString nominalName;
    if (m_document.GetDatabase().IsValidTargetRef(m_nominal))
        m_document.FormatTargetName(m_nominal, nominalName);
    SetDlgItemText(IDC_BUILD_NOMINAL_NAME, nominalName);
    // Before the first reading the read-outs are blank with the "no limit" background, so that the
    // zeros in m_requiredMotion do not look like a target already in place. The large window is
    // cleared as well.
    if (!m_hasReading) {
        for (NewColorStatic& readout : m_readouts) {
            readout.SetWindowText("");
            readout.SetBkColor(BuildReadoutBackground(build_point::kNoLimit));
        }
        if (auto* large = static_cast<DMPLargePointBuild*>(m_largeView.GetDlg()); large && large->GetSafeHwnd())
            large->ClearValues();
        return;
    }
    const double values[3] = {m_requiredMotion.x, m_requiredMotion.y, m_requiredMotion.z};
    CString texts[3];
    int states[3];
    for (int k = 0; k < 3; ++k) {
        // In polar mode the first two components are angles and the third is a length. With
        // m_polar set, k = 0 and 1 go through FormatAngle and k = 2 through FormatLinear with
        // m_decimals; otherwise all three are lengths.
        texts[k] = m_polar && k < 2 ? build_point::FormatAngle(values[k])
                                    : build_point::FormatLinear(values[k], m_decimals);
        states[k] = build_point::ComponentState(values[k], m_tolerance.m_tolerance[k]);
        m_readouts[k].SetWindowText(texts[k]);
        m_readouts[k].SetTextColor(BuildReadoutTextColor(k, states[k]));
        m_readouts[k].SetBkColor(BuildReadoutBackground(states[k]));
    }
    UpdateLargeView(texts, states);
}

void DMPBuildPoint::UpdateLargeView(const CString texts[3], const int states[3])
{
    // The tracker may hold no window, or one whose handle is gone; both are skipped.
    if (auto* large = static_cast<DMPLargePointBuild*>(m_largeView.GetDlg()); large && large->GetSafeHwnd())
        large->ShowValues(texts, 3, states);
}

BOOL DMPBuildPoint::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Clicks on the five buttons are handled here and go no further. Everything else, including
    // other notifications from the same buttons, falls through to the base class.
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case IDC_BUILD_RECORD:
            OnRecordAndExit();
            return TRUE;
        case IDC_BUILD_SMR_SEARCH:
            OnSmrSearch();
            return TRUE;
        case IDC_BUILD_RELEASE_MOTORS:
            OnReleaseMotors();
            return TRUE;
        case IDC_BUILD_CANCEL:
            OnCancelButton();
            return TRUE;
        case IDC_BUILD_LARGE_TEXT:
            OnLargeText();
            return TRUE;
        default:
            break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void DMPBuildPoint::EnableButtons(bool enable)
{
    for (UINT id : {IDC_BUILD_SMR_SEARCH, IDC_BUILD_RELEASE_MOTORS, IDC_BUILD_CANCEL})
        if (CWnd* button = GetDlgItem(int(id)))
            button->EnableWindow(enable);
}

// Does nothing without an instrument, an active collection and a valid nominal point. The
// measurement is stored in the active collection, whatever collection m_outputName holds. If it
// fails, or the operator declines the stability warning, the dialog stays open for another try and
// m_result is unchanged.
void DMPBuildPoint::OnRecordAndExit()
{
    Instrument* instrument = GetInstrument();
    Collection* active = m_document.GetDatabase().GetActiveCollection();
    Vector nominal;
    if (!instrument || !active || !NominalPosition(nominal))
        return;
    EnableButtons(false);
    const CString collection = active->GetName();
    const int status = instrument->MeasureHereAndWait(collection, m_outputName.m_group, m_outputName.m_target);
    if (status == MPResult::kSuccessful) {
        // Stops a pending sending of the flags, since the dialog is about to end.
        KillTimer(kFlagsTimer);
        // The deviation of the instrument's current point from the nominal.
        m_requiredMotion = build_point::Motion(m_document, nominal, instrument->GetLivePoint(), m_polar);
        m_hasReading = true;
        UpdateDisplay();
        // A point out of tolerance is still recorded and the dialog still ends; only the result
        // differs.
        m_result = build_point::WithinTolerance(m_requiredMotion, m_tolerance) ? MPResult::kSuccessful
                                                                                : MPResult::kFailure;
        EnableButtons(true);
        EndDialog(IDOK);
        return;
    }
    if (status == MPResult::kPartialSuccess &&
        AfxMessageBox(BKWLang.Get("Possible target stability issue - Accept anyway?"), MB_YESNO) == IDYES) {
        // An accepted unstable measurement is not compared with the tolerance, and
        // m_requiredMotion keeps the value of the last live reading.
        m_result = MPResult::kPartialSuccess;
        EnableButtons(true);
        EndDialog(IDOK);
        return;
    }
    EnableButtons(true);
}

void DMPBuildPoint::OnSmrSearch()
{
    Instrument* instrument = GetInstrument();
    if (instrument && instrument->IsInterfaceConnected())
        instrument->GetQuickSock().SendKLXMeasure(kBuildSmrSearch, Vector(0.0, 0.0, 0.0));
}

void DMPBuildPoint::OnReleaseMotors()
{
    if (Instrument* instrument = GetInstrument())
        SendMotorsOff(*instrument);
}

void DMPBuildPoint::OnCancelButton()
{
    m_result = MPResult::kFailure;
    EndDialog(IDOK);
}

void DMPBuildPoint::OnLargeText()
{
    // At most one large window is open at a time, because the tracker can report only one to
    // UpdateDisplay.
    if (m_largeView.IsAlreadyPopped())
        return;
    auto* large = new DMPLargePointBuild(&m_largeView);
    // The object is deleted here only when its window could not be created; after success it must
    // not be, as the tracker goes on handing it out.
    if (!DlgFontCode::PreModelessWithFont(large, DMPLargePointBuild::IDD)) {
        delete large;
        return;
    }
    large->ShowWindow(SW_SHOW);
    if (m_polar)
        large->SetPolarLabels();
}

// Keeps the lower rows at fixed distances from the bottom edge and gives the remaining space to
// the page. With a client area of 660 x 520 and the page at (14, 14), the page becomes 638 x 330
// and ends at y = 344; the rows follow at 352, 368, 384 and 432, and the buttons at 488.
void DMPBuildPoint::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    // A size message can come before OnInitDialog has attached the browser, and then there is
    // nothing to lay out.
    if (!m_browser.GetSafeHwnd())
        return;
    CRect page;
    m_browser.GetWindowRect(&page);
    ScreenToClient(&page);
    m_browser.SetWindowPos(nullptr, 0, 0, cx - page.left - 8, cy - page.top - 176, SWP_NOMOVE | SWP_NOZORDER);
    for (UINT id : kBuildButtonIds)
        MoveBuildControlTo(*this, id, cy - 32);
    for (int k = 0; k < 3; ++k) {
        MoveBuildControlTo(*this, kBuildLabelIds[k], cy - 88);
        MoveBuildControlTo(*this, kBuildReadoutIds[k], cy - 88);
    }
    MoveBuildControlTo(*this, IDC_BUILD_MOTION_CAPTION, cy - 136);
    MoveBuildControlTo(*this, IDC_BUILD_NOMINAL_CAPTION, cy - 152);
    MoveBuildControlTo(*this, IDC_BUILD_NOMINAL_NAME, cy - 152);
    MoveBuildControlTo(*this, IDC_BUILD_OUTPUT_CAPTION, cy - 168);
    MoveBuildControlTo(*this, IDC_BUILD_OUTPUT_NAME, cy - 168);
}

void DMPBuildPoint::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", kBuildPointPlacement, this, 15);
}

void DMPBuildPoint::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", kBuildPointPlacement, this, 15);
    // The instrument's pointer is cleared only if it still names this dialog, so that another one
    // registered in the meantime is not cut off. Left in place, it would point to a window that is
    // gone.
    if (Instrument* instrument = GetInstrument(); instrument && instrument->GetBuildDialog() == this)
        instrument->SetBuildDialog(nullptr);
    CDialog::OnDestroy();
}
