/*
 * Fills a read-only grid with tables of geometric objects in two passes over the active collection
 * that have to agree row for row. A first pass adds up the rows each kind needs and the grid is
 * sized from that sum; a second pass writes the tables, handing one row cursor from table to
 * table. Both passes read the same layout entry per kind and select objects with the same class
 * test, so a change to what a table writes must also change its entry. Coordinates and directions
 * go through the document's working frame just before they are written, while lengths, radii and
 * diameters are shown as the objects give them.
 */
#include "reports/sheets/CRepViewG.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Ball.h"
#include "objects/Circle.h"
#include "objects/Cone.h"
#include "objects/Cylinder.h"
#include "objects/Ellips.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "objects/Paraboloid.h"
#include "objects/Plane.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/Transform.h"
#include "res/resource.h"

#include <vector>

IMPLEMENT_DYNCREATE(CRepViewG, CRepView)

namespace
{
// Columns 1 and 8 are narrow margins, column 2 holds titles, names and labels, and columns 3 to 7
// hold values. The widest tables, cylinders and ellipses, use all five value columns.
constexpr ROWCOL kGeomColumns = 8;
constexpr ROWCOL kGeomLabelCol = 2;
constexpr ROWCOL kGeomFirstValueCol = 3;
// A COLORREF stores blue in its high byte and red in its low byte, so this is pure blue, not red.
constexpr COLORREF kGeomBlue = 0xFF0000;

} // namespace

// One table's layout, shared by counting and writing. rowsPerObject must equal the rows the kind's
// writer fills, name row included, but neither the note lines nor the blank row. Headings start at
// column 3, so lastCol is 2 plus their number: five headings for cylinders give column 7.
struct CRepViewG::Kind {
    const CRuntimeClass* objectClass;
    const char* title;
    std::vector<const char*> headings;
    ROWCOL lastCol;
    ROWCOL rowsPerObject;
    bool blankRow;
};

// The index is the entry's position in the list, must be 0 to 8 and is not checked. The Count and
// Add methods pass these positions as literals, so inserting or moving an entry means changing
// both sets. The array is static, so the returned reference stays valid after the call.
const CRepViewG::Kind& CRepViewG::KindOf(int index)
{
    static const Kind kinds[] = {
        {RUNTIME_CLASS(Frame), "Frames", {"X", "Y", "Z"}, 5, 8, true},
        {RUNTIME_CLASS(Line), "Lines", {"X", "Y", "Z", "Length"}, 6, 7, true},
        {RUNTIME_CLASS(Plane), "Planes", {"A (Nx)", "B (Ny)", "C (Nz)", "D"}, 6, 1, false},
        {RUNTIME_CLASS(Circle), "Circles", {"X", "Y", "Z", "Radius"}, 6, 3, true},
        {RUNTIME_CLASS(Ball), "Spheres", {"X", "Y", "Z", "Radius"}, 6, 1, false},
        {RUNTIME_CLASS(Cylinder), "Cylinders", {"X", "Y", "Z", "Length", "Diameter"}, 7, 3, true},
        {RUNTIME_CLASS(Ellips), "Ellipses", {"X", "Y", "Z", "Major", "Minor"}, 7, 3, true},
        {RUNTIME_CLASS(Cone), "Cones", {"X", "Y", "Z", "Incl'd Angle"}, 6, 3, true},
        {RUNTIME_CLASS(Paraboloid), "Paraboloids", {"X", "Y", "Z", "F Length"}, 6, 4, true},
    };
    return kinds[index];
}

CRepViewG::CRepViewG()
{
    m_formatIndex = GeometriesFormat;
    m_sheetName = Translated("Geometries");
}

CRepViewG::~CRepViewG() = default;

// The base class is initialised first, because building the sheet already works on the grid and
// the document.
void CRepViewG::OnInitialUpdate()
{
    CRepView::OnInitialUpdate();
    BuildSheet();
}

Collection* CRepViewG::ActiveCollection() const
{
    CTDoc* doc = GetDocument();
    return doc ? doc->GetDatabase().GetActiveCollection() : nullptr;
}

