// The shown callout page over the scene: drawn into an image of the view's size with the device
// context, then blended over the finished picture.
#include "document/CTDoc.h"
#include "platform/gdi/CDC.h"
#include "reports/CalloutWrapper.h"
#include "view/CTView.h"
#include "view/render/Painter2D.h"
#include "view/render/RenderContext2D.h"

void CTView::DrawCalloutOverlay(render::Painter2D& painter, const RenderContext2D& context, bool forced)
{
    CTDoc* document = GetDocument();
    if (!document || !(forced || document->GetCalloutManager().IsCalloutViewActive()))
        return;
    CalloutPageView* page = document->GetCalloutManager().GetActiveCalloutView();
    if (!page || context.Width <= 0 || context.Height <= 0)
        return;
    CImageDC dc(context.Width, context.Height);
    dc.ClearTransparent();
    page->Draw(&dc, &context);
    painter.Image(dc.GetData(), dc.GetWidth(), dc.GetHeight(), dc.GetStride());
}

bool CTView::HitTestCalloutObject(CPoint point, int* index) const
{
    CTDoc* document = GetDocument();
    if (!document || !document->GetCalloutManager().IsCalloutViewActive())
        return false;
    CalloutPageView* page = document->GetCalloutManager().GetActiveCalloutView();
    return page && page->HitTest(point, index);
}
