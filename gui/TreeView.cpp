#include "gui/TreeView.h"

#include "controls/CMultiSelTreeCtrl.h"
#include "gui/Icons.h"
#include "gui/MainWindow.h"
#include "gui/MouseKeys.h"
#include "gui/QtUiHost.h"
#include "gui/Renderer.h"
#include "platform/ui/CImageList.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CustomDraw.h"
#include "platform/ui/WinSystem.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <cstdint>
#include <utility>

namespace gui {

namespace {
constexpr int NodeRole = Qt::UserRole + 1;

LRESULT SendCustomDraw(CTreeCtrl& tree, NMTVCUSTOMDRAW& draw)
{
    draw.nmcd.hdr.hwndFrom = tree.m_hWnd;
    draw.nmcd.hdr.idFrom = UINT_PTR(tree.GetDlgCtrlID());
    draw.nmcd.hdr.code = NM_CUSTOMDRAW;
    CWnd* parent = tree.GetParent();
    return parent ? parent->SendMessage(WM_NOTIFY, WPARAM(tree.GetDlgCtrlID()), LPARAM(&draw)) : 0;
}
} // namespace

TreeView::TreeView(Renderer& renderer, CTreeCtrl& tree, QWidget* parent)
    : QTreeWidget(parent), m_renderer(renderer), m_tree(tree)
{
    setHeaderHidden(true);
    setDragEnabled(true);
    setIndentation(16);
    setExpandsOnDoubleClick(false);
    // The model decides what is selected; only a tree that keeps several selected nodes lets Ctrl and
    // Shift add to the selection (and Ctrl+A select every row).
    setSelectionMode(dynamic_cast<const CMultiSelTreeCtrl*>(&tree) ? QAbstractItemView::ExtendedSelection
                                                                 : QAbstractItemView::SingleSelection);
    // A node the model does not expand is shown as the model has it once Qt is done with its items: a
    // rebuild now would free the items Qt's expanding still walks.
    connect(this, &QTreeWidget::itemExpanded, [this](QTreeWidgetItem* item) {
        if (!m_renderer.IsApplying())
            if (HTREEITEM node = NodeOf(item); node && !m_tree.ExpandByOperator(node, true))
                m_renderer.OnWindowChanged(m_tree, platform::WindowChange::Content);
    });
    connect(this, &QTreeWidget::itemCollapsed, [this](QTreeWidgetItem* item) {
        if (!m_renderer.IsApplying())
            if (HTREEITEM node = NodeOf(item))
                m_tree.ExpandByOperator(node, false);
    });
    // A tick the operator gives a node's check box goes to the control, which may tick more nodes.
    connect(this, &QTreeWidget::itemChanged, [this](QTreeWidgetItem* item, int column) {
        HTREEITEM node = NodeOf(item);
        if (m_renderer.IsApplying() || column != 0 || !node || !m_tree.IsItem(node))
            return;
        if ((item->checkState(0) == Qt::Checked) != (m_tree.GetCheck(node) != FALSE))
            m_tree.ToggleCheckByOperator(node);
        if (IsWindow(m_tree.m_hWnd))
            m_renderer.OnWindowChanged(m_tree, platform::WindowChange::Content);
    });
}

QTreeWidgetItem* TreeView::ItemOf(HTREEITEM node) const
{
    auto it = m_items.find(node);
    return it == m_items.end() ? nullptr : it->second;
}

HTREEITEM TreeView::NodeOf(QTreeWidgetItem* item) const
{
    return item ? reinterpret_cast<HTREEITEM>(item->data(0, NodeRole).value<quintptr>()) : nullptr;
}

void TreeView::Sync()
{
    Applying applying(m_renderer);
    QSignalBlocker blocker(this);
    // Rebuilding keeps the operator's place; a node the program newly selected is scrolled to.
    const int scrolled = verticalScrollBar()->value();
    clear();
    m_items.clear();
    AddChildren(TVI_ROOT, nullptr);
    const HTREEITEM caret = m_tree.GetSelectedItem();
    QTreeWidgetItem* selected = ItemOf(caret);
    if (selected)
        setCurrentItem(selected);
    // A control that keeps several selected nodes shows them all.
    for (const auto& [node, item] : m_items)
        if (m_tree.GetItemState(node, TVIS_SELECTED) & TVIS_SELECTED)
            item->setSelected(true);
    doItemsLayout();
    verticalScrollBar()->setValue(scrolled);
    if (caret != std::exchange(m_shownCaret, caret) && selected)
        scrollToItem(selected);
}

void TreeView::AddChildren(HTREEITEM parent, QTreeWidgetItem* into)
{
    const CImageList* images = m_tree.GetImageList(TVSIL_NORMAL);
    for (HTREEITEM node = parent == TVI_ROOT ? m_tree.GetRootItem() : m_tree.GetChildItem(parent); node;
         node = m_tree.GetNextSiblingItem(node)) {
        auto* item = into ? new QTreeWidgetItem(into) : new QTreeWidgetItem(this);
        item->setData(0, NodeRole, QVariant::fromValue(quintptr(node)));
        item->setText(0, QString::fromUtf8(m_tree.GetItemText(node).GetString()));
        int image = -1, selectedImage = -1;
        if (m_tree.GetItemImage(node, image, selectedImage))
            if (const QIcon icon = ImageListIcon(images, image); !icon.isNull())
                item->setIcon(0, icon);
        m_items[node] = item;
        if (m_tree.GetStyle() & TVS_CHECKBOXES) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, m_tree.GetCheck(node) ? Qt::Checked : Qt::Unchecked);
        }
        Paint(item, node);
        if (m_tree.GetChildItem(node))
            AddChildren(node, item);
        else if (m_tree.ItemHasChildren(node))
            item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        item->setExpanded(m_tree.GetItemState(node, TVIS_EXPANDED) & TVIS_EXPANDED);
    }
}

