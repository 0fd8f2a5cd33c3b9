#pragma once
// A face's trim classified once on a grid over its parameter box: the face's wires as polygons of
// their parameter curves, every cell within a margin of them marked, every other cell answered by
// its centre. The margin bounds the polygons' deviation from the curves and the face's tolerances,
// so that a point of an unmarked cell lies on its centre's side of the true trim; a point of a
// marked cell farther than the margin from the sides near it takes its side from the sides its row
// crosses on the way to an unmarked cell; other points are left to the exact classification.
// Immutable once made: any number of threads may ask. Included only by the kernel's .cpp files.
#include <TopoDS_Face.hxx>
#include <gp_Pnt2d.hxx>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kernel {

class TrimGrid
{
public:
    enum class Answer { Inside, Outside, Unknown };

    explicit TrimGrid(const TopoDS_Face& face);

    // Inside or outside the trim (on it is not inside), as the exact classification of the face
    // answers the point and its copies a period away on a periodic surface; Unknown near the trim,
    // and for every point of a face the grid could not be made for.
    Answer Classify(const gp_Pnt2d& uv) const;

    // False when the face has no grid: an edge without a parameter curve, a wire that does not close.
    bool Made() const { return !m_cells.empty(); }
    // The distance in parameters from the trim within which cells are marked.
    double Margin() const { return m_margin; }

private:
    enum class Cell : std::uint8_t { Outside, Inside, Near };
    // A side of a wire's polygon.
    struct Side
    {
        gp_Pnt2d a, b;
        std::uint32_t wire = 0;
    };
    // The answer at the point; outside the grid's box.
    Answer At(double u, double v) const;

    double m_u0 = 0.0, m_v0 = 0.0, m_du = 1.0, m_dv = 1.0;
    int m_nu = 0, m_nv = 0;
    double m_margin = 0.0;
    double m_uPeriod = 0.0, m_vPeriod = 0.0; // 0 where not periodic
    std::vector<Cell> m_cells;               // row by row along u
    std::vector<Side> m_sides;
    std::vector<bool> m_outer;        // of each wire
    std::size_t m_outers = 0;         // outer wires
    std::vector<std::uint32_t> m_first, m_listed; // m_listed[m_first[c]..m_first[c + 1]): the sides near cell c
};

} // namespace kernel
