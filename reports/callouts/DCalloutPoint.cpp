/*
 * Edits a single point callout or a single point comparison callout through plain public members.
 * Neither class holds a reference to a callout, so the code that opens the dialog fills the
 * members beforehand and reads them afterwards. Names are shown read-only beside check boxes that
 * decide whether they appear, and the notes open in a separate text editor. The point dialog
 * renames its boxes to suit the coordinate system; the comparison dialog enables a comment field
 * for each row that is shown.
 */
#include "reports/callouts/DCalloutPoint.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "reports/callouts/DCalloutLayout.h"
#include "view/dialogs/DTextLabel.h"

namespace
{
// Adds three name fields, 12 units high and 14 apart, starting at top. With top at 7 they begin at
// 7, 21 and 35, level with the check boxes the callers place there, so both must move together. It
// returns the same template so that the caller can go on chaining.
platform::DialogTemplate& PointNames(platform::DialogTemplate& dialog, UINT collection, UINT group, UINT target,
                                     int top)
{
    return dialog.Edit(int(collection), ES_READONLY, CRect(70, top, 190, top + 12))
        .Edit(int(group), ES_READONLY, CRect(70, top + 14, 190, top + 26))
        .Edit(int(target), ES_READONLY, CRect(70, top + 28, 190, top + 40));
}

platform::DialogTemplate PointTemplate()
{
    platform::DialogTemplate dialog(DCalloutPoint::IDD, "Point Callout", CRect(0, 0, 260, 200));
    dialog.Check(IDC_CALLOUT_MULTI_COLLECTION, "Collection:", 0, CRect(7, 7, 65, 17));
    dialog.Check(IDC_CALLOUT_MULTI_GROUP, "Group:", 0, CRect(7, 21, 65, 31));
    dialog.Check(IDC_CALLOUT_MULTI_TARGET, "Target:", 0, CRect(7, 35, 65, 45));
    // PointNames takes the template as an argument, so the chain is broken before it and resumed
    // on its result.
    PointNames(dialog, IDC_CALLOUT_POINT_COLLECTION_NAME, IDC_CALLOUT_POINT_GROUP_NAME, IDC_CALLOUT_POINT_TARGET_NAME, 7)
        .Check(IDC_CALLOUT_MULTI_X, "X", 0, CRect(7, 56, 60, 66))
        .Check(IDC_CALLOUT_MULTI_Y, "Y", 0, CRect(7, 68, 60, 78))
        .Check(IDC_CALLOUT_MULTI_Z, "Z", 0, CRect(7, 80, 60, 90))
        .Group("Uncertainty", -1, CRect(70, 52, 190, 110))
        .Check(IDC_CALLOUT_MULTI_UX, "Ux", 0, CRect(77, 62, 180, 72))
        .Check(IDC_CALLOUT_MULTI_UY, "Uy", 0, CRect(77, 74, 180, 84))
        .Check(IDC_CALLOUT_MULTI_UZ, "Uz", 0, CRect(77, 86, 180, 96))
        .Check(IDC_CALLOUT_MULTI_UMAG, "Magnitude", 0, CRect(77, 98, 180, 108))
        .EndGroup()
        .Radio(IDC_CALLOUT_MULTI_CARTESIAN, "Cartesian", 0, CRect(7, 116, 80, 126))
        .Radio(IDC_CALLOUT_MULTI_CYLINDRICAL, "Cylindric", 0, CRect(85, 116, 160, 126))
        .Radio(IDC_CALLOUT_MULTI_SPHERICAL, "Polar", 0, CRect(165, 116, 240, 126))
        .Group("Additional Notes", -1, CRect(7, 132, 253, 160))
        .Button(IDC_CALLOUT_POINT_EDIT, "Edit", 0, CRect(14, 142, 64, 156))
        .EndGroup()
        .DefButton(IDOK, "OK", 0, CRect(146, 179, 196, 193))
        .Button(IDCANCEL, "Cancel", 0, CRect(203, 179, 253, 193));
    return dialog;
}

platform::DialogTemplate PointCompareTemplate()
{
    platform::DialogTemplate dialog(DCalloutPointCompare::IDD, "Point Compare Callout", CRect(0, 0, 260, 250));
    dialog.Group("First Point", -1, CRect(7, 3, 253, 52))
        .Check(IDC_CALLOUT_MULTI_COLLECTION, "Collection:", 0, CRect(14, 10, 65, 20))
        .Check(IDC_CALLOUT_MULTI_GROUP, "Group:", 0, CRect(14, 24, 65, 34))
        .Check(IDC_CALLOUT_MULTI_TARGET, "Target:", 0, CRect(14, 38, 65, 48));
    // The First Point group is still open here, so the name fields land inside it, and the
    // EndGroup on the result closes it. The second point repeats the pattern with top at 63.
    PointNames(dialog, IDC_CALLOUT_POINT_COLLECTION_NAME, IDC_CALLOUT_POINT_GROUP_NAME, IDC_CALLOUT_POINT_TARGET_NAME,
               10)
        .EndGroup()
        .Group("Second Point", -1, CRect(7, 56, 253, 105))
        .Check(IDC_CALLOUT_MULTI_COLLECTION2, "Collection:", 0, CRect(14, 63, 65, 73))
        .Check(IDC_CALLOUT_MULTI_GROUP2, "Group:", 0, CRect(14, 77, 65, 87))
        .Check(IDC_CALLOUT_MULTI_TARGET2, "Target:", 0, CRect(14, 91, 65, 101));
    PointNames(dialog, IDC_CALLOUT_POINT_COLLECTION2_NAME, IDC_CALLOUT_POINT_GROUP2_NAME,
               IDC_CALLOUT_POINT_TARGET2_NAME, 63)
        .EndGroup()
        .Check(IDC_CALLOUT_MULTI_X, "X", 0, CRect(7, 112, 60, 122))
        .Check(IDC_CALLOUT_MULTI_Y, "Y", 0, CRect(7, 126, 60, 136))
        .Check(IDC_CALLOUT_MULTI_Z, "Z", 0, CRect(7, 140, 60, 150))
        .Check(IDC_CALLOUT_MULTI_MAG, "Mag", 0, CRect(7, 154, 60, 164))
        .Group("Additional Field Comments", -1, CRect(70, 108, 253, 156))
        .Edit(IDC_CALLOUT_POINT_COMMENT_X, 0, CRect(77, 112, 246, 124))
        .Edit(IDC_CALLOUT_POINT_COMMENT_Y, 0, CRect(77, 126, 246, 138))
        .Edit(IDC_CALLOUT_POINT_COMMENT_Z, 0, CRect(77, 140, 246, 152))
        .EndGroup()
        .Group("Additional Notes", -1, CRect(7, 170, 253, 200))
        .Button(IDC_CALLOUT_POINT_EDIT, "Edit", 0, CRect(14, 180, 64, 194))
        .EndGroup()
        .DefButton(IDOK, "OK", 0, CRect(146, 229, 196, 243))
        .Button(IDCANCEL, "Cancel", 0, CRect(203, 229, 253, 243));
    return dialog;
}

const platform::DialogRegistration pointDialog([] { return PointTemplate(); });
const platform::DialogRegistration pointCompareDialog([] { return PointCompareTemplate(); });

// Indexed by coordinate system and then row, in step with DCalloutLayout::kRowLabels: index 1 puts
// Ur, Ut, Uz beside R, Theta, Z.
const char* const kPointUncertaintyLabels[3][3] = {{"Ux", "Uy", "Uz"}, {"Ur", "Ut", "Uz"}, {"Ur", "Ut", "Up"}};

// Passes the editor a pointer to the caller's lines, not a copy, so the array must live until
// DoModal returns. Both callers pass a member of the dialog that owns the editor. The font call
// precedes DoModal because it prepares the dialog before its window is created.
void EditNotes(CWnd* owner, CStringArray& lines)
{
    DTextLabel editor(owner);
    editor.m_lines = &lines;
    DlgFontCode::PreModalWithFont(&editor, DTextLabel::IDD);
    editor.DoModal();
}

// Serves both points of a comparison as well as the single point. The fields are read-only, so
// reading them back does not let the user rename anything.
void ExchangeNames(CDataExchange* dx, UINT collection, UINT group, UINT target, CString& collectionName,
                   CString& groupName, CString& targetName)
{
    DDX_Text(dx, int(collection), collectionName);
    DDX_Text(dx, int(group), groupName);
    DDX_Text(dx, int(target), targetName);
}
} // namespace

