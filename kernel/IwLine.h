#pragma once
// A straight segment of the geometry kernel, from its start point to its end point.
#include "kernel/IwTypes.h"

#include <memory>

class IwLine
{
public:
    IwLine(const IwVector3d& start, const IwVector3d& end) : m_start(start), m_end(end) {}

    // The segment from a to b in the space of the dimension; null for a dimension other than 3, the
    // only one this kernel's lines have.
    static std::unique_ptr<IwLine> CreateLineSegment(int dimension, const IwVector3d& a, const IwVector3d& b)
    {
        return dimension == 3 ? std::make_unique<IwLine>(a, b) : nullptr;
    }

    const IwVector3d& GetStart() const { return m_start; }
    const IwVector3d& GetEnd() const { return m_end; }

private:
    IwVector3d m_start, m_end;
};
