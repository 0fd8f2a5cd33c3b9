#pragma once
// Run chart of one series with its control limits (mean +- 2 sd) or the tolerance limits the caller
// gives, a centre line and a note of the limits.
#include "reports/charts/Chart.h"

class StatChart : public Chart
{
public:
    void AdjustValueRange(double& minimum, double& maximum) override;
    void Draw(CDC* dc) override;
    // mean, ucl and lcl of the first series (without its first value in range mode).
    void ComputeLimits();

    BOOL m_useComputedLimits = 1;
    BOOL m_showCentreLine = 0;
    double m_ucl = 0.0;
    double m_lcl = 0.0;
    double m_mean = 0.0;
    BOOL m_showLimits = 0;
    COLORREF m_limitColour = RGB(0, 255, 0);
    int m_lineWidth = 3;
    BOOL m_skipFirstPoint = 0;
    BOOL m_rangeMode = 0; // moving ranges: the first value is no sample, the lower limit is 0
    CStringArray m_xLabels;
    CStringArray m_statLines;
    double m_statBandHeight = 0.055;
    double m_centre = 0.0;
    double m_lowerLimit = 0.0;
    double m_upperLimit = 0.0;
};

// Several series as polylines with markers and a legend.
class ErrorChart : public Chart
{
public:
    void Draw(CDC* dc) override;
};

// An average chart over a range chart, each a StatChart with limits and data of its own.
class XBarChart : public Chart
{
public:
    XBarChart();
    void Draw(CDC* dc) override;

    StatChart m_averageChart;
    StatChart m_rangeChart;
};
