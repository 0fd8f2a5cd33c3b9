/*
 * Runs a modeless dialog that edits one rigid transform as three position values and up to four
 * orientation values, in a choice of notations. m_transform holds the transform itself; the m_x to
 * m_r4 members hold its numbers in the chosen notation, and UpdateData carries them to and from
 * the controls. ShowTransform derives the numbers from the transform and ReadTransform does the
 * reverse, so the two must mirror each other case by case. Update, Reset and a spin step go
 * through Apply, which reads the numbers and passes the result to the tracker; changing a notation
 * or pasting only alters what is shown.
 */
#include "document/transform/DTrans.h"

#include "document/CTDoc.h"
#include "document/TextExchange.h"
#include "document/settings/UserDefaultParameters.h"
#include "document/transform/TransformDialogTracker.h"
#include "objects/Frame.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/GenVec.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiHost.h"
#include "platform/ui/WinMessages.h"

#include <cstdio>

// Kinds chosen last, shared by all dialogs of the process: the constructor starts from them and
// the kind-change handlers write them. They are indexes into the text tables below and match the
// case numbers in ShowTransform and ReadTransform.
int DTrans::s_nLastPositionKind = 0;
int DTrans::s_nLastOrientationKind = 0;
// Callback that edits a matrix in place and returns false to discard the edit. While it is null,
// OnViewMatrix does nothing.
DTrans::MatrixEditor DTrans::s_matrixEditor = nullptr;

namespace
{
const char* const kPositionKindTexts[DTrans::kPositionKinds] = {"Cartesian XYZ", "Cylindric R, theta, Z",
                                                                "Spheric R, theta, phi"};
const char* const kPositionLabels[DTrans::kPositionKinds][3] = {
    {"X", "Y", "Z"}, {"R", "Theta", "Z"}, {"R", "Theta", "Phi"}};

// The order is significant: the combo index is stored as m_nOrientationKind, so moving an entry
// here also means moving its labels and its case in both switches.
const char* const kOrientationKindTexts[DTrans::kOrientationKinds] = {
    "XYZ Fixed Angles", "XYZ Euler Angles",      "ZYX Fixed Angles", "ZYX Euler Angles",
    "ZYZ Euler Angles", "Equivalent Angle Axis", "Euler Parameters"};
// An empty fourth label belongs to the kinds with three values; ShowLabels blanks it and hides the
// fourth edit and spin.
const char* const kOrientationLabels[DTrans::kOrientationKinds][4] = {
    {"RX", "RY", "RZ", ""}, {"Rx", "Ry", "Rz", ""},      {"RZ", "RY", "RX", ""},      {"Rz", "Ry", "Rx", ""},
    {"Rz", "Ry", "Rz", ""}, {"KX", "KY", "KZ", "Theta"}, {"e 1", "e 2", "e 3", "e 4"}};

// Labels start empty because their text depends on the kind; ShowLabels fills them in.
platform::DialogTemplate& ValueRow(platform::DialogTemplate& t, int label, int edit, int spin)
{
    return t.Static(label, "").Edit(edit).Spin(spin, UDS_ARROWKEYS);
}

platform::DialogTemplate TransformDialogTemplate()
{
    platform::DialogTemplate t(DTrans::IDD, "Transform", CRect(0, 0, 200, 210));
    t.Combo(IDC_TRANS_POSITION_KIND);
    ValueRow(t, IDC_TRANS_X_LABEL, IDC_TRANS_X, IDC_TRANS_SPIN_X);
    ValueRow(t, IDC_TRANS_Y_LABEL, IDC_TRANS_Y, IDC_TRANS_SPIN_Y);
    ValueRow(t, IDC_TRANS_Z_LABEL, IDC_TRANS_Z, IDC_TRANS_SPIN_Z);
    t.Combo(IDC_TRANS_ORIENTATION_KIND);
    ValueRow(t, IDC_TRANS_R1_LABEL, IDC_TRANS_R1, IDC_TRANS_SPIN_R1);
    ValueRow(t, IDC_TRANS_R2_LABEL, IDC_TRANS_R2, IDC_TRANS_SPIN_R2);
    ValueRow(t, IDC_TRANS_R3_LABEL, IDC_TRANS_R3, IDC_TRANS_SPIN_R3);
    ValueRow(t, IDC_TRANS_R4_LABEL, IDC_TRANS_R4, IDC_TRANS_SPIN_R4);
    t.DefButton(IDOK, "Update")
        .Button(IDC_TRANS_RESET, "Reset")
        .Button(IDC_TRANS_VIEW_MATRIX, "View Matrix")
        .Button(IDC_TRANS_COPY, "Copy")
        .Button(IDC_TRANS_PASTE, "Paste")
        .Button(IDCANCEL, "Close");
    return t;
}

// Nothing refers to this object by name; it exists so that its constructor receives the template
// builder during static initialisation.
const platform::DialogRegistration transformDialog([] { return TransformDialogTemplate(); });

// False when there is no working frame or the object is not a Frame, since dynamic_cast then
// yields null.
bool WorkingFrameIsLeftHanded(const CTDoc& doc)
{
    const auto* frame = dynamic_cast<const Frame*>(doc.GetWorkingFrameObject());
    return frame && frame->IsLeftHanded();
}

// Flipping one axis turns a left-handed set of axes into a right-handed one and back, so rotation
// angles can describe it. Applying it twice restores the original, which is why both ShowTransform
// and ReadTransform use it.
void NegateZColumn(Transform& t)
{
    Vector x, y, z;
    t.GetAxes(x, y, z);
    t.SetAxes(x, y, -z);
}
} // namespace

