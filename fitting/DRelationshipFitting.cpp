/*
 * Drives an interactive rigid-body fit from a dialog: m_fit moves and evaluates, while the list
 * and three text lines show its latest report. Run takes the check boxes into m_allow, locks the
 * controls, fits, then rebuilds the report, the list and the job's view. Moving by hand takes the
 * same path without the solver: the transform that comes back is applied, evaluated and reported.
 * BuildReport has to precede FillList when the motion has changed, because FillList fetches the
 * text lines from m_fit without renewing them. The placement stays provisional until OnOK accepts
 * it or OnCancel restores the start.
 */
#include "fitting/DRelationshipFitting.h"

#include "document/CTDoc.h"
#include "document/transform/DTrans.h"
#include "fitting/FitDOFOpts.h"
#include "fitting/RelationshipPopup.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "relationships/DAutoRelationshipWeighting.h"
#include "relationships/Relationship.h"
#include "relationships/RelationshipWrapper.h"

namespace
{
// Off while a fit runs or the transform dialog is open.
constexpr UINT kLockedControls[] = {IDC_RELFIT_RUN,       IDC_RELFIT_RUN_DIRECT,    IDOK,
                                    IDCANCEL,             IDC_RELFIT_REPORT,        IDC_RELFIT_MOVE_MANUALLY,
                                    IDC_RELFIT_SHOW_STEPS, IDC_RELFIT_LIST,         IDC_RELFIT_ALLOW_X,
                                    IDC_RELFIT_ALLOW_Y,   IDC_RELFIT_ALLOW_Z,       IDC_RELFIT_ALLOW_RX,
                                    IDC_RELFIT_ALLOW_RY,  IDC_RELFIT_ALLOW_RZ,      IDC_RELFIT_ABOUT_ORIGIN,
                                    IDC_RELFIT_ABOUT_CENTROID};

// The template id has to equal the IDD that the constructor passes to CDialog. The three statics
// without text are placeholders that FillList writes to.
const platform::DialogRegistration relationshipFittingDialog([] {
    return platform::DialogTemplate(IDD_RELATIONSHIP_FITTING, "Minimize Relationships", CRect(0, 0, 420, 330))
        .ListView(IDC_RELFIT_LIST, 0x1 /* report */, CRect(5, 5, 415, 170))
        .Static(IDC_RELFIT_SUMMARY, "", 0, CRect(5, 175, 415, 187))
        .Static(IDC_RELFIT_TRANSLATION, "", 0, CRect(5, 189, 415, 201))
        .Static(IDC_RELFIT_ROTATION, "", 0, CRect(5, 203, 415, 215))
        .Group("Degrees of Freedom", 0, CRect(5, 220, 260, 275))
        .Check(IDC_RELFIT_ALLOW_X, "X", 0, CRect(10, 232, 40, 245))
        .Check(IDC_RELFIT_ALLOW_Y, "Y", 0, CRect(45, 232, 75, 245))
        .Check(IDC_RELFIT_ALLOW_Z, "Z", 0, CRect(80, 232, 110, 245))
        .Check(IDC_RELFIT_ALLOW_RX, "Rx", 0, CRect(115, 232, 150, 245))
        .Check(IDC_RELFIT_ALLOW_RY, "Ry", 0, CRect(155, 232, 190, 245))
        .Check(IDC_RELFIT_ALLOW_RZ, "Rz", 0, CRect(195, 232, 230, 245))
        .Radio(IDC_RELFIT_ABOUT_ORIGIN, "Rotate about working frame origin", 0, CRect(10, 248, 255, 260))
        .Radio(IDC_RELFIT_ABOUT_CENTROID, "Rotate about centroid", 0, CRect(10, 261, 255, 273))
        .EndGroup()
        .Check(IDC_RELFIT_SHOW_STEPS, "Show steps", 0, CRect(265, 225, 415, 238))
        .Button(IDC_RELFIT_RUN, "Run Optimization", 0, CRect(265, 240, 415, 254))
        .Button(IDC_RELFIT_RUN_DIRECT, "Run Direct Search Optimization", 0, CRect(265, 256, 415, 270))
        .Button(IDC_RELFIT_REPORT, "Open Relationship Report", 0, CRect(5, 280, 135, 294))
        .Button(IDC_RELFIT_MOVE_MANUALLY, "Move Manually", 0, CRect(140, 280, 270, 294))
        .Button(IDC_RELFIT_NORMALIZE, "Normalize Weighting", 0, CRect(275, 280, 415, 294))
        .DefButton(IDOK, "Apply Transformation", 0, CRect(5, 305, 205, 322))
        .Button(IDCANCEL, "Cancel: Restore original position", 0, CRect(215, 305, 415, 322));
});

// The number of decimals comes from the job, so list values follow its display setting: with three
// places 1.5 reads 1.500.
CString Number(const CTDoc& doc, double value)
{
    CString text;
    text.Format("%.*f", doc.m_nDecimalPlaces, AdjustDoubleForRounding(value));
    return text;
}
} // namespace

