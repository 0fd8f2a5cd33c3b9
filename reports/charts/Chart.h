#pragma once
// The base of the charts drawn into a device context: a rounded frame, title and subtitle boxes,
// a plot area with a value grid, x labels, point markers, a legend and note lines. Every text is a
// TextBox placed by fractions of the chart rectangle. A chart lives for one drawing.
#include "olmarek/Vector2D.h"
#include "platform/core/Arrays.h"
#include "reports/charts/ChartData.h"

class CDC;
class CWnd;

class Chart : public CObject
{
public:
    Chart() = default;
    Chart(const Chart&) = delete;
    Chart& operator=(const Chart&) = delete;
    ~Chart() override = default;

    virtual void Refresh() {}
    // Ticks and labels under the plot, skipping labels that would overlap the previous one.
    virtual void DrawXLabels(const CStringArray& labels, int count, bool centred);
    // Kinds widen the value range to show their limits.
    virtual void AdjustValueRange(double& minimum, double& maximum);
    virtual void AdjustPointCount(int& count);
    // Frame, titles, plot area and scale; the kinds draw their series after it.
    virtual void Draw(CDC* dc);
    // A dotted grid of valueDivisions equal steps with value labels, over the given range or the
    // data's.
    virtual void DrawValueGrid(const double* low = nullptr, const double* high = nullptr);
    virtual void ComputeScale();

    static CRect ComputePlotArea(const CRect& rect, const Vector2D& marginTopLeft, const Vector2D& marginBottomRight);
    int YToPixel(double value) const;
    int XToPixel(double x) const;
    void GetPointPixel(int seriesIndex, int pointIndex, POINT& point) const;
    void DrawHorizontalLine(double value);
    void DrawVerticalLine(double x);
    // 0 filled square, 1 circle, 2 triangle, 3 plus, 4 diamond.
    void DrawMarker(POINT p, int kind, COLORREF colour);
    void DrawLegend();
    void DrawNotes(CDC* dc);
    // Fits the chart to a printed page with a tenth of it as margin all round.
    void ArrangeOnPage(CDC* dc, CDC* printer);
    void Print(CWnd* owner);

    COLORREF m_noteColour = RGB(255, 0, 0);
    BOOL m_showTitle = 1;
    int m_valueLabelWidth = 6;
    BOOL m_blackAndWhite = 0;
    Vector2D m_titleTopLeft{0.1, 0.01};
    Vector2D m_titleBottomRight{0.9, 0.2};
    ChartData* m_data = nullptr; // not owned
    CStringArray m_titleLines;
    CStringArray m_subtitleLines;
    CStringArray m_noteLines;
    CRect m_chartRect;
    COLORREF m_frameColour = 0;
    int m_valueDivisions = 10;
    int m_valueLabelDecimals = 3;
    Vector2D m_plotMarginTopLeft{0.2, 0.2};
    Vector2D m_plotMarginBottomRight{0.1, 0.21};
    COLORREF m_gridColour = 0;
    double m_labelSize = 0.09;
    double m_markerSize = 0.005;
    Vector2D m_legendTopLeft{0.7, 0.8};
    Vector2D m_legendBottomRight{0.99, 0.99};
    int m_markerKinds = 5;
    CDC* m_dc = nullptr;
    CRect m_plotRect;
    Vector2D m_scale;
    Vector2D m_offset;

protected:
    // A pen or brush colour, black in black-and-white charts.
    COLORREF Ink(COLORREF colour) const { return m_blackAndWhite ? 0 : colour; }
    // The value formatted as the value labels are.
    CString FormatValue(double value, int width, int decimals) const;
    double ChartWidth() const { return double(m_chartRect.Width()); }
    double ChartHeight() const { return double(m_chartRect.Height()); }
};
