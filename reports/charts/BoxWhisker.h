#pragma once
// Box-and-whisker plot of clusters of values: boxes from the 25 % to the 75 % value, whiskers to
// the 5 % and 95 % values, the median, a mean marker and the values beyond the whiskers.
#include "reports/charts/Chart.h"

class ClusteredData : public GenVec
{
public:
    using GenVec::GenVec;
    // Sorts the values, then mean, percentiles, median and outliers; an empty cluster keeps zeros.
    void ComputeStatistics();
    // Widens low and high by the 5 % and 95 % values and the outliers; an empty cluster adds nothing.
    void GetRange(double& low, double& high) const;

    double m_mean = 0.0;
    double m_median = 0.0;
    double m_percentiles[5] = {0, 0, 0, 0, 0};
    GenVec m_outliers;
};

class ClusteredSeries : public SeriesBase
{
public:
    void ComputeMinMax();

    std::vector<std::unique_ptr<ClusteredData>> m_clusters;
    double m_maximum = 0.0;
    double m_minimum = 0.0;
};

class BoxWhisker : public Chart
{
public:
    void AdjustValueRange(double& minimum, double& maximum) override;
    void Draw(CDC* dc) override;
    void ComputeScale() override;
    void Recompute();

    ClusteredSeries* m_data = nullptr; // not owned; stands in for the base's series data
    BOOL m_showSpecLimits = 0;
    COLORREF m_limitColour = RGB(0, 255, 0);
    int m_limitWidth = 5;
    double m_nominal = 0.0;
    double m_lsl = 0.0;
    double m_usl = 0.0;
    int m_boxPenWidth = 3;
    COLORREF m_boxPenColour = RGB(0, 0, 255);
    COLORREF m_boxFillColour = RGB(200, 200, 200);
    COLORREF m_meanMarkerColour = RGB(255, 0, 0);
    COLORREF m_outlierColour = RGB(255, 0, 0);
    double m_boxInset = 0.1;
    CStringArray m_xLabels;
    BOOL m_dirty = 1;
};
