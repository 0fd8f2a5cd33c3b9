// File > "Remote Monitor another Veltrane" and the stamp a downloaded job's picture carries.
#include "view/CTView.h"

#include "document/CTDoc.h"
#include "document/display/PresetView.h"
#include "view/render/Painter2D.h"
#include "view/render/RenderContext2D.h"

#include <algorithm>

void CTView::OnRemoteMonitor()
{
    CTDoc* document = GetDocument();
    if (!document)
        return;
    if (document->ChooseRemoteJob() && document->DownloadRemoteJob())
        RestoreJobView();
    // Recorded whatever came of it; after a download the line goes into the job now shown.
    RecordLastCommand(TRUE);
}

void CTView::RestoreJobView()
{
    if (CTDoc* document = GetDocument())
        ApplyPresetView(*document->m_pHomeView, FALSE, TRUE);
}

void CTView::DrawRemoteMonitorStamp(render::Painter2D& painter, const RenderContext2D& context)
{
    const CTDoc* document = GetDocument();
    if (!document || !document->IsRemoteMonitored())
        return;
    const CString& text = document->GetRemoteDownloadTime();
    const int before = painter.GetTextScale();
    const COLORREF color = painter.GetColor();
    // Glyph cells are 9 pixels high: the text stands a 25th of the picture's height.
    painter.SetTextScale(std::max(1, context.Height / 25 / 9));
    auto k = [&](int n) { return int(n * context.Scale + 0.5); };
    const CSize extent = painter.TextExtent(text);
    // Shadow, light edge, then the red text: three times at the top left, then three times at the
    // bottom right.
    const COLORREF colors[] = {RGB(70, 70, 70), RGB(190, 190, 190), RGB(255, 0, 0)};
    const int topLeft[] = {8, 6, 7}, bottomRight[] = {7, 9, 8};
    for (int i = 0; i < 3; ++i) {
        painter.SetColor(colors[i]);
        painter.Text({k(topLeft[i]), k(topLeft[i])}, text);
    }
    for (int i = 0; i < 3; ++i) {
        painter.SetColor(colors[i]);
        painter.Text({context.Width - k(bottomRight[i]) - extent.cx, context.Height - k(bottomRight[i]) - extent.cy},
                     text);
    }
    painter.SetColor(color);
    painter.SetTextScale(before);
}
