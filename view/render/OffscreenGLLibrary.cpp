// The offscreen OpenGL library (OSMesa, which loads LLVM) is opened when the program first draws,
// not at its start. Every OpenGL and OSMesa function the program or GLU calls is defined here and
// calls the library's function of that name, found on its first call; so every OpenGL call goes to
// OSMesa, as it did when the program was linked with it. Without the library, OSMesa's calls answer
// no context (the views say they cannot draw) and OpenGL's do nothing, as without a current context.
// A function the program starts to call is added below (the link names it when it is missing).
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/osmesa.h>
#include <dlfcn.h>

#include <cstdio>
#include <mutex>
#include <type_traits>

namespace
{

void* OffscreenLibrary()
{
    static void* library = nullptr;
    static std::once_flag opened;
    std::call_once(opened, [] {
        library = dlopen(VELTRANE_OSMESA_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!library)
            std::fprintf(stderr, "Veltrane: the offscreen OpenGL library cannot be loaded (%s).\n", dlerror());
    });
    return library;
}

template <typename Function>
Function* Find(const char* name)
{
    void* library = OffscreenLibrary();
    return library ? reinterpret_cast<Function*>(dlsym(library, name)) : nullptr;
}

template <typename Function, typename... Args>
auto Call(Function* function, Args... args)
{
    using Result = std::invoke_result_t<Function*, Args...>;
    if (!function) {
        if constexpr (std::is_void_v<Result>)
            return;
        else
            return Result{};
    }
    return function(args...);
}

} // namespace