DTrans::DTrans(TransformDialogTracker* tracker)
    : CDialog(IDD), ModelessDialogHelper(tracker, this), m_pTracker(tracker), m_nPositionKind(s_nLastPositionKind),
      m_nOrientationKind(s_nLastOrientationKind)
{
    MapCommand(IDC_TRANS_RESET, &DTrans::OnReset);
    MapCommand(IDC_TRANS_VIEW_MATRIX, &DTrans::OnViewMatrix);
    MapCommand(IDC_TRANS_COPY, &DTrans::OnCopy);
    MapCommand(IDC_TRANS_PASTE, &DTrans::OnPaste);
    MapControl(CBN_SELCHANGE, IDC_TRANS_POSITION_KIND, &DTrans::OnPositionKindChanged);
    MapControl(CBN_SELCHANGE, IDC_TRANS_ORIENTATION_KIND, &DTrans::OnOrientationKindChanged);
    // One handler serves all seven spins, so their ids must be consecutive in the order X, Y, Z,
    // R1 to R4; OnSpin turns the id into an index.
    MapNotifyRange(UDN_DELTAPOS, IDC_TRANS_SPIN_X, IDC_TRANS_SPIN_R4, &DTrans::OnSpin);
}

// Sets the state that Reset returns to. Only the members are updated here, not the controls;
// OnInitDialog writes them out when the window is created.
void DTrans::SetTransformAndReference(const Transform& transform)
{
    m_transform = m_reference = transform;
    ShowTransform();
}

void DTrans::SetTransform(const Transform& transform)
{
    m_transform = transform;
    ShowTransform();
    // May be called before the window exists; the exchange needs its controls.
    if (GetSafeHwnd())
        UpdateData(FALSE);
}

BOOL DTrans::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    auto* positions = static_cast<CComboBox*>(GetDlgItem(IDC_TRANS_POSITION_KIND));
    for (const char* text : kPositionKindTexts)
        positions->AddString(BKWLang.Get(text));
    auto* orientations = static_cast<CComboBox*>(GetDlgItem(IDC_TRANS_ORIENTATION_KIND));
    for (const char* text : kOrientationKindTexts)
        orientations->AddString(BKWLang.Get(text));
    // Must follow the filling of both combos, because the exchange selects entries by index and an
    // empty list has none to select.
    UpdateData(FALSE);
    ShowLabels();
    return TRUE;
}