// One handler takes the whole radio range, which requires the ids from Cartesian to Spherical to
// be consecutive.
DCalloutPoint::DCalloutPoint(CWnd* parent) : CDialog(IDD, parent)
{
    MapCommandRange(IDC_CALLOUT_MULTI_CARTESIAN, IDC_CALLOUT_MULTI_SPHERICAL, &DCalloutPoint::OnSystem);
    MapCommand(IDC_CALLOUT_POINT_EDIT, &DCalloutPoint::OnEditNotes);
}

BOOL DCalloutPoint::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // The value comes from outside the dialog and is used just below as an offset to a radio id
    // and as a table index, so it is checked first. Anything outside 0 to 2, such as -1 or 5,
    // becomes 0, and the caller reads back that corrected value.
    if (m_nCoordinateSystem < 0 || m_nCoordinateSystem > 2)
        m_nCoordinateSystem = 0;
    // Checks the radio that belongs to the stored system: 1 selects Cylindric. It is the reverse
    // of the subtraction in OnSystem.
    CheckDlgButton(int(IDC_CALLOUT_MULTI_CARTESIAN) + m_nCoordinateSystem, BST_CHECKED);
    Relabel();
    return TRUE;
}

// The coordinate system and the notes are left out: OnSystem keeps the first current, and the
// notes editor works on its own array.
void DCalloutPoint::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ExchangeNames(dx, IDC_CALLOUT_POINT_COLLECTION_NAME, IDC_CALLOUT_POINT_GROUP_NAME, IDC_CALLOUT_POINT_TARGET_NAME,
                  m_collectionName, m_groupName, m_targetName);
    DDX_Check(dx, IDC_CALLOUT_MULTI_COLLECTION, m_bShowCollection);
    DDX_Check(dx, IDC_CALLOUT_MULTI_GROUP, m_bShowGroup);
    DDX_Check(dx, IDC_CALLOUT_MULTI_TARGET, m_bShowTarget);
    DDX_Check(dx, IDC_CALLOUT_MULTI_X, m_bShowX);
    DDX_Check(dx, IDC_CALLOUT_MULTI_Y, m_bShowY);
    DDX_Check(dx, IDC_CALLOUT_MULTI_Z, m_bShowZ);
    DDX_Check(dx, IDC_CALLOUT_MULTI_UX, m_bShowUx);
    DDX_Check(dx, IDC_CALLOUT_MULTI_UY, m_bShowUy);
    DDX_Check(dx, IDC_CALLOUT_MULTI_UZ, m_bShowUz);
    DDX_Check(dx, IDC_CALLOUT_MULTI_UMAG, m_bShowUmag);
}