// Rebuilds the whole sheet and can be called again. The read-only state is lifted first because
// the grid refuses changes while it is set, and it is put back as the last step.
void CRepViewG::BuildSheet()
{
    SetReadOnly(false);
    // The previous lock state is kept and restored below, so a caller that has already locked
    // drawing keeps its lock.
    const bool wasLocked = LockUpdate(true);
    SetupPageHeaderFooter();
    // Going through zero rows drops the old contents, so a shorter rebuild leaves nothing of the
    // previous tables behind.
    SetRowCount(0);
    // CountRows gives the cursor position after the last table; three spare rows follow. Without
    // any objects that is 2 + 3 = 5 rows.
    SetRowCount(CountRows() + 3);
    SetColCount(kGeomColumns);
    SetColWidth(1, 10);
    SetColWidth(2, 100);
    for (ROWCOL col = 3; col <= 7; ++col)
        SetColWidth(col, 60);
    SetColWidth(8, 10);
    SetStyleRange(CGXRange().SetCols(1, 2), CGXStyle().SetHorizontalAlignment(CGXStyle::AlignLeft));
    SetCurrentCell(1, 1);
    FillSheet();
    LockUpdate(wasLocked);
    RedrawCells();
    SetReadOnly(true);
}

// Expects the grid to be sized already, since the writers set cells without adding rows. Row 0,
// the header row, carries the title merged across the columns, and the tables start at row 2, the
// same start value CountRows uses.
void CRepViewG::FillSheet()
{
    SetCoveredCellsRowCol(0, 1, 0, kGeomColumns);
    SetTextCell(0, 1, Translated("Geometries"), NoUnits);
    BKWProgress progress(Translated("Generating geometry sheet..."), 0, 0);
    ROWCOL row = 2;
    // The order of this array is the order of the tables on the sheet. The row total is a plain
    // sum, so reordering here does not affect the counting, but a new writer also needs its
    // counter in CountRows.
    void (CRepViewG::*const writers[])(ROWCOL&) = {
        &CRepViewG::AddFramesTable,    &CRepViewG::AddLinesTable,     &CRepViewG::AddPlanesTable,
        &CRepViewG::AddCirclesTable,   &CRepViewG::AddSpheresTable,   &CRepViewG::AddCylindersTable,
        &CRepViewG::AddEllipsesTable,  &CRepViewG::AddConesTable,     &CRepViewG::AddParaboloidsTable};
    for (auto writer : writers) {
        (this->*writer)(row);
        // The minimum of 1 prevents a division by zero on an empty grid. With a single circle
        // without notes the cursor ends at 9 of 12 rows, which reports 75 percent.
        const ROWCOL rows = std::max<ROWCOL>(GetRowCount(), 1);
        progress.Update(long(row * 100 / rows), 100);
    }
    RestoreColumnWidths();
    progress.Kill();
}

// ---- Counting ----

void CRepViewG::CountKindRows(const Kind& kind, ROWCOL& count)
{
    Collection* collection = ActiveCollection();
    if (!collection)
        return;
    CollectionBlobs& blobs = collection->GetBlobs();
    ROWCOL rows = 0;
    bool any = false;
    for (unsigned long i = 0; i < blobs.GetSize(); ++i) {
        Blob& object = blobs[i];
        // IsKindOf also accepts derived classes, so the test here and the one in AddTable must
        // stay the same.
        if (!object.IsKindOf(kind.objectClass))
            continue;
        any = true;
        rows += kind.rowsPerObject + (kind.blankRow ? 1 : 0) + ROWCOL(object.GetNoteLines().GetSize());
    }
    if (any)
        count += 1 + rows + 2;
}

void CRepViewG::CountFramesRows(ROWCOL& count) { CountKindRows(KindOf(0), count); }
void CRepViewG::CountLinesRows(ROWCOL& count) { CountKindRows(KindOf(1), count); }
void CRepViewG::CountPlanesRows(ROWCOL& count) { CountKindRows(KindOf(2), count); }
void CRepViewG::CountCirclesRows(ROWCOL& count) { CountKindRows(KindOf(3), count); }
void CRepViewG::CountSpheresRows(ROWCOL& count) { CountKindRows(KindOf(4), count); }
void CRepViewG::CountCylindersRows(ROWCOL& count) { CountKindRows(KindOf(5), count); }
void CRepViewG::CountEllipsesRows(ROWCOL& count) { CountKindRows(KindOf(6), count); }
void CRepViewG::CountConesRows(ROWCOL& count) { CountKindRows(KindOf(7), count); }
void CRepViewG::CountParaboloidsRows(ROWCOL& count) { CountKindRows(KindOf(8), count); }