void DTrans::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_CBIndex(dx, IDC_TRANS_POSITION_KIND, m_nPositionKind);
    DDX_CBIndex(dx, IDC_TRANS_ORIENTATION_KIND, m_nOrientationKind);
    DDX_TextDouble(dx, IDC_TRANS_X, m_x);
    DDX_TextDouble(dx, IDC_TRANS_Y, m_y);
    DDX_TextDouble(dx, IDC_TRANS_Z, m_z);
    DDX_TextDouble(dx, IDC_TRANS_R1, m_r1);
    DDX_TextDouble(dx, IDC_TRANS_R2, m_r2);
    DDX_TextDouble(dx, IDC_TRANS_R3, m_r3);
    DDX_TextDouble(dx, IDC_TRANS_R4, m_r4);
}

void DTrans::OnOK()
{
    // Text that fails the exchange leaves the transform unapplied.
    if (UpdateData(TRUE))
        Apply();
}

void DTrans::OnCancel()
{
    // A modeless dialog is ended by destroying its window, not by EndDialog. PostNcDestroy then
    // deletes the object, so no member may be touched after this call.
    DestroyWindow();
}

void DTrans::PostNcDestroy()
{
    // The dialog owns itself, so it has to be created with new and nobody else may delete it.
    delete this;
}

