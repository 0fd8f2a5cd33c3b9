#pragma once
// Saves the OpenGL attributes and the model-view matrix when made and restores them when destroyed.
#include <GL/gl.h>

#include "olmarek/Transform.h"

class GLStateSaver
{
public:
    GLStateSaver()
    {
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
    }
    ~GLStateSaver()
    {
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
        glPopAttrib();
    }
    GLStateSaver(const GLStateSaver&) = delete;
    GLStateSaver& operator=(const GLStateSaver&) = delete;

    // Multiplies the transform onto the current matrix (column order).
    static void MultiplyMatrix(const Transform& transform)
    {
        GLfloat matrix[16];
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 4; ++row)
                matrix[column * 4 + row] = GLfloat(transform.Get(row, column));
        glMultMatrixf(matrix);
    }
};
