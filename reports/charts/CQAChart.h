#pragma once
// The window of the SPC chart control in the chart window. The chart program drives the control
// through its late-bound calls (GetControl); a click on a subgroup's point raises the control's
// event 2 (0, zero-based subgroup index) to the handler the owner sets.
#include "platform/ui/CWnd.h"
#include "reports/charts/spc/SpcChartControl.h"

#include <functional>

class CDC;

class CQAChart : public CWnd
{
public:
    ChartDispatch& GetControl() { return m_control; }
    const SpcChartControl& GetChartControl() const { return m_control; }
    // Draws the chart over the window's client area.
    void Render(CDC& dc) const;
    void SetEventHandler(std::function<void(int, int)> handler) { m_onEvent = std::move(handler); }

protected:
    void OnLButtonDown(UINT flags, CPoint point) override;

private:
    SpcChartControl m_control;
    std::function<void(int, int)> m_onEvent;
};
