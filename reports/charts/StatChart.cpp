/*
 * Draws line charts on the Chart base: one series with limits or a centre line, several series
 * with a legend, and a pair of charts stacked in one rectangle. StatChart works out its mean and
 * limits anew at each Draw, lets the base draw the frame, then adds notes, lines and points on
 * top. XBarChart draws no points itself but hands each half of its area to a StatChart.
 */
#include "reports/charts/StatChart.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/gdi/CDC.h"
#include "reports/TextBox.h"
#include "reports/charts/SampleStatistics.h"

#include <algorithm>

void StatChart::ComputeLimits()
{
    // A chart without data throws here, before anything is drawn.
    const GenVec& values = (m_data ? m_data->GetSeries(0) : throw CInvalidArgException("chart without data")).m_values;
    // Range mode leaves the first value out of the statistics and sets the lower limit to 0.
    // Values 0, 2, 4 then give a mean of 3, a deviation of 1.414 and an upper limit of 5.83.
    SampleStatistics statistics(values, m_rangeMode ? 1 : 0);
    m_mean = statistics.mean;
    double sd = statistics.sd;
    m_ucl = m_mean + 2 * sd;
    m_lcl = m_rangeMode ? 0.0 : m_mean - 2 * sd;
}

void StatChart::AdjustValueRange(double& minimum, double& maximum)
{
    if (!m_showLimits)
        return;
    // Limits can only widen the axis: values from 3 to 8 with limits 2 and 7 give 2 to 8.
    minimum = std::min(minimum, m_lowerLimit);
    maximum = std::max(maximum, m_upperLimit);
}

void StatChart::Draw(CDC* dc)
{
    ComputeLimits();
    if (!m_statLines.IsEmpty())
        m_titleBottomRight.y -= m_statBandHeight;
    Chart::Draw(dc);
    if (!m_statLines.IsEmpty())
        m_titleBottomRight.y += m_statBandHeight;
    if (!m_data || m_data->m_series.empty() || m_data->GetSeries(0).m_values.GetSize() < 2)
        return;
    if (!m_statLines.IsEmpty()) {
        TextBox band;
        band.m_bCentred = 1;
        // Fills the strip that was kept free of the title above.
        band.m_topLeft = Vector2D(m_titleTopLeft.x, m_titleBottomRight.y - m_statBandHeight + 0.0001);
        band.m_bottomRight = m_titleBottomRight;
        band.m_lines.Copy(m_statLines);
        band.Draw(dc, m_chartRect);
    }
    DrawValueGrid();
    DrawXLabels(m_xLabels, int(m_xLabels.GetSize()), false);
    if (m_showLimits) {
        // The notes are rebuilt at each drawing; without this they would pile up.
        m_noteLines.RemoveAll();
        m_centre = m_mean;
        COLORREF limitColour = m_limitColour;
        CString note;
        // Computed limits overwrite the stored pair and are labelled LCL and UCL in blue.
        // Otherwise the stored limits stay and are labelled LSL and USL in m_limitColour. The
        // centre line is the mean in both cases.
        if (m_useComputedLimits) {
            m_lowerLimit = m_lcl;
            m_upperLimit = m_ucl;
            note.Format("%s %.4f%s %.4f%s %.4f", BKWLang.Get("LCL =").GetString(), m_lowerLimit,
                        BKWLang.Get(", Center-Line =").GetString(), m_centre, BKWLang.Get(", UCL =").GetString(),
                        m_upperLimit);
            limitColour = RGB(0, 0, 255);
        } else {
            note.Format("%s %.4f%s %.4f%s %.4f", BKWLang.Get("LSL =").GetString(), m_lowerLimit,
                        BKWLang.Get(", Center-Line =").GetString(), m_centre, BKWLang.Get(", USL =").GetString(),
                        m_upperLimit);
        }
        m_noteLines.Add(note);
        CPen limitPen(PS_SOLID, m_lineWidth, Ink(limitColour));
        CPen previous = *dc->SelectObject(&limitPen);
        DrawHorizontalLine(m_upperLimit);
        DrawHorizontalLine(m_lowerLimit);
        CPen centrePen(PS_SOLID, m_lineWidth, Ink(RGB(128, 0, 0)));
        dc->SelectObject(&centrePen);
        DrawHorizontalLine(m_centre);
        // The earlier pen goes back before the local ones are destroyed.
        dc->SelectObject(&previous);
        DrawNotes(dc);
    } else if (m_showCentreLine) {
        m_noteLines.RemoveAll();
        CString note;
        note.Format("%s %.4f", BKWLang.Get("Center-Line =").GetString(), m_mean);
        m_noteLines.Add(note);
        CPen centrePen(PS_SOLID, m_lineWidth, Ink(RGB(128, 0, 0)));
        CPen previous = *dc->SelectObject(&centrePen);
        DrawHorizontalLine(m_mean);
        dc->SelectObject(&previous);
        DrawNotes(dc);
    }
    const Series& series = m_data->GetSeries(0);
    dc->SetTextColor(series.m_colour);
    dc->SetBkMode(TRANSPARENT);
    CPen pen(PS_SOLID, series.m_penWidth, Ink(series.m_colour));
    CBrush brush(Ink(series.m_colour));
    CPen previousPen = *dc->SelectObject(&pen);
    CBrush previousBrush = *dc->SelectObject(&brush);
    // Index 1 exists here, because series with fewer than two values have already returned.
    int start = m_skipFirstPoint ? 1 : 0;
    POINT p;
    GetPointPixel(0, start, p);
    dc->MoveTo(p.x, p.y);
    DrawMarker(p, 0, series.m_colour);
    for (int i = start + 1; i < series.m_values.GetSize(); ++i) {
        GetPointPixel(0, i, p);
        dc->LineTo(p.x, p.y);
        DrawMarker(p, 0, series.m_colour);
    }
    dc->SelectObject(&previousPen);
    dc->SelectObject(&previousBrush);
}

