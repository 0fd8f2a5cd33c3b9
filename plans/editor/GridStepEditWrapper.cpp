/*
 * Keeps the selected step and a row model of its arguments in line with two nested grids, and
 * turns the author's cell actions into changes of that step. ShowStep picks the step and its
 * buttons, then RefreshArguments or RefreshSpecialArguments fills m_rows from the arguments and
 * draws. Edits go the other way: a handler finds the argument by index, changes it, and
 * RefreshArgumentRow copies the resulting text and mode back into m_rows and the grid. Adding,
 * removing and rebuilding arguments is passed to m_processor. m_currentArgument is shared by the
 * selection methods and decides whether Remove and Edit are open.
 */
#include "plans/editor/GridStepEditWrapper.h"

#include "controls/grid/CGridControl.h"
#include "controls/grid/CGridControlArchiver.h"
#include "platform/grid/GridDialog.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/SubroutineCommandIds.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPScalarArguements.h"
#include "plans/editor/GridStepArgProcessor.h"
#include "platform/grid/CGXControl.h"
#include "platform/ui/WinMessages.h"

namespace
{

constexpr int loadVereRivoz = 2106;
constexpr int computeCteScale = 5022;

} // namespace

// The processor receives this object while m_rows and m_currentArgument, declared after it, are
// not yet constructed, so its constructor must not use them.
GridStepEditWrapper::GridStepEditWrapper(CGridControl* stepGrid)
    : m_grid(stepGrid), m_argumentLayout(std::make_unique<CGridControlArchiver>()),
      m_stepLayout(std::make_unique<CGridControlArchiver>()),
      m_processor(std::make_unique<GridStepArgProcessor>(*this))
{
}

GridStepEditWrapper::~GridStepEditWrapper() = default;

// Leaves m_rows as it is; RefreshArguments or RefreshSpecialArguments must follow to load the new
// step's arguments. A null step just empties the button row.
void GridStepEditWrapper::ShowStep(MPStep* step)
{
    m_step = step;
    m_currentArgument = -1;
    ClearButtons();
    if (!step)
        return;
    auto set = [&](int column, const char* caption, bool enabled = true) {
        if (m_grid)
            m_grid->SetPushButtonCell(kButtonRow, ROWCOL(column), BKWLang.Get(caption), enabled);
    };
    switch (step->m_commandId) {
    case loadVereRivoz:
    case SubroutineCommand::ReturnNow:
        set(2, "Refresh Arguments");
        break;
    // Falls through, so these two commands get four buttons: the picker in column 5 plus Add,
    // Remove and Edit in columns 2 to 4.
    case 2181:
    case 2182:
        set(5, "Add using Column Picker");
        [[fallthrough]];
    case 2107:
    case SubroutineCommand::DefineInputs:
    case SubroutineCommand::DefineReturns:
        set(2, "Add");
        set(3, "Remove", false);
        set(4, "Edit", false);
        break;
    default:
        break;
    }
    Draw();
}

void GridStepEditWrapper::ClearButtons()
{
    if (!m_grid)
        return;
    for (ROWCOL col = kFirstButtonColumn; col < kFirstButtonColumn + 4; ++col) {
        m_grid->ClearCells(CGXRange(kButtonRow, col));
        m_grid->SetCellReadOnly(kButtonRow, col, true);
    }
}

void GridStepEditWrapper::Clear()
{
    ClearButtons();
    if (m_grid) {
        m_grid->SetCellText(kTitleRow, 2, CString());
        m_grid->SetCellText(kCommentRow, 2, CString());
    }
    m_step = nullptr;
    m_rows.clear();
    m_currentArgument = -1;
    Draw();
}

