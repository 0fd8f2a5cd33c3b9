// The Edit of the list, vector and transform arguments: their value dialogs on a copy of the value,
// which is taken back only after OK.
#include "platform/grid/GridDialog.h"
#include "objects/DVectorDlg.h"
#include "olmarek/ui/DlgFontCode.h"
#include "plans/arguments/MPArgReturnDoubleList.h"
#include "plans/arguments/MPArgReturnIntList.h"
#include "plans/arguments/MPDoubleListArguement.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/arguments/MPIntListArguements.h"
#include "plans/editor/DMPDoubleList.h"
#include "plans/editor/DMPIntList.h"
#include "plans/editor/DMPTransDlg.h"

namespace
{

// Shows the dialog with the language font; true after OK.
template <class Dialog> bool RunValueDialog(Dialog& dialog)
{
    DlgFontCode::PreModalWithFont(&dialog, Dialog::IDD);
    return dialog.DoModal() == IDOK;
}

// The edited transform, or nothing after Cancel.
bool EditTransform(Transform& transform)
{
    DMPTransDlg dialog;
    dialog.m_transform = transform;
    if (!RunValueDialog(dialog))
        return false;
    transform = dialog.m_transform;
    return true;
}

int ButtonCell(GridDialog* grid, int row, int column)
{
    if (grid)
        grid->OnGridCellToggled(ROWCOL(row), ROWCOL(column), 1);
    return 0;
}

} // namespace

void MPDoubleListArguement::Edit()
{
    MPArguement::Edit();
    if (!ModeIs("Enter Values"))
        return;
    DMPDoubleList dialog;
    dialog.m_values.Copy(Own().m_value);
    if (RunValueDialog(dialog))
        Own().m_value.Copy(dialog.m_values);
}

void MPBaseIntListArguement::Edit()
{
    MPArguement::Edit();
    if (!ModeIs("Enter Values"))
        return;
    DMPIntList dialog;
    dialog.m_values = Own().m_value;
    if (RunValueDialog(dialog))
        Own().m_value = dialog.m_values;
}

int MPVectorArguement::SetMode(int row, int column, const CString& mode, GridDialog* grid)
{
    m_mode = mode;
    return ButtonCell(grid, row, column);
}

void MPVectorArguement::Edit()
{
    MPArguement::Edit();
    if (!ModeIs("Enter Values"))
        return;
    Vector& value = static_cast<MPArgReturnVector*>(m_value)->m_value;
    DVectorDlg dialog;
    dialog.m_vector = value;
    if (RunValueDialog(dialog))
        value = dialog.m_vector;
}

int MPTransformArguement::SetMode(int row, int column, const CString& mode, GridDialog* grid)
{
    m_mode = mode;
    return ButtonCell(grid, row, column);
}

void MPTransformArguement::Edit()
{
    MPArguement::Edit();
    if (ModeIs("Enter Values"))
        EditTransform(static_cast<MPArgReturnTransform*>(m_value)->m_value);
}

int MPWorldTransformOperatorArguement::SetMode(int row, int column, const CString& mode, GridDialog* grid)
{
    m_mode = mode;
    return ButtonCell(grid, row, column);
}

// The dialog sets a plain rotation: the edited motion has the scale of a rigid transform.
void MPWorldTransformOperatorArguement::Edit()
{
    MPArguement::Edit();
    if (!ModeIs("Enter Values"))
        return;
    ScalingTransform& motion = static_cast<MPArgReturnWorldTransformOperator*>(m_value)->m_value;
    Transform edited = motion;
    if (EditTransform(edited))
        motion = ScalingTransform(edited);
}
