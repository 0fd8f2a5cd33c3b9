#pragma once
// The step editor of the plan editor: the selected step's title, comment and command buttons in the
// step grid, and in the argument grid nested in its cell (4, 1) one row per argument (number, type,
// label, value source, value), and what the author does in them. It keeps what the grids show and
// writes it into them; the host hands the grids' cell messages back here.
#include "plans/arguments/MPArguement.h"
#include "platform/core/Arrays.h"
#include "platform/grid/CGXRange.h"
#include "platform/ui/CWnd.h"

#include <memory>
#include <vector>

class CGridControl;
class CGridControlArchiver;
class GridStepArgProcessor;
class MPStep;

class GridStepEditWrapper : public CObject
{
public:
    // The control of a row's value cell, as the argument asks for it.
    enum class ValueCell { edit, editWithButton, choice, none };
    struct ArgumentRow {
        int number = 0;
        CString type;
        CString label;
        CString mode;
        CStringArray modes;
        CString value;
        ValueCell cell = ValueCell::edit;
        CStringArray choices;
        bool resultOnly = false;
    };
    // The buttons of row 3, columns 2 to 5.
    static constexpr ROWCOL kFirstButtonColumn = 2;

    // The step grid's rows: title, comment, the buttons, then the argument grid covering rows 4 to 17.
    static constexpr ROWCOL kTitleRow = 1;
    static constexpr ROWCOL kCommentRow = 2;
    static constexpr ROWCOL kButtonRow = 3;
    static constexpr ROWCOL kArgumentGridRow = 4;
    // The argument grid's rows: the "Arguments" title, the column titles, then argument i in row
    // kFirstArgumentRow + i.
    static constexpr ROWCOL kFirstArgumentRow = 2;

    // stepGrid: the host's grid window, not owned; null for a host that draws the argument rows
    // in a grid of its own.
    explicit GridStepEditWrapper(CGridControl* stepGrid);
    ~GridStepEditWrapper() override;

    // Remembers the host, which receives the grids' hooks and messages, and attaches the step grid
    // to the host's dialog item gridControlId; puts the cell controls on it, whose nested grid
    // becomes the argument grid, lays both out (from their layout files when these read back) and
    // shows in them what the editor holds from then on. Without a step grid only the host is kept.
    void Initialize(UINT gridControlId, GridDialog* host);
    CGridControl* GetGrid() const { return m_grid; }
    // The grid shown in cell (4, 1) of the step grid; null before Initialize.
    CGridControl* GetArgumentGrid() const { return GetCellGrid(kArgumentGridRow, 1); }
    // The grid a cell of the step grid shows; null when it shows none.
    CGridControl* GetCellGrid(ROWCOL row, ROWCOL col) const;
    // Writes the step grid's layout (widths, heights, styles) to "MPGridStepEditor.cfg" and the
    // argument grid's to "MPGridEmbeddedStepEditor.cfg" in the persistence folder, which Initialize
    // reads back; a file that cannot be written is skipped.
    void SaveLayouts() const;
    // The argument of an argument grid row, -1 above the arguments.
    static int ArgumentOfRow(ROWCOL row) { return row >= kFirstArgumentRow ? int(row - kFirstArgumentRow) : -1; }

    void ShowStep(MPStep* step);
    void Clear();
    void RefreshArguments();
    // Rebuilds the arguments that follow other data (a sub-plan's inputs and returns, the last
    // step's returns), then the rows; false without a step.
    bool RefreshSpecialArguments(bool keepValues);
    // The argument changes follow the step properties dialog's rules (GridStepArgProcessor).
    void UseStepPropertiesRules();

    MPStep* GetStep() const { return m_step; }
    const std::vector<ArgumentRow>& GetRows() const { return m_rows; }

    // The row the author is in (argument index), -1 for none; decides Remove and Edit. Setting it
    // moves the argument grid's current cell to the argument's value.
    void SetCurrentArgument(int index, ROWCOL column = 5);
    // The argument grid's current column; 5 (the value) when it has no current cell.
    ROWCOL GetCurrentArgumentColumn() const;
    int GetCurrentArgument() const { return m_currentArgument; }
    // After a left-button release in a grid: the argument grid's current row, while that grid is
    // the step grid's active cell, decides Remove and Edit.
    void UpdateButtonStates();

    // Cell messages of the grids (argument index = argument grid row - 2).
    bool OnModeChosen(int index, const CString& mode);
    bool OnValueChosen(int index, const CString& text);
    // The end of an edit: in the argument grid while it is the step grid's active cell (the value
    // of argument index; false when refused, and the host says "Invalid Entry"), else in the step
    // grid (the title in row 1, the comment in row 2; the host is told to refresh its step list).
    bool OnEditEnded(ROWCOL row, ROWCOL col, int index);
    bool OnHotSpotEditEnded(ROWCOL row, ROWCOL col, int index);
    // A typed value; false when the argument refuses it.
    bool SetArgumentValueText(int index, const CString& text);
    bool AcceptArgumentText(int index, const CString& text);
    // The button of an edit-with-button cell: the argument's own editing.
    bool OnHotSpotClicked(int index);
    bool EditArgument(int index);
    // A push button of row 3 (columns 2 to 5; the row is not used); false without a step.
    bool OnButtonClicked(ROWCOL row, int column);

    // What the arguments ask of their value cells (the host forwards its grid hooks here).
    bool SetArgumentMode(int index, const CString& mode);
    void SetValueCellKind(int index, int state);
    void SetValueCellChoices(int index, const CStringArray& choices, const CString& current);

    // The argument grid's default layout: five columns of 30, 80, 250, 175 and 150 pixels under the
    // "Arguments" title and the column titles (frozen), column 0 hidden, no argument rows.
    static void LayOutArgumentColumns(CGridControl& grid);
    // Writes an argument row into columns 1 to 5 of a grid row: number, type, label, the mode
    // drop-down and the value cell the argument asks for ("Result Only" for a returned value); edit
    // cells size themselves to their text when autoSize is set.
    static void DrawArgumentRow(CGridControl& grid, const ArgumentRow& row, ROWCOL gridRow, bool autoSize = false);

private:
    // The index of the first text equal to the text (exact), 0 when none is.
    static int ChoiceIndex(const CStringArray& texts, const CString& text);
    MPArguement* ArgumentAt(int index) const;
    // Empties the button row.
    void ClearButtons();
    void RefreshArgumentRow(int index);
    void EnableRemoveAndEdit();
    CString GetSubroutinePath() const;
    bool OnStepTextEdited(ROWCOL row, ROWCOL col, const CString& text);
    // Whether the argument grid is the step grid's active cell control.
    bool ArgumentGridActive() const;
    void LayOutStepGrid();
    void LayOutArgumentGrid();
    // Writes the title, comment, buttons and argument rows into the grids.
    void Draw();

    MPStep* m_step = nullptr;
    CGridControl* m_grid;
    // The layouts of the argument grid and the step grid, as last read or written.
    std::unique_ptr<CGridControlArchiver> m_argumentLayout;
    std::unique_ptr<CGridControlArchiver> m_stepLayout;
    CString m_argumentLayoutFile = "MPGridEmbeddedStepEditor.cfg";
    CString m_stepLayoutFile = "MPGridStepEditor.cfg";
    GridDialog* m_host = nullptr;
    std::unique_ptr<GridStepArgProcessor> m_processor;
    std::vector<ArgumentRow> m_rows;
    int m_currentArgument = -1;
};

// Sent to the host after the step's title or comment changed.
constexpr UINT WM_MP_STEP_TEXT_CHANGED = 1180;
