#pragma once
// A grid window of the model shown as a Qt table: values as the cells show them, pictures (image
// cells and "#BMP(n)" bitmap cells), colours, fonts, alignment, borders, covered and floated blocks,
// widths and heights; clicks, double clicks, right clicks and header drags (moved rows, column
// widths, row heights) go back to the model grid as the operator's. The notifying cells of the program's grids
// are edited in place, chosen from drop-downs and pressed as buttons; cells of the grid's other cell
// controls (icons, pictures, shortened texts, push buttons, nested grids) are drawn by their controls,
// and a nested grid's active current cell shows the live nested grid.
#include <QTableWidget>

class CGXGridWnd;
class QTableView;
class CGXStyle;
class CGridControl;

namespace gui {

class GridView : public QTableWidget {
public:
    GridView(CGXGridWnd& grid, QWidget* parent);
    // Refills the table from the model.
    void Sync();
    // The table laid over the frozen columns, which stay while the others scroll; null without any.
    QTableView* FrozenView() const { return m_frozen; }
    // The table laid over the frozen rows below the column headers, which stay while the others scroll.
    QTableView* FrozenRowsView() const { return m_frozenRows; }
    // A press or double click on the cell of a table index goes to the model grid as the operator's.
    void PressCell(const QModelIndex& index, Qt::MouseButton button);
    void DoubleClickCell(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QTableWidgetItem* MakeItem(const CGXStyle& style, int row, int col) const;
    void OnRowMoved(int fromVisual, int toVisual);
    void OnColumnResized(int column, int width);
    void OnRowResized(int row, int height);
    // Texts floated over their empty neighbours show over the whole block.
    void SyncFloats();
    void SyncFrozen(int frozen);
    void PlaceFrozen();
    void SyncFrozenRows(int frozen);
    void PlaceFrozenRows();
    // The notifying kind of a cell that the operator may use, else 0.
    int NotifyingKind(const CGXStyle& style) const;
    // Whether the cell's registered control draws it (pictures, shortened texts, nested grids, buttons).
    bool DrawnByControl(unsigned row, unsigned col) const;
    void AddCellControl(int row, int col, const CGXStyle& style, QTableWidgetItem& item);

    CGXGridWnd& m_grid;
    CGridControl* m_cells; // the program's grid, or null for a plain grid window
    bool m_syncing = false;
    QTableView* m_frozen = nullptr;
    QTableView* m_frozenRows = nullptr;
};

} // namespace gui
