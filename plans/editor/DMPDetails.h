#pragma once
// The whole plan as one printable grid: per step its number, title, command and notes, and per
// argument its index, type, description, value source ("Method") and value. Opened from the plan
// editor the value sources and values are edited in place, straight into the plan's arguments;
// otherwise it only shows. Modal.
#include "controls/grid/CGridControl.h"
#include "reports/print/CGXPrintSupportDialog.h"

#include <map>

class MPArguement;
class MPStep;
class MPWrapper;

class DMPDetails : public CGXPrintSupportDialog
{
public:
    DMPDetails(MPWrapper& plan, bool editable);

    BOOL OnInitDialog() override;
    // Fills the grid from the plan, once.
    void BuildGrid();

    CGridControl& GetGrid() { return m_grid; }
    // The step of a step, caption or argument row; null for other rows.
    MPStep* StepOfRow(ROWCOL row) const;

    // The hooks through which an argument asks for its value cell (column 6 of the row).
    void OnGridCellToggled(ROWCOL row, ROWCOL argument, int state) override;
    void OnGridChoiceSelected(ROWCOL row, ROWCOL argument, int kind, const CStringArray& choices,
                              const CString& current) override;

    void OnPrint(CPrintDC* dc, CPrintInfo* info) override;
    void OnPrepareDC(CPrintDC* dc, CPrintInfo* info) override;
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    // The column-header row is hidden while printing.
    void OnBeginPrinting(CPrintDC* dc, CPrintInfo* info) override;
    void OnEndPrinting(CPrintDC* dc, CPrintInfo* info) override;

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;

private:
    void AppendStep(int index, MPStep& step);
    // Columns 5 and 6 of an argument row; the read-only view may append rows for further value lines.
    void FillArgumentCells(ROWCOL row, int index, MPArguement& argument);
    // The argument that column 2 of the row names; null when it names none of the row's step.
    MPArguement* ArgumentOfRow(ROWCOL row, int& index) const;
    // Clears the reference for any mode but "Reference", then lets the argument take the mode.
    void ApplyMode(ROWCOL row, int index, const CString& mode);
    void RefreshArgumentRow(ROWCOL row);
    CString CellText(WPARAM row, LPARAM column) const;
    // The cell's text given to the argument; a refused text is said and the row shows the old value.
    LRESULT TakeTypedText(WPARAM row, LPARAM column, int (MPArguement::*take)(const CString&), bool refreshFirst);

    LRESULT OnMethodChosen(WPARAM row, LPARAM column);
    LRESULT OnValueChoiceChosen(WPARAM row, LPARAM column);
    LRESULT OnValueEdited(WPARAM row, LPARAM column);
    LRESULT OnValueButton(WPARAM row, LPARAM column);
    LRESULT OnHotSpotEdited(WPARAM row, LPARAM column);

    CGridControl m_grid;
    MPWrapper& m_plan;
    bool m_editable;
    std::map<ROWCOL, MPStep*> m_rowSteps;
    int m_headerHeight = 0;
};
