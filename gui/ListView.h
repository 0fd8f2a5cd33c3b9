#pragma once
// A list control of the model shown as a Qt list of columns: headings and widths, row texts and
// images, check boxes and the selection as the model has them (a newly focused row scrolled into
// view; a column at least as wide as its heading and entries), and each cell's tool tip while the
// model's tips are on; clicks, double clicks, right clicks and check-box toggles go back to the model control.
#include <QTreeWidget>

class CListCtrl;

namespace gui {

class Renderer;

class ListView : public QTreeWidget {
public:
    ListView(Renderer& renderer, CListCtrl& list, QWidget* parent);
    // Rebuilds the columns and rows from the model.
    void Sync();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // The focused row stays in view as the list is resized (a dialog's buttons shown below it).
    void resizeEvent(QResizeEvent* event) override;

private:
    void Resync();
    void WidenColumnsToTheirTexts(int columns);

    Renderer& m_renderer;
    CListCtrl& m_list;
    int m_shownFocus = -1; // the focused row at the last rebuild
};

} // namespace gui