void DCalloutPoint::OnSystem(UINT id)
{
    // The member changes on the click itself, without waiting for a data exchange, because Relabel
    // needs the new index straight away.
    m_nCoordinateSystem = int(id - IDC_CALLOUT_MULTI_CARTESIAN);
    Relabel();
}

// Changes captions only; the check marks and the flags behind them stay with their rows. Expects a
// system from 0 to 2, which OnInitDialog and the radio range ensure.
void DCalloutPoint::Relabel()
{
    const UINT values[] = {IDC_CALLOUT_MULTI_X, IDC_CALLOUT_MULTI_Y, IDC_CALLOUT_MULTI_Z};
    const UINT uncertainties[] = {IDC_CALLOUT_MULTI_UX, IDC_CALLOUT_MULTI_UY, IDC_CALLOUT_MULTI_UZ};
    for (int row = 0; row < 3; ++row) {
        SetDlgItemText(values[row], BKWLang.Get(DCalloutLayout::kRowLabels[m_nCoordinateSystem][row]));
        SetDlgItemText(uncertainties[row], BKWLang.Get(kPointUncertaintyLabels[m_nCoordinateSystem][row]));
    }
}

void DCalloutPoint::OnEditNotes()
{
    EditNotes(this, m_textLines);
}

DCalloutPointCompare::DCalloutPointCompare(CWnd* parent) : CDialog(IDD, parent)
{
    // The three row boxes share a handler because each has a comment field whose state depends on
    // it. Mag has no comment field, so its box needs no handler.
    MapCommand(IDC_CALLOUT_MULTI_X, &DCalloutPointCompare::EnableComments);
    MapCommand(IDC_CALLOUT_MULTI_Y, &DCalloutPointCompare::EnableComments);
    MapCommand(IDC_CALLOUT_MULTI_Z, &DCalloutPointCompare::EnableComments);
    MapCommand(IDC_CALLOUT_POINT_EDIT, &DCalloutPointCompare::OnEditNotes);
}

