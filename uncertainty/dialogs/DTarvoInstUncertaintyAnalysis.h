#pragma once
// "Tarvo Instrument Uncertainty Analysis": the network's residuals by instrument, its uncertainty
// groups with their one-sigma values, exports and control charts of one group's component.
#include "olmarek/ui/FancyList.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

#include <memory>

class Tarvo;

class DTarvoInstUncertaintyAnalysis : public CDialog
{
public:
    static constexpr UINT IDD = IDD_TARVO_INST_UNCERTAINTY;

    // One row per uncertainty group, sorted by the group columns; the rest is the control's own.
    class InstrumentUncertaintyList : public FancyList
    {
    public:
        explicit InstrumentUncertaintyList(DTarvoInstUncertaintyAnalysis& owner) : m_owner(owner) {}
        int SortCompareOperator(int column, int item1, int item2, BOOL descending) override;

    private:
        DTarvoInstUncertaintyAnalysis& m_owner;
    };

    DTarvoInstUncertaintyAnalysis(Tarvo& network, CWnd* parent = nullptr);
    ~DTarvoInstUncertaintyAnalysis() override;

    Tarvo& GetNetwork() { return m_network; }
    InstrumentUncertaintyList& GetGroupList() { return *m_groupList; }
    void FillGroupList();

    // 0, 1 or 2: the component "Show Chart" charts.
    int m_chartComponent = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    void OnExportAll();
    void OnShowChart();
    void OnExportGroup();

    Tarvo& m_network;
    std::unique_ptr<InstrumentUncertaintyList> m_groupList;
};
