#pragma once
// "MP Watcher": a running record of the steps a plan executes. Each time the run arrives at a step
// or stores its result, the step's block of grid rows is written: its title, comment and every
// argument with type, description, value source and current value. The newest block is highlighted;
// older ones stay above it, up to a maximum number of blocks. The window only displays.
#include "controls/grid/CGridControl.h"
#include "controls/grid/GridDialog.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "res/resource.h"

class MPStep;
class MPWrapper;

class DMPStepDebugger : public GridDialog, public ModelessDialogHelper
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
    int m_bottomMargin = 0;
    int m_sideMargin = 0;
};
