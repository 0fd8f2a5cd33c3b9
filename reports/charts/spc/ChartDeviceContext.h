#pragma once
// A device context passed to the chart control as a call argument: its print method draws into it.
#include "reports/charts/spc/ChartDispatch.h"

class CDC;

class ChartDeviceContext : public ChartDispatch
{
public:
    explicit ChartDeviceContext(CDC& dc) : m_dc(dc) {}
    CDC& GetDC() const { return m_dc; }
    // A device context has no members of its own to set or call.
    void SetProperty(int, const ChartVariant&) override {}
    ChartVariant Invoke(int, const std::vector<ChartVariant>&) override { return {}; }

private:
    CDC& m_dc;
};
