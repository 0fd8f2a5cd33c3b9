#pragma once
// A dialog window that draws one report chart over its client area, with a "Chart" popup on the
// right button: "Series" chooses the shown series, "Print" is the chart's print. "Select Chart
// Series" (DChartSeries) lists the chart's series and shows the selected ones.
#include "platform/ui/CDialog.h"
#include "platform/ui/PictureWindow.h"
#include "res/resource.h"

#include <memory>

class CDC;
class CImageDC;
class Chart;

class DChart : public CDialog, public PictureWindow
{
public:
    static constexpr UINT IDD = IDD_CHART_WINDOW;

    // The chart is not owned.
    explicit DChart(Chart* chart, CWnd* parent = nullptr);
    ~DChart() override;

    // Draws the chart into the device context; without one, over the window's client area.
    virtual int Redraw(CDC* dc);
    const CImageDC* GetPicture() const override { return m_picture.get(); }
    Chart* GetChart() const { return m_pChart; }

protected:
    BOOL OnInitDialog() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnRButtonDown(UINT flags, CPoint point) override;

private:
    void OnSeries();
    void OnPrintChart();

    Chart* m_pChart;
    std::unique_ptr<CImageDC> m_picture;
};

class DChartSeries : public CDialog
{
public:
    static constexpr UINT IDD = IDD_CHART_SERIES;

    // The chart is not owned.
    explicit DChartSeries(Chart* chart, CWnd* parent = nullptr) : CDialog(IDD, parent), m_pChart(chart) {}

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    Chart* m_pChart;
};