void GridStepEditWrapper::RefreshArguments()
{
    if (!m_step)
        return;
    if (m_grid) {
        m_grid->SetScrollBarMode(SB_BOTH, 8);
        m_grid->SetCellText(kTitleRow, 2, m_step->m_title);
        m_grid->SetCellText(kCommentRow, 2, m_step->m_comment);
    }
    // Every row starts from defaults, so a cell kind or choice list from the previous step cannot
    // linger. The vector must have its full size before the loop, since SetValueCellKind and
    // SetValueCellChoices ignore an index past its end.
    m_rows.assign(size_t(m_step->GetArgumentCount()), ArgumentRow());
    for (int i = 0; i < m_step->GetArgumentCount(); ++i) {
        MPArguement& argument = *m_step->GetArgumentAt(i);
        // This command's first argument is shown with eight decimals; the change is made on the
        // argument itself and precedes the reading of its display text.
        if (m_step->m_commandId == computeCteScale && i == 0) {
            if (auto* cte = dynamic_cast<MPDoubleArguement*>(&argument))
                cte->m_decimals = 8;
        }
        ArgumentRow& row = m_rows[size_t(i)];
        row.number = i;
        row.type = MPWrapper::TranslateCommandName(argument.GetTypeName());
        row.label = MPWrapper::TranslateCommandName(argument.GetLabel());
        // A result has no source or value to choose, so both columns show the same text and the
        // mode handling below is skipped.
        if (argument.GetResultFlag()) {
            row.resultOnly = true;
            row.mode = row.value = BKWLang.Get("Result Only");
            row.cell = ValueCell::none;
            continue;
        }
        row.modes.Copy(argument.GetAllowedModes());
        // Setting the argument's own mode again lets it ask for its value cell; the request
        // reaches this row through m_host and SetValueCellKind or SetValueCellChoices.
        SetArgumentMode(i, argument.GetMode());
        RefreshArgumentRow(i);
    }
    Draw();
    if (m_grid) { // the title and comment rows take the height of their texts
        m_grid->ResizeRowHeightsToFit(CGXRange(kTitleRow, 0, kCommentRow, CGXRange::kMax));
        m_grid->SetScrollBarMode(SB_BOTH, 10);
    }
}

void GridStepEditWrapper::UseStepPropertiesRules()
{
    m_processor->UseStepPropertiesRules();
}

// keepValues reaches only the Run branch; the other two rebuild without it. Other commands go
// straight to RefreshArguments.
bool GridStepEditWrapper::RefreshSpecialArguments(bool keepValues)
{
    if (!m_step)
        return false;
    if (m_step->m_commandId == SubroutineCommand::Run)
        m_processor->RefreshSubroutineArguments(m_step, keepValues);
    else if (m_step->m_commandId == SubroutineCommand::ReturnNow)
        m_processor->RefreshReturnArguments(m_step);
    else if (m_step->m_commandId == loadVereRivoz)
        GridStepArgProcessor::LoadVereRivozArguments(m_step, m_processor->UsesStepPropertiesRules());
    RefreshArguments();
    return true;
}

ROWCOL GridStepEditWrapper::GetCurrentArgumentColumn() const
{
    ROWCOL row = 0, column = 5;
    if (const CGridControl* arguments = GetArgumentGrid(); !arguments || !arguments->GetCurrentCell(row, column))
        return 5;
    return column;
}

void GridStepEditWrapper::SetCurrentArgument(int index, ROWCOL column)
{
    // An index outside the step's arguments becomes -1, which leaves the grid's current cell alone
    // but still updates the buttons.
    m_currentArgument = (m_step && index >= 0 && index < m_step->GetArgumentCount()) ? index : -1;
    if (CGridControl* arguments = GetArgumentGrid(); arguments && m_currentArgument >= 0) {
        const bool locked = arguments->LockUpdate();
        arguments->SetCurrentCell(kFirstArgumentRow + ROWCOL(m_currentArgument), column);
        arguments->LockUpdate(locked);
    }
    EnableRemoveAndEdit();
}

bool GridStepEditWrapper::ArgumentGridActive() const
{
    // Being the current cell is not enough: the control in it must also be active, otherwise
    // OnEditEnded treats the edit as one of the step grid's.
    if (!m_grid || !m_grid->IsCurrentCell(kArgumentGridRow, 1))
        return false;
    CGXControl* control = m_grid->GetControl(kArgumentGridRow, 1);
    return control && control->IsActive();
}