// m_fit receives a reference to this dialog while m_list is still unconstructed and no window
// exists, so its constructor must not touch the list or any control. Without options the header's
// defaults stand: six freedoms on, rotation about the centroid.
DRelationshipFitting::DRelationshipFitting(CTDoc& doc, RelationshipWrapper& relationships,
                                           const BKWObArray<BlobRef>& objects,
                                           const BKWObArray<InstrumentRef>& instruments, const FitDOFOpts* options)
    : CDialog(IDD), m_doc(doc), m_relationships(relationships),
      m_fit(std::make_unique<RelFitWrapperDiagVersion>(doc, relationships, objects, instruments, *this)),
      m_list(*this)
{
    if (options) {
        // The order has to match m_allow: indices 0 to 2 are the translations, 3 to 5 the
        // rotations that OnRotationClicked tests. The allowScale flag is not taken over, since the
        // motion here is rigid.
        const int flags[6] = {FitDOFOpts::allowX,  FitDOFOpts::allowY,  FitDOFOpts::allowZ,
                              FitDOFOpts::allowRx, FitDOFOpts::allowRy, FitDOFOpts::allowRz};
        for (int i = 0; i < 6; ++i)
            m_allow[i] = options->m_flags[flags[i]] ? 1 : 0;
        m_aboutCentroid = options->m_flags[FitDOFOpts::rotateAboutCentroid] ? 1 : 0;
    }
    MapCommand(IDC_RELFIT_RUN, [this] { Run(false); });
    MapCommand(IDC_RELFIT_RUN_DIRECT, [this] { Run(true); });
    MapCommand(IDC_RELFIT_REPORT, [this] { m_relationships.OpenReportWindow(); });
    MapCommand(IDC_RELFIT_MOVE_MANUALLY, [this] { OnMoveManually(); });
    MapCommand(IDC_RELFIT_NORMALIZE, [this] { OnNormalizeWeighting(); });
    // Only the rotation boxes need a handler, because they also move the choice of centre; the
    // translation boxes are simply read when a fit starts.
    for (UINT id : {IDC_RELFIT_ALLOW_RX, IDC_RELFIT_ALLOW_RY, IDC_RELFIT_ALLOW_RZ})
        MapCommand(id, [this] { OnRotationClicked(); });
    // The id is captured by value because the handler runs long after the loop variable is gone.
    for (UINT id : relpop::kCommands)
        MapCommand(id, [this, id] { RunRelationshipCommand(id); });
}

// The transform dialog closes with the tracker; the fit goes with the dialog.
DRelationshipFitting::~DRelationshipFitting() = default;

