// A face's boundary built edge by edge.
#include "kernel/IwPolyBrep.h"

namespace {

bool Within(const IwVector3d& a, const IwVector3d& b, double tolerance)
{
    const IwVector3d d = a - b;
    return d.Dot(d) <= tolerance * tolerance;
}

} // namespace

IwStatus IwPolyLoop::AddEdge(double tolerance, const IwVector3d& from, const IwVector3d& to, IwPolyVertex* start,
                             IwPolyVertex* end)
{
    IwPolyBrep& brep = *m_face->m_brep;
    // from is used only while the loop is empty; later edges start at the previous edge's end
    // vertex, which keeps the chain connected.
    if (!start)
        start = !m_edges.empty() ? m_edges.back()->m_end : brep.AddVertex(from);
    if (!end)
        end = !m_edges.empty() && Within(m_edges.front()->m_start->GetPoint(), to, tolerance)
                  ? m_edges.front()->m_start
                  : brep.AddVertex(to);
    if (start == end)
        return IW_ERR_GENERAL;
    auto edge = std::make_unique<IwPolyEdge>();
    edge->m_start = start;
    edge->m_end = end;
    edge->m_loop = this;
    // The vertex keeps a plain pointer, which stays valid because moving the unique_ptr into
    // m_edges does not move the edge itself.
    start->m_edges.push_back(edge.get());
    m_edges.push_back(std::move(edge));
    return IW_SUCCESS;
}

IwStatus IwPolyLoop::FinishEdgeLoop()
{
    if (m_edges.size() < 3)
        return IW_ERR_GENERAL;
    // The modulus pairs the last edge with the first: with four edges, i = 3 is checked against
    // edge 0.
    for (std::size_t i = 0; i < m_edges.size(); ++i)
        if (m_edges[i]->m_end != m_edges[(i + 1) % m_edges.size()]->m_start)
            return IW_ERR_GENERAL;
    IwPolyBrep::LinkEdges(*m_face);
    return IW_SUCCESS;
}
