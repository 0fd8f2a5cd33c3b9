// File > "Remote Monitor another Veltrane" and the stamp a downloaded job's picture carries.
#include "view/CTView.h"

#include "document/CTDoc.h"
#include "document/display/PresetView.h"
#include "view/render/Painter2D.h"
#include "view/render/RenderContext2D.h"

#include <cstring>
#include <optional>

void CTView::OnRemoteMonitor()
{
    CTDoc* document = GetDocument();
    if (!document)
        return;
    if (document->ChooseRemoteJob())
        document->DownloadRemoteJob();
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
    const std::optional<LOGFONT> before = painter.GetFont();
    const COLORREF color = painter.GetColor();
    LOGFONT font;
    font.lfHeight = context.Height / 25;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_DEVICE_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = DEFAULT_PITCH;
    std::strncpy(font.lfFaceName, "Lucida Sans Unicode", LF_FACESIZE - 1);
    painter.SetFont(font);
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
    painter.SetFont(before);
}
