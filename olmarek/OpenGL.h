#pragma once
// The maker's wrapper over the GL calls the view makes through it. Init, before each projection
// set-up, takes the errors earlier calls left pending, so that what follows is judged on its own.
#include <GL/gl.h>

class OpenGL
{
public:
    static void Init()
    {
        // Bounded: without a current context some drivers report an error on every call.
        for (int pending = 0; pending < kMostPendingErrors && ::glGetError() != GL_NO_ERROR; ++pending) {
        }
    }
    static void glColor4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha)
    {
        ::glColor4f(red, green, blue, alpha);
    }

private:
    static constexpr int kMostPendingErrors = 16;
};
