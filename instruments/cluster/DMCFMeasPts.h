#pragma once
// The cluster bar's points panel: a grid of the points to measure (the bar fills it), the current group
// and point, the tracker commands for them, and the measurements the tracker reports for the current
// group: each is taken into its cluster point, compensated and evaluated, and shown in its row. Once
// every tie-in point is measured it locates the tracker on the part. A Shift- or Ctrl-click on a later
// row sets the end of an automatic run that measures the rows up to it one after another.
#include "instruments/cluster/ClusterGridPanel.h"
#include "olmarek/Vector.h"
#include "res/resource.h"

class DMCFMeasPts : public ClusterGridPanel
{
public:
    static constexpr UINT IDD = IDD_CLUSTER_POINTS;

    DMCFMeasPts();

    // The left button released over the grid, with the mouse flags.
    void OnGridLButtonUp(int, UINT flags) override;
    // A measurement of the tracker; only points of the current group count.
    void OnTargetMeasured(const TargetRef& point);
    // The interface program asks for the next point of a run.
    void OnInterfaceNext();
    // Fits the tracker's pose onto the tie-in points' nominals, weighted by their tie-in axes; on the
    // operator's acceptance moves the tracker and what follows it and evaluates the tie-in points.
    void LocateTracker();
    // A parallelism group whose points are all measured: its statistics in its row, and with advance the
    // next row made current.
    void ShowParallelismResult(int group, bool advance);
    // The position of adapter point kind 1 (base), 2 or 3 of the current point's adapter, placed by the
    // point's frame; false (after telling the operator, unless the frame is missing) when it has none.
    bool GetAdapterPointNominal(int kind, Vector& result);

    int m_currentOIR = 0;
    int m_runEndOIR = 0;

protected:
    int RunEndRow() const override;
    void ReadRowKeys(ROWCOL row) override;

private:
    void OnCurrentData();
    void OnReturn();
};