void ErrorChart::Draw(CDC* dc)
{
    Chart::Draw(dc);
    if (!m_data || m_data->m_series.empty() || m_data->GetSeries(0).m_values.GetSize() < 2)
        return;
    DrawValueGrid();
    // Advances for visible series only, so hidden ones use up no marker. With three kinds the
    // series get 0, 1, 2, 0; the max with 1 prevents a modulo by zero.
    int kind = 0;
    for (std::size_t s = 0; s < m_data->m_series.size(); ++s) {
        const Series& series = *m_data->m_series[s];
        if (!series.m_visible)
            continue;
        dc->SetTextColor(series.m_colour);
        dc->SetBkMode(TRANSPARENT);
        CPen pen(PS_SOLID, series.m_penWidth, Ink(series.m_colour));
        CBrush brush(Ink(series.m_colour));
        CPen previousPen = *dc->SelectObject(&pen);
        CBrush previousBrush = *dc->SelectObject(&brush);
        for (int i = 0; i < series.m_values.GetSize(); ++i) {
            POINT p;
            GetPointPixel(int(s), i, p);
            // The first point only sets the pen position; the later ones are joined to it.
            if (i == 0)
                dc->MoveTo(p.x, p.y);
            else
                dc->LineTo(p.x, p.y);
            DrawMarker(p, kind, series.m_colour);
        }
        dc->SelectObject(&previousPen);
        dc->SelectObject(&previousBrush);
        kind = (kind + 1) % std::max(m_markerKinds, 1);
    }
    DrawLegend();
}

XBarChart::XBarChart()
{
    m_averageChart.m_showLimits = 1;
    m_rangeChart.m_showLimits = 1;
}

void XBarChart::Draw(CDC* dc)
{
    m_dc = dc;
    m_averageChart.m_chartRect = m_chartRect;
    // The upper chart's rectangle must be final before the lower one is derived from it: a top of
    // 0 and a height of 400 give 0 to 200 above and a start at 201 below.
    m_averageChart.m_chartRect.bottom = int(m_chartRect.top + m_chartRect.Height() / 2.0);
    // Only the upper chart receives the titles, copied at each drawing so that changes show up.
    m_averageChart.m_titleLines.Copy(m_titleLines);
    m_averageChart.m_subtitleLines.Copy(m_subtitleLines);
    m_averageChart.Draw(dc);
    m_rangeChart.m_chartRect = m_chartRect;
    m_rangeChart.m_chartRect.top = m_averageChart.m_chartRect.bottom + 1;
    m_rangeChart.Draw(dc);
}
