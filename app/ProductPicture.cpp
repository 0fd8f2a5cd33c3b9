#include "app/ProductPicture.h"

#include "platform/gdi/CDC.h"
#include "platform/ui/CFont.h"
#include "platform/ui/StockFont.h"

void PaintProductBackdrop(CDC& dc, int width, int height, int bandFromBottom, int titleSize, const CRect& titleRect)
{
    for (int y = 0; y < height; ++y) {
        const int shade = 40 + 80 * y / height;
        dc.FillSolidRect(0, y, width, 1, RGB(shade / 2, shade, 60 + shade));
    }
    dc.FillSolidRect(0, height - bandFromBottom, width, 2, RGB(230, 170, 40));
    LOGFONT face = DefaultGuiFont();
    face.lfHeight = -titleSize;
    face.lfWeight = 700;
    CFont title;
    title.CreateFontIndirect(&face);
    dc.SelectObject(&title);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(255, 255, 255));
    CRect text = titleRect;
    dc.DrawText("Veltrane", &text, DT_CENTER | DT_SINGLELINE);
}
