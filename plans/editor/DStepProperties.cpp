#include "plans/editor/DStepProperties.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "plans/MPStep.h"
#include "plans/SubroutineCommandIds.h"
#include "plans/editor/GridStepArgProcessor.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace step_properties
{
namespace
{

const platform::DialogRegistration stepPropertiesDialog([] {
    return platform::DialogTemplate(DStepProperties::IDD, "Step Properties", CRect(0, 0, 440, 300))
        .WithStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME)
        .Static(int(IDC_STEP_TYPE_TEXT), "")
        .Static(-1, "Step Title:")
        .Edit(int(IDC_STEP_TITLE))
        .Static(-1, "Comment:")
        .Edit(int(IDC_STEP_COMMENT))
        .Group("Argument", int(IDC_STEP_ARGUMENT_GROUP))
        .EndGroup()
        .Button(int(IDC_STEP_REFRESH_ARGUMENTS), "Refresh Arguments")
        .Button(int(IDC_STEP_ADD_ARGUMENT), "Add")
        .Button(int(IDC_STEP_REMOVE_ARGUMENT), "Remove")
        .Button(int(IDC_STEP_EDIT_ARGUMENT), "Edit")
        .Button(int(IDC_STEP_ADD_COLUMN), "Add using Column Picker...")
        .Custom(int(IDC_STEP_ARGUMENT_GRID), "GXWND", WS_BORDER | WS_TABSTOP, CRect(7, 80, 433, 270))
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

constexpr int loadVereRivozStep = 2106;
constexpr int putToDatabaseStep = 2181;
constexpr int getFromDatabaseStep = 2182;

// The step editor's button slots (columns 2 to 5 of its button row) behind the dialog's buttons.
constexpr int refreshOrAddSlot = 2;
constexpr int removeSlot = 3;
constexpr int editSlot = 4;
constexpr int columnPickerSlot = 5;

bool RebuildsArguments(int command)
{
    return command == loadVereRivozStep || command == SubroutineCommand::ReturnNow;
}

} // namespace
} // namespace step_properties

using namespace step_properties;

DStepProperties::DStepProperties(MPStep& step, CWnd* parent)
    : GridDialog(IDD, parent), m_title(step.m_title), m_comment(step.m_comment), m_step(step), m_arguments(nullptr)
{
    m_arguments.UseStepPropertiesRules();
    MapCommand(IDC_STEP_REFRESH_ARGUMENTS, &DStepProperties::OnRefreshArguments);
    MapCommand(IDC_STEP_ADD_ARGUMENT, &DStepProperties::OnAdd);
    MapCommand(IDC_STEP_REMOVE_ARGUMENT, &DStepProperties::OnRemove);
    MapCommand(IDC_STEP_EDIT_ARGUMENT, &DStepProperties::OnEdit);
    MapCommand(IDC_STEP_ADD_COLUMN, &DStepProperties::OnAddUsingColumnPicker);
    MapMessage(CGridControl::kMethodChosen, &DStepProperties::OnMethodChosen);
    MapMessage(CGridControl::kValueChosen, &DStepProperties::OnValueChoiceChosen);
    MapMessage(CGridControl::kEditEnded, &DStepProperties::OnValueEdited);
    MapMessage(CGridControl::kHotSpotEditEnded, &DStepProperties::OnHotSpotEdited);
    MapMessage(CGridControl::kHotSpotPressed, &DStepProperties::OnValueButton);
}

void DStepProperties::DoDataExchange(CDataExchange* dx)
{
    GridDialog::DoDataExchange(dx);
    DDX_Text(dx, int(IDC_STEP_TITLE), m_title);
    DDX_Text(dx, int(IDC_STEP_COMMENT), m_comment);
}

BOOL DStepProperties::OnInitDialog()
{
    GridDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_grid.SubclassDlgItem(IDC_STEP_ARGUMENT_GRID, this);
    // The dialog draws the argument rows in its own grid; the editor keeps them and answers the
    // arguments' hooks through this dialog.
    m_arguments.Initialize(IDC_STEP_ARGUMENT_GRID, this);
    m_grid.m_pOwner = this;
    m_grid.EnableSelection(false);
    m_grid.RegisterCellControls();
    const bool lucida = BKWLang.GetFontName() == "Lucida Sans Unicode";
    m_grid.StandardStyle().SetFaceName(lucida ? "Lucida Sans Unicode" : "Arial");
    FillHeaderRows();

    CString typeText;
    typeText.Format("%s = %s", BKWLang.Get("Step Type").GetString(), m_step.m_commandName.GetString());
    SetDlgItemText(int(IDC_STEP_TYPE_TEXT), typeText);
    CString caption;
    caption.Format("%s %d", BKWLang.Get("Step Number").GetString(), int(m_step.m_stepIndex));
    SetWindowText(caption);

    const int command = int(m_step.m_commandId);
    const bool definesArguments = GridStepArgProcessor::ProtectedCount(command) >= 0;
    const std::pair<UINT, bool> shown[] = {
        {IDC_STEP_REFRESH_ARGUMENTS, RebuildsArguments(command)},
        {IDC_STEP_ADD_ARGUMENT, definesArguments},
        {IDC_STEP_REMOVE_ARGUMENT, definesArguments},
        {IDC_STEP_EDIT_ARGUMENT, definesArguments},
        {IDC_STEP_ADD_COLUMN, command == putToDatabaseStep || command == getFromDatabaseStep},
        {IDC_STEP_ARGUMENT_GROUP, false},
    };
    for (const auto& [id, visible] : shown)
        if (CWnd* button = GetDlgItem(int(id)))
            button->ShowWindow(visible ? SW_SHOW : SW_HIDE);

    m_arguments.ShowStep(&m_step);
    m_arguments.RefreshArguments();
    FillArguments();
    UpdateData(FALSE);
    CRect client;
    GetClientRect(&client);
    OnSize(0, client.Width(), client.Height());
    return TRUE;
}

void DStepProperties::FillHeaderRows()
{
    GridStepEditWrapper::LayOutArgumentColumns(m_grid);
}

void DStepProperties::RefreshArgumentRow(int index)
{
    const auto& rows = m_arguments.GetRows();
    if (index < 0 || size_t(index) >= rows.size())
        return;
    GridStepEditWrapper::DrawArgumentRow(m_grid, rows[size_t(index)], kFirstArgumentRow + ROWCOL(index), true);
    m_grid.Invalidate();
}

bool DStepProperties::ApplyMode(int index, const CString& mode)
{
    return m_arguments.OnModeChosen(index, mode);
}

void DStepProperties::FillArguments()
{
    const auto& rows = m_arguments.GetRows();
    m_grid.SetRowCount(kFirstArgumentRow - 1);
    m_grid.SetRowCount(kFirstArgumentRow - 1 + ROWCOL(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i)
        GridStepEditWrapper::DrawArgumentRow(m_grid, rows[i], kFirstArgumentRow + ROWCOL(i), true);
    UpdateButtons();
    m_grid.Invalidate();
}

void DStepProperties::UpdateButtons()
{
    // Enabled on the rows of the arguments after the protected ones.
    const int protectedCount = GridStepArgProcessor::ProtectedCount(int(m_step.m_commandId));
    const bool enabled = protectedCount >= 0 && m_arguments.GetCurrentArgument() >= protectedCount;
    for (UINT id : {IDC_STEP_REMOVE_ARGUMENT, IDC_STEP_EDIT_ARGUMENT})
        if (CWnd* button = GetDlgItem(int(id)))
            button->EnableWindow(enabled);
}

int DStepProperties::ArgumentOfRow(WPARAM row) const
{
    return ROWCOL(row) >= kFirstArgumentRow ? int(ROWCOL(row) - kFirstArgumentRow) : -1;
}

CString DStepProperties::CellText(WPARAM row, LPARAM column) const
{
    return m_grid.GetValueRowCol(ROWCOL(row), ROWCOL(column));
}

void DStepProperties::OnGridCellToggled(ROWCOL, ROWCOL column, int state)
{
    m_arguments.SetValueCellKind(int(column), state);
}

void DStepProperties::OnGridChoiceSelected(ROWCOL, ROWCOL column, int, const CStringArray& choices,
                                           const CString& current)
{
    m_arguments.SetValueCellChoices(int(column), choices, current);
}

void DStepProperties::OnGridLButtonUp(int, UINT)
{
    ROWCOL row = 0, column = 0;
    m_arguments.SetCurrentArgument(m_grid.GetCurrentCell(row, column) ? ArgumentOfRow(row) : -1);
    UpdateButtons();
}

void DStepProperties::OnRefreshArguments()
{
    if (!RebuildsArguments(int(m_step.m_commandId)))
        return;
    m_arguments.OnButtonClicked(GridStepEditWrapper::kButtonRow, refreshOrAddSlot);
    FillArguments();
}

void DStepProperties::OnAdd()
{
    if (GridStepArgProcessor::ProtectedCount(int(m_step.m_commandId)) < 0)
        return;
    m_arguments.OnButtonClicked(GridStepEditWrapper::kButtonRow, refreshOrAddSlot);
    FillArguments();
}

void DStepProperties::OnRemove()
{
    m_arguments.OnButtonClicked(GridStepEditWrapper::kButtonRow, removeSlot);
    FillArguments();
}

void DStepProperties::OnEdit()
{
    m_arguments.OnButtonClicked(GridStepEditWrapper::kButtonRow, editSlot);
    FillArguments();
}

void DStepProperties::OnAddUsingColumnPicker()
{
    m_arguments.OnButtonClicked(GridStepEditWrapper::kButtonRow, columnPickerSlot);
    FillArguments();
}

LRESULT DStepProperties::OnMethodChosen(WPARAM row, LPARAM combo)
{
    const LPARAM column = LPARAM(CGridControl::ChoiceColumn(combo));
    const int index = ArgumentOfRow(row);
    const bool reached = ApplyMode(index, CellText(row, column));
    RefreshArgumentRow(index);
    return reached;
}

LRESULT DStepProperties::OnValueChoiceChosen(WPARAM row, LPARAM combo)
{
    const LPARAM column = LPARAM(CGridControl::ChoiceColumn(combo));
    m_arguments.OnValueChosen(ArgumentOfRow(row), CellText(row, column));
    return TRUE;
}

LRESULT DStepProperties::OnValueEdited(WPARAM row, LPARAM column)
{
    const int index = ArgumentOfRow(row);
    if (index < 0 || index >= m_step.GetArgumentCount())
        return FALSE;
    const bool accepted = m_arguments.SetArgumentValueText(index, CellText(row, column));
    if (!accepted)
        AfxMessageBox(BKWLang.Get("Invalid Entry"));
    RefreshArgumentRow(index);
    return accepted;
}

LRESULT DStepProperties::OnHotSpotEdited(WPARAM row, LPARAM column)
{
    const int index = ArgumentOfRow(row);
    if (index < 0 || index >= m_step.GetArgumentCount())
        return FALSE;
    const bool accepted = m_arguments.AcceptArgumentText(index, CellText(row, column));
    if (!accepted)
        AfxMessageBox(BKWLang.Get("Invalid Entry"));
    RefreshArgumentRow(index);
    return accepted;
}

// The argument's own editor; choosing a Run Subroutine step's file rebuilds its inputs and returns
// afresh from the sub-plan.
LRESULT DStepProperties::OnValueButton(WPARAM row, LPARAM)
{
    const int index = ArgumentOfRow(row);
    if (index < 0 || index >= m_step.GetArgumentCount())
        return FALSE;
    m_step.GetArgumentAt(index)->Edit();
    if (m_step.m_commandId == SubroutineCommand::Run && index == 0)
        m_arguments.RefreshSpecialArguments(false);
    else
        m_arguments.RefreshArguments();
    Delay(200);
    FillArguments();
    return TRUE;
}

void DStepProperties::OnSize(UINT type, int cx, int cy)
{
    GridDialog::OnSize(type, cx, cy);
    if (!m_grid.GetSafeHwnd())
        return;
    m_grid.MoveWindow(10, 110, cx - 20, cy - 150);
    const std::pair<int, int> buttons[] = {{IDOK, 140}, {IDCANCEL, 250}};
    for (const auto& [id, x] : buttons) {
        CWnd* button = GetDlgItem(id);
        if (!button)
            continue;
        CRect place;
        button->GetWindowRect(&place);
        ScreenToClient(&place);
        button->MoveWindow(x, cy - 30, place.Width(), place.Height());
    }
}
