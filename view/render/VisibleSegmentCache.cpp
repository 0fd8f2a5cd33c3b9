/*
 * Finds out which line segments show on screen and replays just those. Draw asks Reducible and
 * then StateKey whether the GL state allows the shortcut; Reduce then binds a NumberingTarget,
 * sends the segments through a NumberingSink and reads back with ReadOwners which numbers reached
 * a pixel. The sink has to be destroyed before that read, since its destructor draws the last
 * vertices. The same segments must then come in the same order a second time, because a segment is
 * matched to its number only by counting. DrawKept replays the result.
 */
#include "view/render/VisibleSegmentCache.h"

#include <cstring>

// Framebuffer objects (OpenGL 3.0), which gl.h declares only as function pointer types.
extern "C" {
void glGenFramebuffers(GLsizei n, GLuint* framebuffers);
void glDeleteFramebuffers(GLsizei n, const GLuint* framebuffers);
void glBindFramebuffer(GLenum target, GLuint framebuffer);
GLenum glCheckFramebufferStatus(GLenum target);
void glGenRenderbuffers(GLsizei n, GLuint* renderbuffers);
void glDeleteRenderbuffers(GLsizei n, const GLuint* renderbuffers);
void glBindRenderbuffer(GLenum target, GLuint renderbuffer);
void glRenderbufferStorage(GLenum target, GLenum format, GLsizei width, GLsizei height);
void glFramebufferRenderbuffer(GLenum target, GLenum attachment, GLenum renderbufferTarget, GLuint renderbuffer);
}

namespace render
{

void InputHash::AddBytes(const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
        Add(std::uint64_t(bytes[i]));
    // The length closes the run, so that "ab" then "c" hashes a different sequence of words from
    // "a" then "bc".
    Add(std::uint64_t(size));
}

VisibleSegmentCache::NumberingSink::NumberingSink() : m_vertices(3 * kCapacity), m_colors(3 * kCapacity)
{
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    // OpenGL keeps these raw pointers until the destructor pops the client state, so neither
    // vector may be resized in between.
    glVertexPointer(3, GL_FLOAT, 0, m_vertices.data());
    glColorPointer(3, GL_UNSIGNED_BYTE, 0, m_colors.data());
}

VisibleSegmentCache::NumberingSink::~NumberingSink()
{
    Flush();
    glPopClientAttrib();
}

void VisibleSegmentCache::NumberingSink::Add(double x, double y, double z)
{
    float* vertex = &m_vertices[3 * m_count];
    vertex[0] = float(x), vertex[1] = float(y), vertex[2] = float(z);
    GLubyte* color = &m_colors[3 * m_count];
    // The number goes out low byte first: segment 300 becomes red 44, green 1, blue 0, which
    // ReadOwners turns back into 44 + 256.
    color[0] = GLubyte(m_next), color[1] = GLubyte(m_next >> 8), color[2] = GLubyte(m_next >> 16);
    // Both ends of a segment carry one number, so it moves on after every second vertex. The
    // capacity is even, so a full buffer ends between segments.
    if (++m_count % 2 == 0)
        ++m_next;
    if (m_count == kCapacity)
        Flush();
}

void VisibleSegmentCache::NumberingSink::Flush()
{
    if (m_count)
        glDrawArrays(GL_LINES, 0, GLsizei(m_count));
    m_count = 0;
}

VisibleSegmentCache::NumberingTarget::NumberingTarget()
{
    GLint viewport[4], depthBits = 0, stencilBits = 0;
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_previous);
    // The viewport stays as it is while this framebuffer is bound, so the buffers must reach its
    // far corner: a viewport at 10, 20 of 640 x 480 needs 650 x 500.
    m_width = viewport[0] + viewport[2];
    m_height = viewport[1] + viewport[3];
    // The depth format of the current framebuffer, so that depths compare alike.
    GLenum depthFormat = 0, depthAttachment = GL_DEPTH_ATTACHMENT;
    if (depthBits == 24 && stencilBits == 8)
        depthFormat = GL_DEPTH24_STENCIL8, depthAttachment = GL_DEPTH_STENCIL_ATTACHMENT;
    else if (depthBits == 24)
        depthFormat = GL_DEPTH_COMPONENT24;
    else if (depthBits == 16)
        depthFormat = GL_DEPTH_COMPONENT16;
    // With another depth format or an empty or negative viewport, m_framebuffer stays 0 and
    // m_ready false: Reduce gives up and the destructor has nothing to undo.
    if (!depthFormat || viewport[0] < 0 || viewport[1] < 0 || viewport[2] <= 0 || viewport[3] <= 0)
        return;

    GLint renderbuffer = 0;
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &renderbuffer);
    glGenFramebuffers(1, &m_framebuffer);
    glGenRenderbuffers(2, m_buffers);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, m_buffers[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, m_width, m_height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_buffers[0]);
    glBindRenderbuffer(GL_RENDERBUFFER, m_buffers[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, depthFormat, m_width, m_height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, depthAttachment, GL_RENDERBUFFER, m_buffers[1]);
    glBindRenderbuffer(GL_RENDERBUFFER, GLuint(renderbuffer));
    // Pushed before the completeness test, so that the destructor's pop has its match even when
    // the framebuffer turns out incomplete. The current colour is saved too, as drawing with a
    // colour array leaves it undefined.
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_ENABLE_BIT | GL_LIGHTING_BIT | GL_CURRENT_BIT);
    m_ready = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!m_ready)
        return;
    // Number 0 is no segment; colours go to the framebuffer unchanged.
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DITHER);
    glDisable(GL_BLEND);
    glDisable(GL_FOG);
    glDisable(GL_TEXTURE_1D);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    // Flat shading takes a line's colour from one vertex, so no interpolation can round a number
    // into its neighbour's.
    glShadeModel(GL_FLAT);
}

