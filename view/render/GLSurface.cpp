/*
 * Supplies the surfaces' shared behaviour: the numbering of pixel formats and the copying of an
 * RGBA image into the current context.
 */
#include "view/render/GLSurface.h"

#include <GL/gl.h>

namespace render
{

// A surface that lists no formats has one of its own, whatever is asked for.
int GLSurface::ChoosePixelFormat(const PIXELFORMATDESCRIPTOR&) const
{
    const auto formats = DescribePixelFormats();
    return formats.empty() ? 1 : 0;
}

bool GLSurface::SetPixelFormat(int number)
{
    const auto count = int(DescribePixelFormats().size());
    // Numbers start at 1; without a list only 1 passes, the number ChoosePixelFormat gives then. A
    // refused number leaves the earlier choice in place.
    if (number < 1 || number > (count == 0 ? 1 : count))
        return false;
    m_pixelFormat = number;
    return true;
}

void GLSurface::DrawImage(CSize size, const std::vector<unsigned char>& rgba)
{
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    // These stages would also act on the pixels glDrawPixels writes, changing or discarding them.
    for (GLenum state : {GL_DEPTH_TEST, GL_LIGHTING, GL_TEXTURE_2D, GL_BLEND, GL_ALPHA_TEST, GL_STENCIL_TEST, GL_FOG,
                         GL_SCISSOR_TEST})
        glDisable(state);
    glViewport(0, 0, size.cx, size.cy);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, size.cx, 0, size.cy, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // This is the lower left corner, so the first row of rgba lands at the bottom.
    glRasterPos2i(0, 0);
    glDrawPixels(size.cx, size.cy, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
}

} // namespace render
