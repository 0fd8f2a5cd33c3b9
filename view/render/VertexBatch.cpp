/*
 * Lends the batch's own buffer to OpenGL as its vertex array for the object's lifetime and draws
 * what has gathered whenever Flush runs, destructor included.
 */
#include "view/render/VertexBatch.h"

namespace render
{

VertexBatch::VertexBatch(GLenum mode) : m_mode(mode), m_vertices(3 * kCapacity)
{
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, m_vertices.data());
}

VertexBatch::~VertexBatch()
{
    Flush();
    glPopClientAttrib();
}

void VertexBatch::Flush()
{
    if (m_count)
        glDrawArrays(m_mode, 0, GLsizei(m_count));
    m_count = 0;
}

} // namespace render