ROWCOL CRepViewG::CountRows()
{
    // Starts at the row where FillSheet places its first table, so the sum is a row position and
    // not just a number of used rows.
    ROWCOL count = 2;
    CountFramesRows(count);
    CountLinesRows(count);
    CountPlanesRows(count);
    CountCirclesRows(count);
    CountSpheresRows(count);
    CountCylindersRows(count);
    CountEllipsesRows(count);
    CountConesRows(count);
    CountParaboloidsRows(count);
    return count;
}

// ---- Cells ----

CString CRepViewG::Number(double value, int decimals) const
{
    CString text;
    text.Format("%.*f", decimals, AdjustDoubleForRounding(value));
    return text;
}

void CRepViewG::SetValue(ROWCOL row, ROWCOL col, double value, int decimals)
{
    SetTextCell(row, col, Number(value, decimals), NoUnits);
}

// Fills three neighbouring cells with x, y and z; directions and axes get the linear decimals too.
void CRepViewG::SetVector(ROWCOL row, ROWCOL firstCol, const Vector& value)
{
    SetValue(row, firstCol, value.x, m_linearDecimals);
    SetValue(row, firstCol + 1, value.y, m_linearDecimals);
    SetValue(row, firstCol + 2, value.z, m_linearDecimals);
}

void CRepViewG::SetLabel(ROWCOL row, const char* label)
{
    SetTextCell(row, kGeomLabelCol, Translated(label), NoUnits);
    AlignLabelRight(row);
}

void CRepViewG::AlignLabelRight(ROWCOL row)
{
    SetStyleRange(CGXRange(row, kGeomLabelCol), CGXStyle().SetHorizontalAlignment(CGXStyle::AlignRight));
}

// Takes the first value cell of a row, so it suits only rows without a value there, such as a
// line's name row. The grid's static control draws the bitmap resource named in the cell value
// instead of text.
void CRepViewG::SetArrowCell(ROWCOL row)
{
    CString value;
    value.Format("#BMP(%d)", IDB_SHEET_ARROW);
    SetStyleRange(CGXRange(row, kGeomFirstValueCol), CGXStyle()
                                                     .SetControl(CGXStyle::ControlStatic)
                                                     .SetValue(value)
                                                     .SetHorizontalAlignment(CGXStyle::AlignCenter)
                                                     .SetVerticalAlignment(CGXStyle::AlignVCenter));
}

CString CRepViewG::NameOf(const Blob& object) const
{
    if (object.GetName().IsEmpty())
        return Translated("(Unnamed)");
    CString name;
    name.Format("%s", object.GetName().GetString());
    return name;
}

// For positions. Starting from a copy of the input means the world coordinates are shown when
// there is no document.
Vector CRepViewG::Working(const Vector& world) const
{
    Vector working = world;
    if (CTDoc* doc = GetDocument())
        doc->ToWorking(world, working);
    return working;
}

// For directions such as axes and normals, which must not pick up the frame's offset; without a
// document the input comes back unchanged.
Vector CRepViewG::WorkingRot(const Vector& world) const
{
    Vector working = world;
    if (CTDoc* doc = GetDocument())
        doc->ToWorkingRot(world, working);
    return working;
}

// ---- Tables ----

template <class Writer> void CRepViewG::AddTable(const Kind& kind, ROWCOL& row, Writer writeObject)
{
    Collection* collection = ActiveCollection();
    if (!collection)
        return;
    CollectionBlobs& blobs = collection->GetBlobs();
    // The objects are collected before anything is written, because the heading must not appear
    // for an empty kind. The pointers refer into the collection's array, which must not change
    // while the table is being written.
    std::vector<Blob*> objects;
    for (unsigned long i = 0; i < blobs.GetSize(); ++i)
        if (blobs[i].IsKindOf(kind.objectClass))
            objects.push_back(&blobs[i]);
    if (objects.empty())
        return;

    ROWCOL head = row;
    SetTextCell(head, kGeomLabelCol, Translated(kind.title), NoUnits);
    for (std::size_t i = 0; i < kind.headings.size(); ++i)
        SetTextCell(head, kGeomFirstValueCol + ROWCOL(i), Translated(kind.headings[i]), NoUnits);
    SetStyleRange(CGXRange(head, kGeomLabelCol, head, kind.lastCol),
                  CGXStyle().SetHorizontalAlignment(CGXStyle::AlignCenter));
    ++row;

    for (Blob* object : objects) {
        row = writeObject(*object, row);
        const CStringArray& notes = object->GetNoteLines();
        for (INT_PTR line = 0; line < notes.GetSize(); ++line, ++row) {
            // Each note line is merged across the value columns, leaving the label column free for
            // the icon, which marks only the first line.
            SetCoveredCellsRowCol(row, kGeomFirstValueCol, row, kind.lastCol);
            SetTextCell(row, kGeomFirstValueCol, notes[line], NoUnits);
            SetStyleRange(CGXRange(row, kGeomFirstValueCol), CGXStyle().SetHorizontalAlignment(CGXStyle::AlignLeft));
            // The border is set on the last column separately, because the merged cell's own style
            // is held at its first column.
            SetStyleRange(CGXRange(row, kind.lastCol), CGXStyle().SetBorders(CGXStyle::BorderRight, m_pen));
            if (line == 0)
                SetNoteIcon(row, kGeomLabelCol, false);
        }
        if (kind.blankRow)
            ++row;
    }

    ROWCOL firstCol = kGeomLabelCol;
    ROWCOL lastCol = kind.lastCol;
    // Keeps the frame tight around the last object. For one circle with its heading in row 2, the
    // object takes rows 3 to 5 and the blank row is 6, so the cursor is 7 and the frame ends at 5.
    // Kinds without blank rows end one row above the cursor.
    ROWCOL lastRow = kind.blankRow ? row - 2 : row - 1;
    DrawTableFrame(firstCol, lastCol, head, lastRow);
    row += 2;
}

