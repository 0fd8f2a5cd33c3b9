#pragma once
// "Reference Selection": the plan's steps as rows and their arguments as cells, of which the author
// picks the one (or a step's result) that an argument in mode "Reference" takes its value from.
// Modal; the caller presets a reference it holds and reads the result after OK.
#include "controls/grid/CGridControl.h"
#include "platform/grid/GridDialog.h"
#include "platform/core/Arrays.h"
#include "res/resource.h"

#include <memory>

class CGridControlArchiver;
class MPWrapper;

class DRefBrowse : public GridDialog
{
public:
    static constexpr UINT IDD = IDD_REF_BROWSE;
    // The type code that admits a step's result.
    static constexpr WORD kStepResultType = 185;

    explicit DRefBrowse(MPWrapper* plan);
    ~DRefBrowse() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The argument the reference is for, which may not refer to itself.
    void SetEditedArgument(int step, int argument);
    bool IsEditedArgument(int step, int argument) const { return step == m_editedStep && argument == m_editedArgument; }
    bool IsTypeAccepted(int typeCode) const;
    void FillGrid();
    CGridControl& GetGrid() { return m_grid; }

    // A click selects the cell under it when it may be referred to; a double click on such a cell
    // closes the dialog as OK.
    void OnGridLButtonUp(int, UINT) override;
    bool CanGridDblClk() override;

private:
    // The fields, in this order.
    MPWrapper* m_plan;
    CGridControl m_grid;
    int m_widestStep = 0;

public:
    int m_resultStep = 0;
    int m_resultArgument = 0; // -1: the step's result
    CWordArray m_acceptedTypes;
    bool m_hasSelection = false;
    int m_selectedStep = 0;
    int m_selectedArgument = 0;

protected:
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    void SetColumnHeaders();
    // The step and argument of the grid's current cell; false when there is none.
    bool CurrentCell(int& step, int& argument) const;
    // Whether the author may pick that cell (the checks of a click).
    bool IsSelectable(int step, int argument) const;

    int m_gridTop = 0;
    int m_editedStep = -1;
    int m_editedArgument = -1;
    // The grid's layout file in the persistence folder, and the layout read from it or written to it.
    CString m_layoutFile = "MPGridRefBrowser.cfg";
    // Empty unless a stored layout was read: such a layout keeps its row heights.
    std::unique_ptr<CGridControlArchiver> m_layout;
};
