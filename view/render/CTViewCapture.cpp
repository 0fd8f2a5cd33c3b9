// Captures of the 3-D view: the scene rendered once more into an offscreen surface of the view's size.
#include "olmarek/CDibSection.h"
#include "view/CTView.h"
#include "view/render/OffscreenGLSurface.h"

bool CTView::CaptureImage(CDibSection& image)
{
    CSize size = m_surface ? m_surface->GetSize() : GetClientSize();
    if (size.cx <= 0 || size.cy <= 0)
        size = GetClientSize();
    auto offscreen = std::make_unique<render::OffscreenGLSurface>(size);
    if (!offscreen->IsValid() || !image.Create(size.cx, size.cy))
        return false;
    render::OffscreenGLSurface* capture = offscreen.get();
    std::unique_ptr<render::GLSurface> shown = std::move(m_surface);
    m_surface = std::move(offscreen);
    m_sceneKept = false;
    Render();
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x)
            image.SetPixel(x, y, capture->GetPixel(x, y));
    }
    m_surface = std::move(shown);
    m_sceneKept = false;
    if (GetSafeHwnd())
        Invalidate(FALSE);
    return true;
}
