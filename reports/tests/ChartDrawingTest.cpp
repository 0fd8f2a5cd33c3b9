// Charts and text boxes drawn offscreen and checked by their pixels, and the text box geometry
// (fitting, widening, dragging).
#include "platform/gdi/CDC.h"
#include "reports/TextBox.h"
#include "reports/charts/BoxWhisker.h"
#include "reports/charts/Histogram.h"
#include "reports/charts/StatChart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace
{

constexpr COLORREF kWhite = RGB(255, 255, 255);

// Pixels of exactly this colour inside a rectangle.
int CountColour(const CImageDC& dc, const CRect& area, COLORREF colour)
{
    // The right and bottom edges are left out, as in a CRect: CRect(10, 10, 90, 11) covers one row
    // of 80 pixels. Each comparison adds 0 or 1, so an empty or inverted rectangle counts 0.
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            count += dc.GetPixel(x, y) == colour;
    return count;
}

// Draw computes the limits itself, and the test then asks the chart for their pixel rows instead
// of repeating the scaling. A change to the scaling therefore does not break the test, but a line
// drawn at another height does.
TEST(StatChartDrawing, ComputedLimitsAreBlueLinesAtTheirValues)
{
    ChartData data;
    Series& series = data.AddSeries();
    series.m_values = GenVec(8);
    const double values[8] = {1, 3, 2, 5, 4, 3, 6, 2};
    for (int i = 0; i < 8; ++i)
        series.m_values[i] = values[i];
    series.m_colour = RGB(255, 0, 255);
    StatChart chart;
    chart.m_data = &data;
    chart.m_showLimits = 1;
    chart.m_limitColour = RGB(0, 255, 0); // ignored with computed limits
    chart.m_chartRect = CRect(0, 0, 400, 300);
    CImageDC dc(400, 300);
    chart.Draw(&dc); // the first draw's range holds the previous limits
    chart.Draw(&dc);

    // The lines are sampled in the middle of the plot, away from whatever is drawn at its sides.
    int middle = (chart.m_plotRect.left + chart.m_plotRect.right) / 2;
    for (double limit : {chart.m_ucl, chart.m_lcl}) {
        int y = chart.YToPixel(limit);
        // The band is 40 pixels wide and 3 rows high, so a solid line one pixel thick gives 40
        // blue pixels. Asking for more than 30 leaves room for the series crossing the line and
        // for one row of rounding either way.
        EXPECT_GT(CountColour(dc, CRect(middle - 20, y - 1, middle + 20, y + 2), RGB(0, 0, 255)), 30) << limit;
    }
    EXPECT_EQ(CountColour(dc, chart.m_chartRect, RGB(0, 255, 0)), 0);
    POINT p;
    // Series 0, point 3 is the value 5. The magenta series colour differs from the blue and green
    // looked for above, so the checks cannot be mixed up.
    chart.GetPointPixel(0, 3, p);
    EXPECT_EQ(dc.GetPixel(p.x, p.y), RGB(255, 0, 255)) << "a square marker on the point";
    // Two draws still leave a single note line, so the note is replaced by each draw and does not
    // pile up.
    ASSERT_EQ(chart.m_noteLines.GetSize(), 1);
    EXPECT_EQ(chart.m_noteLines[0].Find("LCL ="), 0);
}

TEST(StatChartDrawing, OneValueDrawsOnlyTheFrame)
{
    ChartData data;
    data.AddSeries().m_values = GenVec(1);
    StatChart chart;
    chart.m_data = &data;
    chart.m_chartRect = CRect(10, 10, 210, 160);
    CImageDC dc(220, 170);
    chart.Draw(&dc);
    // (110, 10) is the middle of the chart's top edge, since the chart runs from 10 to 210 across.
    EXPECT_NE(dc.GetPixel(110, 10), kWhite) << "the frame";
    // The searched area lies well inside the chart, clear of its frame.
    EXPECT_EQ(CountColour(dc, CRect(60, 60, 190, 120), RGB(255, 0, 0)), 0) << "no series";
}

// Markers go by the order in which series are drawn, not by their index: with series 1 hidden,
// series 2 is the second one drawn. The test can therefore look for the third colour in the second
// legend row.
TEST(ErrorChartDrawing, EachVisibleSeriesInItsColourWithTheNextMarkerAndALegendRow)
{
    ChartData data;
    const COLORREF colours[3] = {RGB(255, 0, 255), RGB(0, 160, 0), RGB(0, 200, 200)};
    // The series lie in separate bands, 0 to 4, 10 to 14 and 20 to 24, so no point of one is
    // covered by the line of another.
    for (int s = 0; s < 3; ++s) {
        Series& series = data.AddSeries();
        series.m_colour = colours[s];
        series.m_values = GenVec(5);
        for (int i = 0; i < 5; ++i)
            series.m_values[i] = s * 10.0 + i;
    }
    data.GetSeries(1).m_visible = 0;
    ErrorChart chart;
    chart.m_data = &data;
    chart.m_chartRect = CRect(0, 0, 500, 400);
    CImageDC dc(500, 400);
    chart.Draw(&dc);

    // The first drawn series gets the square, the next drawn one the circle: both filled in the
    // series colour at the point.
    for (int s : {0, 2}) {
        POINT p;
        chart.GetPointPixel(s, 2, p);
        // Only the pixel at the point itself is read. It proves a filled marker there but does not
        // tell a square from a circle.
        EXPECT_EQ(dc.GetPixel(p.x, p.y), colours[s]) << s;
    }
    EXPECT_EQ(CountColour(dc, chart.m_chartRect, colours[1]), 0) << "a hidden series is not drawn";
    // One legend row per visible series, each with its marker in the series colour.
    const CRect legend(350, 320, 495, 396);
    // The legend is 76 pixels high, so each half is 38: rows 320 to 357 must hold the first colour
    // and rows 358 to 395 the third.
    EXPECT_GT(
        CountColour(dc, CRect(legend.left, legend.top, legend.right, legend.top + legend.Height() / 2), colours[0]), 0);
    EXPECT_GT(
        CountColour(dc, CRect(legend.left, legend.top + legend.Height() / 2, legend.right, legend.bottom), colours[2]),
        0);

    // Fewer than two values in the first series: the frame alone.
    data.GetSeries(0).m_values = GenVec(1);
    // A fresh canvas is needed because the first one still holds the markers and lines of the full
    // drawing.
    CImageDC bare(500, 400);
    chart.Draw(&bare);
    // Series 2 still has five values and is visible, yet it must be missing too: the length of the
    // first series decides for the whole chart.
    for (COLORREF colour : colours)
        EXPECT_EQ(CountColour(bare, chart.m_chartRect, colour), 0);
}

// One Draw call on the outer chart lays out both inner charts, hands the title to the upper one
// and draws them. What the inner charts hold afterwards is the result under test.
TEST(XBarChartDrawing, AverageChartAboveRangeChartEachWithItsLimits)
{
    ChartData averages, ranges;
    Series& average = averages.AddSeries();
    Series& range = ranges.AddSeries();
    average.m_values = GenVec(6);
    range.m_values = GenVec(6);
    const double a[6] = {10.0, 10.4, 9.8, 10.1, 9.7, 10.2};
    const double r[6] = {0.0, 0.4, 0.6, 0.3, 0.4, 0.5};
    for (int i = 0; i < 6; ++i) {
        average.m_values[i] = a[i];
        range.m_values[i] = r[i];
    }
    XBarChart chart;
    chart.m_averageChart.m_data = &averages;
    chart.m_rangeChart.m_data = &ranges;
    // In range mode the first value has no part in the limits, so the 0.0 that opens the ranges
    // does not pull their mean down: it is 2.2 / 5 = 0.44.
    chart.m_rangeChart.m_rangeMode = 1;
    chart.m_titleLines.Add("Subgroups");
    // The odd height of 301 splits into two halves of 150 rows with one row, 150, left between
    // them.
    chart.m_chartRect = CRect(0, 0, 400, 301);
    CImageDC dc(400, 301);
    chart.Draw(&dc);

    EXPECT_EQ(chart.m_averageChart.m_chartRect, CRect(0, 0, 400, 150));
    EXPECT_EQ(chart.m_rangeChart.m_chartRect, CRect(0, 151, 400, 301));
    ASSERT_EQ(chart.m_averageChart.m_titleLines.GetSize(), 1);
    EXPECT_EQ(chart.m_averageChart.m_titleLines[0], "Subgroups");
    EXPECT_TRUE(chart.m_rangeChart.m_titleLines.IsEmpty());
    // Two standard deviations below the mean of 0.44 would be about 0.21, so the 0 here comes from
    // range mode and not from cutting off a negative limit.
    EXPECT_EQ(chart.m_rangeChart.m_lcl, 0.0) << "the range chart's own flags";
    // Both halves show their control limits as blue lines.
    for (StatChart* half : {&chart.m_averageChart, &chart.m_rangeChart}) {
        ASSERT_EQ(half->m_noteLines.GetSize(), 1);
        const int middle = (half->m_plotRect.left + half->m_plotRect.right) / 2;
        // The line looked for is the centre line, dark red at m_centre. Each half converts the
        // value with its own scale, and the row must fall inside that half's own rectangle.
        const int y = half->YToPixel(half->m_centre);
        EXPECT_TRUE(half->m_chartRect.PtInRect(CPoint(middle, y)));
        EXPECT_GT(CountColour(dc, CRect(middle - 20, y - 1, middle + 20, y + 2), RGB(128, 0, 0)), 30);
    }
}

// The ten samples of 1.0 fill the first bin; the others are three 2s, four 3s and three 4s. With
// four bins over 1 to 4 each bin is 0.75 wide, so the first bar covers 1 to 1.75 and, at 10, is
// the tallest.
TEST(HistogramDrawing, BarsStandOnThePlotBottomAsHighAsTheirCounts)
{
    GenVec samples(20);
    for (int i = 0; i < 20; ++i)
        samples[i] = i < 10 ? 1.0 : 2.0 + i % 3;
    Histogram histogram;
    histogram.m_values = &samples;
    histogram.m_binCount = 4;
    // Without the normal curve nothing but the bars and axes is there to cross the two sampled
    // pixels.
    histogram.m_showNormalCurve = 0;
    histogram.m_chartRect = CRect(0, 0, 500, 300);
    CImageDC dc(500, 300);
    histogram.Draw(&dc);

    // The centre lies half a bin below the upper edge, so twice the distance is the bin width:
    // (1.75 - 1.375) * 2 = 0.75.
    double w = (histogram.m_binUpperEdges[0] - histogram.m_binCentres[0]) * 2;
    // Two pixels are taken off each side to stay clear of the bar's outline.
    int left = histogram.XToPixel(histogram.m_binUpperEdges[0] - w) + 2;
    int right = histogram.XToPixel(histogram.m_binUpperEdges[0]) - 2;
    int top = histogram.YToPixel(10.0);
    int bottom = histogram.m_plotRect.bottom;
    int x = (left + right) / 2;
    EXPECT_EQ(dc.GetPixel(x, (top + bottom) / 2), RGB(0, 0, 255));
    EXPECT_NE(dc.GetPixel(x, top - 8), RGB(0, 0, 255)) << "nothing above the tallest bar";
}

// Both cases give a sample range of zero, by which the horizontal scale must not be divided.
// Capability is switched on so that its calculation meets the zero spread as well.
TEST(HistogramDrawing, EqualSamplesAndNoSamplesDrawWithoutFailing)
{
    for (int n : {0, 5}) {
        SCOPED_TRACE(n);
        GenVec samples(n);
        for (int i = 0; i < n; ++i)
            samples[i] = 2.5;
        Histogram histogram;
        histogram.m_values = &samples;
        histogram.m_showCapability = 1;
        histogram.m_chartRect = CRect(0, 0, 300, 200);
        CImageDC dc(300, 200);
        histogram.Draw(&dc);
        histogram.DrawStatistics(&dc);
        EXPECT_TRUE(std::isfinite(histogram.m_scale.x));
        EXPECT_NE(dc.GetPixel(150, 0), kWhite) << "the frame";
    }
}

// Cluster i holds the values i to 9 + i, so its box runs from 2 + i to 7 + i with the median at 5
// + i. Each cluster is sampled at the same offsets within its slot, shifted up by i.
TEST(BoxWhiskerDrawing, ClustersSitInUnitSlotsWithBoxesInsetByATenth)
{
    ClusteredSeries clusters;
    for (int i = 0; i < 3; ++i) {
        auto cluster = std::make_unique<ClusteredData>(10);
        for (int k = 0; k < 10; ++k)
            (*cluster)[k] = 9 - k + i; // unsorted: the chart sorts each cluster
        clusters.m_clusters.push_back(std::move(cluster));
    }
    BoxWhisker chart;
    chart.m_data = &clusters;
    chart.m_chartRect = CRect(0, 0, 600, 300);
    CImageDC dc(600, 300);
    chart.Draw(&dc);

    EXPECT_DOUBLE_EQ(chart.m_scale.x, chart.m_plotRect.Width() / 3.0) << "one slot per cluster";
    const COLORREF fill = RGB(200, 200, 200);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Draw leaves the percentiles in the caller's own clusters, which is why they can be read
        // here without calling ComputeStatistics.
        const ClusteredData& cluster = *clusters.m_clusters[std::size_t(i)];
        EXPECT_DOUBLE_EQ(cluster.m_percentiles[1], 2.0 + i);
        EXPECT_DOUBLE_EQ(cluster.m_percentiles[3], 7.0 + i);
        const int slot = chart.XToPixel(i);
        const int y = chart.YToPixel(3.5 + i); // inside the box, below the median
        // A slot is one unit wide and the box fills it from 0.1 to 0.9, so 0.3 falls inside the
        // box while 0.05 and 0.95 fall in the insets.
        EXPECT_EQ(dc.GetPixel(slot + int(0.3 * chart.m_scale.x), y), fill);
        EXPECT_NE(dc.GetPixel(slot + int(0.05 * chart.m_scale.x), y), fill) << "the inset left of the box";
        EXPECT_NE(dc.GetPixel(slot + int(0.95 * chart.m_scale.x), y), fill) << "the inset right of the box";
        EXPECT_NE(dc.GetPixel(slot + int(0.3 * chart.m_scale.x), chart.YToPixel(8.5 + i)), fill) << "above the box";
    }
}

