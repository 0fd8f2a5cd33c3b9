/*
 * Shows a transform as sixteen fields and lets the user change it on a working copy. Edit runs the
 * dialog on the caller's transform; values pass from m_working to m_values to the controls, and
 * back again when editing is finished. The caller's transform is written only by an OK pressed
 * outside editing, so Cancel leaves it as it was.
 */
#include "controls/DMatrix.h"

#include "document/TextExchange.h"
#include "document/transform/DTrans.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
// Ids and m_values run column by column: row 1 of column 3 has index 4 * 3 + 1 = 13. The ids must
// therefore be sixteen consecutive numbers.
int MatrixValueId(int index) { return int(IDC_MATRIX_FIRST_VALUE) + index; }

platform::DialogTemplate MatrixDialogTemplate()
{
    platform::DialogTemplate t(DMatrix::IDD, "Transformation Matrix", CRect(0, 0, 250, 120));
    t.Check(IDC_MATRIX_ALLOW_EDITING, "Allow Editing");
    // Row by row on screen, the translation in the fourth column.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            t.Edit(MatrixValueId(4 * col + row), WS_DISABLED,
                   CRect(7 + 60 * col, 22 + 18 * row, 62 + 60 * col, 36 + 18 * row));
    t.DefButton(IDOK, "OK").Button(IDCANCEL, "Cancel");
    return t;
}

const platform::DialogRegistration matrixDialog([] { return MatrixDialogTemplate(); });

// Runs during static initialisation, so DTrans can open this dialog through the registered
// function.
const bool g_matrixEditorRegistered = [] {
    DTrans::RegisterMatrixEditor(&DMatrix::Edit);
    return true;
}();
} // namespace

DMatrix::DMatrix(Transform* target, CWnd* parent) : CDialog(IDD, parent), m_target(target), m_working(*target)
{
    // The edits must exist before DoDataExchange runs, since it attaches one to each field.
    for (int i = 0; i < 16; ++i)
        m_edits.Add(new CEdit);
    ShowWorking();
    MapCommand(IDC_MATRIX_ALLOW_EDITING, &DMatrix::OnAllowEditing);
}

bool DMatrix::Edit(Transform& transform)
{
    DMatrix dialog(&transform);
    DlgFontCode::PreModalWithFont(&dialog, IDD);
    return dialog.DoModal() == IDOK;
}

void DMatrix::ShowWorking()
{
    // The fields hold floats, while m_working keeps its own precision; an OK without editing
    // copies m_working and so loses no digits to the display.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            m_values[4 * col + row] = float(m_working.Get(row, col));
}

BOOL DMatrix::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DMatrix::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    for (int i = 0; i < 16; ++i)
        DDX_TextFloat(dx, MatrixValueId(i), m_values[i]);
    DDX_Control(dx, IDOK, m_ok);
    DDX_Control(dx, IDC_MATRIX_ALLOW_EDITING, m_allowEditing);
    for (int i = 0; i < 16; ++i)
        DDX_Control(dx, MatrixValueId(i), *m_edits.GetAt(static_cast<unsigned long>(i)));
}

void DMatrix::SetEditing(bool editing)
{
    for (int i = 0; i < 16; ++i) {
        CEdit& edit = *m_edits.GetAt(static_cast<unsigned long>(i));
        edit.EnableWindow(editing);
        edit.SetReadOnly(!editing);
    }
    m_ok.SetWindowText(BKWLang.Get(editing ? "Done Editing" : "OK"));
    m_bEditing = editing;
}

void DMatrix::OnAllowEditing()
{
    SetEditing(m_allowEditing.GetCheck() == BST_CHECKED);
}

void DMatrix::OnOK()
{
    // While editing, OK only takes over the fields and keeps the dialog open; a second OK stores
    // the result and closes.
    if (!m_bEditing) {
        *m_target = m_working;
        CDialog::OnOK();
        return;
    }
    m_allowEditing.SetCheck(BST_UNCHECKED);
    SetEditing(false);
    // A field that is no number says so; it and the fields after it keep their values.
    UpdateData(TRUE);
    double matrix[4][4];
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            matrix[row][col] = m_values[4 * col + row];
    m_working.Set(matrix);
    m_working.Normalize();
    // The last row of a rigid transform, whatever the normalisation left there.
    m_working.Get(matrix);
    matrix[3][0] = matrix[3][1] = matrix[3][2] = 0.0;
    matrix[3][3] = 1.0;
    m_working.Set(matrix);
    // Shows the normalised values, which may differ from those typed.
    ShowWorking();
    UpdateData(FALSE);
}
