#pragma once
// "Step Properties" (modal): one step's title and comment, and its arguments in a grid whose value
// source and value are changed in place. For the commands whose argument lists are not fixed it
// also adds, removes and redefines arguments and rebuilds them from their source (a VereRivoz file,
// a sub-plan, the plan's return step, a database table). Argument changes act on the step at once;
// the title and comment are taken only on OK.
#include "controls/grid/CGridControl.h"
#include "platform/grid/GridDialog.h"
#include "plans/editor/GridStepEditWrapper.h"
#include "res/resource.h"

class MPStep;

class DStepProperties : public GridDialog
{
public:
    static constexpr UINT IDD = IDD_STEP_PROPERTIES;
    // Argument i is in grid row i + kFirstArgumentRow.
    static constexpr ROWCOL kFirstArgumentRow = 2;

    explicit DStepProperties(MPStep& step, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

    void OnGridCellToggled(ROWCOL row, ROWCOL column, int state) override;
    void OnGridChoiceSelected(ROWCOL row, ROWCOL column, int kind, const CStringArray& choices,
                              const CString& current) override;
    // Remove and Edit follow the clicked row: enabled on the rows of arguments the author defined.
    void OnGridLButtonUp(int, UINT) override;

    CGridControl& GetGrid() { return m_grid; }

    CString m_title;
    CString m_comment;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    // The "Arguments" title row and the column captions.
    void FillHeaderRows();
    // Rewrites the argument rows from the step.
    void FillArguments();
    // Rewrites one argument's row; nothing for an index outside the list.
    void RefreshArgumentRow(int index);
    // The argument takes the mode text (a mode other than "Reference" drops its reference); false
    // for an index outside the list.
    bool ApplyMode(int index, const CString& mode);
    void UpdateButtons();
    int ArgumentOfRow(WPARAM row) const;
    CString CellText(WPARAM row, LPARAM column) const;

    void OnRefreshArguments();
    void OnAdd();
    void OnRemove();
    void OnEdit();
    void OnAddUsingColumnPicker();
    LRESULT OnMethodChosen(WPARAM row, LPARAM column);
    LRESULT OnValueChoiceChosen(WPARAM row, LPARAM column);
    LRESULT OnValueEdited(WPARAM row, LPARAM column);
    LRESULT OnHotSpotEdited(WPARAM row, LPARAM column);
    LRESULT OnValueButton(WPARAM row, LPARAM column);

    MPStep& m_step;
    CGridControl m_grid;
    GridStepEditWrapper m_arguments;
};