// The control's custom drawing decides the node's colour and weight.
void TreeView::Paint(QTreeWidgetItem* item, HTREEITEM node)
{
    NMTVCUSTOMDRAW draw;
    draw.nmcd.dwDrawStage = CDDS_PREPAINT;
    if (!(SendCustomDraw(m_tree, draw) & CDRF_NOTIFYITEMDRAW))
        return;
    platform::ItemPaint paint;
    draw.nmcd.dwItemSpec = DWORD_PTR(node);
    draw.nmcd.lItemlParam = LPARAM(m_tree.GetItemData(node));
    draw.nmcd.paint = &paint;
    if (m_tree.GetSelectedItem() == node)
        draw.nmcd.uItemState |= CDIS_SELECTED;
    draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
    if (!(SendCustomDraw(m_tree, draw) & CDRF_NOTIFYPOSTPAINT))
        return;
    draw.nmcd.dwDrawStage = CDDS_ITEMPOSTPAINT;
    SendCustomDraw(m_tree, draw);
    if (!paint.painted)
        return;
    item->setForeground(0, QColor(GetRValue(paint.textColor), GetGValue(paint.textColor), GetBValue(paint.textColor)));
    QFont font = item->font(0);
    font.setBold(paint.fontWeight >= 700);
    item->setFont(0, font);
}

bool TreeView::IsOnCheckBox(const QPoint& at) const
{
    QTreeWidgetItem* item = itemAt(at);
    if (!item || !(item->flags() & Qt::ItemIsUserCheckable))
        return false;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualItemRect(item);
    option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = item->text(0);
    option.icon = item->icon(0);
    if (!option.icon.isNull())
        option.features |= QStyleOptionViewItem::HasDecoration;
    return style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this).contains(at);
}

// A press on a node's check box ticks it at once, as the control does, without selecting the node;
// Qt's own tick would wait for the release, which a rebuild of the tree in between would lose.
bool TreeView::TickedByPress(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    HTREEITEM node = NodeOf(itemAt(at));
    if (event->button() != Qt::LeftButton || !node || !m_tree.IsItem(node) || !IsOnCheckBox(at))
        return false;
    setFocus(Qt::MouseFocusReason);
    m_checkPressed = true;
    QtUiHost::OperatorPress press(event->globalPosition().toPoint());
    m_tree.ToggleCheckByOperator(node);
    if (IsWindow(m_tree.m_hWnd))
        m_renderer.OnWindowChanged(m_tree, platform::WindowChange::Content);
    event->accept();
    return true;
}

