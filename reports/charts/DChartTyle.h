#pragma once
// "Chart Type": the kind of a new control chart, a line's position being its type code.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DChartTyle : public CDialog
{
public:
    static constexpr UINT IDD = IDD_CHART_TYPE;

    explicit DChartTyle(int type) : CDialog(IDD), m_type(type) {}
    int GetType() const { return m_type; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    int m_type;
};