void DTrans::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (!show || !m_pAnchor || !IsWindow(m_pAnchor->GetSafeHwnd()))
        return;
    CRect anchor, own;
    m_pAnchor->GetWindowRect(&anchor);
    GetWindowRect(&own);
    // Places the dialog directly under the anchor, left edges aligned: an anchor spanning (100,
    // 50) to (300, 400) puts the top left corner at (100, 400). The position is left as it was if
    // that rectangle is not valid.
    const CRect placed(anchor.left, anchor.bottom, anchor.left + own.Width(), anchor.bottom + own.Height());
    if (PersistentWnd::WndRectValid(placed))
        SetWindowPos(nullptr, placed.left, placed.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

// Expects the value members to be current, from UpdateData(TRUE) or ShowTransform. The controls
// are rewritten after reading because ReadTransform normalizes the axis and the Euler parameters.
void DTrans::Apply()
{
    ReadTransform();
    UpdateData(FALSE);
    m_pTracker->OnTransformChanged(m_transform);
}

void DTrans::ShowTransform()
{
    // This copy is what gets shown when the dialog is not relative to the working frame or there
    // is no document.
    Transform t = m_transform;
    if (m_bWorkingFrameRelative)
        if (const CTDoc* doc = GetCurrentDoc()) {
            doc->ToWorkingTransform(m_transform, t);
            if (WorkingFrameIsLeftHanded(*doc))
                NegateZColumn(t);
        }

    Vector position = t.GetTranslation();
    if (m_nPositionKind == 1)
        position = t.GetRTZTranslation();
    else if (m_nPositionKind == 2)
        position = t.GetRTPTranslation();
    m_x = position.x;
    m_y = position.y;
    m_z = position.z;

    Vector r;
    switch (m_nOrientationKind) {
    case 0:
        t.GetRotation(r);
        break;
    case 1:
        t.GetXYZEulerRotation(r);
        // The getter delivers the angles in z, y, x order while the labels read Rx, Ry, Rz, so the
        // ends are swapped; ReadTransform swaps them back. Fields 10, 20, 30 go to the setter as
        // (30, 20, 10) and return here as 10, 20, 30.
        r = Vector(r.z, r.y, r.x);
        break;
    case 2:
        t.GetZYXRotation(r);
        r = Vector(r.z, r.y, r.x);
        break;
    case 3:
        t.GetZYXEulerRotation(r);
        break;
    case 4:
        t.GetZYZEulerRotation(r);
        break;
    case 5:
        t.GetRotation(r, m_r4);
        break;
    case 6: {
        GenVec e(4);
        t.GetRotation(e);
        r = Vector(e[0], e[1], e[2]);
        m_r4 = e[3];
        break;
    }
    default:
        // An unknown kind, such as -1 for no selection, keeps the previous orientation numbers.
        return;
    }
    // Adding zero shows -0 as 0.
    m_r1 = r.x + 0.0;
    m_r2 = r.y + 0.0;
    m_r3 = r.z + 0.0;
}

void DTrans::ReadTransform()
{
    Transform t;
    const Vector position(m_x, m_y, m_z);
    if (m_nPositionKind == 1)
        t.SetRTZTranslation(position);
    else if (m_nPositionKind == 2)
        t.SetRTPTranslation(position);
    else
        t.SetTranslation(position);

    const Vector r(m_r1, m_r2, m_r3);
    switch (m_nOrientationKind) {
    case 0:
        t.SetRotation(r);
        break;
    case 1:
        t.SetXYZEulerRotation(Vector(m_r3, m_r2, m_r1));
        break;
    case 2:
        t.SetZYXRotation(Vector(m_r3, m_r2, m_r1));
        break;
    case 3:
        t.SetZYXEulerRotation(r);
        break;
    case 4:
        t.SetZYZEulerRotation(r);
        break;
    case 5: {
        // The axis may be typed at any length and is written back as a unit vector: (0, 0, 2) with
        // angle 90 becomes (0, 0, 1) with 90.
        Vector axis = r;
        axis.Normalize();
        t.SetRotation(axis, m_r4);
        m_r1 = axis.x;
        m_r2 = axis.y;
        m_r3 = axis.z;
        break;
    }
    case 6: {
        GenVec e(4);
        e[0] = m_r1;
        e[1] = m_r2;
        e[2] = m_r3;
        e[3] = m_r4;
        // Euler parameters describe a rotation only at unit length. Typing 0, 0, 1, 1 gives about
        // 0, 0, 0.707, 0.707, a quarter turn about Z.
        e.Normalize();
        t.SetRotation(e);
        m_r1 = e[0];
        m_r2 = e[1];
        m_r3 = e[2];
        m_r4 = e[3];
        break;
    }
    default:
        break;
    }

    // Stands as the result when no working frame conversion applies; otherwise it is overwritten
    // below.
    m_transform = t;
    if (m_bWorkingFrameRelative)
        if (const CTDoc* doc = GetCurrentDoc()) {
            doc->FromWorkingTransform(t, m_transform);
            if (WorkingFrameIsLeftHanded(*doc))
                NegateZColumn(m_transform);
        }
}

void DTrans::ShowLabels()
{
    // Guards the table lookup: the combo index is -1 when nothing is selected, and the labels then
    // show a question mark.
    const bool knownPosition = m_nPositionKind >= 0 && m_nPositionKind < kPositionKinds;
    const UINT positionLabels[3] = {IDC_TRANS_X_LABEL, IDC_TRANS_Y_LABEL, IDC_TRANS_Z_LABEL};
    for (int i = 0; i < 3; ++i)
        SetDlgItemText(positionLabels[i], knownPosition ? BKWLang.Get(kPositionLabels[m_nPositionKind][i]) : "?");

    const bool knownOrientation = m_nOrientationKind >= 0 && m_nOrientationKind < kOrientationKinds;
    const UINT orientationLabels[4] = {IDC_TRANS_R1_LABEL, IDC_TRANS_R2_LABEL, IDC_TRANS_R3_LABEL, IDC_TRANS_R4_LABEL};
    for (int i = 0; i < 4; ++i) {
        const char* label = knownOrientation ? kOrientationLabels[m_nOrientationKind][i] : "?";
        SetDlgItemText(orientationLabels[i], *label ? BKWLang.Get(label) : CString());
    }
    // Only the angle-axis and Euler parameter kinds have a fourth value.
    const int fourth = m_nOrientationKind == 5 || m_nOrientationKind == 6 ? SW_SHOW : SW_HIDE;
    GetDlgItem(IDC_TRANS_R4)->ShowWindow(fourth);
    GetDlgItem(IDC_TRANS_SPIN_R4)->ShowWindow(fourth);
}

void DTrans::OnReset()
{
    // The fields must be derived from the reference before Apply, because Apply rebuilds
    // m_transform from them and would otherwise restore the old values.
    m_transform = m_reference;
    ShowTransform();
    UpdateData(FALSE);
    Apply();
}

void DTrans::OnViewMatrix()
{
    // The matrix is shown in the working frame whatever the working-frame flag says.
    const CTDoc* doc = GetCurrentDoc();
    if (!doc || !s_matrixEditor)
        return;
    Transform working;
    doc->ToWorkingTransform(m_transform, working);
    if (!s_matrixEditor(working))
        return;
    doc->FromWorkingTransform(working, m_transform);
    ShowTransform();
    UpdateData(FALSE);
    // Notifies the tracker directly instead of through Apply, so the edited matrix is passed on
    // without being rebuilt from the angles.
    m_pTracker->OnTransformChanged(m_transform);
}

void DTrans::OnCopy()
{
    CString text;
    for (double value : {m_x, m_y, m_z, m_r1, m_r2, m_r3}) {
        text += "  ";
        StringHelper::AppendString(text, value);
    }
    platform::UiHost::Get().SetClipboardText(text);
}

void DTrans::OnPaste()
{
    const CString text = platform::UiHost::Get().GetClipboardText();
    double v[7];
    // The seventh conversion exists only to detect surplus input: seven numbers return 7 and five
    // return 5, and both are refused. The members are assigned only after the count is right, so a
    // refused paste changes none of them.
    if (std::sscanf(text.GetString(), "%lf%lf%lf%lf%lf%lf%lf", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6]) == 6) {
        m_x = v[0];
        m_y = v[1];
        m_z = v[2];
        m_r1 = v[3];
        m_r2 = v[4];
        m_r3 = v[5];
    } else {
        AfxMessageBox(BKWLang.Get("Invalid clipboard: Paste requires 6 numbers."));
    }
    UpdateData(FALSE);
}