// Eight rows per frame: name, origin, three axes, the angle headings and two rows of angles. All
// values come from one transform, the placement expressed in the working frame.
void CRepViewG::AddFramesTable(ROWCOL& row)
{
    AddTable(KindOf(0), row, [this](Blob& object, ROWCOL r) {
        auto& frame = static_cast<Frame&>(object);
        CString name;
        // Does not go through NameOf, so a frame without a name gets no placeholder. The
        // translated temporary lives until Format returns, which keeps its string pointer valid.
        name.Format("%s %s", frame.GetName().GetString(),
                    frame.IsLeftHanded() ? Translated("(Left-Handed)").GetString() : "");
        SetTextCell(r++, kGeomLabelCol, name, NoUnits);

        Transform placement;
        frame.CopyTransformTo(placement);
        Transform working = placement;
        if (CTDoc* doc = GetDocument())
            doc->ToWorkingTransform(placement, working);
        SetLabel(r, "Origin");
        SetVector(r++, kGeomFirstValueCol, working.GetTranslation());
        SetLabel(r, "X-Axis");
        SetVector(r++, kGeomFirstValueCol, working.GetXAxis());
        SetLabel(r, "Y-Axis");
        SetVector(r++, kGeomFirstValueCol, working.GetYAxis());
        SetLabel(r, "Z-Axis");
        SetVector(r++, kGeomFirstValueCol, working.GetZAxis());

        SetTextCell(r, kGeomLabelCol, "", NoUnits);
        SetTextCell(r, 3, Translated("Rx"), NoUnits);
        SetTextCell(r, 4, Translated("Ry"), NoUnits);
        SetTextCell(r, 5, Translated("Rz"), NoUnits);
        // These headings replace the table's X, Y and Z for the two angle rows below, so they are
        // written again for every frame.
        SetStyleRange(CGXRange(r, kGeomLabelCol, r, 5),
                      CGXStyle().SetTextColor(kGeomBlue).SetHorizontalAlignment(CGXStyle::AlignCenter));
        ++r;

        Vector fixed;
        working.GetXYZRotation(fixed);
        SetTextCell(r, kGeomLabelCol, Translated("Fixed XYZ"), NoUnits);
        SetValue(r, 3, fixed.x, m_angularDecimals);
        SetValue(r, 4, fixed.y, m_angularDecimals);
        SetValue(r, 5, fixed.z, m_angularDecimals);
        SetStyleRange(CGXRange(r, kGeomLabelCol, r, 5), CGXStyle().SetHorizontalAlignment(CGXStyle::AlignCenter));
        // The centring just above includes the label column, so the label is aligned right again
        // afterwards; the other order would leave it centred.
        AlignLabelRight(r);
        ++r;

        // The Euler row shows its components in reverse order.
        Vector euler;
        working.GetXYZEulerRotation(euler);
        SetLabel(r, "Euler XYZ");
        SetValue(r, 3, euler.z, m_angularDecimals);
        SetValue(r, 4, euler.y, m_angularDecimals);
        SetValue(r, 5, euler.x, m_angularDecimals);
        return r + 1;
    });
}

