/*
 * Computes a cube's orientation from the mean sight directions of two instruments, each looking at
 * one face. The caller sets the document and both shot arrays before opening; the lists then show
 * them and hold pointers to their elements. Changes of face, shot selection or slider, and the
 * Compute button, all lead to ComputeFrame, which reads the controls, averages the selected shots,
 * solves the axes and refreshes the texts. A successful pass replaces m_orientation, and OK hands
 * over whatever was stored last.
 */
#include "instruments/dialogs/DMirrorCube.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "instruments/Instrument.h"
#include "instruments/Measurement.h"
#include "instruments/MirrorCubeAxes.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/Ray.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CSliderCtrl.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
// The captions "X Error" and "Y Error" only hold the place: ComputeFrame replaces them with the
// chosen faces, such as "Face1 Error".
const platform::DialogRegistration mirrorCubeDialog([] {
    return platform::DialogTemplate(DMirrorCube::IDD, "Mirror Cube Coordinate Frame", CRect(0, 0, 420, 300))
        .Static(-1, "Select the measurements to use in calculation")
        .Static(IDC_MIRROR_CUBE_NAME1, "")
        .Combo(IDC_MIRROR_CUBE_FACE1)
        .List(IDC_MIRROR_CUBE_SHOTS1, LBS_EXTENDEDSEL | LBS_NOTIFY)
        .Static(IDC_MIRROR_CUBE_MEAN1, "")
        .Static(IDC_MIRROR_CUBE_NAME2, "")
        .Combo(IDC_MIRROR_CUBE_FACE2)
        .List(IDC_MIRROR_CUBE_SHOTS2, LBS_EXTENDEDSEL | LBS_NOTIFY)
        .Static(IDC_MIRROR_CUBE_MEAN2, "")
        .Static(-1, "Cube Face Angle")
        .Edit(IDC_MIRROR_CUBE_FACE_ANGLE)
        .Static(-1, "Measured Angle")
        .Static(IDC_MIRROR_CUBE_ANGLE, "")
        .Static(-1, "Total Angular Error")
        .Static(IDC_MIRROR_CUBE_ERROR, "")
        .Group("Axis Error Weighting")
        .Slider(IDC_MIRROR_CUBE_WEIGHTING, TBS_AUTOTICKS)
        .EndGroup()
        .Group("X Error", IDC_MIRROR_CUBE_CAPTION1)
        .Static(IDC_MIRROR_CUBE_WEIGHT1, "")
        .Static(IDC_MIRROR_CUBE_ERROR1, "")
        .EndGroup()
        .Group("Y Error", IDC_MIRROR_CUBE_CAPTION2)
        .Static(IDC_MIRROR_CUBE_WEIGHT2, "")
        .Static(IDC_MIRROR_CUBE_ERROR2, "")
        .EndGroup()
        .Static(IDC_MIRROR_CUBE_AXIS1, "")
        .Static(IDC_MIRROR_CUBE_AXIS2, "")
        .Static(IDC_MIRROR_CUBE_AXIS3, "")
        .Button(IDC_MIRROR_CUBE_COMPUTE, "Compute Mirror Cube Frame")
        .DefButton(IDOK, "Create Frame!")
        .Button(IDCANCEL, "Cancel");
});

constexpr int kFaceCount = 6;
constexpr int kShotListExtent = 500;

CString AxisText(const Vector& axis)
{
    CString text;
    text.Format("%f   %f   %f", axis.x, axis.y, axis.z);
    return text;
}
} // namespace

// The face angle edit has no handler here, so a typed angle takes effect at the next recompute,
// for example when Compute is pressed.
DMirrorCube::DMirrorCube(CWnd* parent) : CDialog(IDD, parent)
{
    MapCommand(IDC_MIRROR_CUBE_COMPUTE, &DMirrorCube::OnCompute);
    MapControl(CBN_SELCHANGE, IDC_MIRROR_CUBE_FACE1, &DMirrorCube::OnCompute);
    MapControl(CBN_SELCHANGE, IDC_MIRROR_CUBE_FACE2, &DMirrorCube::OnCompute);
    MapControl(LBN_SELCHANGE, IDC_MIRROR_CUBE_SHOTS1, &DMirrorCube::OnCompute);
    MapControl(LBN_SELCHANGE, IDC_MIRROR_CUBE_SHOTS2, &DMirrorCube::OnCompute);
}

CComboBox& DMirrorCube::Combo(UINT id)
{
    return *static_cast<CComboBox*>(GetDlgItem(id));
}

CListBox& DMirrorCube::List(UINT id)
{
    return *static_cast<CListBox*>(GetDlgItem(id));
}

void DMirrorCube::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_MIRROR_CUBE_FACE_ANGLE, m_cubeFaceAngle);
}

