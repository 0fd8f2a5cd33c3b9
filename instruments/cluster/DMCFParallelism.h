#pragma once
// "Parallelism Measurement": the cluster bar's panel for a parallelism group, one row per point. Each
// accepted measurement is compensated and evaluated, and the spread of the group's distances from its
// nominal plane is shown as statistics; "Done" hands the result back to the points panel.
#include "instruments/cluster/ClusterGridPanel.h"
#include "res/resource.h"

class DMCFParallelism : public ClusterGridPanel
{
public:
    static constexpr UINT IDD = IDD_CLUSTER_PARALLELISM;

    DMCFParallelism();

    // Lists the points of m_group and shows the panel; needs a located tracker and a group with points.
    void Start();
    // The left button released over the grid, with the mouse flags.
    void OnGridLButtonUp(int, UINT flags) override;
    // A click on row 1 (first) or the grid's current row, with the mouse flags.
    void SelectClickedRow(bool first, UINT flags);
    void OnTargetMeasured(const TargetRef& point);
    void OnInterfaceNext();
    // The deviations and their colours, the statistics line and, once every point is measured, the
    // group's range.
    void ShowStatistics();

    int m_group = 0;
    int m_runEndPoint = 0;
    double m_maxDeviation = 0;
    double m_minDeviation = 0;
    double m_stdDeviation = 0;
    double m_center = 0;
    int m_samples = 0;
    CString m_title;
    CString m_statistics;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    int RunEndRow() const override;

private:
    void OnDone();
};
