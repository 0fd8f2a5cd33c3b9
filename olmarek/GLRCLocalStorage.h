#pragma once
// Storage kept per OpenGL rendering context (display lists and the like). Every store is known to the
// class; when a context is destroyed, every store forgets what it kept for that context.

class GLRCLocalStorage
{
public:
    GLRCLocalStorage();
    GLRCLocalStorage(const GLRCLocalStorage&);
    GLRCLocalStorage& operator=(const GLRCLocalStorage&) = default;
    virtual ~GLRCLocalStorage();

    // The context is gone: its names mean nothing any more, so every store drops them without deleting.
    static void OnGLContextDestroyed(const void* context);

protected:
    virtual void ForgetContext(const void* context) = 0;
};
