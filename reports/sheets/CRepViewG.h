#pragma once
// The "Geometries" sheet: the geometric objects of the active collection in up to nine tables, one
// per kind, always frames, lines, planes, circles, spheres, cylinders, ellipses, cones, paraboloids.
// Positions, directions and transforms are in the working frame; no units are converted. A kind
// without objects writes no table and takes no rows. The rows are counted first so that the grid is
// sized once.
#include "olmarek/Vector.h"
#include "reports/sheets/CRepView.h"

class Blob;
class Collection;

class CRepViewG : public CRepView
{
    DECLARE_DYNCREATE(CRepViewG)
public:
    CRepViewG();
    ~CRepViewG() override;

    void OnInitialUpdate() override;
    void BuildSheet() override;
    // The title row and every table.
    void FillSheet();
    // The rows FillSheet uses: the row cursor after it.
    ROWCOL CountRows();

    // Table writers: each writes at the cursor and moves it on, nothing without objects of its kind.
    void AddFramesTable(ROWCOL& row);
    void AddLinesTable(ROWCOL& row);
    void AddPlanesTable(ROWCOL& row);
    void AddCirclesTable(ROWCOL& row);
    void AddSpheresTable(ROWCOL& row);
    void AddCylindersTable(ROWCOL& row);
    void AddEllipsesTable(ROWCOL& row);
    void AddConesTable(ROWCOL& row);
    void AddParaboloidsTable(ROWCOL& row);
    // Row counters: each adds the rows of its table to the count.
    void CountFramesRows(ROWCOL& count);
    void CountLinesRows(ROWCOL& count);
    void CountPlanesRows(ROWCOL& count);
    void CountCirclesRows(ROWCOL& count);
    void CountSpheresRows(ROWCOL& count);
    void CountCylindersRows(ROWCOL& count);
    void CountEllipsesRows(ROWCOL& count);
    void CountConesRows(ROWCOL& count);
    void CountParaboloidsRows(ROWCOL& count);

    void AlignLabelRight(ROWCOL row);
    // The blue arrow picture in column 3.
    void SetArrowCell(ROWCOL row);

    // Solid, width 1, black: the right border of merged cells that end at a table's last column.
    CGXPen m_pen{0, 1, 0};

private:
    // The kind's layout: its class, title, headings, last column, rows per object and whether a blank
    // row follows each object.
    struct Kind;
    static const Kind& KindOf(int index);
    void CountKindRows(const Kind& kind, ROWCOL& count);
    // Heading, objects (each by its writer), note lines and frame; writeObject fills the object's rows
    // from the row after the name row and returns the next free row.
    template <class Writer> void AddTable(const Kind& kind, ROWCOL& row, Writer writeObject);
    Collection* ActiveCollection() const;
    CString Number(double value, int decimals) const;
    void SetValue(ROWCOL row, ROWCOL col, double value, int decimals);
    void SetVector(ROWCOL row, ROWCOL firstCol, const Vector& value);
    void SetLabel(ROWCOL row, const char* label);
    CString NameOf(const Blob& object) const;
    // A point, a direction and a whole placement in the working frame.
    Vector Working(const Vector& world) const;
    Vector WorkingRot(const Vector& world) const;
};
