#pragma once
// The plan editor (modeless): the plan's steps as a list, the selected step in the step editor, and
// the commands that add, move, copy, delete, comment out and mark steps, load, save and run the plan
// and set its password. The editor owns the plan it edits; running runs a copy.
#include "controls/common/CSplitterControl.h"
#include "controls/grid/CGridControl.h"
#include "platform/grid/GridDialog.h"
#include "olmarek/ui/DialogHotkeyHelper.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "plans/editor/CustomPaintManagerHolder.h"
#include "plans/editor/GridStepEditWrapper.h"
#include "platform/ui/CFont.h"
#include "platform/ui/docking/CExtMenuControlBar.h"
#include "platform/ui/docking/CExtPaintManager.h"

#include <memory>

class DMPFunctionTree;
class MPWrapper;

class DMPEditor : public GridDialog
{
    DECLARE_DYNAMIC(DMPEditor)
public:
    class StepListFancyList;

    explicit DMPEditor(MPWrapper* plan);
    ~DMPEditor() override;

    // Binds the step list.
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // Enter: saves, and closes only when the save succeeded.
    void OnOK() override;
    // Escape: as Exit.
    void OnCancel() override { OnExit(); }
    // Forgets the step editor's step, closes the function tree, leaves the plan and the command
    // profile; the window then goes, and the plan with it.
    BOOL DestroyWindow() override;

    // The menu bar sees every message first; then F2, F3 and F5 press Save, Add Step and Run (the
    // hotkey helper); Up, Down and Delete in the step list move the selection and delete the step.
    BOOL PreTranslateMessage(MSG* msg) override;
    // A right click in the step list: the step popup.
    void OnContextMenu(CWnd* wnd, CPoint point) override;

    // The hooks through which an argument asks for its value cell.
    void OnGridCellToggled(ROWCOL row, ROWCOL column, int state) override;
    void OnGridChoiceSelected(ROWCOL row, ROWCOL column, int kind, const CStringArray& choices,
                              const CString& current) override;
    // A click in the step grid: its row is the author's current argument.
    void OnGridLButtonUp(int, UINT) override;

    // "[3] REM Make a Integer   <notes>" and the other forms of a step's line.
    CString FormatStepLine(int index) const;
    // The list anew; with scroll the selected line is brought into view.
    void FillStepList(bool scroll = true);
    // The step of the selected line goes to the step editor (none: it is cleared).
    void SelectStep();
    // Inserts a new step of the catalogue node at index (what the function tree's inserts do).
    bool InsertCatalogStep(int index, int nodeIndex);

    MPWrapper& GetPlan() const { return *m_plan; }
    CExtMenuControlBar& GetMenuBar() { return m_menuBar; }
    CSplitterControl& GetSplitter() { return m_splitter; }
    GridStepEditWrapper& GetStepEditor() { return m_stepEditor; }
    CGridControl& GetStepGrid() { return m_grid; }
    StepListFancyList& GetStepList() const { return *m_stepList; }
    int GetSelectedStep() const { return m_selected; }
    bool IsModified() const { return m_modified; }

    // The function tree of this editor, or null.
    DMPFunctionTree* GetFunctionTree() const { return m_functionTree; }
    ModelessDialogTracker& GetSdkViewerTracker() { return m_sdkViewerTracker; }
    void ForgetFunctionTree() { m_functionTree = nullptr; }

    // Commands (buttons, menu and step popup).
    void OnAddStep();
    void OnNewMP();
    void OnSave();
    void OnSaveAs();
    void OnLoad();
    void OnClear();
    void OnRun();
    void OnExit();
    void OnMoveUp();
    void OnMoveDown();
    void OnDeleteStep();
    void OnCopyStep();
    void OnPasteStep();
    void OnToggleRem();
    void OnToggleBreakpoint();
    void OnClearAllRem();
    void OnClearAllBreakpoints();
    void OnSetPassword();
    void OnRemovePassword();
    // The plan detail view, editable, after the password gate; the plan counts as modified after it.
    void OnDetailedView();
    // The SDK code viewer of the plan (the open one comes to the front).
    void OnSdkCode();
    // Opens a new editor on the plan that the selected Run Subroutine step calls.
    void OnEditSubroutine();
    // A double click in the step list: the selected step's properties dialog.
    void OnStepProperties();
    // The step popup at a screen point (nothing without a selected step).
    void ShowStepMenu(CPoint point);

protected:
    void PostNcDestroy() override;
    // The window's place is restored when it is first shown and kept when it goes.
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    // Once laid out: the list, its group box and the splitter stretch down, the grid to the right
    // and down, by the distances measured at the start.
    void OnSize(UINT type, int cx, int cy) override;
    // A button's tip is its caption; other controls have none.
    virtual void OnToolTipText(UINT id, NMHDR* header, LRESULT* result);
    // The splitter's SPN_SIZED: the panes either side follow the bar. A non-client activation is
    // swallowed while a drop-down list of the grid is open (GXDiscardNcActivate).
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void MeasureLayout();
    // The list and its group box widen by delta; the grid's left edge moves by delta.
    void MoveSplitterPanes(int delta);
    // The bar goes back to where it was left, and the panes follow it.
    void RestoreSplitter();
    void OnStepListClick(NMHDR* header, LRESULT* result);
    void OnStepListDoubleClick(NMHDR* header, LRESULT* result);
    LRESULT OnInitMenuPopup(WPARAM menu, LPARAM);
    void OnUpdateRemovePassword(CCmdUI* ui);
    void OnUpdateFileCommand(CCmdUI* ui);
    void OnUpdateRun(CCmdUI* ui);
    // Moves the step list's selection by one line.
    void MoveSelection(int delta);
    LRESULT OnStepTextChanged(WPARAM, LPARAM);
    // The step grid's cells: wparam the row, lparam the column.
    LRESULT OnMethodChosen(WPARAM row, LPARAM column);
    LRESULT OnValueChosen(WPARAM row, LPARAM column);
    LRESULT OnEditEnded(WPARAM row, LPARAM column);
    LRESULT OnHotSpotEditEnded(WPARAM row, LPARAM column);
    LRESULT OnHotSpotPressed(WPARAM row, LPARAM column);
    LRESULT OnButtonPressed(WPARAM row, LPARAM column);
    CString CellText(WPARAM row, LPARAM column) const;
    // The step list's selected line, or -1.
    int ReadSelection() const;
    // Asks whether to save although a Define Subroutine step is out of place; true to save.
    bool ValidateBeforeSave() const;
    MPWrapper* m_plan;
    CGridControl m_grid;
    GridStepEditWrapper m_stepEditor;
    std::unique_ptr<StepListFancyList> m_stepList;
    CSplitterControl m_splitter;
    // The menu bar (control 4683, menu 843) drawn with the editor's own Office 2003 paint manager.
    CCustomPaintManagerHolder<CExtMenuControlBar> m_menuBar;
    CExtPaintManagerOffice2003 m_menuBarPainter;
    CFont m_groupFont; // bold, for "Step List"
    ModelessDialogTracker m_sdkViewerTracker;
    DMPFunctionTree* m_functionTree = nullptr;
    // F2, F3 and F5, as the button captions name them.
    CDialogHotkeyHelper m_hotkeys;
    int m_selected = 0;
    int m_copied = -1;
    bool m_modified = false;
    bool m_initialised = false;
    int m_gridBottomGap = 0;
    int m_listBottomGap = 0;
    int m_groupBelowList = 0;
    int m_gridRightGap = 0;
    bool m_placed = false;
};