void GridStepEditWrapper::UpdateButtonStates()
{
    if (!m_step)
        return;
    CGridControl* arguments = GetArgumentGrid();
    ROWCOL row = 0, col = 0;
    const bool current = ArgumentGridActive() && arguments && arguments->GetCurrentCell(row, col);
    // A title row gives -1 from ArgumentOfRow, so with three arguments grid rows 2 to 4 select 0
    // to 2 and rows 0, 1 and 5 select none.
    m_currentArgument = current && int(ArgumentOfRow(row)) < m_step->GetArgumentCount() ? ArgumentOfRow(row) : -1;
    EnableRemoveAndEdit();
}

MPArguement* GridStepEditWrapper::ArgumentAt(int index) const
{
    return m_step ? m_step->GetArgumentAt(index) : nullptr;
}

void GridStepEditWrapper::RefreshArgumentRow(int index)
{
    MPArguement* argument = ArgumentAt(index);
    // A negative index turns into a huge size_t and fails the size test as well. Result-only rows
    // keep the fixed text RefreshArguments gave them.
    if (!argument || size_t(index) >= m_rows.size() || m_rows[size_t(index)].resultOnly)
        return;
    m_rows[size_t(index)].value = argument->GetDisplayText();
    m_rows[size_t(index)].mode = argument->GetMode();
    if (CGridControl* arguments = GetArgumentGrid())
        DrawArgumentRow(*arguments, m_rows[size_t(index)], kFirstArgumentRow + ROWCOL(index));
}

bool GridStepEditWrapper::SetArgumentMode(int index, const CString& mode)
{
    MPArguement* argument = ArgumentAt(index);
    if (!argument)
        return false;
    // The old reference is dropped before the new mode is set; only the mode "Reference" keeps it.
    if (mode != "Reference")
        argument->ClearReference();
    argument->SetMode(index, index, mode, m_host);
    RefreshArgumentRow(index);
    return true;
}

void GridStepEditWrapper::SetValueCellKind(int index, int state)
{
    if (size_t(index) >= m_rows.size())
        return;
    if (state == 0 || state == 1) { // another state leaves the control
        m_rows[size_t(index)].cell = state == 0 ? ValueCell::edit : ValueCell::editWithButton;
        m_rows[size_t(index)].choices.RemoveAll();
    }
    RefreshArgumentRow(index);
}

void GridStepEditWrapper::SetValueCellChoices(int index, const CStringArray& choices, const CString& current)
{
    if (size_t(index) >= m_rows.size())
        return;
    m_rows[size_t(index)].cell = ValueCell::choice;
    m_rows[size_t(index)].choices.Copy(choices);
    if (CGridControl* arguments = GetArgumentGrid(); arguments && choices.GetSize() > 0)
        arguments->SetComboCell(kFirstArgumentRow + ROWCOL(index), 5, choices, ChoiceIndex(choices, current));
    RefreshArgumentRow(index);
}

bool GridStepEditWrapper::OnModeChosen(int index, const CString& mode)
{
    return SetArgumentMode(index, mode);
}

bool GridStepEditWrapper::OnValueChosen(int index, const CString& text)
{
    if (MPArguement* argument = ArgumentAt(index)) {
        argument->SetChoice(text);
        RefreshArgumentRow(index);
    }
    return true;
}

bool GridStepEditWrapper::OnEditEnded(ROWCOL row, ROWCOL col, int index)
{
    if (ArgumentGridActive())
        return SetArgumentValueText(index, GetArgumentGrid()->GetValueRowCol(row, col));
    return OnStepTextEdited(row, col, m_grid ? m_grid->GetValueRowCol(row, col) : CString());
}

