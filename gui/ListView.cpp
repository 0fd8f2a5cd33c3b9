/*
 * Shows a model list control by rebuilding all columns and rows from it, and passes the operator's
 * clicks and check marks back. The widget decides nothing itself: each handler calls the model's
 * ByOperator method, then Resync reports a content change so that the view follows the model
 * again. During a rebuild, the Applying guard and the signal blocker keep the filling of cells
 * from being taken for the operator's toggles. The focused row is remembered from one rebuild to
 * the next, so that only a change of focus scrolls the list.
 */
#include "gui/ListView.h"

#include "gui/Icons.h"
#include "gui/QtText.h"
#include "gui/Renderer.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/UiHost.h"
#include "platform/ui/WinMessages.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <utility>
#include <vector>

namespace gui {

namespace {
// LVCFMT_LEFT is 0 and has no bit to test, so left is what remains. Bits are tested rather than
// the whole value because a format may carry other flags.
Qt::Alignment ColumnAlignment(int format)
{
    if (format & LVCFMT_CENTER)
        return Qt::AlignHCenter | Qt::AlignVCenter;
    if (format & LVCFMT_RIGHT)
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}
} // namespace

ListView::ListView(Renderer& renderer, CListCtrl& list, QWidget* parent)
    : QTreeWidget(parent), m_renderer(renderer), m_list(list)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setSelectionMode(QAbstractItemView::NoSelection); // the model keeps the selection
    // itemChanged also fires for texts, colours and fonts; only column 0 carries a check box.
    connect(this, &QTreeWidget::itemChanged, [this](QTreeWidgetItem* item, int column) {
        const int row = indexOfTopLevelItem(item);
        if (m_renderer.IsApplying() || column != 0 || row < 0)
            return;
        // The model can only toggle, so the two states are compared first: a change of something
        // else in column 0 must not flip the mark.
        if ((item->checkState(0) == Qt::Checked) != (m_list.GetCheck(row) != FALSE))
            m_list.ToggleCheckByOperator(row);
        Resync();
    });
}

void ListView::Sync()
{
    Applying applying(m_renderer);
    QSignalBlocker blocker(this);
    const int scrolled = verticalScrollBar()->value(); // rebuilding keeps the operator's place
    clear();
    const int columns = m_list.GetColumnCount();
    // A list without columns still shows its rows in one column, with the heading hidden; the
    // formats are then empty, hence the test of c below.
    setColumnCount(std::max(columns, 1));
    setHeaderHidden(columns == 0);
    std::vector<int> formats(std::size_t(std::max(columns, 0)), LVCFMT_LEFT);
    QStringList headings;
    for (int c = 0; c < columns; ++c) {
        LVCOLUMN info;
        info.mask = LVCF_FMT;
        // A column whose format cannot be read stays left-aligned.
        if (m_list.GetColumn(c, &info))
            formats[std::size_t(c)] = info.fmt;
        headings << Text(m_list.GetColumnText(c));
        setColumnWidth(c, m_list.GetColumnWidth(c));
    }
    setHeaderLabels(headings);
    const bool checkBoxes = m_list.GetExtendedStyle() & LVS_EX_CHECKBOXES;
    const CImageList* images = m_list.GetImageList(LVSIL_SMALL);
    QTreeWidgetItem* focused = nullptr;
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        auto* item = new QTreeWidgetItem(this);
        item->setIcon(0, ImageListIcon(images, m_list.GetItemImage(row)));
        for (int c = 0; c < std::max(columns, 1); ++c) {
            item->setText(c, Text(m_list.GetItemText(row, c)));
            item->setToolTip(c, Text(m_list.GetToolTipText(row, c)));
            if (c < columns)
                item->setTextAlignment(c, ColumnAlignment(formats[std::size_t(c)]));
            CListCtrl::CellLook look;
            if (m_list.GetCellLook(row, c, look)) {
                item->setForeground(c, QColor(GetRValue(look.text), GetGValue(look.text), GetBValue(look.text)));
                item->setBackground(c, QColor(GetRValue(look.background), GetGValue(look.background),
                                              GetBValue(look.background)));
                // Starts from the list's own font, so only italic and bold differ.
                QFont cellFont = font();
                cellFont.setItalic(look.italic);
                cellFont.setBold(look.bold);
                item->setFont(c, cellFont);
            }
        }
        if (checkBoxes) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // Qt draws a check box only for an item that has a check state, so rows of other lists
            // get none.
            item->setCheckState(0, m_list.GetCheck(row) ? Qt::Checked : Qt::Unchecked);
        }
        // Comes after the cell looks, so the highlight replaces a cell's own background while its
        // text colour stays.
        if (m_list.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED)
            for (int c = 0; c < columnCount(); ++c)
                item->setBackground(c, palette().highlight());
        if (m_list.GetItemState(row, LVIS_FOCUSED) & LVIS_FOCUSED)
            focused = item;
    }
    // Laid out now because the scroll bar's range must cover the new rows before the old position
    // is set; otherwise the value would be cut to a stale range.
    doItemsLayout();
    WidenColumnsToTheirTexts(columns);
    verticalScrollBar()->setValue(scrolled);
    // A row newly focused by the program (a run's current step, a found entry) comes into view.
    const int focusedRow = focused ? indexOfTopLevelItem(focused) : -1;
    // The exchange stands first so that the new row is stored on each rebuild, even when no row
    // has the focus. Focus staying on row 5 leaves the operator's scrolling alone; moving from 5
    // to 9 scrolls.
    if (focusedRow != std::exchange(m_shownFocus, focusedRow) && focused)
        scrollToItem(focused);
}

