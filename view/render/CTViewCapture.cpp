// Captures of the 3-D view: the scene drawn once more into an offscreen surface of the view's size,
// so that windows lying over the view never appear in the picture.
#include <GL/gl.h>

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionPictures.h"
#include "objects/PictureItem.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/CDibSection.h"
#include "olmarek/GLRCLocalStorage.h"
#include "view/CTView.h"
#include "view/render/OffscreenGLSurface.h"
#include "view/render/Painter2D.h"
#include "view/render/RenderContext2D.h"

bool CTView::RenderToDibSection(CDibSection& section, int overlay)
{
    CSize size = GetClientSize();
    if ((size.cx <= 0 || size.cy <= 0) && m_surface)
        size = m_surface->GetSize();
    CDibSection picture;
    const RenderContext2D context(1, size.cx, size.cy, 1.0);
    if (DrawOffscreen(size, nullptr, context, overlay, "offscreen bitmap", picture) != OffscreenFailure::none)
        return false;
    section = picture;
    return true;
}

CTView::OffscreenFailure CTView::DrawOffscreen(CSize size, const CRect* viewport, const RenderContext2D& context,
                                               int overlay, const char* label, CDibSection& picture)
{
    // The picture takes the colour depth of the window's pixel format.
    if (!picture.Create(size.cx, size.cy, GetWindowColorDepth()))
        return OffscreenFailure::surface;
    auto offscreen = std::make_unique<render::OffscreenGLSurface>(size);
    int format = 0;
    PIXELFORMATDESCRIPTOR descriptor;
    if (!SelectBestOpenGLPixelFormat(*offscreen, false, format, descriptor, true, label) || format == 0)
        return OffscreenFailure::pixelFormat;
    if (!offscreen->SetPixelFormat(format))
        return OffscreenFailure::setPixelFormat;
    if (!offscreen->IsValid())
        return OffscreenFailure::context;
    render::OffscreenGLSurface* capture = offscreen.get();
    const void* glContext = capture->GetContextHandle();
    std::unique_ptr<render::GLSurface> shown = std::move(m_surface);
    m_surface = std::move(offscreen);
    const bool sceneKept = std::exchange(m_sceneKept, false);
    const bool drawn = MakeCurrent();
    if (drawn) {
        DrawScene(viewport, context);
        glFinish();
        render::Painter2D painter(size);
        if (context.Kind == 1) // a printed page has no window frame
            DrawViewFrame(RGB(0, 0, 0), &painter);
        DrawOverlay(painter, context, overlay != 0);
        capture->Present();
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x)
                picture.SetPixel(x, y, capture->GetPixel(x, y));
    }
    // Drawn or not, the library hears of the context's end before the context goes with its surface.
    GLRCLocalStorage::OnGLContextDestroyed(glContext);
    m_surface = std::move(shown);
    m_sceneKept = sceneKept;
    return drawn ? OffscreenFailure::none : OffscreenFailure::makeCurrent;
}

void CTView::DrawViewFrame(COLORREF color, render::Painter2D* painter)
{
    if (!painter) {
        ShowLastFrame([&](render::Painter2D& window) { DrawViewFrame(color, &window); });
        return;
    }
    painter->SetColor(color);
    painter->SetLineWidth(1);
    painter->SetLineStyle(render::Painter2D::LineStyle::Solid);
    DrawRectangleOutline(*painter, 0, 0, m_viewportWidth - 2, m_viewportHeight - 2);
}

void CTView::DrawRectangleOutline(render::Painter2D& painter, int x1, int y1, int x2, int y2)
{
    painter.Polyline({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, true);
}

bool CTView::CaptureGraphicsPicture()
{
    RecordLastCommand(1);
    CTDoc* document = GetDocument();
    Collection* active = document ? document->GetDatabase().GetActiveCollection() : nullptr;
    if (!active)
        return false;
    CollectionPictures& pictures = active->GetPictures();
    auto* picture = new PictureItem;
    picture->SetName(pictures.MakeUniqueName(BKWLang.Get("Photo")));
    pictures.Add(picture);
    if (!RenderToDibSection(picture->GetDibSection(), 0))
        return false;
    document->UpdateTree();
    return true;
}