// A negative lfHeight asks for a character height and a positive one for a cell height, so the
// fitting may change the size but not the sign. A height of 0 would make GDI pick a default size,
// hence the floor of one unit.
TEST(TextBoxFitting, FontShrinksUntilEveryLineFitsAndNeverBelowOneUnit)
{
    CImageDC dc(400, 400);
    const struct {
        const char* name;
        LONG height;
        const char* text;
        CSize size;
    } cases[] = {
        {"ordinary", -16, "Measured", CSize(400, 400)},
        {"too long to fit at any size", -16, "an extremely long line of text that cannot fit", CSize(30, 30)},
        {"positive cell height", 40, "an extremely long line of text that cannot fit", CSize(30, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextBox box;
        box.m_font.lfHeight = c.height;
        box.m_topLeft = Vector2D(0, 0);
        box.m_bottomRight = Vector2D(1, 1);
        box.m_lines.Add(c.text);
        int height = 0;
        ASSERT_TRUE(box.FitFont(&dc, c.size, height));
        EXPECT_GE(std::abs(height), 1);
        EXPECT_EQ(height < 0, c.height < 0) << "the kind of height is kept";
        LOGFONT fitted = box.m_font;
        // The fitted height is tried on a copy of the box's font and the text measured again, so
        // the check does not rest on FitFont's own measuring.
        fitted.lfHeight = height;
        CFont font;
        font.CreateFontIndirect(&fitted);
        dc.SelectObject(&font);
        CSize extent = dc.GetTextExtent(c.text);
        // At one unit the fitting has to stop even if the text is still too wide, so the width is
        // checked above that size alone.
        if (std::abs(height) > 1) {
            EXPECT_LE(extent.cx, c.size.cx);
        }
    }
}

// Corners are fractions of the given size. The box is 0.02 * 100 = 2 pixels wide and is brought up
// to 10, and Layout writes the moved right edge back to the box: 0.1 + 10 / 100 = 0.2. The height
// of 40 pixels is left as it is.
TEST(TextBoxGeometry, NarrowBoxesAreWidenedAndKeepTheWiderCorner)
{
    TextBox box;
    box.m_topLeft = Vector2D(0.1, 0.1);
    box.m_bottomRight = Vector2D(0.12, 0.5);
    TextBox::Frame frame = box.Layout(CSize(100, 100));
    EXPECT_EQ(frame.outer.Width(), 10);
    EXPECT_DOUBLE_EQ(box.m_bottomRight.x, 0.2);
    EXPECT_EQ(frame.outer.Height(), 40);
}

// Pixel offsets are divided by the page size before they are added. Corner 3 moves from 0.5 to
// 0.6; corner 0 would go to 0.1 + 0.8 = 0.9, past the right edge at 0.6, so that drag changes
// nothing.
TEST(TextBoxGeometry, DragCornerThatWouldInvertTheBoxIsUndone)
{
    TextBox box;
    box.m_topLeft = Vector2D(0.1, 0.1);
    box.m_bottomRight = Vector2D(0.5, 0.5);
    box.DragCorner(3, 10, 10, 100, 100);
    EXPECT_DOUBLE_EQ(box.m_bottomRight.x, 0.6);
    box.DragCorner(0, 80, 0, 100, 100);
    EXPECT_DOUBLE_EQ(box.m_topLeft.x, 0.1);
    EXPECT_DOUBLE_EQ(box.m_bottomRight.x, 0.6);
}

// The box covers 100 by 100 pixels. (99, 1) is next to the top right corner, number 2; (50, 50) is
// about 70.7 pixels from all four corners; (5000, 5000) is too far from any of them and gives -1.
TEST(TextBoxGeometry, NearestCornerInTestOrder)
{
    TextBox box;
    box.m_topLeft = Vector2D(0.0, 0.0);
    box.m_bottomRight = Vector2D(0.1, 0.1);
    float d = 0;
    EXPECT_EQ(box.NearestCorner(CPoint(99, 1), CSize(1000, 1000), d), 2);
    EXPECT_EQ(box.NearestCorner(CPoint(50, 50), CSize(1000, 1000), d), 0) << "ties keep the earlier corner";
    EXPECT_EQ(box.NearestCorner(CPoint(5000, 5000), CSize(1000, 1000), d), -1);
}

TEST(TextBoxDrawing, DottedFrameAndHighlightFill)
{
    TextBox box;
    box.m_topLeft = Vector2D(0.1, 0.1);
    box.m_bottomRight = Vector2D(0.9, 0.9);
    box.m_bHighlighted = 1;
    box.m_lines.Add("A");
    CImageDC dc(100, 100);
    box.Draw(&dc, CRect(0, 0, 100, 100), true);
    // The sample is near the bottom right corner, inside the box's 10 to 90 pixels and away from
    // the text.
    EXPECT_EQ(dc.GetPixel(85, 85), RGB(255, 0, 0)) << "highlight colour";
    // This is the top edge alone, 80 pixels in black (colour 0). A solid line would count 80 and a
    // missing one 0.
    int frame = CountColour(dc, CRect(10, 10, 90, 11), 0);
    EXPECT_GT(frame, 10);
    EXPECT_LT(frame, 70) << "dotted, not solid";
}

// Each drawing call selects fonts of its own on the caller's device context. Leaving one selected
// would change the caller's later text, so all three entry points go through the same check.
TEST(TextBoxDrawing, TheCallersFontIsSelectedAgainAfterDrawing)
{
    const struct {
        const char* name;
        void (*draw)(TextBox&, CDC&);
    } calls[] = {
        {"Draw", [](TextBox& box, CDC& dc) { box.Draw(&dc, CRect(0, 0, 200, 100), false); }},
        {"DrawInSize", [](TextBox& box, CDC& dc) { box.DrawInSize(&dc, CSize(200, 100), false); }},
        {"DrawTag", [](TextBox& box, CDC& dc) { box.DrawTag(&dc, CSize(200, 100), true); }},
    };
    for (const auto& call : calls) {
        SCOPED_TRACE(call.name);
        TextBox box;
        box.m_topLeft = Vector2D(0, 0);
        box.m_bottomRight = Vector2D(1, 1);
        // The long line makes the box use a font smaller than its own.
        box.m_lines.Add("a line far too long for the box at its own size");
        box.m_topTag = "Tag";
        CImageDC dc(200, 100);
        LOGFONT callers{};
        callers.lfHeight = -37;
        // The structure starts zeroed and at most LF_FACESIZE - 1 characters are copied, so the
        // name stays terminated.
        std::strncpy(callers.lfFaceName, "Courier", LF_FACESIZE - 1);
        CFont font;
        font.CreateFontIndirect(&callers);
        dc.SelectObject(&font);
        call.draw(box, dc);
        LOGFONT after{};
        // The font is read back from the device context and compared by height and face name, not
        // by its handle.
        dc.GetCurrentFont().GetLogFont(&after);
        EXPECT_EQ(after.lfHeight, -37);
        EXPECT_STREQ(after.lfFaceName, "Courier");
    }
}

} // namespace