#define VELTRANE_GL_ENTRY(Result, name, parameters, ...)                                                              \
    extern "C" Result name parameters                                                                                  \
    {                                                                                                                  \
        static const auto function = Find<std::remove_pointer_t<decltype(&name)>>(#name);                             \
        return Call(function __VA_OPT__(, ) __VA_ARGS__);                                                              \
    }

// clang-format off
VELTRANE_GL_ENTRY(OSMesaContext, OSMesaCreateContextExt, (GLenum format, GLint depthBits, GLint stencilBits, GLint accumBits, OSMesaContext sharelist), format, depthBits, stencilBits, accumBits, sharelist)
VELTRANE_GL_ENTRY(void, OSMesaDestroyContext, (OSMesaContext ctx), ctx)
VELTRANE_GL_ENTRY(OSMesaContext, OSMesaGetCurrentContext, (void))
VELTRANE_GL_ENTRY(GLboolean, OSMesaMakeCurrent, (OSMesaContext ctx, void *buffer, GLenum type, GLsizei width, GLsizei height), ctx, buffer, type, width, height)
VELTRANE_GL_ENTRY(void, glBegin, (GLenum mode), mode)
VELTRANE_GL_ENTRY(void, glBindFramebuffer, (GLenum target, GLuint framebuffer), target, framebuffer)
VELTRANE_GL_ENTRY(void, glBindRenderbuffer, (GLenum target, GLuint renderbuffer), target, renderbuffer)
VELTRANE_GL_ENTRY(void, glBlendFunc, (GLenum sfactor, GLenum dfactor), sfactor, dfactor)
VELTRANE_GL_ENTRY(void, glCallList, (GLuint list), list)
VELTRANE_GL_ENTRY(GLenum, glCheckFramebufferStatus, (GLenum target), target)
VELTRANE_GL_ENTRY(void, glClear, (GLbitfield mask), mask)
VELTRANE_GL_ENTRY(void, glClearColor, (GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha), red, green, blue, alpha)
VELTRANE_GL_ENTRY(void, glClearDepth, (GLclampd depth), depth)
VELTRANE_GL_ENTRY(void, glColor3f, (GLfloat red, GLfloat green, GLfloat blue), red, green, blue)
VELTRANE_GL_ENTRY(void, glColor3ub, (GLubyte red, GLubyte green, GLubyte blue), red, green, blue)
VELTRANE_GL_ENTRY(void, glColor4f, (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha), red, green, blue, alpha)
VELTRANE_GL_ENTRY(void, glColor4fv, (const GLfloat *v), v)
VELTRANE_GL_ENTRY(void, glColorPointer, (GLint size, GLenum type, GLsizei stride, const GLvoid *ptr), size, type, stride, ptr)
VELTRANE_GL_ENTRY(void, glDeleteFramebuffers, (GLsizei n, const GLuint *framebuffers), n, framebuffers)
VELTRANE_GL_ENTRY(void, glDeleteLists, (GLuint list, GLsizei range), list, range)
VELTRANE_GL_ENTRY(void, glDeleteRenderbuffers, (GLsizei n, const GLuint *renderbuffers), n, renderbuffers)
VELTRANE_GL_ENTRY(void, glDepthFunc, (GLenum func), func)
VELTRANE_GL_ENTRY(void, glDepthMask, (GLboolean flag), flag)
VELTRANE_GL_ENTRY(void, glDepthRange, (GLclampd near_val, GLclampd far_val), near_val, far_val)
VELTRANE_GL_ENTRY(void, glDisable, (GLenum cap), cap)
VELTRANE_GL_ENTRY(void, glDisableClientState, (GLenum cap), cap)
VELTRANE_GL_ENTRY(void, glDrawArrays, (GLenum mode, GLint first, GLsizei count), mode, first, count)
VELTRANE_GL_ENTRY(void, glDrawPixels, (GLsizei width, GLsizei height, GLenum format, GLenum type, const GLvoid *pixels), width, height, format, type, pixels)
VELTRANE_GL_ENTRY(void, glEnable, (GLenum cap), cap)
VELTRANE_GL_ENTRY(void, glEnableClientState, (GLenum cap), cap)
VELTRANE_GL_ENTRY(void, glEnd, (void))
VELTRANE_GL_ENTRY(void, glEndList, (void))
VELTRANE_GL_ENTRY(void, glEvalCoord1f, (GLfloat u), u)
VELTRANE_GL_ENTRY(void, glEvalCoord2f, (GLfloat u, GLfloat v), u, v)
VELTRANE_GL_ENTRY(void, glEvalMesh1, (GLenum mode, GLint i1, GLint i2), mode, i1, i2)
VELTRANE_GL_ENTRY(void, glEvalMesh2, (GLenum mode, GLint i1, GLint i2, GLint j1, GLint j2), mode, i1, i2, j1, j2)
VELTRANE_GL_ENTRY(void, glEvalPoint1, (GLint i), i)
VELTRANE_GL_ENTRY(void, glEvalPoint2, (GLint i, GLint j), i, j)
VELTRANE_GL_ENTRY(void, glFinish, (void))
VELTRANE_GL_ENTRY(void, glFramebufferRenderbuffer, (GLenum target, GLenum attachment, GLenum renderbuffertarget, GLuint renderbuffer), target, attachment, renderbuffertarget, renderbuffer)
VELTRANE_GL_ENTRY(void, glGenFramebuffers, (GLsizei n, GLuint *framebuffers), n, framebuffers)
VELTRANE_GL_ENTRY(GLuint, glGenLists, (GLsizei range), range)
VELTRANE_GL_ENTRY(void, glGenRenderbuffers, (GLsizei n, GLuint *renderbuffers), n, renderbuffers)
VELTRANE_GL_ENTRY(void, glGetBooleanv, (GLenum pname, GLboolean *params), pname, params)
VELTRANE_GL_ENTRY(void, glGetDoublev, (GLenum pname, GLdouble *params), pname, params)
VELTRANE_GL_ENTRY(void, glGetFloatv, (GLenum pname, GLfloat *params), pname, params)
VELTRANE_GL_ENTRY(GLenum, glGetError, (void))
VELTRANE_GL_ENTRY(void, glGetIntegerv, (GLenum pname, GLint *params), pname, params)
VELTRANE_GL_ENTRY(void, glGetLightfv, (GLenum light, GLenum pname, GLfloat *params), light, pname, params)
VELTRANE_GL_ENTRY(const GLubyte *, glGetString, (GLenum name), name)
VELTRANE_GL_ENTRY(void, glGetTexLevelParameteriv, (GLenum target, GLint level, GLenum pname, GLint *params), target, level, pname, params)
VELTRANE_GL_ENTRY(GLboolean, glIsEnabled, (GLenum cap), cap)
VELTRANE_GL_ENTRY(GLboolean, glIsList, (GLuint list), list)
VELTRANE_GL_ENTRY(void, glLightModeli, (GLenum pname, GLint param), pname, param)
VELTRANE_GL_ENTRY(void, glLightf, (GLenum light, GLenum pname, GLfloat param), light, pname, param)
VELTRANE_GL_ENTRY(void, glLightfv, (GLenum light, GLenum pname, const GLfloat *params), light, pname, params)
VELTRANE_GL_ENTRY(void, glLineStipple, (GLint factor, GLushort pattern), factor, pattern)
VELTRANE_GL_ENTRY(void, glLineWidth, (GLfloat width), width)
VELTRANE_GL_ENTRY(void, glLoadIdentity, (void))
VELTRANE_GL_ENTRY(void, glMap1f, (GLenum target, GLfloat u1, GLfloat u2, GLint stride, GLint order, const GLfloat *points), target, u1, u2, stride, order, points)
VELTRANE_GL_ENTRY(void, glMap2f, (GLenum target, GLfloat u1, GLfloat u2, GLint ustride, GLint uorder, GLfloat v1, GLfloat v2, GLint vstride, GLint vorder, const GLfloat *points), target, u1, u2, ustride, uorder, v1, v2, vstride, vorder, points)
VELTRANE_GL_ENTRY(void, glMapGrid1f, (GLint un, GLfloat u1, GLfloat u2), un, u1, u2)
VELTRANE_GL_ENTRY(void, glMapGrid2d, (GLint un, GLdouble u1, GLdouble u2, GLint vn, GLdouble v1, GLdouble v2), un, u1, u2, vn, v1, v2)
VELTRANE_GL_ENTRY(void, glMapGrid2f, (GLint un, GLfloat u1, GLfloat u2, GLint vn, GLfloat v1, GLfloat v2), un, u1, u2, vn, v1, v2)
VELTRANE_GL_ENTRY(void, glMaterialf, (GLenum face, GLenum pname, GLfloat param), face, pname, param)
VELTRANE_GL_ENTRY(void, glMaterialfv, (GLenum face, GLenum pname, const GLfloat *params), face, pname, params)
VELTRANE_GL_ENTRY(void, glMatrixMode, (GLenum mode), mode)
VELTRANE_GL_ENTRY(void, glMultMatrixd, (const GLdouble *m), m)
VELTRANE_GL_ENTRY(void, glMultMatrixf, (const GLfloat *m), m)
VELTRANE_GL_ENTRY(void, glNewList, (GLuint list, GLenum mode), list, mode)
VELTRANE_GL_ENTRY(void, glNormal3d, (GLdouble nx, GLdouble ny, GLdouble nz), nx, ny, nz)
VELTRANE_GL_ENTRY(void, glNormal3f, (GLfloat nx, GLfloat ny, GLfloat nz), nx, ny, nz)
VELTRANE_GL_ENTRY(void, glNormal3fv, (const GLfloat *v), v)
VELTRANE_GL_ENTRY(void, glOrtho, (GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble near_val, GLdouble far_val), left, right, bottom, top, near_val, far_val)
VELTRANE_GL_ENTRY(void, glPixelStorei, (GLenum pname, GLint param), pname, param)
VELTRANE_GL_ENTRY(void, glPixelZoom, (GLfloat xfactor, GLfloat yfactor), xfactor, yfactor)
VELTRANE_GL_ENTRY(void, glPointSize, (GLfloat size), size)
VELTRANE_GL_ENTRY(void, glPolygonMode, (GLenum face, GLenum mode), face, mode)
VELTRANE_GL_ENTRY(void, glPolygonOffset, (GLfloat factor, GLfloat units), factor, units)
VELTRANE_GL_ENTRY(void, glPolygonStipple, (const GLubyte *mask), mask)
VELTRANE_GL_ENTRY(void, glPopAttrib, (void))
VELTRANE_GL_ENTRY(void, glPopClientAttrib, (void))
VELTRANE_GL_ENTRY(void, glPopMatrix, (void))
VELTRANE_GL_ENTRY(void, glPushAttrib, (GLbitfield mask), mask)
VELTRANE_GL_ENTRY(void, glPushClientAttrib, (GLbitfield mask), mask)
VELTRANE_GL_ENTRY(void, glPushMatrix, (void))
VELTRANE_GL_ENTRY(void, glRasterPos2i, (GLint x, GLint y), x, y)
VELTRANE_GL_ENTRY(void, glReadPixels, (GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, GLvoid *pixels), x, y, width, height, format, type, pixels)
VELTRANE_GL_ENTRY(void, glRecti, (GLint x1, GLint y1, GLint x2, GLint y2), x1, y1, x2, y2)
VELTRANE_GL_ENTRY(void, glRenderbufferStorage, (GLenum target, GLenum internalformat, GLsizei width, GLsizei height), target, internalformat, width, height)
VELTRANE_GL_ENTRY(void, glRotated, (GLdouble angle, GLdouble x, GLdouble y, GLdouble z), angle, x, y, z)
VELTRANE_GL_ENTRY(void, glRotatef, (GLfloat angle, GLfloat x, GLfloat y, GLfloat z), angle, x, y, z)
VELTRANE_GL_ENTRY(void, glScaled, (GLdouble x, GLdouble y, GLdouble z), x, y, z)
VELTRANE_GL_ENTRY(void, glScalef, (GLfloat x, GLfloat y, GLfloat z), x, y, z)
VELTRANE_GL_ENTRY(void, glShadeModel, (GLenum mode), mode)
VELTRANE_GL_ENTRY(void, glTexCoord2f, (GLfloat s, GLfloat t), s, t)
VELTRANE_GL_ENTRY(void, glTexImage1D, (GLenum target, GLint level, GLint internalFormat, GLsizei width, GLint border, GLenum format, GLenum type, const GLvoid *pixels), target, level, internalFormat, width, border, format, type, pixels)
VELTRANE_GL_ENTRY(void, glTexImage2D, (GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border, GLenum format, GLenum type, const GLvoid *pixels), target, level, internalFormat, width, height, border, format, type, pixels)
VELTRANE_GL_ENTRY(void, glTexImage3D, (GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLsizei depth, GLint border, GLenum format, GLenum type, const GLvoid *pixels), target, level, internalFormat, width, height, depth, border, format, type, pixels)
VELTRANE_GL_ENTRY(void, glTranslated, (GLdouble x, GLdouble y, GLdouble z), x, y, z)
VELTRANE_GL_ENTRY(void, glTranslatef, (GLfloat x, GLfloat y, GLfloat z), x, y, z)
VELTRANE_GL_ENTRY(void, glVertex2f, (GLfloat x, GLfloat y), x, y)
VELTRANE_GL_ENTRY(void, glVertex2fv, (const GLfloat *v), v)
VELTRANE_GL_ENTRY(void, glVertex2i, (GLint x, GLint y), x, y)
VELTRANE_GL_ENTRY(void, glVertex3d, (GLdouble x, GLdouble y, GLdouble z), x, y, z)
VELTRANE_GL_ENTRY(void, glVertex3f, (GLfloat x, GLfloat y, GLfloat z), x, y, z)
VELTRANE_GL_ENTRY(void, glVertex3fv, (const GLfloat *v), v)
VELTRANE_GL_ENTRY(void, glVertexPointer, (GLint size, GLenum type, GLsizei stride, const GLvoid *ptr), size, type, stride, ptr)
VELTRANE_GL_ENTRY(void, glViewport, (GLint x, GLint y, GLsizei width, GLsizei height), x, y, width, height)
// clang-format on
