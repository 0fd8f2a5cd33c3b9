#pragma once
// A tree control of the model shown as a Qt tree: nodes with texts, images and the colours and
// weights the control's custom drawing gives them; clicks, double clicks, right clicks, expanding
// and drags go back to the model control.
#include <QTreeWidget>

#include <unordered_map>

class CTreeCtrl;
struct _TREEITEM;

namespace gui {

class Renderer;

class TreeView : public QTreeWidget {
public:
    TreeView(Renderer& renderer, CTreeCtrl& tree, QWidget* parent);
    // Rebuilds the nodes from the model.
    void Sync();
    // The Qt item of a model node; null when it is not shown.
    QTreeWidgetItem* ItemOf(_TREEITEM* node) const;
    _TREEITEM* NodeOf(QTreeWidgetItem* item) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void startDrag(Qt::DropActions actions) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddChildren(_TREEITEM* parent, QTreeWidgetItem* into);
    void Paint(QTreeWidgetItem* item, _TREEITEM* node);
    bool IsOnCheckBox(const QPoint& at) const;
    bool TickedByPress(QMouseEvent* event);

    Renderer& m_renderer;
    CTreeCtrl& m_tree;
    std::unordered_map<_TREEITEM*, QTreeWidgetItem*> m_items;
    _TREEITEM* m_shownCaret = nullptr;
    bool m_checkPressed = false; // a press ticked a check box; its release is not Qt's
};

} // namespace gui