// Seven rows per line: name, begin, end, delta, direction, polar headings and polar values.
void CRepViewG::AddLinesTable(ROWCOL& row)
{
    AddTable(KindOf(1), row, [this](Blob& object, ROWCOL r) {
        auto& line = static_cast<Line&>(object);
        SetTextCell(r, kGeomLabelCol, NameOf(line), NoUnits);
        if (line.IsArrowDrawn())
            SetArrowCell(r);
        // The row advances only now because the name and the optional arrow share it.
        ++r;
        Vector begin;
        Vector end;
        line.GetEndPoints(begin, end);
        begin = Working(begin);
        end = Working(end);
        Vector direction;
        line.GetAxisDirection(direction);
        direction = WorkingRot(direction);
        SetLabel(r, "Begin");
        SetVector(r++, kGeomFirstValueCol, begin);
        SetLabel(r, "End");
        SetVector(r++, kGeomFirstValueCol, end);
        SetLabel(r, "Delta");
        // Both end points are already in the working frame, so the difference is too. The length
        // in column 6 comes from the line itself and falls under the Length heading.
        SetVector(r, kGeomFirstValueCol, end - begin);
        SetValue(r++, 6, line.GetLength(), m_linearDecimals);
        SetLabel(r, "Direction");
        SetVector(r++, kGeomFirstValueCol, direction);

        // Splits the four value columns into two merged pairs, 3 to 4 and 5 to 6, which is why the
        // headings and angles are written to columns 3 and 5 only. It is applied to both polar
        // rows.
        const auto polarRow = [this](ROWCOL at) {
            SetCoveredCellsRowCol(at, 3, at, 4);
            SetCoveredCellsRowCol(at, 5, at, 6);
            SetStyleRange(CGXRange(at, 6), CGXStyle().SetBorders(CGXStyle::BorderRight, m_pen));
            SetStyleRange(CGXRange(at, 3, at, 5), CGXStyle().SetHorizontalAlignment(CGXStyle::AlignCenter));
        };
        SetLabel(r, "Polar");
        SetTextCell(r, 3, Translated("Theta (X-Axis = 0)"), NoUnits);
        SetTextCell(r, 5, Translated("Phi (Vert. = 0)"), NoUnits);
        SetStyleRange(CGXRange(r, kGeomLabelCol, r, 5), CGXStyle().SetTextColor(kGeomBlue));
        polarRow(r++);

        Vector polar;
        // Uses the direction already turned into the working frame, so the angles refer to the
        // working axes. Only the two angles of the result are shown; its x component is left out.
        direction.XYZtoRTP(polar);
        SetTextCell(r, kGeomLabelCol, "", NoUnits);
        SetValue(r, 3, polar.y, m_linearDecimals);
        SetValue(r, 5, polar.z, m_linearDecimals);
        polarRow(r);
        return r + 1;
    });
}

// One row per plane, with the name and the four coefficients side by side.
void CRepViewG::AddPlanesTable(ROWCOL& row)
{
    AddTable(KindOf(2), row, [this](Blob& object, ROWCOL r) {
        auto& plane = static_cast<Plane&>(object);
        double a, b, c, d;
        plane.GetABCD(a, b, c, d);
        // A plane equation cannot be converted like a point, so the four coefficients are
        // transformed together and the results replace them. Without a document the plane's own
        // coefficients are shown.
        if (CTDoc* doc = GetDocument())
            Plane::TransformABCD(a, b, c, d, doc->GetWorkingTransformInverse(), a, b, c, d);
        SetTextCell(r, kGeomLabelCol, NameOf(plane), NoUnits);
        SetValue(r, 3, a, m_linearDecimals);
        SetValue(r, 4, b, m_linearDecimals);
        SetValue(r, 5, c, m_linearDecimals);
        SetValue(r, 6, d, m_linearDecimals);
        return r + 1;
    });
}

// Three rows per circle. With the name in row 3, the centre and radius go to row 4 and the normal
// to row 5, and 6 is returned.
void CRepViewG::AddCirclesTable(ROWCOL& row)
{
    AddTable(KindOf(3), row, [this](Blob& object, ROWCOL r) {
        auto& circle = static_cast<Circle&>(object);
        SetTextCell(r++, kGeomLabelCol, NameOf(circle), NoUnits);
        Vector centre;
        circle.GetCenter(centre);
        SetLabel(r, "Center");
        SetVector(r, kGeomFirstValueCol, Working(centre));
        SetValue(r++, 6, circle.m_radius, m_linearDecimals);
        Vector normal;
        circle.GetDirection(normal);
        SetLabel(r, "Normal");
        SetVector(r, kGeomFirstValueCol, WorkingRot(normal));
        return r + 1;
    });
}