void DTrans::OnPositionKindChanged()
{
    const int chosen = static_cast<CComboBox*>(GetDlgItem(IDC_TRANS_POSITION_KIND))->GetCurSel();
    // The numbers must be read while m_nPositionKind still names the notation they are in.
    // UpdateData(TRUE) would load the new index first, so the members are converted as last
    // exchanged.
    ReadTransform();
    m_nPositionKind = chosen;
    ShowTransform();
    ShowLabels();
    s_nLastPositionKind = chosen;
    UpdateData(FALSE);
}

void DTrans::OnOrientationKindChanged()
{
    const int chosen = static_cast<CComboBox*>(GetDlgItem(IDC_TRANS_ORIENTATION_KIND))->GetCurSel();
    // Converts under the old kind, then shows under the new one: a Z angle of 90 as fixed angles
    // becomes 0.707 in size for both e 3 and e 4. Setting the kind first would take the 90 for an
    // Euler parameter. The tracker is not told, as the transform stays the same.
    ReadTransform();
    m_nOrientationKind = chosen;
    ShowTransform();
    ShowLabels();
    s_nLastOrientationKind = chosen;
    UpdateData(FALSE);
}

void DTrans::OnSpin(UINT id, NMHDR* header, LRESULT* result)
{
    UpdateData(TRUE);
    const CTDoc* doc = GetCurrentDoc();
    if (!doc)
        return;
    // A click on the up arrow arrives as a negative delta, hence the subtraction below: with a
    // delta of -1 and a linear step of 3, X goes from 0 to 3.
    const double delta = reinterpret_cast<NMUPDOWN*>(header)->iDelta;
    const double linear = doc->m_pUserDefaults->m_fLinearSpinStep;
    const double angular = doc->m_pUserDefaults->m_fAngularSpinStep;
    double* const fields[] = {&m_x, &m_y, &m_z, &m_r1, &m_r2, &m_r3, &m_r4};
    const int index = int(id - IDC_TRANS_SPIN_X);
    *fields[index] -= delta * (index < 3 ? linear : angular);
    // Steps take effect at once, without Update. The nonzero result then keeps the spin control
    // from changing its own position, since the value lives in the field.
    Apply();
    *result = 1;
}
