#pragma once
// Multiplies an object's placement into the current OpenGL matrix (column-major).
#include <GL/gl.h>

#include "olmarek/Transform.h"

namespace render
{
inline void MultiplyPlacement(const Transform& placement)
{
    GLdouble matrix[16];
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            matrix[column * 4 + row] = placement.Get(row, column);
    glMultMatrixd(matrix);
}
} // namespace render