void TreeView::mousePressEvent(QMouseEvent* event)
{
    if (TickedByPress(event))
        return;
    QTreeWidget::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    HTREEITEM node = NodeOf(itemAt(at));
    QtUiHost::OperatorPress press(event->globalPosition().toPoint());
    if ((!node || !m_tree.IsItem(node)) && event->button() == Qt::RightButton) {
        // Empty space: the control's context-menu request at the pointer, the model's pointer put
        // below its last row so that its own hit test finds no node either.
        const QPoint global = event->globalPosition().toPoint();
        CRect last(0, 0, 0, 0);
        if (HTREEITEM lastRow = m_tree.GetLastVisibleItem())
            m_tree.GetItemRect(lastRow, &last, FALSE);
        CPoint below(last.left + 1, last.bottom + CTreeCtrl::RowHeight);
        m_tree.ClientToScreen(&below);
        platform::SetMessagePos(below);
        m_tree.SendMessage(WM_CONTEXTMENU, WPARAM(m_tree.m_hWnd), MAKELPARAM(WORD(global.x()), WORD(global.y())));
        return;
    }
    if (!node || !m_tree.IsItem(node))
        return;
    if (event->button() == Qt::LeftButton)
        m_tree.ClickByOperator(node, MouseKeys(event->buttons(), event->modifiers()) & (MK_SHIFT | MK_CONTROL));
    else if (event->button() == Qt::RightButton)
        m_tree.RightClickByOperator(node);
}

void TreeView::mouseReleaseEvent(QMouseEvent* event)
{
    if (std::exchange(m_checkPressed, false)) {
        event->accept();
        return;
    }
    QTreeWidget::mouseReleaseEvent(event);
}

// Moves reach the model first: the job tree starts its drag at the first move after a press.
void TreeView::mouseMoveEvent(QMouseEvent* event)
{
    if (IsWindow(m_tree.m_hWnd)) {
        const QPoint at = event->position().toPoint();
        m_tree.SendMessage(WM_MOUSEMOVE, MouseKeys(event->buttons(), event->modifiers()),
                           MAKELPARAM(WORD(at.x()), WORD(at.y())));
    }
    QTreeWidget::mouseMoveEvent(event);
}

void TreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (TickedByPress(event)) // the second press of a double click on a check box ticks it again
        return;
    HTREEITEM node = NodeOf(itemAt(event->position().toPoint()));
    if (node && m_tree.IsItem(node) && event->button() == Qt::LeftButton)
        m_tree.DoubleClickByOperator(node);
}

void TreeView::startDrag(Qt::DropActions)
{
    if (HTREEITEM node = NodeOf(currentItem()); node && m_tree.IsItem(node))
        m_tree.BeginDragByOperator(node);
}

} // namespace gui

namespace gui {

// Keys typed in the tree reach the model first (the frame's accelerators, the tree's own handling),
// then the tree moves through its nodes as usual. A key the model had is not passed on to the main
// window, which would deliver it a second time. The keypad's * is the control's own expand-all, which
// also expands the nodes made on expansion; Qt's expand-all is not used.
void TreeView::keyPressEvent(QKeyEvent* event)
{
    const bool asterisk = event->key() == Qt::Key_Asterisk;
    const UINT key = asterisk ? (event->modifiers() & Qt::KeypadModifier ? VK_MULTIPLY : 0) : VirtualKey(event->key());
    const bool delivered = key && IsWindow(m_tree.m_hWnd);
    if (delivered)
        DeliverKey(m_tree, key, event->modifiers(), event->isAutoRepeat());
    if (!asterisk)
        QTreeWidget::keyPressEvent(event);
    if (delivered || asterisk)
        event->accept();
}

} // namespace gui