VisibleSegmentCache::NumberingTarget::~NumberingTarget()
{
    if (!m_framebuffer)
        return;
    // The pop comes while this framebuffer is still bound, as the push did: the saved colour
    // buffer state includes the draw buffer, which belongs to the bound framebuffer.
    glPopAttrib();
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(m_previous));
    glDeleteRenderbuffers(2, m_buffers);
    glDeleteFramebuffers(1, &m_framebuffer);
}

std::vector<bool> VisibleSegmentCache::NumberingTarget::ReadOwners(std::uint32_t count) const
{
    std::vector<GLubyte> pixels(std::size_t(m_width) * std::size_t(m_height) * 4);
    // The caller's pack settings are put aside so that rows land tightly packed, as the loop below
    // expects, and are restored after the read.
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glPopClientAttrib();
    // Numbers start at 1, so the table has one entry more than there are segments and can be
    // indexed by number directly.
    std::vector<bool> owners(std::size_t(count) + 1, false);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const std::uint32_t number = pixels[i] | std::uint32_t(pixels[i + 1]) << 8 | std::uint32_t(pixels[i + 2]) << 16;
        if (number <= count)
            owners[number] = true;
    }
    // Pixels no segment reached still hold the cleared colour 0 and have marked this entry.
    owners[0] = false;
    return owners;
}

// Get sets the lowest bit, so the result is never 0, the value Draw uses for a state that cannot
// be reduced.
std::uint64_t VisibleSegmentCache::StateKey()
{
    InputHash hash;
    GLdouble matrices[2][16], depthRange[2];
    glGetDoublev(GL_PROJECTION_MATRIX, matrices[0]);
    glGetDoublev(GL_MODELVIEW_MATRIX, matrices[1]);
    glGetDoublev(GL_DEPTH_RANGE, depthRange);
    for (const auto& matrix : matrices)
        for (double value : matrix)
            hash.Add(value);
    hash.Add(depthRange[0]);
    hash.Add(depthRange[1]);
    GLint values[7];
    glGetIntegerv(GL_VIEWPORT, values);
    // The viewport fills the first four values; these three follow it.
    glGetIntegerv(GL_DEPTH_FUNC, values + 4);
    glGetIntegerv(GL_DEPTH_BITS, values + 5);
    glGetIntegerv(GL_STENCIL_BITS, values + 6);
    for (GLint value : values)
        hash.Add(std::uint64_t(std::uint32_t(value)));
    GLfloat width;
    glGetFloatv(GL_LINE_WIDTH, &width);
    hash.Add(double(width));
    // The renderer is hashed as well, since implementations may choose different pixels for the
    // same line.
    if (const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER)))
        hash.AddBytes(renderer, std::strlen(renderer));
    return hash.Get();
}

bool VisibleSegmentCache::Reducible()
{
    GLint mode = 0, function = 0, sampleBuffers = 0;
    GLboolean depthWrites = GL_FALSE, colorWrites[4] = {};
    glGetIntegerv(GL_RENDER_MODE, &mode);
    glGetIntegerv(GL_DEPTH_FUNC, &function);
    glGetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    glGetBooleanv(GL_COLOR_WRITEMASK, colorWrites);
    if (mode != GL_RENDER || (function != GL_LESS && function != GL_LEQUAL) || sampleBuffers != 0 || !depthWrites)
        return false;
    for (GLboolean write : colorWrites)
        if (!write)
            return false;
    if (!glIsEnabled(GL_DEPTH_TEST))
        return false;
    // The segments' colours are opaque: blending by their alpha writes them unchanged.
    if (glIsEnabled(GL_BLEND)) {
        GLint source = 0, destination = 0, equation = 0;
        glGetIntegerv(GL_BLEND_SRC_RGB, &source);
        glGetIntegerv(GL_BLEND_DST_RGB, &destination);
        glGetIntegerv(GL_BLEND_EQUATION_RGB, &equation);
        if (source != GL_SRC_ALPHA || destination != GL_ONE_MINUS_SRC_ALPHA || equation != GL_FUNC_ADD)
            return false;
    }
    // These let something besides depth decide a pixel, or change which pixels a line covers.
    // StateKey hashes none of them, so a change in one would not be noticed there; refusing them
    // keeps the key sufficient.
    const GLenum unsupported[] = {GL_COLOR_LOGIC_OP, GL_ALPHA_TEST,   GL_STENCIL_TEST,        GL_SCISSOR_TEST,
                                  GL_LINE_SMOOTH,    GL_LINE_STIPPLE, GL_POLYGON_OFFSET_LINE, GL_CLIP_PLANE0,
                                  GL_CLIP_PLANE1,    GL_CLIP_PLANE2,  GL_CLIP_PLANE3,         GL_CLIP_PLANE4,
                                  GL_CLIP_PLANE5};
    for (GLenum capability : unsupported)
        if (glIsEnabled(capability))
            return false;
    return true;
}

void VisibleSegmentCache::DrawKept() const
{
    VertexBatch lines(GL_LINES);
    for (const Segment& segment : m_kept) {
        if (segment.breakBefore)
            lines.Break();
        lines.SetColor(segment.color);
        lines.Add(segment.ends[0], segment.ends[1], segment.ends[2]);
        lines.Add(segment.ends[3], segment.ends[4], segment.ends[5]);
    }
    // The last colour set may belong to a segment that was dropped, or to none. Setting it here
    // leaves the same current colour as drawing every segment would.
    if (m_lastColorSet)
        lines.SetColor(m_lastColor);
}

} // namespace render
