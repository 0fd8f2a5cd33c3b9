#pragma once
// Frequency bars of a list of samples with the fitted normal curve, mean +- k sd limits, capability
// indices, the estimated fallout and a block of descriptive statistics. Equal samples get bins one
// unit wide around their value and no curve; no samples draw only the frame and titles.
#include "reports/charts/Chart.h"

class Histogram : public Chart
{
public:
    Histogram();

    void DrawXLabels(const CStringArray& labels, int count, bool centred) override;
    void AdjustValueRange(double& minimum, double& maximum) override;
    void Draw(CDC* dc) override;
    void ComputeScale() override;

    // Bins and statistics of the samples, once after each change (the samples end up sorted).
    void Recompute();
    // The fitted normal density; 0 when the spread is 0.
    double NormalDensity(double x) const;
    void DrawStatistics(CDC* dc);
    int SampleCount() const { return m_values ? m_values->GetSize() : 0; }

    COLORREF m_barColour = RGB(0, 0, 255);
    double m_sigmaFactor = 3.0;
    int m_binLabelWidth = 6;
    int m_binLabelDecimals = 1;
    int m_curveSteps = 100;
    double m_xMin = 0.0;
    double m_xMax = 0.0;
    BOOL m_showNormalCurve = 1;
    COLORREF m_curveColour = RGB(0, 0, 255);
    GenVec* m_values = nullptr; // the caller's samples, sorted by Recompute
    BOOL m_showCapability = 0;
    COLORREF m_limitColour = RGB(0, 255, 0);
    int m_lineWidth = 3;
    CStringArray m_binLabels;
    BOOL m_dirty = 1;
    double m_mean = 0.0;
    double m_lowerLimit = 0.0;
    double m_upperLimit = 0.0;
    Vector2D m_statsTopLeft{0.71, 0.16};
    Vector2D m_statsBottomRight{0.98, 0.8};
    double m_percentileFractions[5] = {0.05, 0.25, 0.5, 0.75, 0.95};
    double m_percentileValues[5] = {0, 0, 0, 0, 0};
    double m_minimum = 0.0;
    double m_maximum = 0.0;
    double m_stdDev = 0.0;
    double m_fallout = 0.0;
    double m_cp = 0.0;
    double m_cpk = 0.0;
    int m_binCount = 10;
    GenVec m_binUpperEdges;
    GenVec m_binCentres;

private:
    double BinWidth() const;
    ChartData m_ownData;
};