// A sphere has no direction, so name, centre and radius fit in one row and no blank row separates
// the spheres.
void CRepViewG::AddSpheresTable(ROWCOL& row)
{
    AddTable(KindOf(4), row, [this](Blob& object, ROWCOL r) {
        auto& sphere = static_cast<Ball&>(object);
        SetTextCell(r, kGeomLabelCol, NameOf(sphere), NoUnits);
        SetVector(r, kGeomFirstValueCol, Working(sphere.GetSphereCenter()));
        SetValue(r, 6, sphere.m_radius, m_linearDecimals);
        return r + 1;
    });
}

// Length and diameter stand only in the Begin row, under the fourth and fifth headings; the End
// row leaves those columns empty.
void CRepViewG::AddCylindersTable(ROWCOL& row)
{
    AddTable(KindOf(5), row, [this](Blob& object, ROWCOL r) {
        auto& cylinder = static_cast<Cylinder&>(object);
        SetTextCell(r++, kGeomLabelCol, NameOf(cylinder), NoUnits);
        Vector begin;
        Vector end;
        cylinder.GetAxisEndPoints(begin, end);
        SetLabel(r, "Begin");
        SetVector(r, kGeomFirstValueCol, Working(begin));
        SetValue(r, 6, cylinder.m_length, m_linearDecimals);
        SetValue(r++, 7, cylinder.m_diameter, m_linearDecimals);
        SetLabel(r, "End");
        SetVector(r, kGeomFirstValueCol, Working(end));
        return r + 1;
    });
}

// The ellipse's translation serves as its centre. Both radii share the centre's row, and the
// normal is converted as a direction.
void CRepViewG::AddEllipsesTable(ROWCOL& row)
{
    AddTable(KindOf(6), row, [this](Blob& object, ROWCOL r) {
        auto& ellipse = static_cast<Ellips&>(object);
        SetTextCell(r++, kGeomLabelCol, NameOf(ellipse), NoUnits);
        SetLabel(r, "Center");
        SetVector(r, kGeomFirstValueCol, Working(ellipse.GetTranslation()));
        SetValue(r, 6, ellipse.GetMajorRadius(), m_linearDecimals);
        SetValue(r++, 7, ellipse.GetMinorRadius(), m_linearDecimals);
        Vector normal;
        ellipse.GetDirection(normal);
        SetLabel(r, "Normal");
        SetVector(r, kGeomFirstValueCol, WorkingRot(normal));
        return r + 1;
    });
}

// The vertex is converted as a point and the axis as a direction; the included angle stands beside
// the vertex in column 6.
void CRepViewG::AddConesTable(ROWCOL& row)
{
    AddTable(KindOf(7), row, [this](Blob& object, ROWCOL r) {
        auto& cone = static_cast<Cone&>(object);
        Vector apex, axis;
        cone.GetApex(apex);
        cone.GetAxisDirection(axis);
        SetTextCell(r++, kGeomLabelCol, NameOf(cone), NoUnits);
        SetLabel(r, "Vertex");
        SetVector(r, kGeomFirstValueCol, Working(apex));
        SetValue(r++, 6, cone.GetIncludedAngle(), m_linearDecimals);
        SetLabel(r, "Direction");
        SetVector(r, kGeomFirstValueCol, WorkingRot(axis));
        return r + 1;
    });
}

// Four rows per object, one more than the other curved kinds with a name row, because both focus
// and vertex are listed. The focal length stands in the focus row.
void CRepViewG::AddParaboloidsTable(ROWCOL& row)
{
    AddTable(KindOf(8), row, [this](Blob& object, ROWCOL r) {
        auto& paraboloid = static_cast<Paraboloid&>(object);
        SetTextCell(r++, kGeomLabelCol, NameOf(paraboloid), NoUnits);
        SetLabel(r, "Focus");
        SetVector(r, kGeomFirstValueCol, Working(paraboloid.GetFocus()));
        SetValue(r++, 6, paraboloid.GetFocalLength(), m_linearDecimals);
        SetLabel(r, "Vertex");
        SetVector(r++, kGeomFirstValueCol, Working(paraboloid.GetVertex()));
        SetLabel(r, "Direction");
        SetVector(r, kGeomFirstValueCol, WorkingRot(paraboloid.GetAxisDirection()));
        return r + 1;
    });
}