BOOL DCalloutPointCompare::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // Must run after CDialog::OnInitDialog has loaded the members into the controls.
    // EnableComments reads the controls back, so calling it earlier would overwrite the caller's
    // values with empty ones.
    EnableComments();
    return TRUE;
}

void DCalloutPointCompare::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ExchangeNames(dx, IDC_CALLOUT_POINT_COLLECTION_NAME, IDC_CALLOUT_POINT_GROUP_NAME, IDC_CALLOUT_POINT_TARGET_NAME,
                  m_collectionName, m_groupName, m_targetName);
    // The second point has separate fields, ids and members, so the two names can differ in every
    // part.
    ExchangeNames(dx, IDC_CALLOUT_POINT_COLLECTION2_NAME, IDC_CALLOUT_POINT_GROUP2_NAME,
                  IDC_CALLOUT_POINT_TARGET2_NAME, m_collectionName2, m_groupName2, m_targetName2);
    DDX_Check(dx, IDC_CALLOUT_MULTI_COLLECTION, m_bShowCollection);
    DDX_Check(dx, IDC_CALLOUT_MULTI_GROUP, m_bShowGroup);
    DDX_Check(dx, IDC_CALLOUT_MULTI_TARGET, m_bShowTarget);
    DDX_Check(dx, IDC_CALLOUT_MULTI_COLLECTION2, m_bShowCollection2);
    DDX_Check(dx, IDC_CALLOUT_MULTI_GROUP2, m_bShowGroup2);
    DDX_Check(dx, IDC_CALLOUT_MULTI_TARGET2, m_bShowTarget2);
    DDX_Check(dx, IDC_CALLOUT_MULTI_X, m_bShowX);
    DDX_Check(dx, IDC_CALLOUT_MULTI_Y, m_bShowY);
    DDX_Check(dx, IDC_CALLOUT_MULTI_Z, m_bShowZ);
    DDX_Check(dx, IDC_CALLOUT_MULTI_MAG, m_bShowMag);
    // Comments are exchanged even when their field is disabled, so hiding a row does not lose the
    // text typed for it.
    DDX_Text(dx, IDC_CALLOUT_POINT_COMMENT_X, m_commentX);
    DDX_Text(dx, IDC_CALLOUT_POINT_COMMENT_Y, m_commentY);
    DDX_Text(dx, IDC_CALLOUT_POINT_COMMENT_Z, m_commentZ);
}

void DCalloutPointCompare::EnableComments()
{
    // Brings the row flags up to date with the click before they are used. With X ticked and Y
    // cleared, the X comment can be edited and the Y comment is grayed.
    if (!UpdateData(TRUE))
        return;
    // The three fields are used without a null check, so they must stay in PointCompareTemplate.
    GetDlgItem(IDC_CALLOUT_POINT_COMMENT_X)->EnableWindow(m_bShowX);
    GetDlgItem(IDC_CALLOUT_POINT_COMMENT_Y)->EnableWindow(m_bShowY);
    GetDlgItem(IDC_CALLOUT_POINT_COMMENT_Z)->EnableWindow(m_bShowZ);
}

// Passes this dialog's own lines, so the notes belong to the comparison as a whole, unlike the
// comments, which belong to single rows.
void DCalloutPointCompare::OnEditNotes()
{
    EditNotes(this, m_textLines);
}
