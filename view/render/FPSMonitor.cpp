/*
 * Keeps a sliding window of frame times, fed by the sampler's destructor, and turns it into the
 * rate that Render writes.
 */
#include "view/render/FPSMonitor.h"

#include <numeric>

#include "view/render/Painter2D.h"

void FPSMonitor::Enable(bool on)
{
    if (!on)
        m_frames.clear();
    m_enabled = on;
}

void FPSMonitor::AddFrame(double seconds)
{
    m_frames.push_back(seconds);
    if (m_frames.size() > kFrames)
        m_frames.pop_front();
}

double FPSMonitor::GetFramesPerSecond() const
{
    // The count over the summed time lets slow frames weigh by their length: 0.01 s and 0.03 s
    // give 2 / 0.04 = 50, not the mean of 100 and 33.
    const double total = std::accumulate(m_frames.begin(), m_frames.end(), 0.0);
    return total > 0.0 ? double(m_frames.size()) / total : 0.0;
}

void FPSMonitor::Render(render::Painter2D& painter, const CRect& rect, COLORREF color) const
{
    if (!m_enabled)
        return;
    CString text;
    text.Format("FPS: %.1f", GetFramesPerSecond());
    painter.SetColor(color);
    painter.Text(CPoint(rect.left + 4, rect.top + 4), text);
}

FPSSampler::~FPSSampler()
{
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - m_start;
    m_monitor.AddFrame(elapsed.count());
}
