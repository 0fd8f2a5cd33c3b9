#include "gui/GridView.h"
#include "gui/QtText.h"

#include "platform/grid/CGXGridWnd.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace gui {

namespace {

QColor Color(COLORREF color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); }

Qt::Alignment Alignment(const CGXStyle& style)
{
    Qt::Alignment align = Qt::AlignLeft;
    if (style.horizontalAlignment == CGXStyle::AlignCenter)
        align = Qt::AlignHCenter;
    else if (style.horizontalAlignment == CGXStyle::AlignRight)
        align = Qt::AlignRight;
    if (style.verticalAlignment == CGXStyle::AlignVCenter)
        align |= Qt::AlignVCenter;
    else if (style.verticalAlignment == CGXStyle::AlignBottom)
        align |= Qt::AlignBottom;
    else
        align |= Qt::AlignTop;
    return align;
}

} // namespace

GridView::GridView(CGXGridWnd& grid, QWidget* parent) : QTableWidget(parent), m_grid(grid)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    Sync();
}

void GridView::Sync()
{
    m_syncing = true;
    clearSpans();
    const int rows = int(m_grid.GetRowCount());
    const int cols = int(m_grid.GetColCount());
    setRowCount(rows);
    setColumnCount(cols);
    setShowGrid(m_grid.m_displayHorzLines || m_grid.m_displayVertLines);
    for (int c = 1; c <= cols; ++c) {
        setHorizontalHeaderItem(c - 1, new QTableWidgetItem(Text(m_grid.GetFormattedValue(0, ROWCOL(c)))));
        setColumnWidth(c - 1, m_grid.GetColWidth(ROWCOL(c)));
    }
    for (int r = 1; r <= rows; ++r) {
        setVerticalHeaderItem(r - 1, new QTableWidgetItem(Text(m_grid.GetFormattedValue(ROWCOL(r), 0))));
        setRowHeight(r - 1, m_grid.GetRowHeight(ROWCOL(r)));
        for (int c = 1; c <= cols; ++c) {
            const CGXStyle style = m_grid.GetStyleRowCol(ROWCOL(r), ROWCOL(c));
            auto* item = new QTableWidgetItem(Text(style.GetFormattedValue()));
            if (style.interior)
                item->setBackground(Color(*style.interior));
            if (style.textColor)
                item->setForeground(Color(*style.textColor));
            QFont font = item->font();
            font.setBold(style.bold.value_or(false));
            font.setItalic(style.italic.value_or(false));
            if (style.fontSize)
                font.setPointSize(*style.fontSize);
            item->setFont(font);
            item->setTextAlignment(Alignment(style));
            setItem(r - 1, c - 1, item);
        }
    }
    for (const CGXRange& block : m_grid.GetCoveredCells())
        if (block.top >= 1 && block.left >= 1 && int(block.bottom) <= rows && int(block.right) <= cols)
            setSpan(int(block.top) - 1, int(block.left) - 1, int(block.bottom - block.top) + 1,
                    int(block.right - block.left) + 1);
    m_syncing = false;
}

void GridView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid())
        return QTableWidget::mousePressEvent(event);
    const ROWCOL row = ROWCOL(index.row() + 1), col = ROWCOL(index.column() + 1);
    if (event->button() == Qt::RightButton)
        m_grid.RightClickCellByOperator(row, col);
    else
        m_grid.ClickCellByOperator(row, col);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        m_grid.DoubleClickCellByOperator(ROWCOL(index.row() + 1), ROWCOL(index.column() + 1));
}

} // namespace gui
