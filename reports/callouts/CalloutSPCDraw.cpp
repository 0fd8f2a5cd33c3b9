// The SPC callout: a box of fixed size holding a run chart or a histogram of its values.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "objects/Target.h"
#include "platform/gdi/CDC.h"
#include "reports/CalloutSPC.h"
#include "reports/charts/Histogram.h"
#include "reports/charts/StatChart.h"
#include "view/CTView.h"
#include "view/render/RenderContext2D.h"

#include <algorithm>

// Returns the screen point stored by the last draw; on false the caller's point is not written.
bool CalloutPoint::GetAnchor(CPoint* anchor)
{
    if (!m_anchorValid)
        return false;
    *anchor = m_anchor;
    return true;
}

// The position is a fraction of the shorter side, the size is scaled and rounded. In an 800 by 600
// context x = 0.5 gives left 300, and a width of 200 at scale 1 gives right 500.
CRect CalloutSPC::ComputeBoxRect(CDC*, const RenderContext2D* context)
{
    int side = std::min(context->Width, context->Height);
    CRect rect(int(m_boxPosition.x * side), int(m_boxPosition.y * side), 0, 0);
    rect.right = rect.left + int(m_boxSize.cx * context->Scale + 0.5);
    rect.bottom = rect.top + int(m_boxSize.cy * context->Scale + 0.5);
    // The right edge must end below the width: at width 800 a right of 810 moves the box by 11, to
    // 799.
    if (rect.right >= context->Width)
        rect.OffsetRect(-(rect.right - context->Width + 1), 0);
    if (rect.bottom >= context->Height)
        rect.OffsetRect(0, -(rect.bottom - context->Height + 1));
    // Left and top are corrected last, so a box larger than the area keeps its top left corner in
    // view and runs out at the right or bottom.
    if (rect.left < 0)
        rect.OffsetRect(-rect.left, 0);
    if (rect.top < 0)
        rect.OffsetRect(0, -rect.top);
    return rect;
}

void CalloutSPC::Draw(CDC* dc, const RenderContext2D* context)
{
    m_screenRect = ComputeBoxRect(dc, context);
    CTDoc* document = GetCurrentDoc();
    CTView* view = GetCurrentView();
    // Cleared on each draw, so once the target is no longer valid GetAnchor fails and no leader is
    // drawn to an old place.
    m_anchorValid = 0;
    if (document && view && document->GetDatabase().IsValidTargetRef(m_target)) {
        int pixel[2];
        view->WorldToScreen(*document->GetDatabase().GetTarget(m_target)->GetPosition(), pixel);
        m_anchor = CPoint(pixel[0], pixel[1]);
        m_anchorValid = 1;
    }
    CPoint anchor;
    if (GetAnchor(&anchor)) {
        CPen leader(PS_SOLID, m_leaderThickness, RGB(128, 128, 128));
        CPen previous = *dc->SelectObject(&leader);
        CPoint from = NearestEdgeMidpoint(anchor);
        dc->MoveTo(from.x, from.y);
        dc->LineTo(anchor.x, anchor.y);
        dc->SelectObject(&previous);
    }
    // Shared by both charts. A title raises the top margin from 0.06 to 0.15 to make room for its
    // line.
    auto titled = [this](Chart& chart) {
        chart.m_plotMarginTopLeft = Vector2D(0.09, 0.06);
        chart.m_plotMarginBottomRight = Vector2D(0.05, 0.21);
        if (!m_title.IsEmpty()) {
            chart.m_titleLines.Add(m_title);
            chart.m_showTitle = 1;
            chart.m_plotMarginTopLeft = Vector2D(0.09, 0.15);
        }
        chart.m_chartRect = m_screenRect;
    };
    if (m_chartKind != 0) {
        ChartData data;
        // The chart holds a pointer to data, which therefore has to live until Draw returns.
        data.AddSeries().m_values = m_values;
        StatChart chart;
        chart.m_data = &data;
        chart.m_useComputedLimits = 0;
        chart.m_showLimits = 0;
        chart.m_valueLabelWidth = 7;
        chart.m_valueLabelDecimals = 4;
        titled(chart);
        chart.Draw(dc);
        return;
    }
    // With fewer than three values no histogram is drawn; the leader is already on the screen by
    // then.
    if (m_values.GetSize() < 3)
        return;
    GenVec samples = m_values;
    Histogram chart;
    chart.m_values = &samples;
    chart.m_binCount = 11;
    chart.m_valueDivisions = 10;
    chart.m_showNormalCurve = 1;
    chart.m_curveColour = RGB(0, 230, 0);
    chart.m_showCapability = 1;
    chart.m_sigmaFactor = document ? document->GetConfidenceFactor() : 1.0;
    chart.m_limitColour = RGB(255, 0, 0);
    chart.m_lineWidth = 3;
    chart.m_barColour = RGB(0, 0, 255);
    chart.m_binLabelWidth = 4;
    chart.m_binLabelDecimals = 3;
    chart.m_noteColour = RGB(255, 0, 0);
    chart.m_valueLabelWidth = 4;
    chart.m_valueLabelDecimals = 0;
    chart.m_frameColour = RGB(128, 128, 128);
    // This must come before the call of titled, which switches the title back on when there is
    // one.
    chart.m_showTitle = 0;
    titled(chart);
    chart.Draw(dc);
}
