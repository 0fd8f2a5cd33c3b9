#pragma once
// Our SPC chart control: it takes the chart program's late-bound calls (chart type, titles, limits,
// subgroups, text-line lists, display settings), computes the statistics from the subgroups and
// draws individual X / moving range, run and bullseye charts into a device context.
#include "platform/core/WinTypes.h"
#include "platform/gdi/GdiTypes.h"
#include "reports/charts/spc/ChartDispatch.h"
#include "reports/charts/spc/SpcStatistics.h"

#include <map>

class CDC;

struct SpcChartModel {
    static constexpr int IndividualX = 3;
    static constexpr int Run = 5;
    static constexpr int Bullseye = 20;

    int chartType = IndividualX;
    CString title;
    CString subtitle;
    COLORREF backColour = RGB(255, 255, 255);
    std::vector<std::vector<double>> subgroups;
    std::map<int, CString> textLines; // list 1, by one-based line number
    std::map<int, CString> labels;    // list 5: subgroup labels
    bool rainbow = false;
    bool showControlLimits = true;
    double ordinate = 3.0;
    double centre;
    bool highLimitOn = false;
    double highLimit = 1.0;
    bool lowLimitOn = false;
    double lowLimit = -1.0;
    std::map<int, double> display; // display settings 10 to 19: bullseye scale, origin and rings
    bool drawing = false;          // between begin (31) and end (30)

    SpcChartModel();
    // The display setting, or empty when absent or left to the control.
    std::optional<double> Setting(int id) const;
};

class SpcChartControl : public ChartDispatch
{
public:
    void SetProperty(int id, const ChartVariant& value) override;
    ChartVariant Invoke(int id, const std::vector<ChartVariant>& args) override;

    const SpcChartModel& GetModel() const { return m_model; }
    SpcChartModel& GetModel() { return m_model; }
    // One point per subgroup: the mean of its values (subgroups without values give none).
    std::vector<double> GetPoints() const;
    SpcStatistics ComputeStatistics() const;
    // A named statistic ("Average", "Cp", ...); empty when the data cannot give it.
    ChartVariant GetStatistic(const CString& name) const;

    // Draws the chart over the rectangle.
    void Draw(CDC& dc, const CRect& rect) const;
    // The zero-based subgroup whose point lies nearest to the position, within a few pixels of the
    // last drawing; -1 for none.
    int HitTest(CPoint position) const;
    // The largest side of a JPG picture, in pixels.
    static constexpr int kLargestJpgSide = 16384;
    // Writes the chart as a JPG file of the given size (quality 1 to 100), in full before it takes
    // the path's place (platform::ReplacingFile); false for a side outside 1 to kLargestJpgSide, or
    // when the file cannot be written (then with why, "<path>: <reason>", when asked).
    bool ExportJpg(const CString& path, int width, int height, int quality, CString* error = nullptr) const;

private:
    static constexpr double kLargestPrintSide = 100000.0;

    // The print method (42).
    bool Print(const std::vector<ChartVariant>& args) const;
    void DrawIndividualX(CDC& dc, const CRect& plot) const;
    void DrawRun(CDC& dc, const CRect& plot) const;
    void DrawBullseye(CDC& dc, const CRect& plot) const;
    void DrawPointSeries(CDC& dc, const CRect& plot, const std::vector<double>& values,
                         const std::vector<std::pair<double, COLORREF>>& lines, const SpcStatistics& stats) const;

    SpcChartModel m_model;
    mutable std::vector<std::pair<int, CPoint>> m_drawnPoints; // subgroup index, pixel
};
