#pragma once
// A grid's whole layout (counts, row heights and column widths, every cell's value and style,
// covered cells, grid lines, frozen rows and columns and the print properties), captured compressed into a memory file
// that stores itself in an archive, and put back into a grid later. A report document keeps one.
#include "olmarek/CMemFileSer.h"

class CGridControl;

class CGridControlArchiver : public CObject
{
    DECLARE_SERIAL(CGridControlArchiver)
public:
    CGridControlArchiver() = default;
    // The same captured layout.
    CGridControlArchiver(const CGridControlArchiver& other);
    CGridControlArchiver& operator=(const CGridControlArchiver&) = delete;

    // Replaces the content with the grid's layout; true.
    bool Capture(CGridControl& grid);
    // False, leaving the grid alone, when nothing was captured; the archive's exceptions, the grid
    // again left as it was, when the layout does not read back.
    bool Apply(CGridControl& grid) const;
    bool IsEmpty() const { return m_layout.GetLength() == 0; }

    void Serialize(CArchive& ar) override;

private:
    CMemFileSer m_layout;
};
