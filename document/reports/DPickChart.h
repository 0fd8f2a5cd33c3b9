#pragma once
// "Select Chart": the operator chooses one of a collection's charts, listed as collection::chart.
#include "document/database/ChartIndex.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CollectionCharts;

class DPickChart : public CDialog
{
public:
    static constexpr UINT IDD = IDD_PICK_CHART;

    // The list stays the caller's.
    explicit DPickChart(const CollectionCharts& charts, CWnd* parent = nullptr);

    // The chosen chart after OK.
    ChartIndex m_chosen;

protected:
    BOOL OnInitDialog() override;
    // Without a selected line the dialog stays open.
    void OnOK() override;

private:
    const CollectionCharts& m_charts;
};
