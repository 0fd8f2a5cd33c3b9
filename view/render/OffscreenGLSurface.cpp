#include "view/render/OffscreenGLSurface.h"

#include <GL/osmesa.h>

#include <algorithm>
#include <iterator>

namespace render
{

struct OffscreenGLSurface::Context {
    OSMesaContext handle = nullptr;
};

namespace
{
PIXELFORMATDESCRIPTOR MesaFormat(BYTE depth, BYTE stencil, BYTE accumPerChannel)
{
    PIXELFORMATDESCRIPTOR format;
    format.dwFlags = PFD_DRAW_TO_BITMAP | PFD_SUPPORT_GDI | PFD_SUPPORT_OPENGL | PFD_GENERIC_FORMAT;
    format.cColorBits = 32;
    format.cRedBits = format.cGreenBits = format.cBlueBits = format.cAlphaBits = 8;
    format.cGreenShift = 8, format.cBlueShift = 16, format.cAlphaShift = 24;
    format.cAccumRedBits = format.cAccumGreenBits = format.cAccumBlueBits = format.cAccumAlphaBits = accumPerChannel;
    format.cAccumBits = BYTE(4 * accumPerChannel);
    format.cDepthBits = depth;
    format.cStencilBits = stencil;
    return format;
}

const PIXELFORMATDESCRIPTOR kMesaFormats[] = {MesaFormat(24, 8, 0), MesaFormat(24, 8, 16), MesaFormat(16, 0, 0)};

void Release(OSMesaContext handle)
{
    if (OSMesaGetCurrentContext() == handle)
        OSMesaMakeCurrent(nullptr, nullptr, GL_UNSIGNED_BYTE, 0, 0);
    OSMesaDestroyContext(handle);
}
} // namespace

OffscreenGLSurface::OffscreenGLSurface(CSize size) : m_size(std::max<LONG>(size.cx, 1), std::max<LONG>(size.cy, 1))
{
    OSMesaContext handle = OSMesaCreateContextExt(OSMESA_RGBA, 24, 8, 0, nullptr);
    if (handle) {
        m_context = std::make_unique<Context>();
        m_context->handle = handle;
    }
    m_pixels.assign(size_t(m_size.cx) * size_t(m_size.cy) * 4, 0);
}

OffscreenGLSurface::~OffscreenGLSurface()
{
    if (m_context)
        Release(m_context->handle);
}

std::vector<PIXELFORMATDESCRIPTOR> OffscreenGLSurface::DescribePixelFormats() const
{
    return {std::begin(kMesaFormats), std::end(kMesaFormats)};
}

bool OffscreenGLSurface::SetPixelFormat(int number)
{
    if (number < 1 || number > int(std::size(kMesaFormats)))
        return false;
    const PIXELFORMATDESCRIPTOR& format = kMesaFormats[number - 1];
    OSMesaContext handle = OSMesaCreateContextExt(OSMESA_RGBA, format.cDepthBits, format.cStencilBits,
                                                  format.cAccumRedBits, nullptr);
    if (!handle)
        return false;
    if (m_context)
        Release(m_context->handle);
    else
        m_context = std::make_unique<Context>();
    m_context->handle = handle;
    m_pixelFormat = number;
    return true;
}

const void* OffscreenGLSurface::GetContextHandle() const
{
    return m_context ? m_context->handle : nullptr;
}

bool OffscreenGLSurface::MakeCurrent()
{
    if (!m_context)
        return false;
    return OSMesaMakeCurrent(m_context->handle, m_pixels.data(), GL_UNSIGNED_BYTE, m_size.cx, m_size.cy) != 0;
}

void OffscreenGLSurface::Resize(CSize size)
{
    if (size.cx <= 0 || size.cy <= 0 || size == m_size)
        return;
    bool current = m_context && OSMesaGetCurrentContext() == m_context->handle;
    m_size = size;
    m_pixels.assign(size_t(size.cx) * size_t(size.cy) * 4, 0);
    m_scene.clear();
    if (current)
        MakeCurrent();
}

void OffscreenGLSurface::KeepScene()
{
    glFinish();
    m_scene = m_pixels;
}

// Through OpenGL: Mesa may hold the frame in a buffer of its own that it copies out on finishing.
void OffscreenGLSurface::RestoreScene()
{
    if (m_scene.size() == m_pixels.size())
        DrawImage(m_size, m_scene);
    glFinish();
}

void OffscreenGLSurface::Present()
{
    glFinish();
}

COLORREF OffscreenGLSurface::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_size.cx || y >= m_size.cy)
        return 0;
    size_t offset = (size_t(m_size.cy - 1 - y) * size_t(m_size.cx) + size_t(x)) * 4;
    return RGB(m_pixels[offset], m_pixels[offset + 1], m_pixels[offset + 2]);
}

} // namespace render