// The model's widths are those of the program's own font; a column shown narrower than its heading
// or its widest entry in the desktop's font widens to them (a column of width 0 stays hidden).
void ListView::WidenColumnsToTheirTexts(int columns)
{
    for (int c = 0; c < columns; ++c) {
        if (m_list.GetColumnWidth(c) <= 0)
            continue;
        // A column of 40 pixels that needs 65 becomes 65; one of 100 keeps its 100.
        const int needed = std::max(sizeHintForColumn(c), header()->sectionSizeHint(c));
        if (columnWidth(c) < needed)
            setColumnWidth(c, needed);
    }
}

void ListView::mousePressEvent(QMouseEvent* event)
{
    QTreeWidget::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    // Below the last row there is no item and the row is -1, which the model gets as a click on
    // empty space. A point right of the last column counts as column 0.
    const int row = indexOfTopLevelItem(itemAt(at));
    const int column = std::max(columnAt(at.x()), 0);
    UINT keys = 0;
    if (event->modifiers() & Qt::ControlModifier)
        keys |= MK_CONTROL;
    if (event->modifiers() & Qt::ShiftModifier)
        keys |= MK_SHIFT;
    if (event->button() == Qt::LeftButton)
        m_list.ClickByOperator(row, column, keys);
    else if (event->button() == Qt::RightButton)
        m_list.RightClickByOperator(row, column);
    Resync();
}

void ListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // The base class is not called, so Qt starts no action of its own on a double click.
    if (event->button() == Qt::LeftButton)
        m_list.DoubleClickByOperator(indexOfTopLevelItem(itemAt(at)), std::max(columnAt(at.x()), 0));
    Resync();
}

void ListView::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    // Without a focused row the index is -1, for which topLevelItem returns null.
    if (QTreeWidgetItem* focused = topLevelItem(m_shownFocus))
        scrollToItem(focused);
}

// Shows the model again once the operator's action is done, also when the model refused it.
void ListView::Resync()
{
    // The action may have closed the list's window, and then there is nothing left to show.
    if (IsWindow(m_list.m_hWnd))
        m_renderer.OnWindowChanged(m_list, platform::WindowChange::Content);
}

} // namespace gui
