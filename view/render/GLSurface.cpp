#include "view/render/GLSurface.h"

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
    if (number < 1 || number > (count == 0 ? 1 : count))
        return false;
    m_pixelFormat = number;
    return true;
}

} // namespace render