void DRelationshipFitting::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    for (int i = 0; i < 6; ++i)
        DDX_Check(dx, int(IDC_RELFIT_ALLOW[i]), m_allow[i]);
    // DDX_Radio transfers the index of the chosen button within its group, so 0 is the working
    // frame origin and 1 the centroid.
    DDX_Radio(dx, IDC_RELFIT_ABOUT_ORIGIN, m_aboutCentroid);
    DDX_Check(dx, IDC_RELFIT_SHOW_STEPS, m_showSteps);
}

// The list control is attached first, then the relationships are evaluated and reported so that
// the first FillList has residuals to show. The columns must exist before rows are filled.
BOOL DRelationshipFitting::OnInitDialog()
{
    BKWProgress progress(BKWLang.Get("Preparing Relationships..."));
    m_list.SubclassDlgItem(IDC_RELFIT_LIST, this);
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_fit->EvaluateRelationships();
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_FLATSB | LVS_EX_CHECKBOXES |
                            LVS_EX_INFOTIP);
    const char* headers[] = {"Weight", "Relationship", "ABS(Max)", "RMS"};
    for (int column = 0; column < 4; ++column)
        m_list.InsertColumn(column, BKWLang.Get(headers[column]));
    m_fit->EvaluateRelationships();
    m_fit->BuildReport();
    FillList();
    // Widths are set after filling because autosizing measures the texts present at that moment.
    // The first three columns also make room for their headers.
    for (int column = 0; column < 3; ++column)
        m_list.SetColumnWidth(column, LVSCW_AUTOSIZE_USEHEADER);
    m_list.SetColumnWidth(3, LVSCW_AUTOSIZE);
    return TRUE;
}

// Rebuilds the rows from scratch, so it can be called after any change of weights, inclusion or
// residuals.
void DRelationshipFitting::FillList()
{
    m_list.DeleteAllItems();
    for (int i = 0; i < m_relationships.GetCount(); ++i) {
        const Relationship& relationship = *m_relationships.GetAt(i);
        const int row = m_list.InsertItem(i, Number(m_doc, relationship.GetFitWeight()));
        // The relationship's index travels with the row as item data, which ties a row to its
        // entry in m_relationships.
        m_list.SetItemData(row, DWORD_PTR(i));
        m_list.SetCheck(row, relationship.IsIncludedInFit());
        m_list.SetItemText(row, 1, relationship.GetName());
        const GenVec& residuals = relationship.GetResiduals();
        // A relationship that is inactive or has no residuals keeps its weight, check mark and
        // name but shows blanks in both result columns, rather than a zero that would look like a
        // perfect fit.
        if (relationship.IsActiveInFit() && residuals.GetSize() > 0) {
            m_list.SetItemText(row, 2, Number(m_doc, residuals.AbsMax()));
            m_list.SetItemText(row, 3, Number(m_doc, residuals.RMS()));
        }
    }
    SetDlgItemText(int(IDC_RELFIT_SUMMARY), m_fit->GetEquationsLine());
    SetDlgItemText(int(IDC_RELFIT_TRANSLATION), m_fit->GetTranslationLine());
    SetDlgItemText(int(IDC_RELFIT_ROTATION), m_fit->GetRotationLine());
}

void DRelationshipFitting::RefreshAfterStep()
{
    m_fit->BuildReport();
    FillList();
    // m_showSteps holds the value of the last data exchange. Its check box is locked during a run,
    // so the choice made at the start applies to each step.
    if (m_showSteps)
        m_doc.UpdateTreeAndView();
}

// Reads the boxes, derives the centre and writes it back to the radio buttons. With Rx and Ry on
// but Rz off the result is 0, the origin; with the three on it is 1, the centroid. A centre picked
// by hand afterwards stands until a rotation box is clicked again.
void DRelationshipFitting::OnRotationClicked()
{
    UpdateData(TRUE);
    m_aboutCentroid = m_allow[3] && m_allow[4] && m_allow[5] ? 1 : 0;
    UpdateData(FALSE);
}

