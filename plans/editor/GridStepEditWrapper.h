#pragma once
// The step editor of the plan editor: the selected step's title, comment, command buttons and one
// row per argument (number, type, label, value source, value), and what the author does in them.
// It keeps what the step grid shows; the grid view draws these rows and hands edits back here.
#include "plans/arguments/MPArguement.h"
#include "platform/core/Arrays.h"
#include "platform/grid/CGXRange.h"
#include "platform/ui/CWnd.h"

#include <array>
#include <memory>
#include <vector>

class CGridControl;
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
    struct Button {
        CString caption; // empty: no button in that place
        bool enabled = true;
    };
    // The buttons of row 3, columns 2 to 5.
    static constexpr int kFirstButtonColumn = 2;

    // The grid's rows: title, comment, the buttons, the "Arguments" title, the column titles, then
    // argument i in row kFirstArgumentRow + i.
    static constexpr ROWCOL kTitleRow = 1;
    static constexpr ROWCOL kCommentRow = 2;
    static constexpr ROWCOL kButtonRow = 3;
    static constexpr ROWCOL kFirstArgumentRow = 6;

    // host: the window that owns the grid and receives its hooks and messages.
    GridStepEditWrapper(GridDialog& host, CWnd& hostWindow);
    ~GridStepEditWrapper() override;

    // Lays the grid out and shows in it what the editor holds from then on.
    void Initialize(CGridControl& grid);
    CGridControl* GetGrid() const { return m_grid; }
    // Writes the grid's layout (widths, heights, styles) to "MPGridStepEditor.cfg" in the persistence
    // folder, which Initialize reads back; nothing when it cannot be written.
    void SaveLayouts() const;
    // The argument of a grid row, -1 above the arguments.
    static int ArgumentOfRow(ROWCOL row) { return row >= kFirstArgumentRow ? int(row - kFirstArgumentRow) : -1; }

    void ShowStep(MPStep* step);
    void Clear();
    void RefreshArguments();
    // Rebuilds the arguments that follow other data (a sub-plan's inputs and returns, the last
    // step's returns), then the rows; false without a step.
    bool RefreshSpecialArguments(bool keepValues);

    MPStep* GetStep() const { return m_step; }
    const CString& GetTitle() const { return m_title; }
    const CString& GetComment() const { return m_comment; }
    const std::vector<ArgumentRow>& GetRows() const { return m_rows; }
    const std::array<Button, 4>& GetButtons() const { return m_buttons; }

    // The row the author is in (argument index), -1 for none; decides Remove and Edit.
    void SetCurrentArgument(int index);
    int GetCurrentArgument() const { return m_currentArgument; }

    // Cell messages of the grid (argument index = grid row - 2).
    bool OnModeChosen(int index, const CString& mode);
    bool OnValueChosen(int index, const CString& text);
    // The title (row 1) or comment (row 2) edited; tells the host to refresh its step list.
    bool OnStepTextEdited(int row, const CString& text);
    // A typed value; false when the argument refuses it (the host says "Invalid Entry").
    bool SetArgumentValueText(int index, const CString& text);
    bool AcceptArgumentText(int index, const CString& text);
    // The button of an edit-with-button cell: the argument's own editing.
    bool EditArgument(int index);
    // A push button of row 3 (columns 2 to 5); false without a step.
    bool OnButtonClicked(int column);

    // What the arguments ask of their value cells (the host forwards its grid hooks here).
    bool SetArgumentMode(int index, const CString& mode);
    void SetValueCellKind(int index, int state);
    void SetValueCellChoices(int index, const CStringArray& choices, const CString& current);

    // Writes an argument row into columns 1 to 5 of a grid row: number, type, label, the mode
    // drop-down and the value cell the argument asks for ("Result Only" for a returned value).
    static void DrawArgumentRow(CGridControl& grid, const ArgumentRow& row, ROWCOL gridRow);

private:
    MPArguement* ArgumentAt(int index) const;
    void RefreshArgumentRow(int index);
    void UpdateButtonStates();
    CString GetSubroutinePath() const;
    // Writes the title, comment, buttons and argument rows into the grid.
    void Draw();

    MPStep* m_step = nullptr;
    CGridControl* m_grid = nullptr;
    GridDialog& m_host;
    CWnd& m_hostWindow;
    std::unique_ptr<GridStepArgProcessor> m_processor;
    CString m_title;
    CString m_comment;
    std::vector<ArgumentRow> m_rows;
    std::array<Button, 4> m_buttons;
    int m_currentArgument = -1;
};

// Sent to the host after the step's title or comment changed.
constexpr UINT WM_MP_STEP_TEXT_CHANGED = 1180;
