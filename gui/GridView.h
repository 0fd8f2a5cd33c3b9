#pragma once
// A grid window of the model shown as a Qt table: values as the cells show them, colours, fonts,
// alignment, covered blocks, widths and heights; clicks, double clicks and right clicks go back to the
// model grid as the operator's.
#include <QTableWidget>

class CGXGridWnd;

namespace gui {

class GridView : public QTableWidget {
public:
    GridView(CGXGridWnd& grid, QWidget* parent);
    // Refills the table from the model.
    void Sync();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    CGXGridWnd& m_grid;
    bool m_syncing = false;
};

} // namespace gui