// The ids include IDOK and IDCANCEL, so those buttons cannot accept or restore a placement in the
// middle of a fit. An id without a control is skipped.
void DRelationshipFitting::EnableControls(bool enable)
{
    for (UINT id : kLockedControls)
        if (CWnd* control = GetDlgItem(int(id)))
            control->EnableWindow(enable);
}

void DRelationshipFitting::Run(bool direct)
{
    // The screen state must reach m_allow and m_aboutCentroid before they are passed to the fit;
    // otherwise it would run with the previous choices.
    UpdateData(TRUE);
    EnableControls(false);
    m_fit->SetDegreesOfFreedom(m_allow[0], m_allow[1], m_allow[2], m_allow[3], m_allow[4], m_allow[5],
                               m_aboutCentroid);
    m_fit->Fit(direct);
    m_fit->BuildReport();
    FillList();
    // This update does not depend on m_showSteps: with steps hidden, RefreshAfterStep leaves the
    // tree and view alone, so the final placement would otherwise not appear.
    m_doc.UpdateTreeAndView();
    EnableControls(true);
}

// Opens at most one modeless transform dialog, preset with the motion made so far. The method
// returns while that dialog is still open, so the controls stay locked until OnDialogClosed.
void DRelationshipFitting::OnMoveManually()
{
    if (IsAlreadyPopped(true))
        return;
    EnableControls(false);
    auto* dialog = new DTrans(this);
    dialog->SetAnchorWindow(this);
    dialog->SetWorkingFrameRelative(false);
    // The motion is handed over in the rotation frame; OnTransformChanged converts the edited one
    // back with MotionFromRotationFrame. Both conversions have to use the same frame.
    dialog->SetTransformAndReference(m_fit->GetMotionInRotationFrame());
    DlgFontCode::PreModelessWithFont(dialog, DTrans::IDD);
    dialog->ShowWindow(SW_SHOW);
}

// The order matters: the residuals are evaluated at the new placement, the report is built from
// them, and only then are the list and view refreshed.
void DRelationshipFitting::OnTransformChanged(const Transform& transform)
{
    m_fit->ApplyMotion(m_fit->MotionFromRotationFrame(transform));
    m_fit->EvaluateRelationships();
    m_fit->BuildReport();
    FillList();
    m_doc.UpdateTreeAndView();
}

void DRelationshipFitting::OnDialogClosed()
{
    TransformDialogTracker::OnDialogClosed();
    // The notice can arrive when this dialog has no window any more; there are then no controls to
    // unlock.
    if (GetSafeHwnd())
        EnableControls(true);
}

void DRelationshipFitting::OnNormalizeWeighting()
{
    DAutoRelationshipWeighting dialog;
    DlgFontCode::PreModalWithFont(&dialog, DAutoRelationshipWeighting::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    // Reached only after OK, so cancelling leaves the weights as they were. The list is refilled
    // to show the new weights; no fit is started.
    m_relationships.NormalizeFitWeights(dialog.m_mode == 1);
    FillList();
}

void DRelationshipFitting::ShowRelationshipMenu(CPoint screenPoint, int relationship)
{
    // The menu command carries only its id, so the relationship it applies to is remembered here
    // for RunRelationshipCommand.
    m_contextRelationship = relationship;
    relpop::Show(*this, screenPoint);
}

void DRelationshipFitting::RunRelationshipCommand(UINT command)
{
    // Guards against an index that does not fit the current list. With no relationships even the
    // initial index 0 is refused, since 0 >= 0.
    if (m_contextRelationship < 0 || m_contextRelationship >= m_relationships.GetCount())
        return;
    if (relpop::Run(*m_relationships.GetAt(m_contextRelationship), command))
        FillList();
}

void DRelationshipFitting::OnOK()
{
    // The placement is accepted before the base class ends the dialog.
    m_fit->Accept();
    CDialog::OnOK();
}

void DRelationshipFitting::OnCancel()
{
    // The starting placement is put back before the dialog ends, which also undoes motions made by
    // hand.
    m_fit->RestoreStartState();
    CDialog::OnCancel();
}
