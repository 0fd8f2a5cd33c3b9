#pragma once
// An OpenGL context that draws into memory (Mesa's offscreen renderer): tests, image captures and
// headless runs draw here, and read the result back pixel by pixel.
#include <memory>
#include <vector>

#include "view/render/GLSurface.h"

namespace render
{

class OffscreenGLSurface : public GLSurface
{
public:
    explicit OffscreenGLSurface(CSize size);
    ~OffscreenGLSurface() override;
    OffscreenGLSurface(const OffscreenGLSurface&) = delete;
    OffscreenGLSurface& operator=(const OffscreenGLSurface&) = delete;

    // False when Mesa could not create the context; such a surface never becomes current.
    bool IsValid() const { return m_context != nullptr; }
    // Mesa's context, as the library's per-context stores know it; null when there is none.
    const void* GetContextHandle() const;

    bool MakeCurrent() override;
    CSize GetSize() const override { return m_size; }
    void Resize(CSize size) override;
    void KeepScene() override;
    void RestoreScene() override;
    void Present() override;
    // Mesa's formats: 32-bit RGBA with depth and stencil, with an accumulation buffer, or with a
    // 16-bit depth buffer only. Taking one makes the context anew.
    std::vector<PIXELFORMATDESCRIPTOR> DescribePixelFormats() const override;
    bool SetPixelFormat(int number) override;

    // The colour at a window position (x right, y down) of the last presented frame; black outside.
    COLORREF GetPixel(int x, int y) const;

private:
    struct Context;
    std::unique_ptr<Context> m_context;
    CSize m_size;
    std::vector<unsigned char> m_pixels; // RGBA rows, bottom row first
    std::vector<unsigned char> m_scene;
};

} // namespace render