BOOL DMirrorCube::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    const CString face = BKWLang.Get("Face");
    for (UINT id : {IDC_MIRROR_CUBE_FACE1, IDC_MIRROR_CUBE_FACE2}) {
        Combo(id).ResetContent();
        // Entries are added in face order, so entry 0 is face 1; ComputeFrame relies on this when
        // it adds 1 to the selection.
        for (int f = 1; f <= kFaceCount; ++f) {
            CString entry;
            entry.Format("%s%d", face, f);
            Combo(id).AddString(entry);
        }
    }
    // The two combos start on different faces, 1 and 2.
    Combo(IDC_MIRROR_CUBE_FACE1).SetCurSel(0);
    Combo(IDC_MIRROR_CUBE_FACE2).SetCurSel(1);
    FillShots(IDC_MIRROR_CUBE_SHOTS1, m_shots1);
    FillShots(IDC_MIRROR_CUBE_SHOTS2, m_shots2);
    auto* weighting = static_cast<CSliderCtrl*>(GetDlgItem(IDC_MIRROR_CUBE_WEIGHTING));
    weighting->SetRange(0, 100);
    weighting->SetTicFreq(10);
    weighting->SetPos(50);
    // The names are blank when a shot array is empty or its instrument is not found.
    const Instrument* first = InstrumentOf(m_shots1);
    const Instrument* second = InstrumentOf(m_shots2);
    SetDlgItemText(IDC_MIRROR_CUBE_NAME1, first ? first->GetFullName() : CString());
    SetDlgItemText(IDC_MIRROR_CUBE_NAME2, second ? second->GetFullName() : CString());
    // Must come last: it reads the faces, the selected shots and the slider position set above.
    ComputeFrame();
    return TRUE;
}

// Each line keeps a pointer to its element of the shot array, not a copy, so the array must not
// change while the dialog is open. A reference whose measurement is not found still gets a line,
// with empty text.
void DMirrorCube::FillShots(UINT listId, BKWObArray<MeasurementRef>& shots)
{
    CListBox& list = List(listId);
    list.ResetContent();
    list.SetHorizontalExtent(kShotListExtent);
    for (unsigned long i = 0; i < shots.GetSize(); ++i) {
        CString text;
        if (const Measurement* shot = m_pDoc->GetDatabase().GetMeasurement(*shots.GetAt(i)))
            shot->GetListText(text);
        // AddString returns the row the line was given, which ties the reference to its own text
        // whatever the list's order.
        const int entry = list.AddString(text);
        list.SetItemDataPtr(entry, shots.GetAt(i));
    }
    // All shots start selected, so the first mean uses the whole list. The test keeps an empty
    // list from asking for a range that ends at -1.
    if (list.GetCount() > 0)
        list.SelItemRange(TRUE, 0, list.GetCount() - 1);
}

// Only the first reference is looked at, so all shots of one array are expected to belong to the
// same instrument.
Instrument* DMirrorCube::InstrumentOf(const BKWObArray<MeasurementRef>& shots) const
{
    return shots.GetSize() > 0 ? m_pDoc->GetDatabase().GetInstrument(*shots.GetAt(0)) : nullptr;
}

// Adds up the ray directions of the selected lines and divides by their number; shots that give no
// ray are left out of both. The mean is not normalized: (1, 0, 0) and (0, 1, 0) give (0.5, 0.5,
// 0), of length about 0.71. Without an instrument the loop does not run and the result is false,
// with mean untouched.
bool DMirrorCube::MeanSight(UINT listId, const BKWObArray<MeasurementRef>& shots, Vector& mean) const
{
    Instrument* instrument = InstrumentOf(shots);
    auto& list = *static_cast<CListBox*>(const_cast<DMirrorCube*>(this)->GetDlgItem(listId));
    Vector sum(0, 0, 0);
    int count = 0;
    for (int i = 0; instrument && i < list.GetCount(); ++i) {
        Ray ray;
        // GetSel returns a negative value on error, so only a value above 0 counts as selected.
        if (list.GetSel(i) > 0 &&
            instrument->RayToTarget(static_cast<MeasurementRef*>(list.GetItemDataPtr(i))->GetMeasurementIndex(), ray)) {
            sum += ray.GetNormal();
            ++count;
        }
    }
    if (count == 0)
        return false;
    mean = sum / count;
    return true;
}