bool GridStepEditWrapper::OnHotSpotEditEnded(ROWCOL row, ROWCOL col, int index)
{
    CGridControl* arguments = GetArgumentGrid();
    return arguments && AcceptArgumentText(index, arguments->GetValueRowCol(row, col));
}

bool GridStepEditWrapper::OnStepTextEdited(ROWCOL row, ROWCOL col, const CString& text)
{
    if (!m_step)
        return true;
    if (row == kTitleRow)
        m_step->m_title = text;
    else if (row == kCommentRow)
        m_step->m_comment = text;
    // Posted rather than sent, so the host handles it after this handler has returned. The
    // parameters carry the edited row and column.
    if (m_host)
        m_host->PostMessage(WM_MP_STEP_TEXT_CHANGED, WPARAM(row), LPARAM(col));
    Draw();
    return true;
}

bool GridStepEditWrapper::SetArgumentValueText(int index, const CString& text)
{
    MPArguement* argument = ArgumentAt(index);
    if (!argument)
        return false;
    const bool accepted = argument->SetValueText(text) != 0;
    // Redrawn after a refusal too, so the cell returns to the argument's own text instead of
    // keeping the rejected input.
    RefreshArgumentRow(index);
    return accepted;
}

bool GridStepEditWrapper::AcceptArgumentText(int index, const CString& text)
{
    MPArguement* argument = ArgumentAt(index);
    if (!argument)
        return false;
    const bool accepted = argument->AcceptEditedText(text) != 0;
    RefreshArgumentRow(index);
    return accepted;
}

CString GridStepEditWrapper::GetSubroutinePath() const
{
    auto* path = m_step ? m_step->GetArgumentAs<MPArgReturnString>(0, 103, true) : nullptr;
    return path ? path->m_value : CString();
}

bool GridStepEditWrapper::OnHotSpotClicked(int index)
{
    return EditArgument(index);
}

bool GridStepEditWrapper::EditArgument(int index)
{
    MPArguement* argument = ArgumentAt(index);
    if (!argument)
        return false;
    // For Run, argument 0 names the sub-plan, so a change of it can change which inputs and
    // returns follow.
    const bool subroutinePath = m_step->m_commandId == SubroutineCommand::Run && index == 0;
    const CString before = subroutinePath ? GetSubroutinePath() : CString();
    argument->Edit();
    RefreshArgumentRow(index);
    // The path is compared after the edit: a nonzero result of NameCompare asks the rebuild to
    // keep the values entered so far, zero does not.
    if (subroutinePath)
        RefreshSpecialArguments(StringHelper::NameCompare(before, GetSubroutinePath()) != FALSE);
    Delay(200);
    Draw();
    return true;
}

bool GridStepEditWrapper::OnButtonClicked(ROWCOL, int column)
{
    if (!m_step)
        return false;
    switch (column) {
    case 2:
        if (m_step->m_commandId == loadVereRivoz || m_step->m_commandId == SubroutineCommand::ReturnNow)
            RefreshSpecialArguments(false);
        else
            m_processor->AddArgument(m_step);
        break;
    case 3:
        m_processor->RemoveArgument(m_step);
        break;
    case 4:
        m_processor->EditArgumentDefinition(m_step);
        break;
    case 5:
        m_processor->AddColumnArguments(m_step);
        break;
    default:
        break;
    }
    return true;
}

void GridStepEditWrapper::EnableRemoveAndEdit()
{
    if (!m_step || !m_grid)
        return;
    const int protectedCount = GridStepArgProcessor::ProtectedCount(m_step->m_commandId);
    if (protectedCount < 0)
        return;
    // Arguments below protectedCount cannot be removed or edited here. With a count of 2, argument
    // 1 leaves both buttons locked and argument 2 opens them; no current argument, -1, locks them
    // for any count.
    const bool enabled = m_currentArgument >= protectedCount;
    for (ROWCOL col : {kFirstButtonColumn + 1, kFirstButtonColumn + 2})
        m_grid->SetCellReadOnly(kButtonRow, col, !enabled);
    m_grid->RedrawCells();
}
