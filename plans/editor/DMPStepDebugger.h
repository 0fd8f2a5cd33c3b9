#pragma once
// "MP Watcher": a running record of the steps a plan executes. Each time the run arrives at a step
// or stores its result, the step's block of grid rows is written: its title, comment and every
// argument with type, description, value source and current value. The newest block is highlighted;
// older ones stay above it, up to a maximum number of blocks. The window only displays; it prints
// and exports its grid and searches its record.
#include "controls/grid/CGridControl.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "reports/print/CGXPrintSupportDialog.h"
#include "res/resource.h"

class MPStep;
class MPWrapper;

class DMPStepDebugger : public CGXPrintSupportDialog, public ModelessDialogHelper
{
public:
    static constexpr UINT IDD = IDD_MP_STEP_DEBUGGER;
    static constexpr int kDefaultMaxSteps = 1000;

    // One step's block of rows.
    class GridStepLayoutInfo : public CObject
    {
    public:
        int m_rowCount = -1; // the step's arguments + 2 when the block was made
        CString m_title;
        CString m_comment;
        int m_commandId = -1;
    };

    explicit DMPStepDebugger(ModelessDialogTracker* tracker);
    ~DMPStepDebugger() override;

    // Writes the block of the plan's step at the index: rewritten in place for the current step, else
    // appended (dropping the oldest blocks beyond the maximum) and highlighted. An index past the
    // plan's steps is ignored.
    void ShowStep(MPWrapper& plan, const int* index);
    // The run ended: the last block loses its highlight and the next step makes a new block.
    void EndRun();

    int GetCurrentStep() const { return m_currentStep; }
    int GetBlockCount() const { return int(m_blocks.GetSize()); }
    int GetMaxSteps() const { return m_maxSteps; }
    CGridControl& GetGrid() { return m_grid; }

    static int LoadMaxSteps();
    static void SaveMaxSteps(int maximum);

    // The next block (from the block cursor on) that passes every filter that is on; a value filter
    // also finds the next matching value row inside a block (after the row cursor). The match is
    // scrolled into view and its row selected; without one the cursors go back to 0 and it beeps.
    bool FindNext(bool titleOn, const CString& titlePattern, bool commentOn, const CString& commentPattern,
                  bool valueOn, const CString& valuePattern, bool typeOn, int commandId, int& blockCursor,
                  int& rowCursor);

    void OnExcelExport();
    void OnPdfExport();
    void OnOptions();
    void OnSearch();
    ModelessDialogTracker& GetSearchTracker() { return m_searchTracker; }

    // Printing: the grid prints its pages, without its column-header row.
    void OnPrint(CPrintDC* dc, CPrintInfo* info) override;
    void OnPrepareDC(CPrintDC* dc, CPrintInfo* info) override;
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    void OnBeginPrinting(CPrintDC* dc, CPrintInfo* info) override;
    void OnEndPrinting(CPrintDC* dc, CPrintInfo* info) override;

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    void PostNcDestroy() override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    void DropOldestBlock();
    ROWCOL WriteBlock(const MPWrapper& plan, const MPStep& step, int index, bool append);
    void SetBlockHighlight(bool on);

    CGridControl m_grid;
    int m_currentStep = -1;
    ROWCOL m_blockRow = 0;
    BKWObArray<GridStepLayoutInfo> m_blocks;
    int m_maxSteps = kDefaultMaxSteps;
    int m_buttonRowWidth = 0;
    int m_buttonGap = 0;
    int m_headerHeight = 0;
    ModelessDialogTracker m_searchTracker;
};
