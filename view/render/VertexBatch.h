#pragma once
// Vertices gathered into fixed-size arrays and drawn with glDrawArrays, in place of a glBegin/glEnd
// block: the same primitives in the same order, at a fraction of immediate mode's cost. A colour
// change ends the pending draw and sets the current colour, so each vertex takes the colour set
// last and that colour stays current when the batch ends, as after glEnd. (A constant colour
// costs Mesa far less per line than a colour array.)
#include <GL/gl.h>

#include "platform/core/WinTypes.h"

#include <cstddef>
#include <vector>

namespace render
{

class VertexBatch
{
public:
    // mode is GL_POINTS or GL_LINES.
    explicit VertexBatch(GLenum mode);
    ~VertexBatch();
    VertexBatch(const VertexBatch&) = delete;
    VertexBatch& operator=(const VertexBatch&) = delete;

    void SetColor(COLORREF color)
    {
        if (m_colorSet && color == m_color)
            return;
        Flush();
        glColor3ub(GetRValue(color), GetGValue(color), GetBValue(color));
        m_color = color;
        m_colorSet = true;
    }
    void Add(double x, double y, double z)
    {
        float* vertex = &m_vertices[3 * m_count];
        vertex[0] = float(x), vertex[1] = float(y), vertex[2] = float(z);
        if (++m_count == kCapacity)
            Flush();
    }
    // Ends the pending draw: the vertices that follow go to OpenGL in draws of their own.
    void Break() { Flush(); }

private:
    // A multiple of 2, so that no line is split between two draws.
    static constexpr std::size_t kCapacity = 16384;

    void Flush();

    GLenum m_mode;
    COLORREF m_color = 0;
    bool m_colorSet = false;
    std::size_t m_count = 0;
    std::vector<float> m_vertices;
};

} // namespace render