bool DMirrorCube::ComputeFrame()
{
    // With no entry selected GetCurSel gives -1, which makes the face number 0.
    const int face1 = Combo(IDC_MIRROR_CUBE_FACE1).GetCurSel() + 1;
    const int face2 = Combo(IDC_MIRROR_CUBE_FACE2).GetCurSel() + 1;
    if (!MirrorCubeFacesValid(face1, face2)) {
        // The message takes the middle axis line and the outdated means and captions are cleared;
        // m_orientation keeps its last value.
        SetDlgItemText(IDC_MIRROR_CUBE_AXIS1, "");
        SetDlgItemText(IDC_MIRROR_CUBE_AXIS2, BKWLang.Get("Invalid mirror face selection"));
        SetDlgItemText(IDC_MIRROR_CUBE_AXIS3, "");
        for (UINT id : {IDC_MIRROR_CUBE_MEAN1, IDC_MIRROR_CUBE_MEAN2, IDC_MIRROR_CUBE_CAPTION1, IDC_MIRROR_CUBE_CAPTION2})
            SetDlgItemText(id, "");
        return false;
    }
    // Brings the typed face angle into m_cubeFaceAngle before the solver uses it.
    if (!UpdateData(TRUE))
        return false;

    Vector sights[2];
    const UINT lists[2] = {IDC_MIRROR_CUBE_SHOTS1, IDC_MIRROR_CUBE_SHOTS2};
    const UINT means[2] = {IDC_MIRROR_CUBE_MEAN1, IDC_MIRROR_CUBE_MEAN2};
    const BKWObArray<MeasurementRef>* shots[2] = {&m_shots1, &m_shots2};
    for (int k = 0; k < 2; ++k) {
        if (!MeanSight(lists[k], *shots[k], sights[k])) {
            // The pass ends here with m_orientation unchanged. As OnInitDialog also runs this
            // method, an empty shot list brings up the message on opening.
            AfxMessageBox(BKWLang.Get("You must select one measurement from each instrument!"), MB_OK);
            return false;
        }
        // The rotation into the working frame is for display only; the solver below gets the
        // sights unrotated.
        Vector working;
        m_pDoc->ToWorkingRot(sights[k], working);
        CString text;
        text.Format("%s %f  %s %f  %s %f", BKWLang.Get("X"), working.x, BKWLang.Get("Y"), working.y,
                    BKWLang.Get("Z"), working.z);
        SetDlgItemText(means[k], text);
    }

    const CString face = BKWLang.Get("Face");
    const CString error = BKWLang.Get("Error");
    CString caption;
    caption.Format("%s%d %s", face, face1, error);
    SetDlgItemText(IDC_MIRROR_CUBE_CAPTION1, caption);
    caption.Format("%s%d %s", face, face2, error);
    SetDlgItemText(IDC_MIRROR_CUBE_CAPTION2, caption);

    // The slider gives the first face's share of the error in percent and the second face gets the
    // rest. At 30 with an angular error of 0.02 the texts show 0.006 and 0.014.
    const int weight = static_cast<CSliderCtrl*>(GetDlgItem(IDC_MIRROR_CUBE_WEIGHTING))->GetPos();
    const MirrorCubeAxes axes = SolveMirrorCubeAxes(face1, sights[0], face2, sights[1], weight, m_cubeFaceAngle);
    CString text;
    text.Format("%f", axes.measuredAngle);
    SetDlgItemText(IDC_MIRROR_CUBE_ANGLE, text);
    text.Format("%f", axes.angularError);
    SetDlgItemText(IDC_MIRROR_CUBE_ERROR, text);
    text.Format("%d%%", weight);
    SetDlgItemText(IDC_MIRROR_CUBE_WEIGHT1, text);
    text.Format("%d%%", 100 - weight);
    SetDlgItemText(IDC_MIRROR_CUBE_WEIGHT2, text);
    const CString degrees = BKWLang.Get("deg.");
    text.Format("%f %s", weight / 100.0 * axes.angularError, degrees);
    SetDlgItemText(IDC_MIRROR_CUBE_ERROR1, text);
    text.Format("%f %s", (100 - weight) / 100.0 * axes.angularError, degrees);
    SetDlgItemText(IDC_MIRROR_CUBE_ERROR2, text);

    // The stored orientation stays in the frame of the sights; only the copy shown in the three
    // axis lines is converted to the working frame.
    m_orientation = axes.orientation;
    Transform working;
    m_pDoc->ToWorkingTransform(m_orientation, working);
    SetDlgItemText(IDC_MIRROR_CUBE_AXIS1, AxisText(working.GetXAxis()));
    SetDlgItemText(IDC_MIRROR_CUBE_AXIS2, AxisText(working.GetYAxis()));
    SetDlgItemText(IDC_MIRROR_CUBE_AXIS3, AxisText(working.GetZAxis()));
    return true;
}

void DMirrorCube::OnHScroll(UINT code, UINT pos, CWnd* scrollBar)
{
    // Scroll messages from any other control keep their default handling.
    if (scrollBar != GetDlgItem(IDC_MIRROR_CUBE_WEIGHTING)) {
        CDialog::OnHScroll(code, pos, scrollBar);
        return;
    }
    ComputeFrame();
}

// "Create Frame!": the caller takes the orientation computed last.
void DMirrorCube::OnOK()
{
    // Ends the dialog directly, without reading the fields or solving again.
    EndDialog(IDOK);
}
